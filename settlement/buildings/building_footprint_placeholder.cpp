// Stand-ins until the building footprint and hit tests land: the plot and the core are the kind's
// size, no sub-cell of a plot is free, the blocked-area flood stops at the building, and no pass
// is ever hit.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
const CBuildingDesc* FootprintDesc(const CBuilding& b) { return g_pMap ? g_pMap->GetBuildingDesc(b.DescIndex) : nullptr; }
}  // namespace

int32_t CBuilding::HitTest(int32_t, int32_t, CHitTestDesc*) { return 0; }
int32_t CBuilding::HitTestSite(int32_t, int32_t, CHitTestDesc*) { return 0; }
int32_t CBuilding::HitTestBase(int32_t, int32_t, CHitTestDesc*) { return 0; }

int32_t CBuilding::GetPlotWidth() const {
    const CBuildingDesc* d = FootprintDesc(*this);
    return d ? d->FootprintWidth : 0;
}

int32_t CBuilding::GetPlotHeight() const {
    const CBuildingDesc* d = FootprintDesc(*this);
    return d ? d->FootprintHeight : 0;
}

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
