// The world's button and key presses: the arrow keys' scroll flags, Escape, the developer keys,
// the left press (HUD, quest icons, placement ghost, selection of buildings and villagers) and the
// right press that cancels.
#include <cstdint>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "interaction/map_input.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_target_way.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_ellement.h"
#include "world/map_highlights.h"
#include "world/map_resources.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Quest offer window.
constexpr int32_t kPressQuestWindow = 8;

// Takes the camera offset off a screen coordinate and cuts the fraction: 100 with the camera at
// -250.5 gives 350.5, then 350. OnMouseMove converts in the same way, so press and hover agree on
// the cell.
int32_t PressMapCoord(int32_t screen, float camera) {
    return static_cast<int32_t>(static_cast<float>(screen) - camera);
}

// The HUD, the interface frames, the quest icons, the pointers toward waiting givers and running
// quests' places and the hint buttons, in that order; 1 when one of them took the press.
int32_t PressOfferToInterface(CMap& map, int32_t code, int32_t position, int32_t x, int32_t y) {
    CMapHud* hud = FindMapHud(map);
    if (!hud) return 0;  // no HUD without the controls
    if (map_input::OfferToControls(hud->HudControls, [&](CControl& c) { return c.OnPress(code, position); })) return 1;
    // A frame takes the press without doing anything, which keeps it from reaching the map behind.
    if (hud->HitTestInterface(x, y)) return 1;
    if (CQuest* quest = hud->FindQuestAt(x, y)) {
        // Everything in hand is put down before the quest window opens. ResetMouseAction leaves
        // the mode and the road tool alone, so both are cleared here as well.
        ControlsOf(map).ResetMouseAction();
        map.Acts.Mode = MouseMode::None;
        map.Acts.RoadTool = -1;
        if (g_pScene) g_pScene->OpenMenu(kPressQuestWindow, nullptr, {.quest = quest});
        return 1;
    }
    // A giver's mark in sight takes the press before a pointer drawn over it: a left press with
    // nothing in hand opens its quest at once, any other goes on as a press on the giver would.
    if (CBuilding* giver = GiverMarkAt(map, x, y)) {
        // When this fails, the press skips the pointers in the other branch and goes on to the
        // hint buttons, then to the map.
        if (code == map_input::kLeftButton && map.Acts.Mode == MouseMode::None && map.Acts.DraggedUnitId < 0) {
            giver->ActivateLinkedQuest();
            return 1;
        }
    } else if (PressGiverPointer(map, x, y) || PressTargetPointer(map, x, y)) {
        return 1;
    }
    return map_input::OfferToControls(hud->HintButtons, [&](CControl& c) { return c.OnPress(code, position); });
}

// Reached only for kF2 to kF8, so the default takes the one code the cases leave. The return value
// does not depend on whether the keys are enabled; only the effect does.
int32_t PressDebugKey(CMap& map, int32_t code) {
    const int32_t on = DebugKeysEnabled();
    // Adds to the resource at that index, and does nothing when the keys are off, the list is too
    // short or the slot is empty.
    auto addTo = [&](int32_t kind, int32_t amount) {
        if (on && map.Economy.Resources.count > kind && map.Economy.Resources[kind])
            map.Economy.Resources[kind]->AddAmount(amount);
    };
    switch (code) {
        case 113:
            if (on) DebugFastForward = !DebugFastForward;
            return 1;
        case 114:
            if (on) DebugZoneOverlay = !DebugZoneOverlay;
            return 1;
        case 115:
            if (on) AddMana(map, 50.0f);
            return 1;
        case 116:
            if (on) map.Economy.AddSciencePoints(50);
            return 1;
        case 117:
            addTo(13, 200);
            return 1;
        case 118:
            addTo(10, 100);
            return 0;
        default:
            addTo(12, 100);
            return 0;
    }
}

// The hovered cell's own object record to the hover and, outside modes 0 to 2, to the highlight.
void PressHoverBareCell(CMap& map, int32_t highlight) {
    CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow);
    if (!cell) return;
    // CreateHitTest hands over a record that must be deleted here. It is gone right after the
    // call, so HoverObject and HighlightObject must not keep the pointer.
    CHitTestDesc* record = cell->CreateHitTest();
    HoverObject(map, record);
    delete record;
    if (!highlight) return;
    record = cell->CreateHitTest();
    HighlightObject(map, record);
    delete record;
}

// Gives 1 for modes such as None and Spell, where a press may highlight an object. In the other
// three the click is meant for moving, destroying or the hand.
int32_t PressModeHighlights(const CMap& map) {
    return map.Acts.Mode != MouseMode::Move && map.Acts.Mode != MouseMode::Destroy &&
           map.Acts.Mode != MouseMode::HandOfGod;
}

// Marks the building as hovered in every mode, but selects it only with an empty hand.
void PressBuilding(CMap& map, CBuilding& building, int32_t x, int32_t y, int32_t mapX, int32_t mapY) {
    if (map.Grid.IsCellOpen(building.Col, building.Row)) {
        building.IsHovered = 1;
        building.PinTooltipAt(mapX, mapY);
    }
    // In a mouse mode the press stops here; the act itself waits for the release, in
    // ReleaseModeClick.
    if (map.Acts.Mode != MouseMode::None || map.Acts.DraggedUnitId >= 0) return;
    // A linked quest takes the place of the selection. The test is >= 0 because index 0 is a quest
    // too.
    if (building.GetLinkedQuest() >= 0) {
        building.ActivateLinkedQuest();
        return;
    }
    // PressLeft has cleared this flag on all buildings just before, so this one ends up as the
    // only one selected.
    building.IsSelected = 1;
    building.PlaySelectSound(x, y);
}

// Selects the villager and readies a drag without starting it: MoveStartUnitDrag lifts it once the
// pointer has gone far enough from the point stored here.
void PressUnit(CMap& map, CUnit& unit, int32_t x, int32_t y) {
    map_input::DeselectUnitsFor(map, unit);
    CMapControls& controls = ControlsOf(map);
    controls.UnitPressX = x;
    controls.UnitPressY = y;
    controls.PressedUnitId = unit.Id;
    unit.Selected = 1;
    if (!unit.HasBeenSelected()) map_input::PlayInputSound("select_unit", x, y);
    // Stands only if no action description is found below; otherwise it becomes twice the action's
    // length, so a length of 1.5 gives 3.
    unit.SelectTime = 2.0f;
    unit.Hovered = 0;
    unit.HoverTime = 1.0f;
    unit.PanelAlpha = 1.0f;
    unit.OverlayAction = Code(UnitAction::Selected);
    // The overlay must be settled before GetAction, which looks up direction, cycles and length by
    // it.
    if (IsRevoltAction(unit.Action)) {
        unit.OverlayAction = Code(UnitAction::SelectedRevolting);
        ShowResourceTab(map);
    }
    const CUnitDesc* desc = map.UnitReg.GetUnitDesc(unit.DescIndex);
    if (const CUnitActionDesc* action = desc ? desc->GetAction(unit.OverlayAction) : nullptr) {
        unit.OverlayDirection = action->RandomDirection();
        unit.OverlayCycles = action->Cycles;
        unit.OverlayLength = action->Length;
        unit.SelectTime = 2.0f * action->Length;
    }
    // Takes off one whole unit and keeps the rest, so 1.4 goes on from 0.4 instead of jumping to
    // the start.
    if (unit.OverlayTime >= 1.0f) unit.OverlayTime -= 1.0f;
}

// Goes from the interface to the placement ghost to the map, and the first to take the press ends
// it. Returns 0 only for a press on a bare cell, which can still begin a drag-scroll because
// MousePressedOnMap stays set.
int32_t PressLeft(CMap& map, int32_t position, int32_t x, int32_t y) {
    const int32_t mapX = PressMapCoord(x, map.Camera.CameraX), mapY = PressMapCoord(y, map.Camera.CameraY);
    CMapControls& controls = ControlsOf(map);
    // A copy is needed because PointedUnitId changes with each later move, while the release has
    // to know whom the pointer was on when the button went down.
    controls.PressPointedUnitId = controls.PointedUnitId;
    // Set ahead of the interface and taken back below if that consumes the press; left standing,
    // it would let a drag begun on the HUD scroll the map.
    map.Acts.MousePressedOnMap = 1;
    map.Acts.DragScrolling = 0;
    controls.DragStartX = x;
    controls.DragStartY = y;
    const Point2i hover = map.Grid.ScreenToCell(mapX, mapY);
    map.Grid.HoverCol = hover.x;
    map.Grid.HoverRow = hover.y;
    map_input::ClearHudHover(map);
    map.Acts.HandOfGodAction = -1;
    map.Acts.ActionTargetId = -1;
    map.Acts.ActionCellCol = map.Acts.ActionCellRow = -1;
    if (PressOfferToInterface(map, map_input::kLeftButton, position, x, y)) {
        map.Acts.MousePressedOnMap = 0;
        return 1;
    }
    // The press only brings the ghost to the pointer; the release goes on to ReleasePlacement.
    if (map.Placement.PlacementDesc >= 0) {
        ControlsOf(map).MovePlacement(mapX, mapY, 1);
        return 1;
    }
    int32_t hoveredId = -1;
    // Clears hover and select time on all villagers before PressUnit sets them on the chosen one,
    // and remembers who was hovered for PreferHoveredUnit.
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* unit = map.UnitReg.Units[k];
        if (!unit) continue;
        if (unit->Hovered) hoveredId = unit->Id;
        unit->Hovered = 0;
        unit->SelectTime = 0.0f;
    }
    CHitTestDesc hit;
    const int32_t found = HitTest(map, mapX, mapY, &hit);
    // The old selection has to go before the hit is handled, or this loop would wipe out what
    // PressBuilding sets.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k])
            map.BuildingReg.Buildings[k]->IsSelected = map.BuildingReg.Buildings[k]->IsHovered = 0;
    map.Records.ResetHighlightHover();
    map.Records.ResetHighlightActive();
    if (!found) {
        PressHoverBareCell(map, PressModeHighlights(map));
        return 0;
    }
    if (hit.kind == 1) {
        if (auto* building = static_cast<CBuilding*>(hit.object)) PressBuilding(map, *building, x, y, mapX, mapY);
    } else if (hit.kind == 5) {
        CUnit* unit = map_input::PreferHoveredUnit(map, static_cast<CUnit*>(hit.object), hoveredId, mapX, mapY);
        // In the mouse modes a press on a villager changes nothing yet; the release decides.
        if (unit && map.Acts.Mode == MouseMode::None) PressUnit(map, *unit, x, y);
    } else if (hit.kind == 6 || hit.kind == 7) {
        HoverObject(map, &hit);
        if (PressModeHighlights(map)) HighlightObject(map, &hit);
    }
    return 1;
}

// Puts down what the pointer carries: a building or road piece being placed or moved, a road
// tool, a hand-of-god action. Returns whether anything was carried.
bool DropPointerTool(CMap& map) {
    // Worked out first, because the lines below overwrite all three values it reads.
    const bool carried = map.Placement.PlacementDesc >= 0 || map.Acts.RoadTool >= 0 || map.Acts.Mode != MouseMode::None;
    map.Acts.RoadTool = -1;
    // A piece in hand is put down without leaving the mode. With a building being moved in Move
    // mode, the first Escape drops the piece, the second leaves the mode and the third opens the
    // menu. This must run before PlacementDesc is cleared.
    if (map.Placement.PlacementDesc < 0 && map.Acts.Mode != MouseMode::None) map.Acts.Mode = MouseMode::None;
    ControlsOf(map).ClearPlacementTags();
    map.Placement.MovedBuildingId = -1;
    map.Placement.RoadStartCol = map.Placement.RoadStartRow = -1;
    map.Placement.PlacementDesc = -1;
    map.Acts.HandOfGodAction = -1;
    map.Acts.ActionTargetId = -1;
    map.Acts.ActionCellCol = map.Acts.ActionCellRow = -1;
    return carried;
}

// Puts down the tool before asking the interface, so a right press cancels even over the HUD. It
// then clears the selection and leaves only a hover on what lies under the pointer.
int32_t PressRight(CMap& map, int32_t position, int32_t x, int32_t y) {
    const int32_t mapX = PressMapCoord(x, map.Camera.CameraX), mapY = PressMapCoord(y, map.Camera.CameraY);
    const Point2i hover = map.Grid.ScreenToCell(mapX, mapY);
    map.Grid.HoverCol = hover.x;
    map.Grid.HoverRow = hover.y;
    DropPointerTool(map);
    map_input::ClearHudHover(map);
    if (PressOfferToInterface(map, map_input::kRightButton, position, x, y)) return 1;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k]) map.BuildingReg.Buildings[k]->IsSelected = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k)
        if (map.UnitReg.Units[k]) map.UnitReg.Units[k]->Selected = 0;
    map.Records.ResetHighlightActive();
    CHitTestDesc hit;
    if (HitTest(map, mapX, mapY, &hit)) {
        // Buildings and villagers get no hover from a right press, but still count as a hit.
        if (hit.kind == 6 || hit.kind == 7) HoverObject(map, &hit);
        return 1;
    }
    PressHoverBareCell(map, 0);
    return 0;
}
}  // namespace

int32_t CMapControls::OnInput(int32_t code, int32_t position) {
    if (map_input::WindowOpen()) return 0;
    const int32_t x = map_input::PointerX(position), y = map_input::PointerY(position);
    switch (code) {
        case map_input::kArrowLeft:
            // Left passes +1 and right -1 because the camera is an offset: raising CameraX from
            // -300 to -200 moves the left edge of the view from map position 300 to 200.
            map_.Camera.PressScrollKey(&map_.Camera.ScrollKeyLeft, 1.0f, 0.0f);
            return 0;
        case map_input::kArrowRight:
            map_.Camera.PressScrollKey(&map_.Camera.ScrollKeyRight, -1.0f, 0.0f);
            return 0;
        case map_input::kArrowUp:
            map_.Camera.PressScrollKey(&map_.Camera.ScrollKeyUp, 0.0f, 1.0f);
            return 0;
        case map_input::kArrowDown:
            map_.Camera.PressScrollKey(&map_.Camera.ScrollKeyDown, 0.0f, -1.0f);
            return 0;
        case map_input::kEscape:
            // Escape first puts down what the pointer carries; with empty hands it opens the menu.
            if (!DropPointerTool(map_)) OnMenuButton(nullptr);
            return 1;
        case map_input::kLeftButton:
            return PressLeft(map_, position, x, y);
        case map_input::kRightButton:
            return PressRight(map_, position, x, y);
        default:
            break;
    }
    if (code >= map_input::kF2 && code <= map_input::kF8) return PressDebugKey(map_, code);
    return 0;
}
