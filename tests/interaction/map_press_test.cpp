/*
 * Exercises the press and release handling of the map, where mouse buttons and keys share one code
 * space and go through OnInput and then OnMouseButtonUp. A press finds what lies under the pointer
 * and stores it in the map's shared state, and the release ends that press and, in a mouse mode,
 * picks the act's target. The return value tells whether the input was consumed, so most tests
 * check it together with the state left behind. Hit boxes outlive a click, so tests that swap
 * objects at the same point clear the hit list in between.
 */
#include "tests/interaction/map_input_fixture.h"

#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "world/map_debug_keys.h"
#include "world/records/quest.h"

using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::BoxUnit, map_input_test::kCentre;
using map_input_test::MapInputTest;

TEST_F(MapInputTest, ArrowKeysSetTheirFlagsAndAreNeverConsumed) {
    // Each key code is paired with a pointer to the camera field it drives, so one loop can check
    // that the press sets that flag to 1 and the release puts it back to 0.
    const struct {
        int32_t code;
        int32_t MapCamera::*flag;
    } keys[] = {{37, &MapCamera::ScrollKeyLeft},
                {39, &MapCamera::ScrollKeyRight},
                {38, &MapCamera::ScrollKeyUp},
                {40, &MapCamera::ScrollKeyDown}};
    for (const auto& k : keys) {
        EXPECT_EQ(map_.OnInput(k.code, At(10, 10)), 0);
        EXPECT_EQ(map_.Camera.*k.flag, 1);
        EXPECT_EQ(map_.OnMouseButtonUp(k.code, At(10, 10)), 0);
        EXPECT_EQ(map_.Camera.*k.flag, 0);
    }
    EXPECT_EQ(map_.OnInput(27, At(10, 10)), 1);         // Escape: the pause menu
    EXPECT_EQ(map_.OnInput(65, At(10, 10)), 0);         // any other key
    EXPECT_EQ(map_.OnMouseButtonUp(2, At(10, 10)), 0);  // a right release does nothing
}

// Codes 113 to 117 return 1 and 118 and 119 return 0; code 115, for instance, reads results[2]. A
// result of 1 does not mean that a cheat ran: after the loop the debug flags, the mana and both
// stocks are still 0.
TEST_F(MapInputTest, DeveloperKeysReportTheirResultWithoutTheWord) {
    const int32_t results[] = {1, 1, 1, 1, 1, 0, 0};
    for (int32_t code = 113; code <= 119; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(map_.OnInput(code, At(10, 10)), results[code - 113]);
    }
    EXPECT_EQ(DebugFastForward, 0);
    EXPECT_EQ(DebugZoneOverlay, 0);
    EXPECT_EQ(map_.ManaBar.Mana, 0.0f);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 0);
    EXPECT_EQ(map_.Economy.Resources[10]->Stock, 0);
}

TEST_F(MapInputTest, AHudPressNeverReachesTheMapAndLeavesTheButtonUnheld) {
    auto* c = new CControl();
    c->x = 500;
    c->y = 370;
    c->width = c->height = 20;
    c->Sprite(CControl::kNormal, CControl::kLeft) = Picture("interface/solid.png", 20, 20);
    FindMapHud(map_)->HudControls.Add(c);
    BoxBuilding* b = AddBuilding(Desc(20), kCentre);
    EXPECT_EQ(map_.OnInput(1, At(505, 375)), 1);
    EXPECT_EQ(map_.Acts.MousePressedOnMap, 0);
    EXPECT_EQ(b->IsSelected, 0);
    // The pointer goes 35 pixels away on both axes, far enough to scroll the map had the press
    // been recorded there. No scroll starts, because the HUD took the press.
    MoveTo(540, 410);
    EXPECT_EQ(map_.Acts.DragScrolling, 0);
    // The list is emptied before the control is deleted, so the HUD keeps no pointer to freed
    // memory.
    FindMapHud(map_)->HudControls.Clear();
    delete c;
}

TEST_F(MapInputTest, ABuildingIsSelectedOnlyWithoutAModeAndItsQuestComesFirst) {
    // The building is hovered and gets its tooltip position in every pass, but only the pass with
    // -1, no mode, selects it.
    for (int32_t mode = -1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        map_.Acts.Mode = static_cast<MouseMode>(mode);
        BoxBuilding* b = AddBuilding(Desc(20), kCentre);
        EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);
        EXPECT_EQ(map_.Acts.MousePressedOnMap, 1);
        EXPECT_EQ(b->IsHovered, 1);
        EXPECT_EQ(b->IsSelected, mode == -1 ? 1 : 0);
        EXPECT_EQ(CBuildingTestAccess(*b).TooltipX, 500);
        EXPECT_EQ(CBuildingTestAccess(*b).TooltipY, 380);
        map_.OnMouseButtonUp(1, At(500, 380));
        // Both the building and its hit box must go, or the next pass could press the old one at
        // the same point.
        map_.BuildingReg.RemoveBuilding(b->Id);
        map_.HitTesting.HitTests.Clear();
    }
    map_.Acts.Mode = MouseMode::None;
    BoxBuilding* b = AddBuilding(Desc(20), kCentre);
    CBuildingTestAccess(*b).LinkedQuestId = 77;  // no such quest: only the link goes
    EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);
    EXPECT_EQ(CBuildingTestAccess(*b).LinkedQuestId, -1);
    // The press was spent on the quest link, so the building stays unselected even though no mode
    // is active.
    EXPECT_EQ(b->IsSelected, 0);
}

// PressedUnitId lasts only from press to release, while Selected outlives the release until
// another villager is chosen.
TEST_F(MapInputTest, APressedVillagerReactsAndTheHoveredOneWinsAnOverlap) {
    BoxUnit* carrier = AddUnit(1, kCentre);
    carrier->Action = UnitAction::RevoltWalk;
    EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, carrier->Id);
    EXPECT_EQ(carrier->Selected, 1);
    EXPECT_EQ(carrier->OverlayAction, Code(UnitAction::SelectedRevolting));
    EXPECT_FLOAT_EQ(carrier->SelectTime, 2.0f * 1.8f);
    EXPECT_EQ(carrier->PanelAlpha, 1.0f);
    EXPECT_EQ(Count("select_unit"), 1);
    map_.OnMouseButtonUp(1, At(500, 380));
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, -1);
    EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);  // already selected: no second sound
    EXPECT_EQ(Count("select_unit"), 1);
    map_.OnMouseButtonUp(1, At(500, 380));

    BoxUnit* walker = AddUnit(1, kCentre);  // drawn later, so hit first
    // Hovering outranks hit order: the carrier is pressed although the walker would be hit first.
    // With the flag cleared below, the walker gets the press.
    carrier->Hovered = 1;
    EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, carrier->Id);
    carrier->Hovered = 0;
    walker->Action = UnitAction::Leave;
    map_.OnMouseButtonUp(1, At(500, 380));
    EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, walker->Id);
    EXPECT_EQ(walker->OverlayAction, Code(UnitAction::Selected));
    // Selecting the walker deselects the carrier, which keeps a note in WasSelected that it was
    // the selected one.
    EXPECT_EQ(carrier->Selected, 0);
    EXPECT_EQ(CUnitTestAccess(*carrier).WasSelected, 1);
    map_.OnMouseButtonUp(1, At(500, 380));

    map_.Acts.Mode = MouseMode::HandOfGod;  // in a mode a villager is not pressed
    EXPECT_EQ(map_.OnInput(1, At(500, 380)), 1);
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, -1);
}

// A right press cancels one thing at a time: the first drops the placement and leaves Destroy on,
// the second, with no placement left, drops the mode. Over empty ground it returns 0 even when it
// cancelled something.
TEST_F(MapInputTest, ARightPressCancelsPlacementOrTheModeAndAlwaysTheRoadTool) {
    map_.Acts.Mode = MouseMode::Destroy;
    map_.Acts.RoadTool = 0;
    ControlsOf(map_).StartPlacement(Desc(34));
    ASSERT_GE(map_.Placement.PlacementDesc, 0);
    EXPECT_EQ(map_.OnInput(2, At(300, 200)), 0);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::Destroy);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(GhostCount(), 0);
    map_.Acts.RoadTool = 2;
    map_.OnInput(2, At(300, 200));
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    BoxBuilding* b = AddBuilding(Desc(20), kCentre);
    b->IsSelected = 1;
    EXPECT_EQ(map_.OnInput(2, At(500, 380)), 1);  // any hit consumes it
    EXPECT_EQ(b->IsSelected, 0);
}

TEST_F(MapInputTest, AReleaseOnEmptyMapIsConsumedOnlyOverAHit) {
    // Neither having no mode nor mode 3 finds a target on bare ground, so the release returns 0.
    for (int32_t mode : {-1, 3}) {
        map_.Acts.Mode = static_cast<MouseMode>(mode);
        map_.OnInput(1, At(300, 200));
        EXPECT_EQ(map_.OnMouseButtonUp(1, At(300, 200)), 0);
    }
    AddBuilding(Desc(20), kCentre);
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Acts.MousePressedOnMap, 0);
}

TEST_F(MapInputTest, TheModeClickSetsItsTargets) {
    BoxBuilding* b = AddBuilding(Desc(20), kCentre);
    // The sub-action follows the target's state: an unbuilt house gives 1, and the villager with
    // job 3 below gives 2.
    b->Progress = 0.0f;  // under construction
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Acts.ActionTargetId, b->Id);
    EXPECT_EQ(map_.Acts.HandOfGodAction, 1);
    map_.HitTesting.HitTests.Clear();
    BoxUnit* u = AddUnit(0, kCentre);
    u->Job = 3;
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Acts.ActionTargetId, u->Id);
    EXPECT_EQ(map_.Acts.HandOfGodAction, 2);
    map_.Acts.Mode = MouseMode::Move;
    map_.HitTesting.HitTests.Clear();
    const Point2i cell = map_.Grid.ScreenToCell(300, 200);
    // A road is found by its cell flag, not by a hit box, so the release is consumed here although
    // the hit list is empty.
    map_.Grid.GetEllement(cell.x, cell.y)->RoadWood = 1;
    map_.OnInput(1, At(300, 200));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(300, 200)), 1);  // an act applied
    EXPECT_EQ(map_.Acts.ActionCellCol, cell.x);
    EXPECT_EQ(map_.Acts.ActionCellRow, cell.y);
}

TEST_F(MapInputTest, ClearingTheSelectionRemembersIt) {
    BoxUnit* u = AddUnit(0, kCentre);
    u->Selected = 1;
    u->Hovered = 1;
    u->SelectTime = 3.0f;
    BoxBuilding* b = AddBuilding(Desc(20), kCentre);
    b->IsSelected = b->IsHovered = 1;
    map_.ClearSelection();
    EXPECT_EQ(u->Selected, 0);
    EXPECT_EQ(CUnitTestAccess(*u).WasSelected, 1);
    EXPECT_EQ(u->Hovered, 0);
    EXPECT_EQ(u->SelectTime, 0.0f);
    // Both flags are 0 or 1, so a sum of 0 proves that both are off.
    EXPECT_EQ(b->IsSelected + b->IsHovered, 0);
}
