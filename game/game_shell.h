#pragma once
#include <cstdint>

class UIWnd;
struct TextureRecord;

// What the shell takes from the layers above it: the root window it starts (every front-end
// screen and the game screen are its children; filled in by the program's composition) and what
// the world does with a released key. The root window must be given before GameInit.
struct GameShellHooks {
    UIWnd* (*makeRoot)() = nullptr;
    void (*keyReleased)(int32_t code) = nullptr;
};
GameShellHooks& ShellHooks();

// The game's callbacks wired into the engine's window and message loop.
void GameInit();
void GameShutdown();
int32_t GameInput(int32_t kind, int32_t code, int32_t param);
int32_t GameFrame();
void RequestExit();

// Set by the screens that change the display mode; applied by the next frame.
void RequestFullScreenSwitch();
// 1 while a switch waits for the next frame.
int32_t FullScreenSwitchPending();
// Set when the typed word of the debug keys completes on the game screen.
void EnableDebugKeys();
int32_t DebugKeysEnabled();
// The pointer's last position handed to the shell, packed y << 16 | x; false before the first move.
bool LastPointerPosition(int32_t* packed);

// Helpers of the shell that the game itself does not use.
// The "version" key of "data/version.ini" [version]; the empty text when missing.
const char* ReadVersion();
// Makes the window the overlay container's only child (the others are destroyed).
int32_t ShowOverlayWindow(UIWnd* window);
// Adds the new window to the overlay container, then removes and destroys the old one.
int32_t ReplaceOverlayWindow(UIWnd* oldWindow, UIWnd* newWindow);
// Presents the frame with the frame picture in the letterbox bars.
void PresentFrame();
// The engine's debug-output sink: the text is discarded.
void DebugLog(const char* format, ...);

// The root window the shell started (menus/frontend/ui_app_root.h gives it as the UI root).
UIWnd* GetRootWindow();
UIWnd* GetOverlayContainer();
TextureRecord* GetFramePicture();

// Puts the shell back to its start state (tests).
void ResetShellForTests();
// Installs a UI root without starting the game (tests); the shell owns it from then on.
void SetAppRootForTests(UIWnd* root);
// Installs an overlay container without starting the game (tests); the shell owns it from then on.
void SetOverlayContainerForTests(UIWnd* overlay);
