#pragma once
#include <cstdint>

class UIWnd;
class UIAppRoot;
struct TextureRecord;

// The game's callbacks wired into the engine's window and message loop.
void GameInit();
void GameShutdown();
int32_t GameInput(int32_t kind, int32_t code, int32_t param);
int32_t GameFrame();
void RequestExit();

// Set by the screens that change the display mode; applied by the next frame.
void RequestFullScreenSwitch();
// Set when the typed word of the debug keys completes on the game screen.
void EnableDebugKeys();
int32_t DebugKeysEnabled();

UIAppRoot* GetAppRoot();
UIWnd* GetOverlayContainer();
TextureRecord* GetFramePicture();

// Puts the shell back to its start state (tests).
void ResetShellForTests();
