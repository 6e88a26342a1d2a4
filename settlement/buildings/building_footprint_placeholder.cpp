// Stand-ins until the building footprint lands: the core is the whole plot, no sub-cell of a plot
// is free, and the blocked-area flood stops at the building.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "world/map.h"
#include "world/map_ellement.h"

int32_t CBuilding::GetCoreWidth() const { return GetPlotWidth(); }
int32_t CBuilding::GetCoreHeight() const { return GetPlotHeight(); }
int32_t CBuilding::IsYardSubCell(int32_t, int32_t, int32_t, int32_t) const { return 0; }

int32_t CBuilding::IsUnderPlacement() const {
    if (!g_pMap) return 0;
    for (int32_t i = 0; i < GetPlotWidth(); ++i)
        for (int32_t j = 0; j < GetPlotHeight(); ++j) {
            const Point2i at = g_pMap->OffsetCell(Col, Row, i, j);
            const CMapEllement* cell = g_pMap->GetEllement(at.x, at.y);
            if (cell && cell->GhostFlag) return 1;
        }
    return 0;
}

void CBuilding::FlagBlockedArea() { BlockedAreaFlag = 1; }
