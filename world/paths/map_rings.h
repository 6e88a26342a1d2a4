#pragma once
#include <cstdint>
#include <cstdlib>

#include "world/map_ellement.h"
#include "world/map_grid.h"

// The square rings of cells around a start cell along the grid's two diagonal axes: ring r holds
// the offsets (i, j) with max(|i|, |j|) = r, visited with i ascending and, for each i, j
// ascending. visit (i, j) returns true to end the walk; the result says whether it did.
template <typename Visit>
bool ForEachRingOffset(int32_t ring, Visit visit) {
    for (int32_t i = -ring; i <= ring; ++i)
        for (int32_t j = -ring; j <= ring; ++j) {
            if (std::abs(i) != ring && std::abs(j) != ring) continue;
            if (visit(i, j)) return true;
        }
    return false;
}

// A cell that exists, is open and is not blocked.
inline bool IsUsableCell(const MapGrid& grid, const CMapEllement* cell) {
    return cell && cell->ZoneTag <= grid.OpenZoneLevel && !cell->Blocked;
}

// The ring searches of the world: rings from `first` on, up to ring `count` - 1 when count is above
// 0 (else without limit). tryCell (cell, at, i, j) is called on every usable cell and returns true
// when it found what is searched; a ring without a usable cell ends the search with false.
template <typename Try>
bool SearchUsableRings(const MapGrid& grid, int32_t col, int32_t row, int32_t first, int32_t count, Try tryCell) {
    for (int32_t ring = first; count <= 0 || ring < count; ++ring) {
        bool usable = false;
        const bool found = ForEachRingOffset(ring, [&](int32_t i, int32_t j) {
            const Point2i at = grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = grid.GetEllement(at.x, at.y);
            if (!IsUsableCell(grid, cell)) return false;
            usable = true;
            return tryCell(*cell, at, i, j);
        });
        if (found) return true;
        if (!usable) return false;
    }
    return false;
}
