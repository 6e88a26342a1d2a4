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

// Until the footprint's door pairs land: the door is the last sub-cell pair of the origin cell's
// first sub-row, and no step is a door step.
void CBuilding::PickEntranceCell(Point2i* cell1, Point2i* sub1, Point2i* cell2, Point2i* sub2) const {
    const int32_t n = g_pMap ? g_pMap->InnerCount : 1;
    if (cell1) *cell1 = Point2i(Col, Row);
    if (sub1) *sub1 = Point2i(n - 1, 0);
    if (cell2) *cell2 = Point2i(Col, Row);
    if (sub2) *sub2 = Point2i(n - 2, 0);
}

int32_t CBuilding::CheckDoorStep(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) const {
    return 0;
}
