#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/value_types.h"

// The path finder's rule written the plain way, for comparing the finder with: the open list a
// linked list kept sorted by F at insertion (a new node before the first equal or greater F, costs
// lowered in place), closed nodes passing a lowered cost on to the neighbours they tried, and the
// same neighbours, step costs and heuristic. No budget.
struct ReferencePathResult {
    bool found = false;
    int32_t cost = 0;        // G of the goal
    int32_t expansions = 0;  // nodes expanded
    std::vector<Point2i> path;
};

ReferencePathResult ReferencePathSearch(const uint8_t* grid, int32_t mode, int32_t width, int32_t height,
                                        int32_t blockedValue, Point2i start, Point2i goal);
