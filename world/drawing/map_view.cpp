// The map view's frame: set-up, the blocked-area tint, the backgrounds, the ground passes, the
// cells in painter's order, the scenery and effects, the hints, the quests and the HUD; then the
// hover and action decision.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/drawing/build_hints.h"
#include "world/drawing/cell_placement.h"
#include "world/drawing/map_glow.h"
#include "world/drawing/map_view.h"
#include "world/drawing/placement_colouring.h"
#include "world/drawing/view_colours.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_ellement.h"
#include "world/map_hud_controls.h"
#include "world/map_placement.h"
#include "world/map_warnings.h"
#include "world/paths/map_draw_order.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/quest_draw.h"
#include "world/records/resource.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"

namespace {

// Without a highlight the record keeps the -1 coordinates ResetMapGlows gave it. Kind 6 sets the
// tree flag, which decides whether MapTreeGlows or MapCellGlows can match the record.
void ViewFillGlow(MapGlowRecord* glow, const CMapHighSelObjectDesc* highlight) {
    if (!highlight) return;
    glow->tree = highlight->object.kind == 6 ? 1 : 0;
    glow->col = highlight->object.col;
    glow->row = highlight->object.row;
    glow->subCol = highlight->object.subI;
    glow->subRow = highlight->object.subJ;
}

// Step 2: the red tint of the blocked area under the selection and under the pointer.
void ViewFlagBlockedAreas(CMap& map, CBuilding* selected, CBuilding* hovered, CMapHighSelObjectDesc* selectedLight,
                          CMapHighSelObjectDesc* hoveredLight, bool unitHovered) {
    if (selected) selected->FlagBlockedArea();
    // A highlight of kind 7 has no building to mark its area, so the flag spreads from the cell it
    // names, if the grid has one.
    if (selectedLight && selectedLight->object.kind == 7)
        if (CMapEllement* cell = map.Grid.GetEllement(selectedLight->object.col, selectedLight->object.row))
            cell->SpreadFlag();
    // What is under the pointer takes precedence: a hovered building marks its own area, while a
    // hovered unit, or a highlight of a kind other than 7, suppresses the tint of the pointer's
    // cell.
    if (hovered) {
        hovered->FlagBlockedArea();
    } else if (!unitHovered && (!hoveredLight || hoveredLight->object.kind == 7)) {
        if (CMapEllement* cell = map.Grid.GetEllement(map.Grid.HoverCol, map.Grid.HoverRow)) cell->SpreadFlag();
    }
}

// Step 4: the glow records and the clickable pictures of the map.
void ViewRegisterMapObjects(CMap& map, const CMapHighSelObjectDesc* selectedLight,
                            const CMapHighSelObjectDesc* hoveredLight) {
    // The reset has to come first because ViewFillGlow skips a missing highlight; without it the
    // last frame's object would go on glowing.
    ResetMapGlows();
    ViewFillGlow(&g_selectedGlow, selectedLight);
    ViewFillGlow(&g_hoveredGlow, hoveredLight);
    for (int32_t k = 0; k < map.HitTesting.MapHitTestDescs.count; ++k) {
        CMapHitTestDesc* object = map.HitTesting.MapHitTestDescs[k];
        if (!object) continue;
        // CMap::Draw empties the hit tests at the start of the frame, so each object is entered
        // again here.
        map.HitTesting.AddHitTest(CHitTestDesc(7, -1, object));
        // One test for both highlights, so an object that is selected and hovered is highlighted
        // once and not twice as strongly.
        if ((selectedLight && selectedLight->object.object == object) ||
            (hoveredLight && hoveredLight->object.object == object))
            object->DrawHighlight(1.0f);
    }
}

void ViewResetCounters(CMap& map) {
    map.Sight.VisibleClosedCells = map.Sight.VisibleWaterCells = map.Sight.VisibleSandCells = 0;
    map.Sight.VisibleTrees = map.Sight.VisibleLavaCells = map.Sight.VisibleSwampCells = 0;
    map.Sight.VisibleUnits = map.Sight.VisibleBuildings = map.Sight.VisibleBuildings2 = 0;
}

void ViewDrawEffects(const TArray<CEffect*>& effects, float alpha) {
    for (int32_t k = 0; k < effects.count; ++k)
        if (effects[k]) effects[k]->Draw(alpha);
}

void ViewDrawBirds(CMap& map, float alpha) {
    // All shadows go first, in a loop of their own, so that no bird's shadow falls on another bird
    // already drawn.
    for (int32_t k = 0; k < map.Scenery.Birds.count; ++k)
        if (map.Scenery.Birds[k]) map.Scenery.Birds[k]->DrawShadow(alpha);
    for (int32_t k = 0; k < map.Scenery.Birds.count; ++k)
        if (map.Scenery.Birds[k]) map.Scenery.Birds[k]->Draw(alpha);
}

void ViewDrawDragCursor(CMap& map, float alpha) {
    if (!map.Acts.DragScrolling || !map.Acts.MousePressedOnMap || !g_pScene) return;
    TextureRecord* cursor = ViewPicture(InterfaceEntry::DragCursor);
    if (!cursor) return;
    // The phase becomes a time within a 1000 step animation: 0.25 gives 250, and a phase of 1 is
    // held at 999 instead of running past the end.
    const int32_t frame = std::min(static_cast<int32_t>(map.Acts.DragPhase * 1000.0f), 999);
    ViewDrawPicture(kViewWordNormal, cursor, g_pScene->mouseX - cursor->width / 2,
                    g_pScene->mouseY - cursor->height / 2, ViewWhite(alpha * 255.0f), frame);
}

// Step 18: the HUD over everything.
void ViewDrawHud(CMap& map, float alpha) {
    // The order is the stacking: controls, cursor effect, screen effects, then the hints over
    // them, and the dragged unit on top of it all. The effects and the unit are drawn even without
    // control hooks.
    CMapControlsHooks* controls = map.Controls();
    if (controls) controls->DrawHudControls(alpha);
    if (map.Acts.CursorEffect) map.Acts.CursorEffect->Draw(alpha);
    ViewDrawEffects(map.EffectLists.ScreenEffects, alpha);
    if (controls) controls->DrawHudHints(alpha);
    if (map.Acts.DraggedUnitId >= 0)
        if (CUnit* unit = map.UnitReg.FindUnit(map.Acts.DraggedUnitId)) unit->DrawDragged(alpha);
}

// Over a spot that cannot take the building or road on the pointer, the reason above the pointer,
// light on a dark shadow in the bold tips font, as a click there would tell it; not while that
// click's warning still says it, and kept inside the screen across.
void ViewDrawPlacementRefusal(CMap& map, float alpha) {
    // A result of 0 stands for a refused spot; with the pointer off the map there is no spot to
    // explain.
    if (map.Placement.PlacementResult != 0 || map.Placement.PointerOffMap) return;
    // No reason is given while the placement cell is still the one recorded as laid; moving to
    // another column or row brings the text back.
    if (map.Placement.PlacementCol == map.Placement.LaidCol && map.Placement.PlacementRow == map.Placement.LaidRow)
        return;
    const std::u16string reason =
        CantPlaceReasonText(WhyPlacementRefused(map.BuildingReg, map.Grid, map.Placement, map.Placement.PlacementDesc,
                                                map.Placement.PlacementCol, map.Placement.PlacementRow,
                                                map.Placement.PlacementWidth, map.Placement.PlacementHeight),
                            map.BuildingReg);
    const int32_t font = map.Fonts.TipsBigFont;
    const float height = g_pScene->GetFontHeight(font);
    // The height test guards the division below. The text is also left out while a warning with
    // the same words is showing.
    if (reason.empty() || height <= 0.0f || IsWarningShown(map.EffectLists, reason)) return;
    // Tall fonts shrink to 20 scaled pixels and small ones are never enlarged: at ratio 1 a height
    // of 25 gives 0.8, a height of 16 gives 1.
    const float scale = std::min(1.0f, static_cast<float>(ScaleYInt(20)) / height);
    // Half the drawn width plus a margin. At ratio 1 a text 200 wide at scale 0.8 gives 80 + 8 =
    // 88, which keeps x between 88 and 936 on a screen 1024 wide.
    const float half = g_pScene->GetTextWidth(font, reason.c_str()) * scale / 2.0f + ScaleX(8.0f);
    const auto screenW = static_cast<float>(g_pScene->GetScreenWidth());
    float x = static_cast<float>(g_pScene->mouseX);
    // std::clamp needs its lower bound not above its upper one, so a text wider than the screen
    // stays centred on the pointer instead.
    if (2.0f * half <= screenW) x = std::clamp(x, half, screenW - half);
    const auto y = static_cast<float>(g_pScene->mouseY - ScaleYInt(28));
    // The shadow goes first, one pixel right and down, so that the light text covers all but its
    // edge.
    g_pScene->DrawText(font, reason.c_str(), x + 1.0f, y + 1.0f, scale, kViewWordNormal,
                       ViewArgb(200.0f * alpha, 0, 0, 0), 0, 0, 0);
    g_pScene->DrawText(font, reason.c_str(), x, y, scale, kViewWordNormal, ViewArgb(255.0f * alpha, 255, 205, 190), 0,
                       0, 0);
}

// Step 21: beside the pointer, what the new building placed costs.
void ViewDrawPlacementCost(CMap& map, float alpha) {
    // ViewDrawPlacementRefusal uses the scene without a test of its own and relies on this one.
    if (!g_pScene) return;
    ViewDrawPlacementRefusal(map, alpha);
    int32_t builders = 0;
    TArray<CResource*> cost;
    // GetLevelCost fills the list with resources that this function has to delete. They must
    // outlive DrawPlacementBuildHint, which gets the list by pointer.
    GetLevelCost(map, map.Placement.PlacementDesc, 0, &builders, &cost, 1.0f);
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(map.Placement.PlacementDesc);
    DrawPlacementBuildHint(map, alpha, g_pScene->mouseX + ScaleXInt(27), g_pScene->mouseY + ScaleYInt(32), builders,
                           &cost, desc ? desc->GetNameText() : nullptr);
    // The elements are deleted before Free, as the list holds plain pointers.
    for (int32_t k = 0; k < cost.count; ++k) delete cost[k];
    cost.Free();
}
}  // namespace

ViewWindow ViewVisibleWindow(const CMap& map) {
    // The negated camera offset is the map position at the screen's top-left corner.
    const Point2i first =
        map.Grid.ScreenToCell(static_cast<int32_t>(-map.Camera.CameraX), static_cast<int32_t>(-map.Camera.CameraY));
    ViewWindow w;
    w.col0 = first.x - 1;
    w.row0 = first.y - 1;
    const float width = static_cast<float>(ScreenScaleWidth()), height = static_cast<float>(ScreenScaleHeight());
    // The 2 extra cells make up for starting one cell early and for a cell cut by the far edge. A
    // screen 1024 wide with cells 64 wide gives 16 + 2 = 18 columns. Rows count half a cell height
    // each, so 768 with a height of 32 gives 48 + 2 = 50.
    w.cols = static_cast<int32_t>(std::ceil(width / static_cast<float>(std::max(map.Grid.CellWidth, 1)))) + 2;
    w.rows = static_cast<int32_t>(std::ceil(height / static_cast<float>(std::max(map.Grid.CellHeight / 2, 1)))) + 2;
    return w;
}

// Besides drawing, the frame rebuilds the state its own later steps use: marks, hit tests, glow
// records and action fields. Steps therefore cannot be swapped freely, even where the picture
// would look the same.
void CMap::Draw(float alpha) {
    // 1. Set-up. The road quest's gap is looked for once in the frame, whoever asks.
    const RoadQuestGapFrame gapFrame;
    Placement.PreviewDrawn = 0;
    HintArea.ForgetPanels();
    HintArea.StartLabels();
    HintArea.PointerHint = MapHintArea::Rect{};
    HintArea.QuestColumn = QuestColumnBox(QuestLog);
    UpdateHudUnlocks(*this, 1);
    // Done before the visible cells are collected, so that the rest of the frame works on the
    // cells as they are after the reset.
    if (Grid.CloudLayerDirty) Grid.ResetCells();
    CBuilding* selected = nullptr;
    CBuilding* hovered = nullptr;
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k) {
        CBuilding* building = BuildingReg.Buildings[k];
        if (!building) continue;
        // The last frame's pass and area marks are cleared on every building here, before
        // ViewFlagBlockedAreas sets new ones. Should several buildings be selected or hovered, the
        // last in the list counts.
        building->ResetDrawnPasses();
        building->ClearBlockedAreaMark();
        if (building->IsSelected) selected = building;
        if (building->IsHovered) hovered = building;
    }
    HitTesting.HitTests.Clear();
    const ViewWindow window = ViewVisibleWindow(*this);
    CollectVisibleCells(Grid, BuildingReg, Placement, window.col0, window.row0, window.col0 + window.cols,
                        window.row0 + window.rows);
    CMapHighSelObjectDesc* selectedLight = Records.FindActiveHighlight();
    CMapHighSelObjectDesc* hoveredLight = Records.FindHoveredHighlight();
    int32_t hoveredUnitId = -1;
    // The search ends at the first hovered unit; -1 means none and lets the pointer's cell be
    // tinted.
    for (int32_t k = 0; k < UnitReg.Units.count && hoveredUnitId < 0; ++k)
        if (UnitReg.Units[k] && UnitReg.Units[k]->Hovered) hoveredUnitId = UnitReg.Units[k]->Id;

    // 2 - 5. Blocked area, backgrounds, the map's clickable pictures, the counters.
    ViewFlagBlockedAreas(*this, selected, hovered, selectedLight, hoveredLight, hoveredUnitId >= 0);
    ViewDrawBackgrounds(*this, alpha);
    // After the backgrounds, which would cover the object highlights drawn in it, and before the
    // cells, so that MapTreeGlows and MapCellGlows answer for this frame.
    ViewRegisterMapObjects(*this, selectedLight, hoveredLight);
    ViewResetCounters(*this);

    // 6 - 9. Ground passes, the hand's target sign, the cells in painter's order, the ghost.
    for (int32_t pass = 0; pass < 2; ++pass)
        for (int32_t row = window.row0; row < window.row0 + window.rows; ++row)
            for (int32_t col = window.col0; col < window.col0 + window.cols; ++col) {
                // The window starts one cell early and may reach past the map's edge, so missing
                // cells are skipped. The ground of the whole window is finished before the first
                // overlay, or a neighbour's ground could cover an overlay already drawn.
                CMapEllement* cell = Grid.GetEllement(col, row);
                if (!cell) continue;
                if (pass == 0)
                    cell->DrawGround(alpha);
                else
                    cell->DrawOverlay(alpha);
            }
    ViewDrawPlacementColouring(*this, window, alpha);
    if (DebugZoneOverlay)
        for (int32_t row = window.row0; row < window.row0 + window.rows; ++row)
            for (int32_t col = window.col0; col < window.col0 + window.cols; ++col)
                if (const CMapEllement* cell = Grid.GetEllement(col, row)) DrawCellLabels(*cell, alpha);
    CMapControlsHooks* controls = Controls();
    if (controls) controls->DrawPlacementSpots(alpha);
    ViewDrawRoadQuestGap(*this, alpha);
    // The action cell is read before the reset further down and so still holds what was decided
    // earlier. The last argument is 0 when the mana covers the cost and 1 when it does not;
    // without control hooks the cost counts as 0.
    if (Acts.Mode == MouseMode::HandOfGod && Acts.Hand() == HandAct::GatherDeposits)
        if (CMapEllement* cell = Grid.GetEllement(Acts.ActionCellCol, Acts.ActionCellRow))
            cell->DrawSelection(alpha, ManaBar.CanPayMana(controls ? controls->GetActionCost(nullptr) : 0) ? 0 : 1);
    // The order of this list is the painter's order, so it must be walked from front to back and
    // not regrouped.
    for (int32_t k = 0; k < Grid.VisibleCells.count; ++k)
        if (Grid.VisibleCells[k]) Grid.VisibleCells[k]->Draw(alpha);
    if (controls) controls->DrawPlacementPreview(alpha);
    if (Placement.PlacementEffect) Placement.PlacementEffect->Draw(alpha);

    // 10 - 15. Ship, effects, clouds, birds, lightning, tooltips and panels, drag cursor, quests.
    ViewDrawShip(*this, alpha);
    ViewDrawEffects(EffectLists.MapEffects, alpha);
    if (Scenery.CloudLayer) Scenery.CloudLayer->Draw(alpha);
    ViewDrawBirds(*this, alpha);
    ViewDrawLightning(*this, alpha);
    for (int32_t k = 0; k < Records.Highlights.count; ++k)
        if (Records.Highlights[k]) Records.Highlights[k]->Draw(alpha);
    // The population notice and the quests' marks and pointers under the labels and panels (a
    // hovered building's card reads whole over a pointer at the screen's edge), the quests' icons
    // and the HUD.
    if (g_pScene) g_pScene->DrawNoticeUnderHud();
    if (controls) controls->DrawQuestWays(alpha);
    // Hints have loops of their own after all the cells, so that no building or scenery drawn
    // later hides a card.
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k)
        if (BuildingReg.Buildings[k]) BuildingReg.Buildings[k]->DrawHint(alpha);
    for (int32_t k = 0; k < UnitReg.Units.count; ++k)
        if (UnitReg.Units[k]) UnitReg.Units[k]->DrawHint(alpha);
    ViewDrawDragCursor(*this, alpha);
    ViewDrawQuests(*this, alpha);

    // 16 - 18. Interface, the action fields, the HUD.
    if (controls) controls->DrawHudFrame(alpha);
    // Cleared before the HUD and the hover decision, so that a target from an earlier frame cannot
    // survive when nothing is chosen in this one.
    Acts.HandOfGodAction = Acts.ActionTargetId = Acts.ActionCellCol = Acts.ActionCellRow = -1;
    ViewDrawHud(*this, alpha);

    // 19 - 22. Hover and action, the build hint, the cursor.
    if (controls) controls->DecideHover(hoveredUnitId);
    // Only a new building shows its cost: one being moved has a MovedBuildingId, and a road
    // already begun has a start column.
    if (Placement.PlacementDesc >= 0 && Placement.MovedBuildingId < 0 && Placement.RoadStartCol < 0)
        ViewDrawPlacementCost(*this, alpha);
    if (controls) controls->UpdateCursorHint(alpha);
}
