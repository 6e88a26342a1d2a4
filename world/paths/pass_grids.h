#pragma once
#include <cstdint>

// The world's cost grids (10 passable, 200 blocked), allocated with new[] and freed by the world,
// and whether they wait for a rebuild.
struct MapPassGrids {
    uint8_t* PassScratch = nullptr;
    uint8_t* RoadPassMap = nullptr;
    uint8_t* FastRoadPassMap = nullptr;
    uint8_t* WalkPassMap = nullptr;
    uint8_t* InnerPassGrid = nullptr;
    int32_t PassabilityDirty = 1;
};
