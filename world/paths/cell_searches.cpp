// Places for villagers to stand: a free sub-cell near them, a spot to draw water, a spot beside a
// tree. Each walks outward from a cell over the rings of the staggered grid.
#include <cstdint>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/cell_searches.h"
#include "world/paths/map_rings.h"

namespace {

// Finds sub-cells where a villager can stand, either for its own sake or beside water or a tree.
// The ring searches hand a callback to SearchUsableRings, which goes from cell to cell until the
// callback accepts one by returning true; the callback writes the outputs itself before it
// accepts. FindFreeCellNear uses the rings only when its start cell is no good, and otherwise
// steps out of a building's plot or looks at the diagonal sub-cells. Both tree searches share
// PickStandBesideTree for the place next to the trunk.
bool IsSearchCellFree(const CMapEllement* cell, int32_t a, int32_t b) { return cell && cell->IsInnerCellFree(a, b); }

// The facing sub-cell of a ring cell, else its first free diagonal sub-neighbour.
bool PickFacingSubCell(const CMapEllement& cell, int32_t n, int32_t i, int32_t j, int32_t a, int32_t b, Point2i* sub) {
    // The offset (i, j) of the ring cell tells which side faces the start, and an offset of 0
    // keeps the villager's own sub-coordinate. With n = 4, offset (1, 0) and sub-cell (2, 2), the
    // facing sub-cell is (0, 2); with offset (-1, 0) it is (3, 2).
    const int32_t fa = i < 0 ? n - 1 : (i > 0 ? 0 : a);
    const int32_t fb = j < 0 ? n - 1 : (j > 0 ? 0 : b);
    if (cell.IsInnerCellFree(fa, fb)) {
        *sub = Point2i(fa, fb);
        return true;
    }
    // Neighbours outside the cell are skipped, not carried into the next one: around (0, 2) with n
    // = 4 only (1, 1) and (1, 3) are left to test.
    const int32_t around[4][2] = {{fa - 1, fb - 1}, {fa - 1, fb + 1}, {fa + 1, fb - 1}, {fa + 1, fb + 1}};
    for (const auto& at : around) {
        if (at[0] < 0 || at[0] >= n || at[1] < 0 || at[1] >= n) continue;
        if (cell.IsInnerCellFree(at[0], at[1])) {
            *sub = Point2i(at[0], at[1]);
            return true;
        }
    }
    return false;
}

// One of the two cursors that walk out of a building's plot along a sub-axis.
struct SubCursor {
    int32_t col, row, a, b;
    // Set once the cursor would leave the map and never cleared; the caller must not step a
    // stopped cursor again.
    bool stopped;
};

// Steps a cursor once; true when it lands on a free sub-cell.
bool StepSubCursor(const MapGrid& grid, SubCursor& cursor, bool firstAxis) {
    int32_t& along = firstAxis ? cursor.a : cursor.b;
    // Moves before testing, so the sub-cell the cursor starts on is never offered as a result.
    ++along;
    // With InnerCount 4, a step from sub-coordinate 3 gives 4, which becomes 0 in the next cell
    // along the same axis. That cell must exist before the cursor takes it over.
    if (along > grid.InnerCount - 1) {
        along = 0;
        const Point2i next = grid.OffsetCell(cursor.col, cursor.row, firstAxis ? 1 : 0, firstAxis ? 0 : 1);
        if (!grid.GetEllement(next.x, next.y)) {
            cursor.stopped = true;
            return false;
        }
        cursor.col = next.x;
        cursor.row = next.y;
    }
    // A taken sub-cell gives false without stopping the cursor, so the next call carries on from
    // there.
    return IsSearchCellFree(grid.GetEllement(cursor.col, cursor.row), cursor.a, cursor.b);
}

// The stand place beside a tree on sub-cell (a, b): (a + 1, b) and (a, b + 1) in random order,
// each crossing into the next cell past the last sub-cell.
bool PickStandBesideTree(const MapGrid& grid, int32_t col, int32_t row, int32_t a, int32_t b, Point2i* cellOut,
                         Point2i* subOut) {
    const int32_t n = grid.InnerCount;
    const bool secondFirst = RandomInt(2) == 1;
    for (int32_t k = 0; k < 2; ++k) {
        // When secondFirst is set, the comparison turns the order round: k = 0 then tries (a, b +
        // 1) and k = 1 tries (a + 1, b). Both are tried in either case.
        const bool firstAxis = (k == 0) != secondFirst;
        int32_t ca = a + (firstAxis ? 1 : 0), cb = b + (firstAxis ? 0 : 1);
        Point2i at(col, row);
        // Only the coordinate just raised can pass the end, so one step along that axis is enough.
        // With n = 4, a tree on (3, 1) and the first axis, ca = 4 becomes 0 and the place is (0,
        // 1) in the next cell.
        if (ca > n - 1 || cb > n - 1) {
            at = grid.OffsetCell(col, row, firstAxis ? 1 : 0, firstAxis ? 0 : 1);
            if (ca > n - 1) ca = 0;
            if (cb > n - 1) cb = 0;
        }
        const CMapEllement* cell = grid.GetEllement(at.x, at.y);
        if (!IsSearchCellFree(cell, ca, cb)) continue;
        if (cellOut) *cellOut = at;
        if (subOut) *subOut = Point2i(ca, cb);
        return true;
    }
    return false;
}

bool IsReadyWell(MapBuildings& buildings, const CMapEllement& cell, CBuilding** well) {
    CBuilding* building = buildings.FindBuilding(cell.BuildingId);
    // A well counts only while it is undamaged, not burning, connected and fully built; the output
    // is written only after its type has passed too.
    if (!building || building->IsDamaged() || building->FireLevel > 0.0f || !building->IsConnected() ||
        !building->IsBuilt())
        return false;
    const CBuildingDesc* desc = buildings.GetBuildingDesc(building->DescIndex);
    if (!desc || !IsWellType(desc->TypeCode)) return false;
    *well = building;
    return true;
}

void SetSearchOutput(Point2i* out, int32_t x, int32_t y) {
    if (out) *out = Point2i(x, y);
}
}  // namespace

int32_t FindFreeCellNear(const MapGrid& grid, int32_t col, int32_t row, int32_t subCol, int32_t subRow, Point2i* cell,
                         Point2i* sub) {
    // Once both outputs are given they hold the start place, and a result of 0 leaves them so.
    if (!cell || !sub) return 0;
    *cell = Point2i(col, row);
    *sub = Point2i(subCol, subRow);
    const CMapEllement* start = grid.GetEllement(col, row);
    if (!start) return 0;
    const int32_t n = grid.InnerCount;
    if (!IsUsableCell(grid, start) || !start->IsWalkableTerrain()) {
        // The 0 passed as ring count sets no limit, so the search goes on past any number of
        // unsuitable cells.
        const bool found =
            SearchUsableRings(grid, col, row, 1, 0, [&](const CMapEllement& c, Point2i at, int32_t i, int32_t j) {
                if (!c.IsWalkableTerrain() || !PickFacingSubCell(c, n, i, j, subCol, subRow, sub)) return false;
                *cell = at;
                return true;
            });
        return found ? 1 : 0;
    }
    if (start->BuildingId >= 0) {
        SubCursor cursors[2] = {{col, row, subCol, subRow, false}, {col, row, subCol, subRow, false}};
        // The cursors take turns, the first axis leading, so the shorter way out wins and a tie
        // goes to the first axis. If the first needs 3 steps and the second 2, the second one's
        // sub-cell is returned. The loop ends because each step brings a cursor closer to the
        // map's edge, where it stops.
        while (!cursors[0].stopped || !cursors[1].stopped)
            for (int32_t k = 0; k < 2; ++k) {
                SubCursor& cursor = cursors[k];
                if (cursor.stopped || !StepSubCursor(grid, cursor, k == 0)) continue;
                *cell = Point2i(cursor.col, cursor.row);
                *sub = Point2i(cursor.a, cursor.b);
                return 1;
            }
        return 0;
    }
    const int32_t around[4][2] = {
        {subCol - 1, subRow - 1}, {subCol - 1, subRow + 1}, {subCol + 1, subRow - 1}, {subCol + 1, subRow + 1}};
    // On open ground only the start cell is searched. From sub-cell (0, 0) the single candidate is
    // (1, 1), and if it is taken the result is 0.
    for (const auto& at : around) {
        if (at[0] < 0 || at[0] >= n || at[1] < 0 || at[1] >= n || !start->IsInnerCellFree(at[0], at[1])) continue;
        *sub = Point2i(at[0], at[1]);
        return 1;
    }
    return 0;
}

int32_t FindWorkCellNear(const MapGrid& grid, MapBuildings& buildings, int32_t col, int32_t row, int32_t rings,
                         Point2i* standCell, Point2i* standSub, Point2i* workCell, Point2i* workSub) {
    const int32_t n = grid.InnerCount;
    const bool found =
        SearchUsableRings(grid, col, row, 0, rings, [&](const CMapEllement& c, Point2i at, int32_t, int32_t) {
            if (!c.IsWalkableTerrain()) return false;
            CBuilding* well = nullptr;
            // Within one cell a ready well is preferred to water at its edge, and the building
            // picks all four outputs itself.
            if (IsReadyWell(buildings, c, &well)) {
                well->PickEntranceCell(standCell, standSub, workCell, workSub);
                return true;
            }
            // Water along one of the four edges; the two sub-cells face each other across it.
            static constexpr int32_t kEdges[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (const auto& edge : kEdges) {
                const Point2i w = grid.OffsetCell(at.x, at.y, edge[0], edge[1]);
                const CMapEllement* water = grid.GetEllement(w.x, w.y);
                if (!water || water->TerrainType != Terrain::Water) continue;
                // One random q serves both sides, which keeps the two sub-cells opposite each
                // other. With n = 4, edge (1, 0) and q = 2, the villager stands on (3, 2) and
                // works on (0, 2) of the water cell.
                const int32_t q = RandomInt(n);
                const int32_t standA = edge[0] == 1 ? n - 1 : (edge[0] == -1 ? 0 : q);
                const int32_t standB = edge[1] == 1 ? n - 1 : (edge[1] == -1 ? 0 : q);
                const int32_t workA = edge[0] == 1 ? 0 : (edge[0] == -1 ? n - 1 : q);
                const int32_t workB = edge[1] == 1 ? 0 : (edge[1] == -1 ? n - 1 : q);
                SetSearchOutput(standCell, at.x, at.y);
                SetSearchOutput(standSub, standA, standB);
                SetSearchOutput(workCell, w.x, w.y);
                SetSearchOutput(workSub, workA, workB);
                return true;
            }
            return false;
        });
    return found ? 1 : 0;
}

int32_t FindFreeInnerCellNear(const MapGrid& grid, Point2i* cell, Point2i* sub, Point2i* treeCell, Point2i* treeSub) {
    if (!cell || !sub || !treeCell || !treeSub) return 0;
    const CMapEllement* c = grid.GetEllement(cell->x, cell->y);
    if (!IsUsableCell(grid, c) || !c->IsWalkableTerrain()) return 0;
    const CMapInnerEllement* inner = c->GetInnerEllement(sub->x, sub->y);
    if (!inner || !inner->HasGrownTree()) return 0;
    *treeCell = *cell;
    *treeSub = *sub;
    // The tree's place was copied out first because cell and sub are overwritten here. They change
    // only when a sub-cell beside the tree is free, so the result 1 tells of the tree and not of a
    // free place.
    PickStandBesideTree(grid, cell->x, cell->y, sub->x, sub->y, cell, sub);
    return 1;
}

int32_t FindTreeCellNear(const MapGrid& grid, int32_t col, int32_t row, int32_t rings, Point2i* standCell,
                         Point2i* standSub, Point2i* treeCell, Point2i* treeSub) {
    const bool found =
        SearchUsableRings(grid, col, row, 0, rings, [&](const CMapEllement& c, Point2i at, int32_t, int32_t) {
            Point2i tree;
            // Finding an untaken grown tree settles the search; whether a place beside it is free
            // does not send it on to another cell.
            if (!c.IsWalkableTerrain() || !c.FindFreeGrownTree(&tree)) return false;
            SetSearchOutput(treeCell, at.x, at.y);
            SetSearchOutput(treeSub, tree.x, tree.y);
            PickStandBesideTree(grid, at.x, at.y, tree.x, tree.y, standCell, standSub);
            return true;
        });
    return found ? 1 : 0;
}
