#pragma once
#include <cstdint>

struct MapBuildings;
struct MapGrid;
struct MapPlacement;

// The placement test of a building kind over an area of cells (world/map_placement.cpp).
// 1 allowed, 0 refused, -1 a visited cell lies off the map.
int32_t CanPlaceBuilding(MapBuildings& buildings, const MapGrid& grid, const MapPlacement& placement, int32_t descIndex,
                         int32_t col, int32_t row, int32_t w, int32_t h);
// The dwellings' type codes.
bool IsHouseType(int32_t typeCode);
