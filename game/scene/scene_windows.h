#pragma once
#include <cstdint>

#include "game/windows/menu_parameter.h"

class CMenu;

// What the scene's window stack takes from the in-game windows above it. The program's composition
// fills these in (menus/connect_layers.cpp); while they are empty no window is made.
struct SceneWindowHooks {
    // A new in-game window of the type with its Init done, or null when the type refuses.
    CMenu* (*create)(int32_t type, CMenu* source, const MenuParameter& parameter) = nullptr;
    // The quest id a closed quest-completed window hands to the advert; null for any other window.
    const int32_t* (*closedQuestId)(const CMenu* window) = nullptr;
};
SceneWindowHooks& SceneWindows();
