#pragma once
#include <cstdint>

// What a left click on the map does, as the HUD's mode buttons choose it. No mode: the click
// selects what lies under the pointer.
enum class MouseMode : int32_t {
    None = -1,
    // Takes a building or a road up to carry it elsewhere.
    Move = 0,
    // Tears a building or a road down.
    Destroy = 1,
    // The hand of god: gathers, mends, douses, carries villagers and clears junk.
    HandOfGod = 2,
    // The spell button's act: paid, acting on nothing.
    Spell = 3,
};
