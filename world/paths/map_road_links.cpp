// Road links between buildings and cells over the road grids, and the step from land to water.
#include "world/paths/map_road_links.h"

#include <cstdint>
#include <cstring>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/path_finder.h"

namespace {

void OpenLinkCell(const CMap& map, int32_t col, int32_t row) {
    if (col < 0 || row < 0 || col >= map.Grid.MapWidth || row >= map.Grid.MapHeight) return;
    map.PassGrids.PassScratch[col + row * map.Grid.MapWidth] = static_cast<uint8_t>(kCellCostPassable);
}

void OpenLinkPlot(const CMap& map, const CBuilding& building) {
    const int32_t w = building.GetPlotWidth(), h = building.GetPlotHeight();
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j) {
            const Point2i at = map.Grid.OffsetCell(building.Col, building.Row, i, j);
            OpenLinkCell(map, at.x, at.y);
        }
}

// A search over a copy of the road grid in which the plots and the target count as road, so a
// search may start and end on them.
int32_t SearchLink(CMap& map, const uint8_t* roads, const CBuilding& from, const CBuilding* to, int32_t col,
                   int32_t row) {
    if (!roads || !map.PassGrids.PassScratch || !g_pPathFinder) return 0;
    std::memcpy(map.PassGrids.PassScratch, roads,
                static_cast<size_t>(map.Grid.MapWidth) * static_cast<size_t>(map.Grid.MapHeight));
    OpenLinkPlot(map, from);
    if (to)
        OpenLinkPlot(map, *to);
    else
        OpenLinkCell(map, col, row);
    g_pPathFinder->Init(map.PassGrids.PassScratch, T_PathFinder::kStaggered4, map.Grid.MapWidth, map.Grid.MapHeight,
                        kCellCostBlocked);
    if (to) return g_pPathFinder->Search(from.Col, from.Row, to->Col, to->Row);
    return g_pPathFinder->Search(from.Col, from.Row, col, row);
}
}  // namespace

int32_t IsLinkedByRoad(CMap& map, CBuilding* building, int32_t col, int32_t row) {
    return building ? SearchLink(map, map.PassGrids.RoadPassMap, *building, nullptr, col, row) : 0;
}

int32_t IsLinkedByFastRoad(CMap& map, CBuilding* building, int32_t col, int32_t row) {
    return building ? SearchLink(map, map.PassGrids.FastRoadPassMap, *building, nullptr, col, row) : 0;
}

int32_t AreLinkedByRoad(CMap& map, CBuilding* a, CBuilding* b) {
    return a && b ? SearchLink(map, map.PassGrids.RoadPassMap, *a, b, 0, 0) : 0;
}

int32_t AreLinkedByFastRoad(CMap& map, CBuilding* a, CBuilding* b) {
    return a && b ? SearchLink(map, map.PassGrids.FastRoadPassMap, *a, b, 0, 0) : 0;
}

int32_t CanPassThrough(CMap& map, int32_t col, int32_t row, int32_t a, int32_t b, int32_t col2, int32_t row2,
                       int32_t a2, int32_t b2) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    if (!cell) return 0;
    if (CBuilding* building = map.BuildingReg.FindBuilding(cell->BuildingId)) {
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(building->DescIndex);
        if (desc && IsWellType(desc->TypeCode) && building->IsReadyForWork())
            return building->CheckDoorStep(col, row, a, b, col2, row2, a2, b2);
    }
    const Point2i d = map.Grid.GetCellDelta(col, row, col2, row2);
    if (d.x * d.x + d.y * d.y != 1) return 0;
    const CMapEllement* next = map.Grid.GetEllement(col2, row2);
    if (!next || next->TerrainType != Terrain::Water) return 0;
    const int32_t last = map.Grid.InnerCount - 1;
    // The two sub-cells face each other across the shared edge.
    if (d.x == 1) return b == b2 && a == last && a2 == 0 ? 1 : 0;
    if (d.x == -1) return b == b2 && a == 0 && a2 == last ? 1 : 0;
    if (d.y == 1) return a == a2 && b == last && b2 == 0 ? 1 : 0;
    return a == a2 && b == 0 && b2 == last ? 1 : 0;
}
