#pragma once
#include <cstdint>

#include "engine/core/value_types.h"
#include "settlement/units/unit_action.h"

class CMap;
class CMapEllement;
struct MapGrid;

// A sub-cell coordinate taken modulo the sub-grid size, always in 0..n-1.
int32_t WalkWrapSub(int32_t v, int32_t n);
// Whether a villager may stand on the sub-cell: inside the cell's sub-grid and free there (the
// same test that fills the cell's sub-cell search grid).
bool IsWalkSubFree(const CMapEllement* cell, int32_t a, int32_t b);
// The step from a cell to a neighbouring one along the two cell axes, each -1, 0 or 1.
Point2i WalkCellDelta(const MapGrid& grid, int32_t col, int32_t row, const Point2i& next);
// Walking speed of an action in map pixels per second along a horizontal step.
float WalkBaseSpeed(UnitAction action);
