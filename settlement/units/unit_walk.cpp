// A villager's walk: the path of cells over the world's walking grid, the short path of sub-cells
// inside each cell toward the exit to the next one, the detour around a building's core, and the
// jumps off a sub-cell that a building has covered.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_walk_rules.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/cell_searches.h"
#include "world/paths/pass_grids.h"
#include "world/paths/path_finder.h"

namespace {

// Whether the entry of an exit candidate, or one of its neighbours across the move, is free in
// the next cell.
bool WalkEntryUsable(const CMapEllement* next, Point2i exit, Point2i d, int32_t n) {
    if (!next) return false;
    const Point2i entry(WalkWrapSub(exit.x + d.x, n), WalkWrapSub(exit.y + d.y, n));
    if (IsWalkSubFree(next, entry.x, entry.y)) return true;
    if (d.x == 0 && (IsWalkSubFree(next, entry.x + 1, entry.y) || IsWalkSubFree(next, entry.x - 1, entry.y)))
        return true;
    return d.y == 0 && (IsWalkSubFree(next, entry.x, entry.y + 1) || IsWalkSubFree(next, entry.x, entry.y - 1));
}

// The exit candidates on the border toward the next cell, the villager's own line first.
void WalkExitCandidates(const CUnit& unit, Point2i d, int32_t n, TArray<Point2i>* out) {
    const int32_t last = n - 1;
    if (d.x != 0) {
        const int32_t a = d.x > 0 ? last : 0;
        if (d.y > 0) {
            out->Add(Point2i(a, last));
        } else if (d.y < 0) {
            out->Add(Point2i(a, 0));
        } else {
            out->Add(Point2i(a, unit.SubRow));
            for (int32_t i = 0; i < n; ++i)
                if (i != unit.SubRow) out->Add(Point2i(a, i));
        }
        return;
    }
    if (d.y == 0) return;
    const int32_t b = d.y > 0 ? last : 0;
    out->Add(Point2i(unit.SubCol, b));
    for (int32_t i = 0; i < n; ++i)
        if (i != unit.SubCol) out->Add(Point2i(i, b));
}

bool IsOnCoreOf(const CBuilding& building, const Point2i& at) {
    const CMapEllement* cell = WorldGrid().GetEllement(at.x, at.y);
    return cell && cell->BuildingId == building.Id && building.IsCellInCore(at.x, at.y);
}

}  // namespace

int32_t WalkWrapSub(int32_t v, int32_t n) {
    if (n <= 0) return 0;
    const int32_t r = v % n;
    return r < 0 ? r + n : r;
}

bool IsWalkSubFree(const CMapEllement* cell, int32_t a, int32_t b) {
    const int32_t n = g_pMap ? WorldGrid().InnerCount : 0;
    return cell && a >= 0 && b >= 0 && a < n && b < n && cell->IsInnerCellFree(a, b);
}

Point2i WalkCellDelta(const MapGrid& grid, int32_t col, int32_t row, const Point2i& next) {
    const Point2i d = grid.GetCellDelta(col, row, next.x, next.y);
    auto unit = [](int32_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    return Point2i(unit(d.x), unit(d.y));
}

void CUnit::StartWalk() {
    if (Removed) return;
    if (LeaveBlockedCell()) return;
    WalkDelay = 0.0f;
    const CUnitDesc* desc = GetDesc();
    if (!desc || !g_pMap || !g_pPathFinder) return;
    g_pPathFinder->Init(WorldPassGrids().WalkPassMap, T_PathFinder::kStaggered8, WorldGrid().MapWidth,
                        WorldGrid().MapHeight, kCellCostBlocked);
    if (!g_pPathFinder->FindPathByZones(Col, Row, TargetCol, TargetRow, &Path)) return;
    SmoothPath();
    if (!IsWalkAction(Action)) Action = UnitAction::WalkToWork;
    ActionTime = 0.0f;
    if (const CUnitActionDesc* record = desc->GetAction(Action)) {
        ActionCycles = record->Cycles;
        ActionLength = record->Length;
    }
    EnterNextCell();
}

void CUnit::EnterNextCell() {
    if (LeaveBlockedCell() || !g_pMap) return;
    CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
    if (!cell) return;
    // Without a finder the plan is empty, as after a failed search, so a walk never waits on it.
    if (!g_pPathFinder) {
        SubPath.Clear();
        return;
    }
    const int32_t n = WorldGrid().InnerCount;
    Point2i exit(TargetSubCol, TargetSubRow);
    if (Path.count >= 2) {
        const Point2i d = WalkCellDelta(WorldGrid(), Col, Row, Path[1]);
        const CMapEllement* next = WorldGrid().GetEllement(Path[1].x, Path[1].y);
        TArray<Point2i> candidates;
        WalkExitCandidates(*this, d, n, &candidates);
        exit = Point2i(SubCol, SubRow);
        for (int32_t k = 0; k < candidates.count; ++k) {
            const Point2i c = candidates[k];
            if (IsWalkSubFree(cell, c.x, c.y) && WalkEntryUsable(next, c, d, n)) {
                exit = c;
                break;
            }
        }
    }
    g_pPathFinder->Init(cell->FillPassGrid(), T_PathFinder::kSquare8, n, n, kCellCostBlocked);
    g_pPathFinder->FindPath(SubCol, SubRow, exit.x, exit.y, &SubPath);
}

void CUnit::SmoothPath() {
    if (!g_pMap) return;
    const MapGrid& grid = WorldGrid();
    // Steps in a row mostly stand on one building's cells or on none: each id is looked up once.
    int32_t lookedUpId = 0;
    const CBuilding* lookedUp = nullptr;
    bool looked = false;
    for (int32_t k = 0; k < Path.count; ++k) {
        const CMapEllement* cell = grid.GetEllement(Path[k].x, Path[k].y);
        if (!cell) continue;
        if (!looked || cell->BuildingId != lookedUpId) {
            lookedUpId = cell->BuildingId;
            lookedUp = WorldBuildingReg().FindBuilding(lookedUpId);
            looked = true;
        }
        const CBuilding* building = lookedUp;
        if (!building || !building->IsCellInCore(Path[k].x, Path[k].y)) continue;
        int32_t last = k;
        while (last + 1 < Path.count && IsOnCoreOf(*building, Path[last + 1])) ++last;
        if (last == k) continue;
        TArray<Point2i> route;
        building->RouteAroundCore(Path[k].x, Path[k].y, Path[last].x, Path[last].y, &route);
        // Without a route along the border the run stays unless its ends are neighbours: a gap
        // would leave a step the walk cannot take.
        const Point2i gap = grid.GetCellDelta(Path[k].x, Path[k].y, Path[last].x, Path[last].y);
        if (route.count == 0 && (gap.x < -1 || gap.x > 1 || gap.y < -1 || gap.y > 1)) {
            k = last;
            continue;
        }
        for (int32_t m = last - 1; m > k; --m) Path.RemoveAt(m);
        int32_t at = k + 1;
        for (int32_t m = 0; m < route.count; ++m) Path.InsertAt(at++, route[m]);
        // at is now the run's last cell; the walk goes on after it.
        k = at;
    }
}

void CUnit::SetDownOn(const Point2i& cell, const Point2i& sub) {
    Col = cell.x;
    Row = cell.y;
    SubCol = sub.x;
    SubRow = sub.y;
    const Vector2f centre = WorldGrid().InnerCellToScreen(Col, Row, SubCol, SubRow);
    X = centre.x;
    Y = centre.y;
    if (CMapEllement* target = WorldGrid().GetEllement(Col, Row)) target->AddUnitToInner(Id, SubCol, SubRow);
}

int32_t CUnit::LeaveBlockedCell() {
    if (Removed || !g_pMap) return 0;
    CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
    if (!cell || IsWalkSubFree(cell, SubCol, SubRow)) return 0;
    Point2i at, sub;
    // Nowhere free near: it stays where it stands and its walk takes it off.
    if (!FindFreeCellNear(WorldGrid(), Col, Row, SubCol, SubRow, &at, &sub)) return 0;
    cell->RemoveUnitFromInner(Id, SubCol, SubRow);
    SetDownOn(at, sub);
    PrevX = X;
    PrevY = Y;
    if (IsWalkAction(Action)) StartWalk();
    return 1;
}

void CUnit::Relocate() {
    if (!g_pMap) return;
    if (CMapEllement* cell = WorldGrid().GetEllement(Col, Row)) cell->RemoveUnitFromInner(Id, SubCol, SubRow);
    Point2i cell, sub;
    PickWanderCellNearWork(&cell, &sub);
    SetDownOn(cell, sub);  // the previous position stays for the trail test
    RandomizeAnimPhase();
    Update();
}

void CUnit::FollowCells(const TArray<Point2i>& cells) {
    Path.Clear();
    for (int32_t k = 0; k < cells.count; ++k) Path.Add(cells[k]);
}

void CUnit::FollowSubCells(const TArray<Point2i>& subCells) {
    SubPath.Clear();
    for (int32_t k = 0; k < subCells.count; ++k) SubPath.Add(subCells[k]);
}
