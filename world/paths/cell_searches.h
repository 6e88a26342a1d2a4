#pragma once
#include <cstdint>

#include "engine/core/value_types.h"

struct MapBuildings;
struct MapGrid;

// Places for villagers to stand (cell_searches.cpp); 1 found, 0 not.

// A free sub-cell near a villager's place on walkable ground.
int32_t FindFreeCellNear(const MapGrid& grid, int32_t col, int32_t row, int32_t subCol, int32_t subRow, Point2i* cell,
                         Point2i* sub);
// The nearest place to draw water: at a ready well or on the edge of a water cell. A ring count of
// 0 or less has no limit.
int32_t FindWorkCellNear(const MapGrid& grid, MapBuildings& buildings, int32_t col, int32_t row, int32_t rings,
                         Point2i* standCell, Point2i* standSub, Point2i* workCell, Point2i* workSub);
// A stand place beside the grown tree on the sub-cell; the cell and sub-cell become the place.
int32_t FindFreeInnerCellNear(const MapGrid& grid, Point2i* cell, Point2i* sub, Point2i* treeCell, Point2i* treeSub);
// The nearest grown tree nobody has taken, with a stand place beside it.
int32_t FindTreeCellNear(const MapGrid& grid, int32_t col, int32_t row, int32_t rings, Point2i* standCell,
                         Point2i* standSub, Point2i* treeCell, Point2i* treeSub);
