// Stand-in until the in-game window base lands: a window that stays open and takes no input.
#include "menus/ingame/menu.h"

int32_t CMenu::UpdateMusic(float) { return 1; }
int32_t CMenu::Update(float) { return 1; }
int32_t CMenu::Draw() { return 1; }
int32_t CMenu::OnRelease(int32_t, int32_t) { return 0; }
int32_t CMenu::OnPress(int32_t, int32_t) { return 0; }
int32_t CMenu::OnMouseMove(int32_t, int32_t) { return 0; }
int32_t CMenu::Init() { return Update(0.0f); }
