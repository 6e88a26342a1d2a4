// The nearby villager among the positions the update gathers each frame.
#include "world/map_lookups.h"

#include <cstdint>
#include <cstdlib>

#include "settlement/units/unit.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/registry_lookup.h"

// Takes the first candidate in list order that passes the tests, not the closest one, and skips
// entries whose lookup gives no unit.
int32_t FindUnitNear(const MapUnits& units, const MapGrid& grid, int32_t skipId, int32_t col, int32_t row,
                     int32_t radius) {
    for (int32_t k = 0; k < units.MeetCandidates.count; ++k) {
        const CUnit* u = LookupAt(units.Units, units.MeetCandidates[k]);
        if (!u || u->Id == skipId || u->Removed) continue;
        if (radius <= 0) return u->Id;
        const Point2i d = grid.GetCellDelta(col, row, u->Col, u->Row);
        // Strict on both axes: with radius 3, an offset of 2 passes and 3 fails.
        if (std::abs(d.x) < radius && std::abs(d.y) < radius) return u->Id;
    }
    return -1;
}
