#pragma once
#include <cstdint>

// What the last frame drew, counted for the ambient sound.
struct MapSight {
    int32_t VisibleClosedCells = 0;
    int32_t VisibleWaterCells = 0;
    int32_t VisibleSandCells = 0;
    int32_t VisibleTrees = 0;
    int32_t VisibleLavaCells = 0;
    int32_t VisibleSwampCells = 0;
    int32_t VisibleUnits = 0;
    int32_t VisibleBuildings = 0;
    int32_t VisibleBuildings2 = 0;
};
