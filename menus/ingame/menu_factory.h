#pragma once
#include <cstdint>

#include "game/windows/menu_parameter.h"

class CMenu;

// A new in-game window of the type with its Init done, or null: any type outside 1 to 11, type 4
// without a science, and type 10 without a pair.
// The source window is handed on and never read. The factory keeps no state and pushes nothing.
CMenu* CreateGameMenu(int32_t type, CMenu* source, const MenuParameter& parameter);
