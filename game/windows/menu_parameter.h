#pragma once
#include <cstdint>

class CBuilding;
class CScience;
class CQuest;

// What a window is opened with; each type reads its own member and ignores the others:
// 2 and 3 the building the window belongs to (may be null), 4 the researched science, 5 to 8 the
// quest, 9 the ".anm" file of the comics, 10 the pair (trade 0 or port 1, the value shown), 11 the
// quest id of the closed quest-completed window. Open with designated members, as in
// `OpenMenu(MENU_TYPE_COMICS, nullptr, {.animation = file})`.
struct MenuParameter {
    CBuilding* building = nullptr;
    CScience* science = nullptr;
    CQuest* quest = nullptr;
    const char* animation = nullptr;
    const int32_t* pair = nullptr;
    const int32_t* questId = nullptr;
};
