// The painter's order of the cells, the blocked-area flood, the sub-cell queries of villagers and
// the path finder, and the villagers standing on a sub-cell.
#include <cstdint>

#include "settlement/buildings/blocked_area.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_placement_state.h"
#include "world/map_units.h"
#include "world/paths/pass_grids.h"
#include "world/scenery/tree.h"

namespace {
// Orders cells for the painter, tells which sub-cells can be walked on, and ties villagers to the
// sub-cells they stand on. PlaceInDrawOrder adds a footprint to the visible list and then releases
// the cells waiting for it, so DrawPending, DrawDependants and DrawEmitted must be set up before
// the first call. HitTestFootprint goes over a building's plot from front to back using the strip
// and inner tests of the cells. DrawUnits also repairs the villager lists, while HitTestUnits only
// reads them.
int32_t OrderInnerCount() { return g_pMap ? WorldGrid().InnerCount : 1; }

// Steps (i, j) along the footprint's own axes from its anchor. The result can be null at the map's
// border, so callers check it.
CMapEllement* OrderCellAt(int32_t col, int32_t row, int32_t i, int32_t j) {
    const Point2i at = WorldGrid().OffsetCell(col, row, i, j);
    return WorldGrid().GetEllement(at.x, at.y);
}

// The villagers of the list that still exist, from the back (smallest Y) to the front; equal Y
// keep their list order.
void OrderCollectUnits(const TArray<int32_t>& ids, TArray<CUnit*>* out) {
    for (int32_t k = 0; k < ids.count; ++k)
        if (CUnit* unit = WorldUnitReg().FindUnit(ids[k])) out->Add(unit);
    // Each pass moves the largest remaining Y to the end, so the next pass can stop one place
    // earlier. The strict comparison is what leaves equal villagers unswapped.
    for (int32_t a = 0; a < out->count; ++a)
        for (int32_t b = 0; b + 1 < out->count - a; ++b)
            if ((*out)[b]->Y > (*out)[b + 1]->Y) {
                CUnit* swap = (*out)[b];
                (*out)[b] = (*out)[b + 1];
                (*out)[b + 1] = swap;
            }
}
}  // namespace

void CMapEllement::SpreadFlag() { FloodBlockedArea(nullptr, this); }

void CMapEllement::PlaceInDrawOrder() {
    // A cell still waiting for others returns here and is called again by the last one it waits
    // for. The emitted mark keeps a footprint of several cells from being added once per cell.
    if (!g_pMap || DrawEmitted || DrawPending > 0) return;
    int32_t col = Col, row = Row, w = 1, h = 1;
    const CBuilding* building = WorldBuildingReg().FindBuilding(BuildingId);
    // The ghost's footprint goes before that of a building on the cell. A building still under
    // placement gives no footprint, and the cell is then placed alone.
    if (GhostFlag) {
        col = WorldPlacement().PlacementCol;
        row = WorldPlacement().PlacementRow;
        w = WorldPlacement().PlacementWidth;
        h = WorldPlacement().PlacementHeight;
    } else if (building && !building->IsUnderPlacement()) {
        col = building->Col;
        row = building->Row;
        w = building->GetPlotWidth();
        h = building->GetPlotHeight();
    }
    // A footprint without size would mark nothing and be placed again: it is the cell alone.
    if (w < 1 || h < 1) {
        col = Col;
        row = Row;
        w = h = 1;
    }
    CMapEllement* anchor = WorldGrid().GetEllement(col, row);
    // One entry stands for the whole footprint. If the anchor lies off the map, this cell takes
    // its place.
    WorldGrid().AddVisibleCell(anchor ? anchor : this);
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j) {
            CMapEllement* cell = OrderCellAt(col, row, i, j);
            if (!cell) continue;
            cell->DrawEmitted = 1;
            for (int32_t k = 0; k < cell->DrawDependants.count; ++k) {
                CMapEllement* waiting = cell->DrawDependants[k];
                if (!waiting || waiting == this) continue;
                // A cell waiting for two others drops from 2 to 1 and returns at once from the
                // call below; the second release brings it to 0, and that call places it and
                // releases its own dependants in turn.
                --waiting->DrawPending;
                waiting->PlaceInDrawOrder();
            }
        }
}

namespace {
// A sub-cell of the cell free to stand on, the building standing on the cell already looked up.
bool OrderInnerCellFree(const CMapEllement& cell, const CBuilding* building, int32_t subCol, int32_t subRow) {
    // With a building on the cell, only its yard counts as free, and trees are not looked at.
    if (building) return building->IsYardSubCell(cell.Col, cell.Row, subCol, subRow) != 0;
    const CMapInnerEllement* sub = cell.GetInnerEllement(subCol, subRow);
    return sub && !sub->Tree;
}
}  // namespace

bool CMapEllement::IsInnerCellFree(int32_t subCol, int32_t subRow) const {
    return OrderInnerCellFree(*this, g_pMap ? WorldBuildingReg().FindBuilding(BuildingId) : nullptr, subCol, subRow);
}

uint8_t* CMapEllement::FillPassGrid() const {
    // The buffer is shared by the whole world: the next call for any cell overwrites it, so use
    // the result before then. It must hold n * n bytes, with (a, b) at a + n * b; for n = 4, (1,
    // 2) is byte 9.
    uint8_t* grid = g_pMap ? WorldPassGrids().InnerPassGrid : nullptr;
    if (!grid) return nullptr;
    const int32_t n = OrderInnerCount();
    // Looked up once for the whole grid, which is why the helper takes the building as an
    // argument.
    const CBuilding* building = WorldBuildingReg().FindBuilding(BuildingId);
    for (int32_t a = 0; a < n; ++a)
        for (int32_t b = 0; b < n; ++b)
            grid[a + n * b] =
                static_cast<uint8_t>(OrderInnerCellFree(*this, building, a, b) ? kCellCostPassable : kCellCostBlocked);
    return grid;
}

bool CMapEllement::HitTestFootprint(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!g_pMap || GhostFlag) return false;
    const CBuilding* building = WorldBuildingReg().FindBuilding(BuildingId);
    if (!building) return HitTestTrees(x, y, hit);
    const int32_t pw = building->GetPlotWidth(), ph = building->GetPlotHeight();
    const int32_t cw = building->GetCoreWidth(), ch = building->GetCoreHeight();
    CMapEllement* a = WorldGrid().GetEllement(building->Col, building->Row);
    if (!a) a = this;
    auto at = [a](int32_t i, int32_t j) { return OrderCellAt(a->Col, a->Row, i, j); };
    // The yard, front diagonal first.
    for (int32_t d = pw + ph - 2; d >= 0; --d)
        for (int32_t i = d; i >= 0; --i) {
            const int32_t j = d - i;
            // Skips places outside the plot and those of the core, which the strips below handle.
            // A 3 by 3 plot with a 2 by 2 core is tested as (2, 2), (2, 1), (1, 2), (2, 0), (0,
            // 2).
            if (i >= pw || j >= ph || (i < cw && j < ch)) continue;
            if (CMapEllement* cell = at(i, j); cell && cell->HitTestInner(x, y, hit)) return true;
        }
    // The core's front strips, then its back strips, in the reverse of their drawing.
    using Strip = bool (CMapEllement::*)(int32_t, int32_t, CHitTestDesc*, int32_t, int32_t);
    auto strip = [&](int32_t i, int32_t j, Strip test, int32_t last, int32_t first) {
        CMapEllement* cell = at(i, j);
        return cell && (cell->*test)(x, y, hit, last, first);
    };
    const Strip upperLeft = &CMapEllement::HitTestFirstRow, upperRight = &CMapEllement::HitTestFirstColumn;
    const Strip lowerLeft = &CMapEllement::HitTestLastColumn, lowerRight = &CMapEllement::HitTestLastRow;
    if (strip(cw - 1, ch - 1, lowerRight, 1, 1) || strip(cw - 1, ch - 1, lowerLeft, 1, 0)) return true;
    // Only the cells between the corners: with ch = 4, k is 2 and then 1. The corner cells have
    // their own calls because their strips share sub-cells.
    for (int32_t k = ch - 2; k >= 1; --k)
        if (strip(cw - 1, k, lowerRight, 1, 1)) return true;
    for (int32_t k = cw - 2; k >= 1; --k)
        if (strip(k, ch - 1, lowerLeft, 1, 1)) return true;
    // With a depth of 1 this cell is the front corner, which was tested above.
    if (ch > 1 && strip(cw - 1, 0, lowerRight, 1, 1)) return true;
    if (cw > 1 && strip(0, ch - 1, lowerLeft, 1, 1)) return true;
    if (cw >= 2 && strip(cw - 1, 0, upperRight, 0, 1)) return true;
    if (ch >= 2 && strip(0, ch - 1, upperLeft, 0, 1)) return true;
    for (int32_t k = cw - 2; k >= 1; --k)
        if (strip(k, 0, upperRight, 1, 1)) return true;
    for (int32_t k = ch - 2; k >= 1; --k)
        if (strip(0, k, upperLeft, 1, 1)) return true;
    // The first sub-cell is left to the upper left strip so that it is not asked twice. With a
    // width of 1, the last sub-cell of the upper right strip is left out too, as the front strip
    // already covered it.
    return strip(0, 0, upperRight, cw > 1, 0) || strip(0, 0, upperLeft, ch > 1, 1);
}

int32_t CMapInnerEllement::DrawUnits(float alpha) {
    if (!g_pMap) return 1;
    for (int32_t k = 0; k < UnitIds.count;) {
        const int32_t id = UnitIds[k];
        CUnit* unit = WorldUnitReg().FindUnit(id);
        if (unit && unit->Col == CellCol && unit->Row == CellRow && unit->SubCol == SubCol && unit->SubRow == SubRow) {
            ++k;
            continue;
        }
        // No step forward after the removal, as the next id moves into this place. Ids of
        // villagers that no longer exist are dropped the same way.
        UnitIds.RemoveAt(k);
        if (!unit) continue;
        // Listed here but standing elsewhere: it goes back to its own sub-cell's list, once.
        CMapEllement* own = WorldGrid().GetEllement(unit->Col, unit->Row);
        const Vector2f centre = WorldGrid().InnerCellToScreen(unit->Col, unit->Row, unit->SubCol, unit->SubRow);
        // The villager is also moved to the centre of the sub-cell it claims, so its picture and
        // its list agree.
        unit->X = centre.x;
        unit->Y = centre.y;
        if (own) {
            // Removing before adding keeps the id from being listed twice when it is already
            // there.
            own->RemoveUnitFromInner(id, unit->SubCol, unit->SubRow);
            own->AddUnitToInner(id, unit->SubCol, unit->SubRow);
        }
    }
    TArray<CUnit*> units;
    OrderCollectUnits(UnitIds, &units);
    for (int32_t k = 0; k < units.count; ++k) units[k]->Draw(alpha);
    return 1;
}

bool CMapInnerEllement::HitTestUnits(int32_t x, int32_t y, CHitTestDesc* hit) {
    if (!g_pMap) return false;
    TArray<CUnit*> units;
    OrderCollectUnits(UnitIds, &units);
    // The reverse of the drawing order, so of two overlapping villagers the one drawn last is hit.
    for (int32_t k = units.count - 1; k >= 0; --k)
        if (units[k]->HitTest(x, y, hit)) return true;
    return false;
}
