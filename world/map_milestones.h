#pragma once
#include <cstdint>

// What the player has reached once: junk cleared, and the science and market buttons earned.
struct MapMilestones {
    int32_t JunkClearedOnce = 0;
    int32_t ScienceButtonUnlocked = 0;
    int32_t MarketButtonUnlocked = 0;
};
