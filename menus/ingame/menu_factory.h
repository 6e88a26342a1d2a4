#pragma once
#include <cstdint>

class CMenu;

// A new in-game window of a type 1 to 11 with its Init done, or null for any other type. The
// source window is handed on and never read; the parameter is the type's own (the ".anm" name of
// the comics, the quest id of the advert window).
CMenu* CreateGameMenu(int32_t type, CMenu* source, const void* parameter);
