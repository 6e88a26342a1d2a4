/*
 * Starts the engine, passes input to the root window, runs each frame and takes everything down
 * again. The functions share one state object, which holds the window trees, the frame picture and
 * the pending requests. GameInit must finish before GameFrame does any work. Requests for exit or
 * a display switch only set a flag, which GameFrame acts on at a fixed point.
 */
#include "game/game_shell.h"

#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/texture_library.h"
#include "engine/particles/pyro_adapter.h"
#include "engine/platform/window.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/ui_wnd.h"
#include "game/cursor.h"
#include "game/frame_clock.h"
#include "game/music_manager.h"
#include "game/program_icon.h"
#include "game/scene/scene.h"
#include "game/scene/scene_world.h"

namespace {

// The default values are the state before the start, and ResetShellForTests assigns a fresh object
// to return to it.
struct Shell {
    UIWnd* root = nullptr;
    UIWnd* overlay = nullptr;
    TextureRecord* framePicture = nullptr;
    bool initialised = false;
    bool exitRequested = false;
    int32_t fullScreenSwitch = 0;
    int32_t debugKeys = 0;
    // The last pointer position any screen was told of (packed y << 16 | x), once there was one.
    int32_t pointer = 0;
    // A separate flag is needed because a packed value of 0 is a real position, the top left
    // corner.
    bool pointerKnown = false;
};
Shell g_shell;

}  // namespace

// The static inside the function is built on first use, so the hooks can be filled in at any time
// during startup.
GameShellHooks& ShellHooks() {
    static GameShellHooks hooks;
    return hooks;
}

// The window size and mode are read before the device is opened with them. The root window is made
// after graphics, particles, sound and cursor, so its constructor can use them. The initialised
// flag comes last and opens the way for GameFrame.
void GameInit() {
    int32_t xs = 0, ys = 0, fullScreen = 0;
    ReadWindowSizeSetting(&xs, &ys, false);
    cfgGetInt("main", "fullscreen", &fullScreen);
    grInit(xs, ys, 16, fullScreen, -1, nullptr);
    pyroInit();
    SetWindowIcon(ProgramIcon(), 1);
    sndInit(nullptr);
    g_shell.overlay = new UIWnd();
    CreateCursor();
    SetCursorAlpha(0.0f);
    g_shell.root = ShellHooks().makeRoot ? ShellHooks().makeRoot() : nullptr;
    g_shell.framePicture = grLoadTexture("data/board_outborder.png", nullptr);
    g_shell.initialised = true;
}

int32_t GameInput(int32_t kind, int32_t code, int32_t param) {
    switch (kind) {
        case input_kind::kKeyDown:
            return g_shell.root ? g_shell.root->OnKeyDown(code, param) : 0;
        case input_kind::kKeyUp:
            // The hook hears of the release before the root window does, and also when there is no
            // root.
            if (ShellHooks().keyReleased) ShellHooks().keyReleased(code);
            return g_shell.root ? g_shell.root->OnKeyUp(code, param) : 0;
        case input_kind::kChar:
            return g_shell.root ? g_shell.root->OnChar(code, param) : 0;
        case input_kind::kMouseMove:
            // The position is stored before the root handles the move, so a screen that asks for
            // it during the call gets the new one.
            SetCursorPos(code, param);
            g_shell.pointer = param;
            g_shell.pointerKnown = true;
            return g_shell.root ? g_shell.root->OnMouseMove(code, param) : 0;
        default:
            return 0;
    }
}

// Returns 1 to end the game and 0 to go on. An exit request is checked first and ends it without
// another update or picture.
int32_t GameFrame() {
    if (g_shell.exitRequested) return 1;
    if (!g_shell.initialised) return 0;
    const float elapsedMs = timeFrameDelta();
    // The scene takes the world's step from this during the update steps, so it is set first.
    if (g_pScene) g_pScene->stepMs = FrameWholeMs(elapsedMs);
    RunFrameSteps(elapsedMs, [](int32_t ms) {
        if (g_pMusicManager) g_pMusicManager->Update(ms);
        g_shell.root->Update(ms);
    });
    // The switch is made between the updates and grBeginFrame, so the device does not change in
    // the middle of a picture. Size and depth stay as they are; only the full-screen value is read
    // again, so it must be stored before the switch is requested.
    if (g_shell.fullScreenSwitch) {
        int32_t w = 0, h = 0, bpp = 0, current = 0, fullScreen = 0;
        grGetMode(&w, &h, &bpp, &current);
        cfgGetInt("main", "fullscreen", &fullScreen);
        grInit(w, h, bpp, fullScreen, -1, nullptr);
        g_shell.fullScreenSwitch = 0;
    }
    grBeginFrame();
    g_shell.root->Draw();
    // The cursor is drawn after the root window so that it lies on top.
    UpdateDrawCursor(0.025f);
    grPresent(g_shell.framePicture, nullptr);
    return 0;
}

// A missing overlay container means the game was not started or is already down, so a second call
// does nothing. The game is saved while the world still holds its contents; windows and textures
// go before the graphics and sound systems they rely on.
void GameShutdown() {
    if (!g_shell.overlay) return;
    if (g_pScene) {
        g_pScene->SaveCurrentGame();
        g_pScene->TellUnsavedOnLeaving();
        g_pScene->gameLoaded = 0;
        if (SceneWorld()) SceneWorld()->Clear();
        g_pScene->ReleaseResources();
        g_pScene->Clear();
    }
    if (g_pMusicManager) g_pMusicManager->Clear();
    while (g_shell.overlay->ChildCount() > 0) g_shell.overlay->RemoveChild(g_shell.overlay->Child(0));
    delete g_shell.overlay;
    g_shell.overlay = nullptr;
    grFreeTexture(g_shell.framePicture);
    g_shell.framePicture = nullptr;
    delete g_shell.root;
    g_shell.root = nullptr;
    sndUnloadScripts("data\\music.ini");
    sndUnloadScripts("data\\sound.ini");
    DestroyCursor();
    pyroDone();
    iniFreeAll();
    sndFreeMusic();
    sndDone();
    grDone();
    g_shell.initialised = false;
}

void RequestExit() { g_shell.exitRequested = true; }

const char* ReadVersion() { return iniGetString("data/version.ini", "version", "version", ""); }

// A null window just empties the container. The result is 1 in every case, even without a
// container.
int32_t ShowOverlayWindow(UIWnd* window) {
    if (!g_shell.overlay) return 1;
    while (g_shell.overlay->ChildCount() > 0) g_shell.overlay->RemoveChild(g_shell.overlay->Child(0));
    if (window) g_shell.overlay->AddChild(window);
    return 1;
}

int32_t ReplaceOverlayWindow(UIWnd* oldWindow, UIWnd* newWindow) {
    if (!g_shell.overlay) return 1;
    // Adding before removing keeps the container from being empty during the exchange; OnAction is
    // called only when no window takes the old one's place.
    if (newWindow) g_shell.overlay->AddChild(newWindow);
    g_shell.overlay->RemoveChild(oldWindow);
    if (!newWindow) g_shell.overlay->OnAction();
    return 1;
}

void PresentFrame() { grPresent(g_shell.framePicture, nullptr); }

void DebugLog(const char*, ...) {}
void RequestFullScreenSwitch() { g_shell.fullScreenSwitch = 1; }
int32_t FullScreenSwitchPending() { return g_shell.fullScreenSwitch; }
void EnableDebugKeys() { g_shell.debugKeys = 1; }
int32_t DebugKeysEnabled() { return g_shell.debugKeys; }
UIWnd* GetRootWindow() { return g_shell.root; }
UIWnd* GetOverlayContainer() { return g_shell.overlay; }
TextureRecord* GetFramePicture() { return g_shell.framePicture; }

// The window installed before is deleted, so the caller must not keep using it.
void SetAppRootForTests(UIWnd* root) {
    delete g_shell.root;
    g_shell.root = root;
}

void SetOverlayContainerForTests(UIWnd* overlay) {
    delete g_shell.overlay;
    g_shell.overlay = overlay;
}

// The output is left untouched while no position is known, and a null pointer just asks whether
// there is one. For x = 100 and y = 50 the packed value is 3276900.
bool LastPointerPosition(int32_t* packed) {
    if (g_shell.pointerKnown && packed) *packed = g_shell.pointer;
    return g_shell.pointerKnown;
}

void ResetShellForTests() {
    delete g_shell.overlay;
    delete g_shell.root;
    g_shell = Shell{};
}
