#pragma once
#include <cstdint>

// The rule constants of fire, damage and repair.
struct FireDamageRules {
    float StartLevel = 5.0f;     // a fire's level when it starts
    float Growth = 0.5f;         // level gained per second
    float FullLevel = 50.0f;     // it grows no further; it spreads only there; flames scale by it
    float SpreadPeriod = 30.0f;  // seconds between spreading attempts; the range of the timer's draw
    float SpreadReach = 6.0f;    // rings of cells around the origin, used as a whole number
    float ThrowAmount = 5.0f;    // level one throw of water takes
    float Cooldown = 120.0f;     // seconds after a fire during which it cannot catch fire again
    float RepairStart = 0.75f;   // a repair restarts the construction at this share of the work
};

inline constexpr FireDamageRules kFireDamageRules{};
