// The nearby villager among the positions the update gathers each frame.
#include "world/map_lookups.h"

#include <cstdint>
#include <cstdlib>

#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/registry_lookup.h"

int32_t FindUnitNear(CMap& map, int32_t skipId, int32_t col, int32_t row, int32_t radius) {
    for (int32_t k = 0; k < map.UnitReg.MeetCandidates.count; ++k) {
        const CUnit* u = LookupAt(map.UnitReg.Units, map.UnitReg.MeetCandidates[k]);
        if (!u || u->Id == skipId || u->Removed) continue;
        if (radius <= 0) return u->Id;
        const Point2i d = map.Grid.GetCellDelta(col, row, u->Col, u->Row);
        if (std::abs(d.x) < radius && std::abs(d.y) < radius) return u->Id;
    }
    return -1;
}
