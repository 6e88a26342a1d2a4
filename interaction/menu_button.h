#pragma once
#include <cstdint>

class CControl;

// The HUD's menu button, and Esc on the map: the current act ends and the pause menu opens over
// the game. 1.
int32_t OnMenuButton(CControl* control);
