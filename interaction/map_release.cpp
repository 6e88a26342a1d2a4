// The world's button and key releases: the arrow keys' flags, the left release's order of tests
// (HUD, interface, quest icons, hint buttons, the end of a drag-scroll, placement, the villager
// drop) and the click of the mouse mode; the two resets of the interaction state.
#include <cstdint>

#include "interaction/map_input.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/high_sel_object_desc.h"

namespace {
// A villager in the hand goes back to where it stood.
void ReleaseCancelDrag(CMap& map) {
    if (map.DraggedUnitId >= 0)
        if (CUnit* unit = map.FindUnit(map.DraggedUnitId)) unit->OverlayAction = -1;
    map.DraggedUnitId = -1;
}

int32_t ReleaseHoveredRoad(CMap& map) {
    const CMapEllement* cell = map.GetEllement(map.HoverCol, map.HoverRow);
    return cell && (cell->RoadWood || cell->RoadStone) ? 1 : 0;
}

// The topmost building body drawn under the map point, whatever stands before it.
CBuilding* ReleaseBuildingUnder(CMap& map, int32_t mapX, int32_t mapY) {
    for (int32_t k = map.HitTests.count - 1; k >= 0; --k) {
        const CHitTestDesc& record = map.HitTests[k];
        if (record.kind != 1 || !record.object) continue;
        CBuilding* building = map.FindBuilding(record.id);
        CHitTestDesc found;
        if (building && building->HitTest(mapX, mapY, &found)) return building;
    }
    return nullptr;
}

void ReleaseOnBuilding(CMap& map, CBuilding& building) {
    if (map.MouseMode < 0 || map.MouseMode > 3) return;
    if (map.MouseMode == 0 && building.CanBeMoved()) map.ActionTargetId = building.Id;
    if (map.MouseMode == 1 && building.CanBeDestroyed()) map.ActionTargetId = building.Id;
    if ((map.MouseMode == 0 && !building.CanBeMoved()) || (map.MouseMode == 1 && !building.CanBeDestroyed())) {
        int32_t x = 0, y = 0;
        map_input::ScenePointer(&x, &y);
        if (map.MouseMode == 0) map.ShowCantMoveMessage(x, y);
        else map.ShowCantDestroyMessage(x, y, building);
    }
    if (map.MouseMode == 2) {
        map.ActionTargetId = building.Id;
        map_input::ChooseHandAction(map, building);
    }
    map.ApplyMouseAction();
}

// The click of the mouse mode; 1 when something was hit or an act was applied.
int32_t ReleaseModeClick(CMap& map, int32_t mapX, int32_t mapY) {
    CHitTestDesc hit;
    const int32_t found = map.HitTest(mapX, mapY, &hit);
    if (found && hit.kind == 1) {
        if (auto* building = static_cast<CBuilding*>(hit.object)) ReleaseOnBuilding(map, *building);
        return 1;
    }
    if (found && hit.kind == 5) {
        auto* unit = static_cast<CUnit*>(hit.object);
        if (!unit) return 1;
        // The hand acts on a villager only when the pointer was brought to it; one that has walked
        // between the pointer and a building since leaves the click to the building.
        if (map.MouseMode == 2 && unit->Id != map.PressPointedUnitId)
            if (CBuilding* behind = ReleaseBuildingUnder(map, mapX, mapY)) {
                ReleaseOnBuilding(map, *behind);
                return 1;
            }
        if (map.MouseMode == 2) {
            map.ActionTargetId = unit->Id;
            map.HandOfGodAction = unit->Job == 2 || unit->Job == 3 ? 2 : 3;
            map.ApplyMouseAction();
        } else if (map.MouseMode == 3) {
            map.ApplyMouseAction();
        }
        return 1;
    }
    int32_t applied = 0;
    if ((map.MouseMode == 0 || map.MouseMode == 1) && ReleaseHoveredRoad(map)) {
        map.ActionCellCol = map.HoverCol;
        map.ActionCellRow = map.HoverRow;
        map.ApplyMouseAction();
        applied = 1;
    } else if (map.MouseMode == 2 && map.GetEllement(map.HoverCol, map.HoverRow) &&
               map.CollectDeposits(map.HoverCol, map.HoverRow, nullptr)) {
        map.HandOfGodAction = 5;
        map.ActionCellCol = map.HoverCol;
        map.ActionCellRow = map.HoverRow;
        map.ApplyMouseAction();
        applied = 1;
    }
    return found || applied ? 1 : 0;
}
}  // namespace

int32_t CMap::OnMouseButtonUp(int32_t code, int32_t position) {
    switch (code) {
        case map_input::kArrowLeft: ScrollKeyLeft = 0; break;
        case map_input::kArrowRight: ScrollKeyRight = 0; break;
        case map_input::kArrowUp: ScrollKeyUp = 0; break;
        case map_input::kArrowDown: ScrollKeyDown = 0; break;
        case map_input::kLeftButton: PressedUnitId = -1; break;
        default: break;
    }
    if (map_input::WindowOpen() || code != map_input::kLeftButton) return 0;
    const int32_t x = map_input::PointerX(position), y = map_input::PointerY(position);
    MousePressedOnMap = 0;
    PressedUnitId = -1;
    map_input::ClearHudHover(*this);
    int32_t consumed = map_input::OfferToControls(HudControls, [&](CControl& c) { return c.HitTest(code, position); });
    if (HitTestInterface(x, y) || FindQuestAt(x, y) ||
        (!consumed && map_input::OfferToControls(HintButtons, [&](CControl& c) { return c.HitTest(code, position); }))) {
        consumed = 1;
        ReleaseCancelDrag(*this);
    }
    if (DragScrolling) {
        DragScrolling = 0;
        EndDragScroll();
        return 1;
    }
    if (consumed) return 1;
    const int32_t mapX = static_cast<int32_t>(static_cast<float>(x) - CameraX);
    const int32_t mapY = static_cast<int32_t>(static_cast<float>(y) - CameraY);
    if (PlacementDesc >= 0) {
        ReleasePlacement(x, y);
        return 1;
    }
    if (DraggedUnitId >= 0) {
        DropDraggedUnit(x, y);
        return 1;
    }
    return ReleaseModeClick(*this, mapX, mapY);
}

void CMap::ResetMouseAction() {
    MousePressedOnMap = 0;
    DragScrolling = 0;
    ClearPlacementTags();
    MovedBuildingId = -1;
    RoadStartCol = RoadStartRow = -1;
    PlacementDesc = -1;
    ReleaseCancelDrag(*this);
}

void CMap::ClearSelection() {
    ResetHighlightHover();
    ResetHighlightActive();
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->IsSelected = Buildings[k]->IsHovered = 0;
    for (int32_t k = 0; k < Units.count; ++k) {
        CUnit* unit = Units[k];
        if (!unit) continue;
        unit->SelectTime = 0.0f;
        unit->Hovered = 0;
        unit->WasSelected = unit->Selected || unit->WasSelected ? 1 : 0;
        unit->Selected = 0;
    }
}
