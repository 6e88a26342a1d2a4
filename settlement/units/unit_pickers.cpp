// Places a villager goes to: a spot in its village area to wander to, a place at an altar, and two
// places half-way to a partner to talk at.
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/map_rings.h"
#include "world/paths/world_queries.h"

namespace {

// The rectangle a villager keeps to: an origin cell and a size along the grid's two axes.
struct PickerArea {
    // The corner from which the width and height count; offsets in the area start at 0 here.
    Point2i origin;
    int32_t width = 0, height = 0;
};

PickerArea PlotArea(const CBuilding& building) {
    return PickerArea{Point2i(building.Col, building.Row), building.GetPlotWidth(), building.GetPlotHeight()};
}

PickerArea VillageRectArea(MapBuildings& buildings) {
    return PickerArea{buildings.GetVillageAreaOrigin(), buildings.GetVillageAreaWidth(),
                      buildings.GetVillageAreaHeight()};
}

// An existing cell that is open, unblocked and of walkable terrain.
CMapEllement* PickerUsableCell(const MapGrid& grid, int32_t col, int32_t row) {
    // The lookup may find no cell, so the usable test stands before the terrain test, which reads
    // the cell.
    CMapEllement* cell = grid.GetEllement(col, row);
    if (!IsUsableCell(grid, cell) || !cell->IsWalkableTerrain()) return nullptr;
    return cell;
}

bool PickerSubInRange(const MapGrid& grid, int32_t a, int32_t b) {
    return a >= 0 && b >= 0 && a < grid.InnerCount && b < grid.InnerCount;
}

// The range test comes first, so the cell is asked only about sub-cells that exist.
bool PickerSubFree(const MapGrid& grid, const CMapEllement& cell, int32_t a, int32_t b) {
    return PickerSubInRange(grid, a, b) && cell.IsInnerCellFree(a, b);
}

// The wander draw shared by both pickers: cells of the area widened by the margin, a free sub-cell
// on a bare cell, the building's own pick on a building cell. False when the tries ran out.
template <typename PickInside>
bool DrawWanderPlace(const MapGrid& grid, MapBuildings& buildings, const PickerArea& area, int32_t margin,
                     Point2i* cell, Point2i* sub, PickInside pickInside) {
    const int32_t n = grid.InnerCount;
    // The outer and inner loops draw on this one budget, which bounds the whole search even when
    // the area holds no usable place.
    int32_t tries = CUnit::kWanderTries;
    while (tries > 0) {
        --tries;
        // The two draws are named and taken in separate statements, which fixes their order; the
        // first serves the second axis. As arguments of one call they could be evaluated in either
        // order.
        const int32_t r1 = RandomInt(32768);
        const int32_t r2 = RandomInt(32768);
        // The margin widens the area on both sides: width 10 with margin 2 gives a span of 14,
        // shifted down so that it begins 2 cells before the origin.
        const int32_t i = RandomValueToInt(r2, area.width + 2 * margin) - margin;
        const int32_t j = RandomValueToInt(r1, area.height + 2 * margin) - margin;
        const Point2i at = grid.OffsetCell(area.origin.x, area.origin.y, i, j);
        CMapEllement* found = PickerUsableCell(grid, at.x, at.y);
        if (!found) continue;
        // A building settles the place itself and may choose another of its cells than the one
        // drawn. Its answer is taken as final, with no further try.
        if (const CBuilding* building = buildings.FindBuilding(found->BuildingId)) {
            pickInside(*building, cell, sub);
            return true;
        }
        // Once a bare cell is found the search stays on it. If the tries run out before a free
        // sub-cell turns up, the whole draw fails and no other cell is drawn.
        while (tries > 0) {
            --tries;
            const int32_t earlier = RandomInt(32768);
            const int32_t later = RandomInt(32768);
            const int32_t a = RandomValueToInt(later, n);
            const int32_t b = RandomValueToInt(earlier, n);
            if (!PickerSubFree(grid, *found, a, b)) continue;
            *cell = at;
            *sub = Point2i(a, b);
            return true;
        }
    }
    // The output points are untouched on this path; the callers fill in their own fallback.
    return false;
}

}  // namespace

// A place passes when it lies in the area, on a usable cell and on a free sub-cell. The area is
// the plot of the work building, or the village rectangle for a villager without one.
int32_t CUnit::IsInVillageArea(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const {
    if (!g_pMap) return 0;
    const MapGrid& grid = WorldGrid();
    MapBuildings& buildings = WorldBuildingReg();
    const CBuilding* work = buildings.FindBuilding(WorkBuildingId);
    const PickerArea area = work ? PlotArea(*work) : VillageRectArea(buildings);
    const Point2i delta = grid.GetCellDelta(area.origin.x, area.origin.y, col, row);
    // The far edges are excluded: width 10 accepts offsets 0 to 9. The wander margin plays no part
    // here, so a spot picked near home can lie outside.
    if (delta.x < 0 || delta.x >= area.width || delta.y < 0 || delta.y >= area.height) return 0;
    const CMapEllement* cell = PickerUsableCell(grid, col, row);
    if (!cell || !PickerSubInRange(grid, subCol, subRow)) return 0;
    // On a building cell the building decides which sub-cells can be walked; the cell's own free
    // test serves bare ground only.
    if (const CBuilding* building = buildings.FindBuilding(cell->BuildingId))
        return building->IsSubCellWalkable(col, row, subCol, subRow) ? 1 : 0;
    return cell->IsInnerCellFree(subCol, subRow) ? 1 : 0;
}

// Margin 0 keeps the drawn cells within the area. A result of 0 still leaves usable outputs,
// namely the villager's present position.
int32_t CUnit::PickWanderCellNearWork(Point2i* cell, Point2i* sub) {
    if (g_pMap) {
        MapBuildings& buildings = WorldBuildingReg();
        const CBuilding* work = buildings.FindBuilding(WorkBuildingId);
        const PickerArea area = work ? PlotArea(*work) : VillageRectArea(buildings);
        if (DrawWanderPlace(WorldGrid(), buildings, area, 0, cell, sub,
                            [](const CBuilding& b, Point2i* c, Point2i* s) { b.PickRandomCellInside(c, s); }))
            return 1;
    }
    *cell = Point2i(Col, Row);
    *sub = Point2i(SubCol, SubRow);
    return 0;
}

// Works like the pick near work, but with a margin of 2 cells and an even choice between the
// home's plot and the village rectangle.
int32_t CUnit::PickWanderCellNearHome(Point2i* cell, Point2i* sub) {
    if (g_pMap) {
        MapBuildings& buildings = WorldBuildingReg();
        const CBuilding* home = buildings.FindBuilding(HomeBuildingId);
        // The coin is tossed only when the home exists; a villager without one goes straight to
        // the village rectangle.
        const PickerArea area = home && RandomInt(2) == 0 ? PlotArea(*home) : VillageRectArea(buildings);
        if (DrawWanderPlace(WorldGrid(), buildings, area, 2, cell, sub,
                            [](const CBuilding& b, Point2i* c, Point2i* s) { b.PickRandomCellInside(c, s); }))
            return 1;
    }
    *cell = Point2i(Col, Row);
    *sub = Point2i(SubCol, SubRow);
    return 0;
}

// Unlike the wander pickers, this leaves both outputs unset when it returns 0, so callers must
// check the result before using them.
int32_t CUnit::GoToNearestAltar(Point2i* cell, Point2i* sub) {
    if (!g_pMap) return 0;
    const CBuilding* altar = WorldBuildingReg().FindBuilding(FindNearestAltar(*g_pMap, Col, Row));
    if (!altar) return 0;
    altar->PickRandomCellInside(cell, sub);
    return 1;
}

// Fills eight points: for each of the two villagers a target to walk to and a place to face. They
// are written together on success, and the bare-ground search leaves them untouched when nothing
// fits.
int32_t CUnit::PickMeetingPlaces(Point2i* target, Point2i* targetSub, Point2i* place, Point2i* placeSub,
                                 int32_t partnerCol, int32_t partnerRow, Point2i* partnerTarget,
                                 Point2i* partnerTargetSub, Point2i* partnerPlace, Point2i* partnerPlaceSub) {
    if (!g_pMap) return 0;
    const MapGrid& grid = WorldGrid();
    MapBuildings& buildings = WorldBuildingReg();
    const Point2i delta = grid.GetCellDelta(Col, Row, partnerCol, partnerRow);
    // Halving rounds toward zero: a delta of 5 and -3 moves the middle by 2 and -1, slightly
    // nearer to this villager.
    const Point2i middle = grid.OffsetCell(Col, Row, delta.x / 2, delta.y / 2);
    const int32_t n = grid.InnerCount;
    // Every ring past the map's size lies off the map; the search ends there at the latest.
    const int32_t rings = 2 * std::max(grid.MapWidth, grid.MapHeight) + 2;
    // Ring 0 is the middle cell itself, and the search widens from there. The function passed in
    // judges one cell, and its true ends the search.
    return SearchUsableRings(
               grid, middle.x, middle.y, 0, rings,
               [&](const CMapEllement& cell, const Point2i& at, int32_t, int32_t) {
                   if (!cell.IsWalkableTerrain()) return false;
                   // On a building cell the building arranges both talkers, and the cell counts as
                   // found without a sub-cell search.
                   if (const CBuilding* b = buildings.FindBuilding(cell.BuildingId)) {
                       b->PickCellAround(target, targetSub, place, placeSub, partnerTarget, partnerTargetSub,
                                         partnerPlace, partnerPlaceSub);
                       return true;
                   }
                   // Drawn once for each bare cell, so that pairs do not line up along the same
                   // axis at each meeting.
                   const bool secondAxisFirst = RandomInt(2) == 1;
                   // Indices 1 to n - 2 keep both neighbours inside the same cell: with 5
                   // sub-cells a side the middle runs from 1 to 3, and with fewer than 3 nothing
                   // fits.
                   for (int32_t k = 1; k <= n - 2; ++k)
                       for (int32_t j = 1; j <= n - 2; ++j) {
                           if (!cell.IsInnerCellFree(k, j)) continue;
                           for (int32_t t = 0; t < 2; ++t) {
                               // Both axes are tried for each middle; the flag only swaps their
                               // order.
                               const bool firstAxis = (t == 0) != secondAxisFirst;
                               const int32_t dk = firstAxis ? 1 : 0, dj = firstAxis ? 0 : 1;
                               // The talkers need three free sub-cells in a row. With the middle
                               // at 2,2 on the first axis, this villager goes to 1,2, the partner
                               // to 3,2, and both face 2,2.
                               if (!cell.IsInnerCellFree(k - dk, j - dj) || !cell.IsInnerCellFree(k + dk, j + dj))
                                   continue;
                               *target = *place = *partnerTarget = *partnerPlace = at;
                               *targetSub = Point2i(k - dk, j - dj);
                               *partnerTargetSub = Point2i(k + dk, j + dj);
                               *placeSub = *partnerPlaceSub = Point2i(k, j);
                               return true;
                           }
                       }
                   return false;
               })
               ? 1
               : 0;
}
