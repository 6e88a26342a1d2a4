#pragma once
#include <cstdint>
#include <cstdlib>

#include "world/map.h"
#include "world/map_ellement.h"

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
inline bool IsUsableCell(const CMap& map, const CMapEllement* cell) {
    return cell && cell->ZoneTag <= map.OpenZoneLevel && !cell->Blocked;
}
