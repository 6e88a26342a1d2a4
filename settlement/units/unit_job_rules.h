#pragma once
#include <cstdint>

// The rule values of a villager's working life.
inline constexpr float kWorkPeriod = 360.0f;        // JobTimer at the start of a working period
inline constexpr float kFreeTimePeriod = 90.0f;     // JobTimer at the start of a free-time period
inline constexpr float kHomeRestLength = 20.0f;     // the rest at home (action 21)
inline constexpr float kWalkStartDelayMax = 0.25f;  // a walk starts after a random wait below this
inline constexpr float kAltarVisitChance = 1.0f;    // free time leads to the altar
inline constexpr int32_t kGatherFactorFirst = 3;    // on action 7's cycles and length, first step
inline constexpr int32_t kGatherFactorSecond = 5;   // and second step
// The idle choice: wander, meet and stand, drawn out of their sum.
inline constexpr float kIdleWeightWander = 15.0f;
inline constexpr float kIdleWeightMeet = 5.0f;
inline constexpr float kIdleWeightStand = 50.0f;
inline constexpr float kIdleWeightTotal = kIdleWeightWander + kIdleWeightMeet + kIdleWeightStand;
inline constexpr int32_t kPartnerSearchRadius = 5;  // cells
inline constexpr float kMinChopGrowth = 120.0f;     // a tree kept chopping has grown at least this
