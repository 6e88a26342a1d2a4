// The world's button and key releases: the arrow keys' flags, the left release's order of tests
// (HUD, interface, quest icons, hint buttons, the end of a drag-scroll, placement, the villager
// drop) and the click of the mouse mode; the two resets of the interaction state.
#include <cstdint>

#include "interaction/map_controls.h"
#include "interaction/map_input.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_warnings.h"
#include "world/records/high_sel_object_desc.h"

namespace {
// A villager in the hand goes back to where it stood.
void ReleaseCancelDrag(CMap& map) {
    // The id is cleared below even when the villager can no longer be found, so the hand does not
    // stay occupied by one that is gone.
    if (map.Acts.DraggedUnitId >= 0)
        if (CUnit* unit = map.UnitReg.FindUnit(map.Acts.DraggedUnitId)) unit->OverlayAction = -1;
    map.Acts.DraggedUnitId = -1;
}

// Reads the cell stored by the last move or press, not the position of the release itself.
int32_t ReleaseHoveredRoad(CMap& map) {
    const CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow);
    return cell && (cell->RoadWood || cell->RoadStone) ? 1 : 0;
}

// The topmost building body drawn under the map point, whatever stands before it.
CBuilding* ReleaseBuildingUnder(CMap& map, int32_t mapX, int32_t mapY) {
    // Goes from the end of the list so that the first match is the topmost one.
    for (int32_t k = map.HitTesting.HitTests.count - 1; k >= 0; --k) {
        const CHitTestDesc& record = map.HitTesting.HitTests[k];
        if (record.kind != 1 || !record.object) continue;
        // The building is looked up again by id, so a record whose building has left the registry
        // is skipped.
        CBuilding* building = map.BuildingReg.FindBuilding(record.id);
        CHitTestDesc found;
        if (building && building->HitTest(mapX, mapY, &found)) return building;
    }
    return nullptr;
}

// Settles the target for the current mode and then applies the act. With no mode it does nothing,
// since selection belongs to the press.
void ReleaseOnBuilding(CMap& map, CBuilding& building) {
    if (map.Acts.Mode == MouseMode::None) return;
    if (map.Acts.Mode == MouseMode::Move && building.CanBeMoved()) map.Acts.ActionTargetId = building.Id;
    if (map.Acts.Mode == MouseMode::Destroy && building.CanBeDestroyed()) map.Acts.ActionTargetId = building.Id;
    // A refusal shows its message but does not return, so ApplyMouseAction still runs and has to
    // cope with ActionTargetId being -1.
    if ((map.Acts.Mode == MouseMode::Move && !building.CanBeMoved()) ||
        (map.Acts.Mode == MouseMode::Destroy && !building.CanBeDestroyed())) {
        int32_t x = 0, y = 0;
        map_input::ScenePointer(&x, &y);
        if (map.Acts.Mode == MouseMode::Move)
            ShowCantMoveMessage(map.EffectLists, x, y);
        else
            ShowCantDestroyMessage(map.EffectLists, x, y, building);
    }
    if (map.Acts.Mode == MouseMode::HandOfGod) {
        map.Acts.ActionTargetId = building.Id;
        map_input::ChooseHandAction(map, building);
    }
    ControlsOf(map).ApplyMouseAction();
}

// The click of the mouse mode; 1 when something was hit or an act was applied.
int32_t ReleaseModeClick(CMap& map, int32_t mapX, int32_t mapY) {
    // Tests again at the release point instead of trusting the last move, since villagers may have
    // walked on in between.
    CHitTestDesc hit;
    const int32_t found = HitTest(map, mapX, mapY, &hit);
    if (found && hit.kind == 1) {
        if (auto* building = static_cast<CBuilding*>(hit.object)) ReleaseOnBuilding(map, *building);
        return 1;
    }
    if (found && hit.kind == 5) {
        auto* unit = static_cast<CUnit*>(hit.object);
        if (!unit) return 1;
        // The hand acts on a villager only when the pointer was brought to it; one that has walked
        // between the pointer and a building since leaves the click to the building.
        if (map.Acts.Mode == MouseMode::HandOfGod && unit->Id != ControlsOf(map).PressPointedUnitId)
            if (CBuilding* behind = ReleaseBuildingUnder(map, mapX, mapY)) {
                ReleaseOnBuilding(map, *behind);
                return 1;
            }
        if (map.Acts.Mode == MouseMode::HandOfGod) {
            map.Acts.ActionTargetId = unit->Id;
            // Must match the choice in MoveTargetUnit, which sets the action shown while pointing.
            map.Acts.HandOfGodAction = unit->Job == 2 || unit->Job == 3 ? 2 : 3;
            ControlsOf(map).ApplyMouseAction();
        } else if (map.Acts.Mode == MouseMode::Spell) {
            ControlsOf(map).ApplyMouseAction();
        }
        return 1;
    }
    int32_t applied = 0;
    // Reached with no hit or with one that is neither building nor villager, so an object of
    // another kind does not stop a road from being acted on.
    if ((map.Acts.Mode == MouseMode::Move || map.Acts.Mode == MouseMode::Destroy) && ReleaseHoveredRoad(map)) {
        map.Acts.ActionCellCol = map.Grid.HoverCol;
        map.Acts.ActionCellRow = map.Grid.HoverRow;
        ControlsOf(map).ApplyMouseAction();
        applied = 1;
    } else if (map.Acts.Mode == MouseMode::HandOfGod && map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow) &&
               map.Grid.CollectDeposits(map.Grid.HoverCol, map.Grid.HoverRow, nullptr)) {
        map.Acts.HandOfGodAction = 5;
        map.Acts.ActionCellCol = map.Grid.HoverCol;
        map.Acts.ActionCellRow = map.Grid.HoverRow;
        ControlsOf(map).ApplyMouseAction();
        applied = 1;
    }
    // A hit of another kind gives 1 even when no act was applied.
    return found || applied ? 1 : 0;
}
}  // namespace

// The flags are cleared before the window test. Otherwise an arrow key let go while a window is
// open would leave the map scrolling, and a villager pressed before it opened would still be
// waiting for a drag.
int32_t CMapControls::OnMouseButtonUp(int32_t code, int32_t position) {
    switch (code) {
        case map_input::kArrowLeft:
            map_.Camera.ScrollKeyLeft = 0;
            break;
        case map_input::kArrowRight:
            map_.Camera.ScrollKeyRight = 0;
            break;
        case map_input::kArrowUp:
            map_.Camera.ScrollKeyUp = 0;
            break;
        case map_input::kArrowDown:
            map_.Camera.ScrollKeyDown = 0;
            break;
        case map_input::kLeftButton:
            PressedUnitId = -1;
            break;
        default:
            break;
    }
    if (map_input::WindowOpen() || code != map_input::kLeftButton) return 0;
    const int32_t x = map_input::PointerX(position), y = map_input::PointerY(position);
    map_.Acts.MousePressedOnMap = 0;
    PressedUnitId = -1;
    map_input::ClearHudHover(map_);
    int32_t consumed =
        map_input::OfferToControls(hud_.HudControls, [&](CControl& c) { return c.HitTest(code, position); });
    // The hint buttons are asked only if nothing before them took the release. A release on any of
    // these also puts a held villager back.
    if (hud_.HitTestInterface(x, y) || hud_.FindQuestAt(x, y) ||
        (!consumed &&
         map_input::OfferToControls(hud_.HintButtons, [&](CControl& c) { return c.HitTest(code, position); }))) {
        consumed = 1;
        ReleaseCancelDrag(map_);
    }
    // Comes before the test of consumed, so a scroll that ends over the HUD still clears its flag.
    // Returning here keeps the end of a scroll from counting as a click.
    if (map_.Acts.DragScrolling) {
        map_.Acts.DragScrolling = 0;
        EndDragScroll();
        return 1;
    }
    if (consumed) return 1;
    // Only the mode click uses map coordinates; placement and the villager drop are given the
    // screen position.
    const int32_t mapX = static_cast<int32_t>(static_cast<float>(x) - map_.Camera.CameraX);
    const int32_t mapY = static_cast<int32_t>(static_cast<float>(y) - map_.Camera.CameraY);
    if (map_.Placement.PlacementDesc >= 0) {
        ReleasePlacement(x, y);
        return 1;
    }
    if (map_.Acts.DraggedUnitId >= 0) {
        DropDraggedUnit(x, y);
        return 1;
    }
    return ReleaseModeClick(map_, mapX, mapY);
}

// Ids are tested with >= 0 elsewhere, so "none" has to be -1 and not 0.
void CMapControls::ResetUnitMarks() {
    UnitPressX = UnitPressY = -1;
    PressedUnitId = -1;
    PointedUnitId = PressPointedUnitId = -1;
}

// The drag start can be plain 0, as PressLeft writes it anew together with MousePressedOnMap
// before MoveDragMap reads it.
void CMapControls::ResetPointerMarks() {
    ResetUnitMarks();
    DragStartX = DragStartY = 0;
}

// Ends a press, a scroll, a placement and a villager drag in one go. Mode and RoadTool are kept,
// so a caller that wants an empty hand must clear them too, as PressOfferToInterface does.
void CMapControls::ResetMouseAction() {
    map_.Acts.MousePressedOnMap = 0;
    map_.Acts.DragScrolling = 0;
    ClearPlacementTags();
    map_.Placement.MovedBuildingId = -1;
    map_.Placement.RoadStartCol = map_.Placement.RoadStartRow = -1;
    map_.Placement.PlacementDesc = -1;
    ReleaseCancelDrag(map_);
}
