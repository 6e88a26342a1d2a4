#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/value_types.h"

struct MapGrid;

// The anchors a building's footprint of w × h cells may take for a pointer over a cell, in the
// order the ghost tries them. The footprint grows from its anchor, its top cell, w steps down-right
// and h steps down-left; the pointer's own cell comes first, then the anchors whose footprint
// covers the cell (the anchor nearest it first), then, with a margin of 1, those whose footprint
// passes within one cell of it. Anchors off the map are left to the placement test.
std::vector<Point2i> AnchorsNearCell(const MapGrid& grid, Point2i cell, int32_t w, int32_t h, int32_t margin);
