// Road links between buildings and cells over the road grids, and the step from land to water.
#include "world/paths/map_road_links.h"

#include <cstdint>
#include <cstring>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/pass_grids.h"
#include "world/paths/path_finder.h"

namespace {

void OpenLinkCell(const MapGrid& grid, const MapPassGrids& passGrids, int32_t col, int32_t row) {
    // Plot offsets may fall outside the map; they are dropped here, before they become an index
    // into the scratch grid.
    if (col < 0 || row < 0 || col >= grid.MapWidth || row >= grid.MapHeight) return;
    passGrids.PassScratch[col + row * grid.MapWidth] = static_cast<uint8_t>(kCellCostPassable);
}

// Opens the whole plot, so a road touching any side of it joins the building, although the search
// starts or ends at its anchor.
void OpenLinkPlot(const MapGrid& grid, const MapPassGrids& passGrids, const CBuilding& building) {
    const int32_t w = building.GetPlotWidth(), h = building.GetPlotHeight();
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j) {
            const Point2i at = grid.OffsetCell(building.Col, building.Row, i, j);
            OpenLinkCell(grid, passGrids, at.x, at.y);
        }
}

// A search over a copy of the road grid in which the plots and the target count as road, so a
// search may start and end on them.
int32_t SearchLink(const MapGrid& grid, MapPassGrids& passGrids, const uint8_t* roads, const CBuilding& from,
                   const CBuilding* to, int32_t col, int32_t row) {
    // Without grids or a finder the answer is 0, the same as for not linked.
    if (!roads || !passGrids.PassScratch || !g_pPathFinder) return 0;
    // Copied afresh for each search: the cells opened for the previous one must not count as road,
    // and the road grid itself stays unchanged.
    std::memcpy(passGrids.PassScratch, roads, static_cast<size_t>(grid.MapWidth) * static_cast<size_t>(grid.MapHeight));
    OpenLinkPlot(grid, passGrids, from);
    if (to)
        OpenLinkPlot(grid, passGrids, *to);
    else
        OpenLinkCell(grid, passGrids, col, row);
    // With four neighbours roads connect across cell edges only, not corners. The finder keeps the
    // scratch pointer, which RebuildPassability frees, so Init must come before every search.
    g_pPathFinder->Init(passGrids.PassScratch, T_PathFinder::kStaggered4, grid.MapWidth, grid.MapHeight,
                        kCellCostBlocked);
    // A search that runs out of its time budget also returns 0, so 0 does not prove that there is
    // no road.
    if (to) return g_pPathFinder->Search(from.Col, from.Row, to->Col, to->Row);
    return g_pPathFinder->Search(from.Col, from.Row, col, row);
}
}  // namespace

int32_t IsLinkedByRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* building, int32_t col, int32_t row) {
    return building ? SearchLink(grid, passGrids, passGrids.RoadPassMap, *building, nullptr, col, row) : 0;
}

int32_t IsLinkedByFastRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* building, int32_t col,
                           int32_t row) {
    return building ? SearchLink(grid, passGrids, passGrids.FastRoadPassMap, *building, nullptr, col, row) : 0;
}

int32_t AreLinkedByRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* a, CBuilding* b) {
    return a && b ? SearchLink(grid, passGrids, passGrids.RoadPassMap, *a, b, 0, 0) : 0;
}

int32_t AreLinkedByFastRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* a, CBuilding* b) {
    return a && b ? SearchLink(grid, passGrids, passGrids.FastRoadPassMap, *a, b, 0, 0) : 0;
}

int32_t CanPassThrough(const MapGrid& grid, MapBuildings& buildings, int32_t col, int32_t row, int32_t a, int32_t b,
                       int32_t col2, int32_t row2, int32_t a2, int32_t b2) {
    const CMapEllement* cell = grid.GetEllement(col, row);
    if (!cell) return 0;
    if (CBuilding* building = buildings.FindBuilding(cell->BuildingId)) {
        const CBuildingDesc* desc = buildings.GetBuildingDesc(building->DescIndex);
        // A well ready for work decides alone through its door step; one that is not ready falls
        // through to the water rule.
        if (desc && IsWellType(desc->TypeCode) && building->IsReadyForWork())
            return building->CheckDoorStep(col, row, a, b, col2, row2, a2, b2);
    }
    const Point2i d = grid.GetCellDelta(col, row, col2, row2);
    // Accepts exactly one step along one axis: a delta of (1, 1) gives 2 and the same cell gives
    // 0, and both are refused.
    if (d.x * d.x + d.y * d.y != 1) return 0;
    const CMapEllement* next = grid.GetEllement(col2, row2);
    if (!next || next->TerrainType != Terrain::Water) return 0;
    // With an InnerCount of 4 the last index is 3: a step with d.x = 1 passes from sub-cell (3, 2)
    // to (0, 2) and to no other.
    const int32_t last = grid.InnerCount - 1;
    // The two sub-cells face each other across the shared edge.
    if (d.x == 1) return b == b2 && a == last && a2 == 0 ? 1 : 0;
    if (d.x == -1) return b == b2 && a == 0 && a2 == last ? 1 : 0;
    if (d.y == 1) return a == a2 && b == last && b2 == 0 ? 1 : 0;
    // Only d.y = -1 is left here, since the length test ruled out everything else.
    return a == a2 && b == 0 && b2 == last ? 1 : 0;
}
