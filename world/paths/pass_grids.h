#pragma once
#include <cstdint>

#include "world/paths/hall_links.h"

// The world's cost grids (10 passable, 200 blocked), allocated with new[] and freed by the world,
// whether they wait for a rebuild and how often they were rebuilt; and the road cells that reach
// the city hall, labelled from the road grids (world/paths/map_passability.h HallRoadsOf).
struct MapPassGrids {
    uint8_t* PassScratch = nullptr;
    uint8_t* RoadPassMap = nullptr;
    uint8_t* FastRoadPassMap = nullptr;
    uint8_t* WalkPassMap = nullptr;
    uint8_t* InnerPassGrid = nullptr;
    int32_t PassabilityDirty = 1;
    uint32_t Rebuilds = 0;
    HallRoadReach HallRoads, HallStoneRoads;
};
