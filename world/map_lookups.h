#pragma once
#include <cstdint>

struct MapGrid;
struct MapUnits;

// The id of a villager among this frame's meeting candidates, other than skipId, fewer than radius
// steps from the cell along each axis (the first one for a radius of 0 or less); -1 when none
// (world/map_lookups.cpp).
int32_t FindUnitNear(const MapUnits& units, const MapGrid& grid, int32_t skipId, int32_t col, int32_t row,
                     int32_t radius);
