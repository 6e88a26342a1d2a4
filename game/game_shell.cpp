#include "game/game_shell.h"

#include "engine/files/ini_cache.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/texture_library.h"
#include "engine/particles/pyro_adapter.h"
#include "engine/platform/window.h"
#include "engine/sound/sound_system.h"
#include "game/cursor.h"
#include "game/program_icon.h"
#include "game/frame_clock.h"
#include "game/music_manager.h"
#include "game/scene.h"
#include "menus/frontend/menu_load.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map.h"

namespace {

struct Shell {
    UIAppRoot* root = nullptr;
    UIWnd* overlay = nullptr;
    TextureRecord* framePicture = nullptr;
    bool initialised = false;
    bool exitRequested = false;
    int32_t fullScreenSwitch = 0;
    int32_t debugKeys = 0;
};
Shell g;

constexpr int32_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

}  // namespace

void GameInit() {
    int32_t xs = 0, ys = 0, fullScreen = 0;
    cfgGetInt("main", "xs", &xs);
    cfgGetInt("main", "ys", &ys);
    cfgGetInt("main", "fullscreen", &fullScreen);
    grInit(xs, ys, 16, fullScreen, -1, nullptr);
    pyroInit();
    SetWindowIcon(ProgramIcon(), 1);
    sndInit(nullptr);
    g.overlay = new UIWnd();
    CreateCursor();
    SetCursorAlpha(0.0f);
    g.root = new UIAppRoot();
    LoadGameData();
    g.framePicture = grLoadTexture("data/board_outborder.png", nullptr);
    g.initialised = true;
}

int32_t GameInput(int32_t kind, int32_t code, int32_t param) {
    switch (kind) {
    case input_kind::kKeyDown:
        return g.root ? g.root->OnKeyDown(code, param) : 0;
    case input_kind::kKeyUp:
        if (g_pMap) {
            if (code == kVkLeft) g_pMap->scrollFlags[0] = 0;
            if (code == kVkRight) g_pMap->scrollFlags[1] = 0;
            if (code == kVkUp) g_pMap->scrollFlags[2] = 0;
            if (code == kVkDown) g_pMap->scrollFlags[3] = 0;
        }
        return g.root ? g.root->OnKeyUp(code, param) : 0;
    case input_kind::kChar:
        return g.root ? g.root->OnChar(code, param) : 0;
    case input_kind::kMouseMove:
        SetCursorPos(code, param);
        return g.root ? g.root->OnMouseMove(code, param) : 0;
    default:
        return 0;
    }
}

int32_t GameFrame() {
    if (g.exitRequested) return 1;
    if (!g.initialised) return 0;
    const float elapsedMs = timeFrameDelta();
    // The scene takes the world's step from this during the update steps, so it is set first.
    if (g_pScene) g_pScene->stepMs = FrameWholeMs(elapsedMs);
    RunFrameSteps(elapsedMs, [](int32_t ms) {
        if (g_pMusicManager) g_pMusicManager->Update(ms);
        g.root->Update(ms);
    });
    if (g.fullScreenSwitch) {
        int32_t w = 0, h = 0, bpp = 0, current = 0, fullScreen = 0;
        grGetMode(&w, &h, &bpp, &current);
        cfgGetInt("main", "fullscreen", &fullScreen);
        grInit(w, h, bpp, fullScreen, -1, nullptr);
        g.fullScreenSwitch = 0;
    }
    grBeginFrame();
    g.root->Draw();
    UpdateDrawCursor(0.025f);
    grPresent(g.framePicture, nullptr);
    return 0;
}

void GameShutdown() {
    if (!g.overlay) return;
    if (g_pScene) {
        g_pScene->SaveCurrentGame();
        g_pScene->gameLoaded = 0;
        if (g_pMap) g_pMap->Clear();
        g_pScene->ReleaseResources();
        g_pScene->Clear();
    }
    if (g_pMusicManager) g_pMusicManager->Clear();
    while (g.overlay->ChildCount() > 0) g.overlay->RemoveChild(g.overlay->Child(0));
    delete g.overlay;
    g.overlay = nullptr;
    grFreeTexture(g.framePicture);
    g.framePicture = nullptr;
    delete g.root;
    g.root = nullptr;
    sndUnloadScripts("data\\music.ini");
    sndUnloadScripts("data\\sound.ini");
    DestroyCursor();
    pyroDone();
    iniFreeAll();
    sndFreeMusic();
    sndDone();
    grDone();
    g.initialised = false;
}

void RequestExit() { g.exitRequested = true; }

const char* ReadVersion() { return iniGetString("data/version.ini", "version", "version", ""); }

int32_t ShowOverlayWindow(UIWnd* window) {
    if (!g.overlay) return 1;
    while (g.overlay->ChildCount() > 0) g.overlay->RemoveChild(g.overlay->Child(0));
    if (window) g.overlay->AddChild(window);
    return 1;
}

int32_t ReplaceOverlayWindow(UIWnd* oldWindow, UIWnd* newWindow) {
    if (!g.overlay) return 1;
    if (newWindow) g.overlay->AddChild(newWindow);
    g.overlay->RemoveChild(oldWindow);
    if (!newWindow) g.overlay->OnAction();
    return 1;
}

void PresentFrame() { grPresent(g.framePicture, nullptr); }

void DebugLog(const char*, ...) {}
void RequestFullScreenSwitch() { g.fullScreenSwitch = 1; }
void EnableDebugKeys() { g.debugKeys = 1; }
int32_t DebugKeysEnabled() { return g.debugKeys; }
UIAppRoot* GetAppRoot() { return g.root; }
UIWnd* GetOverlayContainer() { return g.overlay; }
TextureRecord* GetFramePicture() { return g.framePicture; }

void ResetShellForTests() {
    delete g.overlay;
    delete g.root;
    g = Shell{};
}
