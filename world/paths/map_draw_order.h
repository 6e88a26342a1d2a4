#pragma once
#include <cstdint>

struct MapBuildings;
struct MapGrid;
struct MapPlacement;

// The draw order (world/paths/map_draw_order.cpp).
// This frame's draw order of the cells of the window, each after the cells behind it.
void CollectVisibleCells(MapGrid& grid, MapBuildings& buildings, const MapPlacement& placement, int32_t col0,
                         int32_t row0, int32_t col1, int32_t row1);
