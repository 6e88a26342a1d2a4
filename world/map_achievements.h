#pragma once
#include <cstdint>

class CMap;

// --- Achievements (world/map_achievements.cpp) ---
// Updates every achievement and recounts the met ones.
void UpdateAchievements(CMap& map, float dt);
// The reward of the achievement id: a building kind made available, or a speed or storage
// bonus, each announced as a found object; other ids have none.
void ApplyAchievementReward(CMap& map, int32_t id);
// The highest speed (speed set) or storage bonus any reward gives.
float AchievementBonusCeiling(bool speed);
// The speed or storage bonus the map's granted achievements give: the highest of their rewards,
// or none (a speed of 1, a storage bonus of 0).
float AchievementBonusGranted(CMap& map, bool speed);
