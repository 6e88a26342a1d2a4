// The world's small operations: the dragged villager, the buildings on view, replanting, the
// frame's hit-test list with its dispatch, and a villager's reaction.
#include "world/map_world_ops.h"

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
// Works on the map's shared state between two drawn frames: the dragged villager's id, the list of
// visible cells and the list of hit-test records. HitTest walks those records from the last to the
// first, finds the live object behind each one and lets that object decide whether the point hits
// it. The result is filled by the object's own test and, for trees and gold sources, by the cells
// copied from the record here. ReplantAllForests changes the trees and therefore also drops their
// records from the same list.
void OpsCopyCells(const CHitTestDesc& record, CHitTestDesc* result) {
    result->col = record.col;
    result->row = record.row;
    result->subI = record.subI;
    result->subJ = record.subJ;
}
}  // namespace

void SetDraggedUnit(CMap& map, int32_t unitId) {
    // The old villager is reachable only through the stored id, so its overlay is cleared before
    // the id is overwritten. Passing the id already stored clears that villager's overlay too.
    if (CUnit* dragged = map.UnitReg.FindUnit(map.Acts.DraggedUnitId)) dragged->OverlayAction = -1;
    map.Acts.DraggedUnitId = unitId;
}

void GetBuildingsOnVisibleCells(CMap& map, TArray<CBuilding*>* out) {
    if (!out) return;
    out->Clear();
    for (int32_t k = 0; k < map.Grid.VisibleCells.count; ++k) {
        CBuilding* building =
            map.Grid.VisibleCells[k] ? map.BuildingReg.FindBuilding(map.Grid.VisibleCells[k]->BuildingId) : nullptr;
        if (!building) continue;
        bool listed = false;
        // A plot covers several cells, so the same building turns up repeatedly: cells holding A,
        // A, B, A give the list A, B.
        for (int32_t b = 0; b < out->count && !listed; ++b) listed = (*out)[b] == building;
        if (!listed) out->Add(building);
    }
}

int32_t ReplantAllForests(CMap& map) {
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k)
        if (map.Grid.Cells[k]) map.Grid.Cells[k]->ReplantTrees();
    // Runs backwards because RemoveAt moves the later records down by one; a forward loop would
    // step over the record after each removed one.
    for (int32_t k = map.HitTesting.HitTests.count - 1; k >= 0; --k)
        if (map.HitTesting.HitTests[k].kind == 6) map.HitTesting.HitTests.RemoveAt(k);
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
        // For kinds 1 to 6 the pointer serves only as a sign that something was recorded and is
        // never followed. Kind 7 is left out because a null pointer has a meaning there: the
        // record stands for a cell's gold source.
        if (kind >= 1 && kind <= 6 && !record.object) continue;
        if (kind == 1 || kind == 3 || kind == 4) {
            CBuilding* building = map.BuildingReg.FindBuilding(record.id);
            if (!building) continue;
            // The kind picks which part of the building is tested. A miss goes on to the earlier
            // records, where another part of the same building may still be hit.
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
            // The recorded pointer is only compared with the live list, and the object is used
            // once it is found there, so a deleted one is never touched.
            for (int32_t d = 0; d < map.HitTesting.MapHitTestDescs.count && !object; ++d)
                if (map.HitTesting.MapHitTestDescs[d] == record.object) object = map.HitTesting.MapHitTestDescs[d];
            if (!object || !object->HitTest(x, y, result)) continue;
            // Hitting the object is not enough: the cell under the point must be open as well,
            // otherwise the earlier records get their turn.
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

void MapUnits::SetUnitReaction(CUnit* unit, UnitAction action) {
    if (!unit) return;
    // Set before the description is looked up, so without one the villager still carries the
    // action, while direction, cycles and length keep their former values.
    unit->OverlayAction = Code(action);
    const CUnitDesc* desc = GetUnitDesc(unit->DescIndex);
    const CUnitActionDesc* found = desc ? desc->GetAction(action) : nullptr;
    if (!found) return;
    unit->OverlayDirection = found->RandomDirection();
    unit->OverlayCycles = found->Cycles;
    unit->OverlayLength = found->Length;
}
