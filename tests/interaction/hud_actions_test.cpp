/*
 * Calls the handlers of the mode, road and road removal buttons directly and checks the map state
 * they leave. That state lies in Acts (mode, road tool, targets) and in Placement, where -1 stands
 * for no tool, target or kind. A button that starts its mode or tool first drops what was under
 * way, and a second press ends it again, so the order of the presses matters within a test.
 */
#include "tests/interaction/map_input_fixture.h"

#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "tests/settlement/building_sound_log.h"

namespace {

using map_input_test::MapInputTest;

class HudActionsTest : public MapInputTest {
protected:
    // An act under way: a road tool, a hand-of-god target, a building being placed.
    void StartSomeAct() {
        map_.Acts.RoadTool = 1;
        map_.Acts.HandOfGodAction = 3;
        map_.Acts.ActionTargetId = 7;
        map_.Acts.ActionCellCol = 2;
        map_.Acts.ActionCellRow = 3;
        // The pointer is set first because a placement starts on the cell under it.
        PointerAt(500, 400);
        ControlsOf(map_).StartPlacement(Desc(20));
    }
    void ExpectActCleared() {
        EXPECT_EQ(map_.Acts.RoadTool, -1);
        EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
        EXPECT_EQ(map_.Acts.ActionTargetId, -1);
        EXPECT_EQ(map_.Acts.ActionCellCol, -1);
        EXPECT_EQ(map_.Acts.ActionCellRow, -1);
        EXPECT_EQ(map_.Placement.PlacementDesc, -1);
        EXPECT_EQ(GhostCount(), 0);
    }
};

TEST_F(HudActionsTest, ModeButtonsToggleTheirModeAndClearTheAct) {
    struct Case {
        int32_t (*press)(CControl*);
        MouseMode mode;
    };
    for (const Case c : {Case{OnMoveButton, MouseMode::Move}, Case{OnDestroyButton, MouseMode::Destroy},
                         Case{OnHandOfGodButton, MouseMode::HandOfGod}, Case{OnSpellButton, MouseMode::Spell}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.mode));
        map_.Acts.Mode =
            c.mode == MouseMode::Destroy ? MouseMode::Move : MouseMode::Destroy;  // another mode switches straight over
        StartSomeAct();
        EXPECT_EQ(c.press(nullptr), 1);
        EXPECT_EQ(map_.Acts.Mode, c.mode);
        ExpectActCleared();
        // The mode is now the button's own, so this press switches it off, and the third finds
        // None and switches it on again.
        c.press(nullptr);
        EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
        c.press(nullptr);
        EXPECT_EQ(map_.Acts.Mode, c.mode);
    }
}

TEST_F(HudActionsTest, TheHandStaysOnWhileItsTipIsShown) {
    BuildingTipLog tips;
    map_.Acts.Mode = MouseMode::HandOfGod;
    tips.SetActive("HAND_OF_GOD_3");
    OnHandOfGodButton(nullptr);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::HandOfGod);
    tips.SetActive("HAND_OF_GOD_30");  // names compare exactly
    OnHandOfGodButton(nullptr);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
    tips.SetActive("HAND_OF_GOD_3");
    OnHandOfGodButton(nullptr);  // and it still switches on
    EXPECT_EQ(map_.Acts.Mode, MouseMode::HandOfGod);
}

TEST_F(HudActionsTest, ARoadButtonTwiceTurnsItsToolOffAnotherRestartsThePlacement) {
    PointerAt(500, 400);
    map_.Acts.Mode = MouseMode::Destroy;
    map_.Acts.HandOfGodAction = 4;
    // Buttons 1, 2 and 3 set the tools 0, 1 and 2, whose kinds are Desc(34), Desc(33) and
    // Desc(35): the kinds do not run in the order of the tools.
    OnRoadButton1(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 0);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));
    EXPECT_EQ(map_.Placement.PlacementResult, 1);
    EXPECT_EQ(GhostCount(), 1);
    const Point2i under = map_.Grid.ScreenToCell(500, 400);
    EXPECT_EQ(map_.Placement.PlacementCol, under.x);
    EXPECT_EQ(map_.Placement.PlacementRow, under.y);

    OnRoadButton3(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 2);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(35));
    // Still one ghost, not two: the ghost of the first tool goes when the placement restarts.
    EXPECT_EQ(GhostCount(), 1);
    OnRoadButton2(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(33));

    OnRoadButton2(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(GhostCount(), 0);
}

TEST_F(HudActionsTest, ARoadToolWithoutItsKindPlacesNothing) {
    // With the type code changed, no placement can start for this tool, but the tool itself is
    // still switched on.
    map_.BuildingReg.BuildingDescs[Desc(33)]->TypeCode = 99;
    OnRoadButton2(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(GhostCount(), 0);
}

TEST_F(HudActionsTest, TheRoadRemovalButtonTogglesToolThree) {
    // With a placement already under way, the checks below show that the removal tool ends it and
    // starts none of its own.
    StartSomeAct();
    map_.Acts.Mode = MouseMode::Move;
    OnRoadRemoveButton(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 3);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.Acts.ActionTargetId, -1);
    OnRoadRemoveButton(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
}

}  // namespace
