// Stand-ins until the world's queries and cell searches land: the dwelling count the destroy rule
// asks, and a free-place search that finds nothing (a villager keeps its place).
#include <cstdint>

#include "settlement/buildings/building.h"
#include "world/map.h"

int32_t CMap::HasAtMostOneType0Building() {
    int32_t found = 0;
    for (int32_t k = 0; k < Buildings.count; ++k) {
        const CBuilding* b = Buildings[k];
        if (b && b->GetType() == 0 && b->IsBuilt() && b->FireLevel <= 0.0f && !b->IsDamaged() && b->Connection != 0 &&
            ++found >= 2)
            return 0;
    }
    return 1;
}

int32_t CMap::FindFreeCellNear(int32_t, int32_t, int32_t, int32_t, Point2i*, Point2i*) { return 0; }
