#pragma once
#include <cstdint>

// The world's housekeeping: the waits before the autosave and the cleanup of claimed trees, the
// time gathered for the far cells' update and the ground's spread, the temple-ground sites counted
// during a step and the count of the last one, and the flag that makes removals skip their side
// effects while the world is cleared.
struct MapUpkeep {
    float AutosaveTimer = 0.0f;
    float CleanupTimer = 5.0f;
    float FarCellTime = 0.0f;
    float SpreadTimer = 1.0f;
    int32_t Terrain15SiteCounting = 0;
    int32_t Terrain15SiteCount = 0;
    int32_t Clearing = 0;
};
