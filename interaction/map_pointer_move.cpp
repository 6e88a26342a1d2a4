// The world's pointer movement: the hovered cell, the villager in the hand and its swing, the
// start of a villager drag, the drag-scroll with its fling, the HUD's hover, the placement ghost
// and the target and hand sub-action of the object under the pointer.
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "interaction/hud_tabs.h"
#include "interaction/map_controls.h"
#include "interaction/map_input.h"
#include "interaction/quest_target_way.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_highlights.h"
#include "world/map_hud_controls.h"
#include "world/map_world_ops.h"
#include "world/records/high_sel_object_desc.h"

namespace {
// The distance is in unscaled pointer pixels, while the scroll threshold below goes through
// ScaleX. A press at (100, 100) moved to (101, 101) is 1.41 away and stays a click; at (102, 100)
// it is exactly 2 and lifts the villager.
constexpr float kMoveUnitDragThreshold = 2.0f;
constexpr float kMoveScrollThreshold = 3.0f;
constexpr float kMoveFlingGain = 10.0f;
constexpr float kMoveFlingDeadZone = 0.0f;
constexpr float kMoveFlingCap = 1000.0f;
// A pointer step of 50 pixels gives a swing of 1.5; the two limits below are handed on to SwingBy
// with it.
constexpr float kMoveSwingGain = 0.03f;
constexpr float kMoveSwingMin = 1.0f;
constexpr float kMoveSwingMax = 3.5f;

// The scene's last pointer step.
void MovePointerStep(float* dx, float* dy) {
    *dx = g_pScene ? static_cast<float>(g_pScene->mouseX - g_pScene->prevMouseX) : 0.0f;
    *dy = g_pScene ? static_cast<float>(g_pScene->mouseY - g_pScene->prevMouseY) : 0.0f;
}

// Only the length of the step counts, so moving left or right swings the villager alike. An id
// that no longer finds a unit is passed over.
void MoveSwingHeldUnit(CMap& map) {
    CUnit* unit = map.UnitReg.FindUnit(map.Acts.DraggedUnitId);
    if (!unit) return;
    float dx = 0.0f, dy = 0.0f;
    MovePointerStep(&dx, &dy);
    unit->SwingBy(kMoveSwingGain * std::sqrt(dx * dx + dy * dy), kMoveSwingMin, kMoveSwingMax);
}

// Turns a pending press on a villager into a drag. The distance is taken from the press point and
// not from the last step, so slow movement adds up until it passes the threshold.
void MoveStartUnitDrag(CMap& map, int32_t x, int32_t y) {
    CMapControls& controls = ControlsOf(map);
    CUnit* unit = map.UnitReg.FindUnit(controls.PressedUnitId);
    if (!unit) return;
    const float dx = static_cast<float>(x - controls.UnitPressX), dy = static_cast<float>(y - controls.UnitPressY);
    if (std::sqrt(dx * dx + dy * dy) < kMoveUnitDragThreshold) return;
    map_input::DeselectUnitsFor(map, *unit);
    SetDraggedUnit(map, unit->Id);
    unit->Selected = 1;
    map_input::PlayInputSound("start_drag_unit", x, y);
    unit->SelectTime = 2.0f;
    unit->Hovered = 0;
    unit->HoverTime = 1.0f;
    unit->PanelAlpha = 1.0f;
    unit->StartSwing();
    if (CControl* tab = IsRevoltAction(unit->Action) ? MapHudControl(map, map_input::kResourceTabIndex) : nullptr)
        OnHudTabButton(tab);
    map.UnitReg.SetUnitReaction(unit, UnitAction::Held);
    unit->OverlayTime = 0.0f;
    // The press is used up here. If it stayed set, a drag cancelled with the button still down
    // would start again on the next move.
    controls.PressedUnitId = -1;
}

void MoveDragMap(CMap& map, int32_t x, int32_t y) {
    CMapControls& controls = ControlsOf(map);
    const float dx = static_cast<float>(x - controls.DragStartX), dy = static_cast<float>(y - controls.DragStartY);
    if (std::sqrt(dx * dx + dy * dy) <= ScaleX(kMoveScrollThreshold)) return;
    // A press that goes on to drag the map was no click: what it selected is let go again, so no
    // panel stands open when the drag ends.
    if (!map.Acts.DragScrolling) map.ClearSelection();
    // The flag is set even when the test below lets nothing scroll, so the release still ends a
    // drag instead of acting as a click.
    map.Acts.DragScrolling = 1;
    if (map.Camera.CameraTargetX > 0.0f || map.Camera.CameraTargetY > 0.0f) {
        float stepX = 0.0f, stepY = 0.0f;
        // The camera follows the step since the last pointer position; the distance from the press
        // point serves only for the threshold.
        MovePointerStep(&stepX, &stepY);
        controls.ScrollStep(stepX, stepY);
    }
}

// The target and hand sub-action of a building under the pointer.
void MoveTargetBuilding(CMap& map, const CBuilding& building) {
    // A building that refuses leaves ActionTargetId at the -1 that OnMouseMove set. The refusal is
    // silent here; the message comes on release.
    if (map.Acts.Mode == MouseMode::Move && building.CanBeMoved()) map.Acts.ActionTargetId = building.Id;
    if (map.Acts.Mode == MouseMode::Destroy && building.CanBeDestroyed()) map.Acts.ActionTargetId = building.Id;
    if (map.Acts.Mode != MouseMode::HandOfGod) return;
    map.Acts.ActionTargetId = building.Id;
    map_input::ChooseHandAction(map, building);
}

void MoveTargetUnit(CMap& map, CUnit& unit) {
    unit.Hovered = 1;
    if (map.Acts.Mode != MouseMode::HandOfGod) return;
    unit.SelectTime = 0.0f;
    unit.Selected = 0;
    unit.HoverTime = 1.0f;
    // A villager already showing this overlay keeps its place in it, with 1.3 becoming 0.3,
    // because restarting on every pointer move would hold it at the beginning.
    if (unit.OverlayAction == UnitAction::Selected || unit.OverlayAction == UnitAction::SelectedRevolting) {
        if (unit.OverlayTime >= 1.0f) unit.OverlayTime -= 1.0f;
    } else {
        map.UnitReg.SetUnitReaction(&unit,
                                    IsRevoltAction(unit.Action) ? UnitAction::SelectedRevolting : UnitAction::Selected);
        unit.OverlayTime = 0.0f;
    }
    map.Acts.ActionTargetId = unit.Id;
    // ReleaseModeClick chooses by the same rule, so change both together or the pointer will
    // announce another act than the click performs.
    map.Acts.HandOfGodAction = unit.Job == 2 || unit.Job == 3 ? 2 : 3;
}

// Roads in modes 0 and 1, deposits in mode 2, on the hovered cell.
void MoveTargetCell(CMap& map) {
    const CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow);
    if (!cell) return;
    // The action cell is written only when the cell has something to act on; otherwise it keeps
    // the -1 from the start of the move.
    if ((map.Acts.Mode == MouseMode::Move || map.Acts.Mode == MouseMode::Destroy) &&
        (cell->RoadWood || cell->RoadStone)) {
        map.Acts.ActionCellCol = map.Grid.HoverCol;
        map.Acts.ActionCellRow = map.Grid.HoverRow;
    } else if (map.Acts.Mode == MouseMode::HandOfGod &&
               map.Grid.CollectDeposits(map.Grid.HoverCol, map.Grid.HoverRow, nullptr)) {
        map.Acts.HandOfGodAction = 5;
        map.Acts.ActionCellCol = map.Grid.HoverCol;
        map.Acts.ActionCellRow = map.Grid.HoverRow;
    }
}

// Returns 1 for a hit of whatever kind. Buildings and villagers return before MoveTargetCell, so a
// road or deposit beneath them is not targeted, while the other kinds still let the cell through.
int32_t MoveHoverUnderPointer(CMap& map, int32_t hoveredId, int32_t mapX, int32_t mapY) {
    CHitTestDesc hit;
    if (!HitTest(map, mapX, mapY, &hit)) {
        map_input::HoverCellTerrain(map);
        MoveTargetCell(map);
        return 0;
    }
    if (hit.kind == 1) {
        auto* building = static_cast<CBuilding*>(hit.object);
        // A building on a cell that is not open still takes the pointer, but gets no hover mark,
        // tooltip or target.
        if (building && map.Grid.IsCellOpen(building->Col, building->Row)) {
            building->IsHovered = 1;
            building->PinTooltipAt(mapX, mapY);
            MoveTargetBuilding(map, *building);
        }
        return 1;
    }
    if (hit.kind == 5) {
        if (CUnit* unit = map_input::PreferHoveredUnit(map, static_cast<CUnit*>(hit.object), hoveredId, mapX, mapY)) {
            // Recorded in every mode: PressLeft copies it, and the hand's release compares the
            // villager it hits with that copy.
            ControlsOf(map).PointedUnitId = unit->Id;
            MoveTargetUnit(map, *unit);
        }
        return 1;
    }
    if (hit.kind == 6 || hit.kind == 7) HoverObject(map, &hit);
    MoveTargetCell(map);
    return 1;
}
}  // namespace

// Updates the hovered cell and any drag first, then looks for what lies under the pointer. Drags
// therefore go on over the HUD. Returns 1 when something took the pointer, and 0 with no state
// touched while a window is open.
int32_t CMapControls::OnMouseMove(int32_t code, int32_t position) {
    if (map_input::WindowOpen()) return 0;
    const int32_t x = map_input::PointerX(position), y = map_input::PointerY(position);
    // The camera is the map's offset on the screen: pointer 100 with the camera at -300 gives 400.
    // This is worked out before a drag can shift the camera, so the whole move uses one position.
    const int32_t mapX = static_cast<int32_t>(static_cast<float>(x) - map_.Camera.CameraX);
    const int32_t mapY = static_cast<int32_t>(static_cast<float>(y) - map_.Camera.CameraY);
    const Point2i hover = map_.Grid.ScreenToCell(mapX, mapY);
    map_.Grid.HoverCol = hover.x;
    map_.Grid.HoverRow = hover.y;
    // Targets are built anew on each move. The early returns below rely on this to leave none
    // behind when the pointer goes onto the HUD.
    map_.Acts.HandOfGodAction = -1;
    map_.Acts.ActionTargetId = -1;
    map_.Acts.ActionCellCol = map_.Acts.ActionCellRow = -1;
    PointedUnitId = -1;
    // The order matters: a left press on a villager sets both PressedUnitId and MousePressedOnMap,
    // so testing the map first would scroll it instead of lifting the villager.
    if (map_.Acts.DraggedUnitId >= 0)
        MoveSwingHeldUnit(map_);
    else if (PressedUnitId >= 0)
        MoveStartUnitDrag(map_, x, y);
    else if (map_.Acts.MousePressedOnMap)
        MoveDragMap(map_, x, y);
    map_input::ClearHudHover(map_);
    // The answer is kept until the loops below have cleared the old hover marks; returning at once
    // would leave objects lit while the pointer is on the HUD.
    const int32_t onHud =
        map_input::OfferToControls(hud_.HudControls, [&](CControl& c) { return c.OnMouseMove(code, position); });
    int32_t hoveredId = -1;
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k)
        if (map_.BuildingReg.Buildings[k]) map_.BuildingReg.Buildings[k]->IsHovered = 0;
    for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k) {
        if (!map_.UnitReg.Units[k]) continue;
        // Noted before the flag is cleared, since PreferHoveredUnit needs to know who was hovered
        // on the last move. With several flagged, the last in the list counts.
        if (map_.UnitReg.Units[k]->Hovered) hoveredId = map_.UnitReg.Units[k]->Id;
        map_.UnitReg.Units[k]->Hovered = 0;
    }
    for (int32_t k = 0; k < map_.Records.Highlights.count; ++k)
        if (map_.Records.Highlights[k]) map_.Records.Highlights[k]->hovered = 0;
    if (onHud) return 1;
    const int32_t sceneX = g_pScene ? g_pScene->mouseX : x, sceneY = g_pScene ? g_pScene->mouseY : y;
    if (hud_.HitTestInterface(sceneX, sceneY) || hud_.FindQuestAt(sceneX, sceneY) || QuestWayAt(map_, sceneX, sceneY))
        return 1;
    if (map_input::OfferToControls(hud_.HintButtons, [&](CControl& c) { return c.OnMouseMove(code, position); }))
        return 1;
    if (map_.Placement.PlacementDesc >= 0) {
        MovePlacement(mapX, mapY, 1);
        return 1;
    }
    return MoveHoverUnderPointer(map_, hoveredId, mapX, mapY);
}

// Moves the camera at once and also feeds the step into the inertia, for both the running drag and
// its release.
void CMapControls::ScrollStep(float dx, float dy) {
    map_.Camera.CameraX += dx;
    map_.Camera.CameraY += dy;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float deadZone = ScaleX(kMoveFlingDeadZone);
    // With a dead zone of 0 this also keeps a step of zero length from dividing by zero below.
    if (length > deadZone) {
        // A step of (3, 4) has length 5, so with no dead zone the gain is 5 * 10 / 5 = 10 and the
        // inertia grows by (30, 40).
        const float gain = (length - deadZone) * kMoveFlingGain / length;
        map_.Camera.ScrollInertiaX += dx * gain;
        map_.Camera.ScrollInertiaY += dy * gain;
        const float speed = std::sqrt(map_.Camera.ScrollInertiaX * map_.Camera.ScrollInertiaX +
                                      map_.Camera.ScrollInertiaY * map_.Camera.ScrollInertiaY);
        const float cap = ScaleX(kMoveFlingCap);
        // Both parts shrink by one factor, which keeps the direction: with a cap of 1000, (1200,
        // 1600) has speed 2000 and becomes (600, 800).
        if (speed >= cap && speed > 0.0f) {
            map_.Camera.ScrollInertiaX *= cap / speed;
            map_.Camera.ScrollInertiaY *= cap / speed;
        }
    }
    // The camera stays between its minimum and 0. The minimum is applied last, so it wins should
    // it ever lie above 0.
    map_.Camera.CameraX = std::fmax(std::fmin(map_.Camera.CameraX, 0.0f), map_.Camera.CameraMinX);
    map_.Camera.CameraY = std::fmax(std::fmin(map_.Camera.CameraY, 0.0f), map_.Camera.CameraMinY);
}

// Feeds the last pointer step in once more at the release, under the same camera condition as
// MoveDragMap. A step of zero adds nothing to the inertia.
void CMapControls::EndDragScroll() {
    if (map_.Camera.CameraTargetX <= 0.0f && map_.Camera.CameraTargetY <= 0.0f) return;
    float dx = 0.0f, dy = 0.0f;
    MovePointerStep(&dx, &dy);
    ScrollStep(dx, dy);
}
