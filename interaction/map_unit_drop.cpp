// The left release while a villager is in the hand: onto a building it joins (a site for a
// builder, a free work place for its profession, a fire for anyone), beside a map object it then
// works on, or onto the nearest free walkable spot.
#include <cstdint>

#include "interaction/hud_tabs.h"
#include "interaction/map_controls.h"
#include "interaction/map_input.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"
#include "world/paths/cell_searches.h"
#include "world/scenery/tree.h"

namespace {
// The job number DropJoin gives a villager dropped on a burning building. The builder branch of
// DropJoin tests the same job as a bare 4, so the two have to change together.
constexpr int32_t kDropJobFire = 4;

// A map cell and the inner cell within it; -1 means not chosen. The helpers below rewrite one spot
// in turn, and DropFindSpot has the last word on it, so a step may leave a spot that is taken or
// off the map.
struct DropSpot {
    int32_t col = -1, row = -1, subCol = -1, subRow = -1;
};

// Drops the first match only and returns at once, since RemoveAt changes the list being walked. An
// id that is not listed leaves the list as it was.
void DropRemoveId(TArray<int32_t>& list, int32_t id) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k] == id) {
            list.RemoveAt(k);
            return;
        }
}

void DropWorkPlace(const CBuilding& building, DropSpot* spot) {
    Point2i cellAt(-1, -1), subAt(-1, -1);
    building.PickWorkPlace(&cellAt, &subAt);
    *spot = {cellAt.x, cellAt.y, subAt.x, subAt.y};
}

// A missing description gives -1, which differs from the builders' 0, so DropJoin then handles the
// villager as a worker.
int32_t DropProfession(CMap& map, const CUnit& unit) {
    const CUnitDesc* desc = map.UnitReg.GetUnitDesc(unit.DescIndex);
    return desc ? desc->Profession : -1;
}

// The building the villager joins, or null; without one the spot goes to the building's plot.
CBuilding* DropChooseBuilding(CMap& map, CUnit& unit, CBuilding& building, DropSpot* spot) {
    CBuilding* target = nullptr;
    const int32_t profession = DropProfession(map, unit);
    if (building.IsBuilt()) {
        const int32_t type = building.GetType();
        // Fire is asked first: a burning building takes the villager whatever its profession and
        // however many workers it has. Only otherwise must the worker kind match and a place be
        // free, so 3 workers of 3 refuse a fourth.
        if (building.IsOnFire())
            target = &building;
        else if (!IsHouseType(type) && building.GetWorkerKind() == profession &&
                 building.GetWorkerCount() < building.GetWorkerCapacity())
            target = &building;
    } else if (profession == 0) {
        target = &building;
    }
    if (target) return target;
    const CMapEllement* cell = map.Grid.GetEllement(spot->col, spot->row);
    // The pointer's cell already belongs to this building, so the spot stays there and
    // DropFindSpot looks for free ground around it. A hit whose cell lies outside the plot goes on
    // to the work place or the entrance instead.
    if (cell && cell->BuildingId == building.Id) return nullptr;
    Point2i cellAt(-1, -1), subAt(-1, -1);
    if (building.IsBuilt())
        building.PickWorkPlace(&cellAt, &subAt);
    else
        building.PickEntranceCell(&cellAt, &subAt, nullptr, nullptr);
    *spot = {cellAt.x, cellAt.y, subAt.x, subAt.y};
    return nullptr;
}

// Beside a map object: claimed, faced and set chopping as an overlay.
void DropBesideObject(CMap& map, CUnit& unit, const CHitTestDesc& hit, DropSpot* spot, const DropSpot& pointer) {
    Point2i cellAt(hit.col, hit.row), subAt(hit.subI, hit.subJ), objectCell(-1, -1), objectSub(-1, -1);
    // cellAt and subAt go in as the object's place and come back as the free inner cell to stand
    // on, while objectCell and objectSub receive the place to face. Without a free cell the drop
    // falls back to the pointer.
    if (!FindFreeInnerCellNear(map.Grid, &cellAt, &subAt, &objectCell, &objectSub)) {
        *spot = pointer;
        return;
    }
    // HeadFor has to come before the lookups below, which read the target cell back from the unit.
    unit.HeadFor(objectCell, objectSub);
    *spot = {cellAt.x, cellAt.y, subAt.x, subAt.y};
    const int32_t col = cellAt.x, row = cellAt.y, subCol = subAt.x, subRow = subAt.y;
    const CMapEllement* cell = map.Grid.GetEllement(unit.GetTargetCell().x, unit.GetTargetCell().y);
    const CMapInnerEllement* sub =
        cell ? cell->GetInnerEllement(unit.GetTargetSub().x, unit.GetTargetSub().y) : nullptr;
    // With no tree at the target the villager is merely set down at the spot already chosen,
    // without a claim or a chopping overlay.
    if (!sub || !sub->Tree) return;
    sub->Tree->ChopperId = unit.Id;
    // The unit is put down before its direction is asked, so that it faces the tree from its new
    // place.
    map.Grid.PutUnitOn(&unit, col, row, subCol, subRow);
    unit.OverlayAction = Code(UnitAction::Chop);
    unit.OverlayDirection = unit.GetDirectionTo(unit.GetTargetCell().x, unit.GetTargetCell().y, unit.GetTargetSub().x,
                                                unit.GetTargetSub().y);
    const CUnitDesc* desc = map.UnitReg.GetUnitDesc(unit.DescIndex);
    if (const CUnitActionDesc* action = desc ? desc->GetAction(UnitAction::Chop) : nullptr) {
        unit.OverlayCycles = action->Cycles;
        unit.OverlayLength = action->Length;
        unit.OverlayTime = 0.0f;
    }
}

void DropSelect(CMap& map, CUnit& unit, int32_t x, int32_t y) {
    map_input::DeselectUnitsFor(map, unit);
    map_input::PlayInputSound("end_drag_unit", x, y);
    // DropBesideObject has already set up the chopping overlay, and the selection reaction below
    // would overwrite it. The other units are deselected and the sound is played by then in either
    // case.
    if (unit.OverlayAction == UnitAction::Chop) return;
    unit.SelectTime = 2.0f;
    unit.Selected = 1;
    unit.Hovered = 0;
    unit.HoverTime = 1.0f;
    unit.PanelAlpha = 1.0f;
    UnitAction reaction = UnitAction::Selected;
    if (IsRevoltAction(unit.Action)) {
        reaction = UnitAction::SelectedRevolting;
        if (CControl* tab = MapHudControl(map, map_input::kResourceTabIndex)) OnHudTabButton(tab);
    }
    unit.OverlayAction = Code(reaction);
    const CUnitDesc* desc = map.UnitReg.GetUnitDesc(unit.DescIndex);
    if (const CUnitActionDesc* action = desc ? desc->GetAction(reaction) : nullptr) {
        unit.OverlayDirection = action->RandomDirection();
        unit.OverlayCycles = action->Cycles;
        unit.OverlayLength = action->Length;
        // The 2 seconds set above hold only when the reaction has no description; otherwise the
        // selection time is two action lengths, so a length of 1.5 gives 3.
        unit.SelectTime = 2.0f * action->Length;
    }
    unit.OverlayTime = 0.0f;
}

// The job change the building brings; 1 when the villager's job starts over.
int32_t DropJoin(CMap& map, CUnit& unit, CBuilding& target, DropSpot* spot) {
    int32_t changed = 0;
    if (target.IsOnFire()) {
        // A villager already on fire duty only switches buildings and its job does not start over.
        // The fire branch leaves WorkBuildingId and the worker lists alone, so the regular work
        // place is kept.
        if (unit.Job == kDropJobFire) {
            unit.FireBuildingId = target.Id;
        } else {
            unit.Job = kDropJobFire;
            unit.Phase = 0;
            changed = 1;
        }
        DropWorkPlace(target, spot);
        return changed;
    }
    changed = target.Id != unit.WorkBuildingId ? 1 : 0;
    const int32_t profession = DropProfession(map, unit);
    // The id leaves the old list before it is added to the new one, so a drop on the villager's
    // own building does not list it twice.
    if (unit.WorkBuildingId >= 0)
        if (CBuilding* old = map.BuildingReg.FindBuilding(unit.WorkBuildingId))
            DropRemoveId(profession == 0 ? old->Builders : old->Workers, unit.Id);
    unit.WorkBuildingId = target.Id;
    if (profession != 0) {
        target.Workers.Add(unit.Id);
        DropWorkPlace(target, spot);
        return changed;
    }
    target.Builders.Add(unit.Id);
    Point2i door(-1, -1), doorSub(-1, -1), inner(-1, -1), innerSub(-1, -1);
    target.PickEntranceCell(&door, &doorSub, &inner, &innerSub);
    *spot = {door.x, door.y, doorSub.x, doorSub.y};
    unit.HeadFor(inner, innerSub);
    // Undoes the selection DropSelect has just made and moves a running overlay to its end, so the
    // builder goes straight to the site.
    unit.Selected = 0;
    if (unit.OverlayAction >= 0) unit.OverlayTime = unit.OverlayLength;
    // These jobs give way to building even at the same site: a villager with job 4 dropped on its
    // own site starts with changed at 0 and leaves with 1.
    if (unit.Job == 4 || unit.Job == 1 || unit.Job == 3) {
        unit.Job = 0;
        unit.Phase = 0;
        changed = 1;
    }
    return changed;
}

// The spot stands, or the nearest free walkable one; 1 when there is one.
int32_t DropFindSpot(CMap& map, DropSpot* spot) {
    // The cell may be null for a spot of -1 or one off the map, hence the test before its fields
    // are read. When the search fails too, the spot is untouched and the caller does not place the
    // unit.
    const CMapEllement* cell = map.Grid.GetEllement(spot->col, spot->row);
    if (cell && cell->ZoneTag <= map.Grid.OpenZoneLevel && !cell->Blocked && cell->IsWalkableTerrain() &&
        cell->IsInnerCellFree(spot->subCol, spot->subRow))
        return 1;
    Point2i cellAt(-1, -1), subAt(-1, -1);
    if (!FindFreeCellNear(map.Grid, spot->col, spot->row, spot->subCol, spot->subRow, &cellAt, &subAt)) return 0;
    *spot = {cellAt.x, cellAt.y, subAt.x, subAt.y};
    return 1;
}
}  // namespace

// Turns the release into a map position, lets the thing hit there choose a target building or a
// spot, then selects, joins and places the villager. Each path ends with DraggedUnitId at -1, also
// when the unit no longer exists.
void CMapControls::DropDraggedUnit(int32_t x, int32_t y) {
    CUnit* unit = map_.UnitReg.FindUnit(map_.Acts.DraggedUnitId);
    if (!unit) {
        map_.Acts.DraggedUnitId = -1;
        return;
    }
    const int32_t mapX = static_cast<int32_t>(static_cast<float>(x) - map_.Camera.CameraX);
    const int32_t mapY = static_cast<int32_t>(static_cast<float>(y) - map_.Camera.CameraY);
    Point2i sub(-1, -1);
    const Point2i cell = map_.Grid.ScreenToCell(mapX, mapY, &sub);
    const DropSpot pointer{cell.x, cell.y, sub.x, sub.y};
    DropSpot spot = pointer;
    CBuilding* target = nullptr;
    CHitTestDesc hit;
    if (HitTest(map_, mapX, mapY, &hit)) {
        if (hit.kind == 1 && hit.object)
            target = DropChooseBuilding(map_, *unit, *static_cast<CBuilding*>(hit.object), &spot);
        else if (hit.kind == 6)
            DropBesideObject(map_, *unit, hit, &spot, pointer);
    }
    // The order matters: after DropBesideObject, whose chopping overlay it must notice, and before
    // DropJoin, which takes the selection away from a builder again.
    DropSelect(map_, *unit, x, y);
    const int32_t changed = target ? DropJoin(map_, *unit, *target, &spot) : 0;
    if (DropFindSpot(map_, &spot)) map_.Grid.PutUnitOn(unit, spot.col, spot.row, spot.subCol, spot.subRow);
    // A changed job picks its next action at once from phase 0; an unchanged one carries on with
    // what the villager was doing.
    if (changed) {
        unit->Phase = 0;
        unit->NextAction();
    } else {
        unit->RandomizeAnimPhase();
        unit->Update();
    }
    map_.Acts.DraggedUnitId = -1;
}
