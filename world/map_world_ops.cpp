// The world's small operations: open zones, the dragged villager, the buildings on view,
// replanting, the frame's hit-test list with its dispatch, and a villager's reaction and move onto
// a sub-cell.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/map_hit_test_desc.h"
#include "world/scenery/tree.h"

namespace {
void OpsCopyCells(const CHitTestDesc& record, CHitTestDesc* result) {
    result->col = record.col;
    result->row = record.row;
    result->subI = record.subI;
    result->subJ = record.subJ;
}
}  // namespace

void CMap::SetDraggedUnit(int32_t unitId) {
    if (CUnit* dragged = UnitReg.FindUnit(Acts.DraggedUnitId)) dragged->OverlayAction = -1;
    Acts.DraggedUnitId = unitId;
}

void CMap::GetBuildingsOnVisibleCells(TArray<CBuilding*>* out) {
    if (!out) return;
    out->Clear();
    for (int32_t k = 0; k < Grid.VisibleCells.count; ++k) {
        CBuilding* building =
            Grid.VisibleCells[k] ? BuildingReg.FindBuilding(Grid.VisibleCells[k]->BuildingId) : nullptr;
        if (!building) continue;
        bool listed = false;
        for (int32_t b = 0; b < out->count && !listed; ++b) listed = (*out)[b] == building;
        if (!listed) out->Add(building);
    }
}

int32_t CMap::ReplantAllForests() {
    for (int32_t k = 0; k < Grid.Cells.count; ++k)
        if (Grid.Cells[k]) Grid.Cells[k]->ReplantTrees();
    for (int32_t k = HitTesting.HitTests.count - 1; k >= 0; --k)
        if (HitTesting.HitTests[k].kind == 6) HitTesting.HitTests.RemoveAt(k);
    return 0;
}

// The records keep the drawn object's pointer, but input between two frames may delete objects
// (a forest clearing placed on a release fells the trees of its plot), so each object is found
// again by its id or its sub-cell, and a record whose object is gone is skipped.
int32_t HitTest(CMap& map, int32_t x, int32_t y, CHitTestDesc* result) {
    if (!result) return 0;
    for (int32_t k = map.HitTesting.HitTests.count - 1; k >= 0; --k) {
        const CHitTestDesc record = map.HitTesting.HitTests[k];
        const int32_t kind = record.kind;
        if (kind >= 1 && kind <= 6 && !record.object) continue;
        if (kind == 1 || kind == 3 || kind == 4) {
            CBuilding* building = map.BuildingReg.FindBuilding(record.id);
            if (!building) continue;
            const int32_t hit = kind == 1   ? building->HitTest(x, y, result)
                                : kind == 3 ? building->HitTestBase(x, y, result)
                                            : building->HitTestSite(x, y, result);
            if (hit) return 1;
        } else if (kind == 5) {
            CUnit* unit = map.UnitReg.FindUnit(record.id);
            if (unit && unit->HitTest(x, y, result)) return 1;
        } else if (kind == 6) {
            CMapEllement* cell = map.Grid.GetEllement(record.col, record.row);
            CMapInnerEllement* sub = cell ? cell->GetInnerEllement(record.subI, record.subJ) : nullptr;
            if (!sub || !sub->Tree || !sub->Tree->HitTest(x, y, result)) continue;
            OpsCopyCells(record, result);
            return 1;
        } else if (kind == 7 && record.object) {
            CMapHitTestDesc* object = nullptr;
            for (int32_t d = 0; d < map.HitTesting.MapHitTestDescs.count && !object; ++d)
                if (map.HitTesting.MapHitTestDescs[d] == record.object) object = map.HitTesting.MapHitTestDescs[d];
            if (!object || !object->HitTest(x, y, result)) continue;
            const Point2i cell = map.Grid.ScreenToCell(x, y);
            if (map.Grid.IsCellOpen(cell.x, cell.y)) return 1;
        } else if (kind == 7) {
            CMapEllement* cell = map.Grid.GetEllement(record.col, record.row);
            if (!cell || !cell->HitTestGoldSource(x, y, result)) continue;
            OpsCopyCells(record, result);
            return 1;
        }
    }
    return 0;
}

void CMap::SetUnitReaction(CUnit* unit, UnitAction action) {
    if (!unit) return;
    unit->OverlayAction = Code(action);
    const CUnitDesc* desc = UnitReg.GetUnitDesc(unit->DescIndex);
    const CUnitActionDesc* found = desc ? desc->GetAction(action) : nullptr;
    if (!found) return;
    unit->OverlayDirection = found->RandomDirection();
    unit->OverlayCycles = found->Cycles;
    unit->OverlayLength = found->Length;
}

void CMap::PutUnitOn(CUnit* unit, int32_t col, int32_t row, int32_t subCol, int32_t subRow) {
    if (!unit) return;
    if (CMapEllement* old = Grid.GetEllement(unit->Col, unit->Row))
        old->RemoveUnitFromInner(unit->Id, unit->SubCol, unit->SubRow);
    unit->Col = col;
    unit->Row = row;
    unit->SubCol = subCol;
    unit->SubRow = subRow;
    const Vector2f at = Grid.InnerCellToScreen(col, row, subCol, subRow);
    unit->X = at.x;
    unit->Y = at.y;
    if (CMapEllement* cell = Grid.GetEllement(col, row)) cell->AddUnitToInner(unit->Id, subCol, subRow);
}
