#pragma once
#include <cstdint>

class CMap;

// --- World events, meteors and unlocks (world/map_events.cpp; the warnings in
// world/map_warnings.h) ---
void OnEvent(CMap& map, int32_t event);
void DropMeteor(CMap& map);
// Finished special objects on free open cells, out of view first; fewer when cells run out
// (world/map_meteor_spawn.cpp).
void SpawnObjectsAwayFromView(CMap& map, int32_t count);
void UnlockBuildingGroup(CMap& map, int32_t scienceId);
