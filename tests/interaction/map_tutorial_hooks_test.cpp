/*
 * Drives the two hooks that a tutorial tip calls on the map controls, with real HUD buttons and
 * buildings behind them. IsTutorialClick takes a tip name, 0 for a press or 1 for a release, the
 * mouse button, the pointer and the tip's building, and answers 1 when the event reached its
 * target. IsTutorialStepDone reads the world afterwards and tells whether the step is complete.
 * Buttons made by the fixture report through one global table of counts, which has to be zeroed
 * between runs.
 */
#include "tests/interaction/map_input_fixture.h"

#include "game/windows/menu.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "tests/support/building_test_access.h"

using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::kCentre;

namespace {

// Global because a press callback receives just the control, not the fixture. The tag is used as
// an index without a check, so tags must stay within 0 to 7.
int g_tutorialPresses[8] = {};
// Each button counts its presses under its tag.
int32_t CountTutorialPress(CControl* control) {
    ++g_tutorialPresses[control->tag];
    return 1;
}
// The build button opens the shop, as the HUD's does.
int32_t OpenTutorialShop(CControl* control) {
    CountTutorialPress(control);
    auto* shop = new CMenu();
    shop->type = MENU_TYPE_BUILD;
    // In the shop test BUILD_MENU_1 reads as not done before this push and as done after it.
    g_pScene->PushMenu(shop);
    return 1;
}

// A solid 20 x 20 button at (x, y) under the tag.
class TutorialHooksTest : public map_input_test::MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        for (int& n : g_tutorialPresses) n = 0;
    }
    void TearDown() override {
        // The buttons are deleted while the map and its HUD still exist, hence before the base
        // TearDown. Clear then drops the pointers that delete has left dangling.
        for (auto* list : {&FindMapHud(map_)->HudControls, &FindMapHud(map_)->HintButtons}) {
            for (int32_t k = 0; k < list->count; ++k) delete (*list)[k];
            list->Clear();
        }
        MapInputTest::TearDown();
    }
    // Appends to the list, so the button's index is the number of buttons added before it. A
    // button at (500, 370) spans 500 to 520 across and 370 to 390 down: the pointer (505, 375)
    // hits it, (300, 300) does not.
    CControl* Button(TArray<CControl*>& list, int32_t tag, int32_t x, int32_t y,
                     CControl::PressCallback press = CountTutorialPress) {
        auto* c = new CControl();
        c->x = x;
        c->y = y;
        c->width = c->height = 20;
        c->tag = tag;
        c->onPress = press;
        c->Sprite(CControl::kNormal, CControl::kLeft) = Picture("interface/solid.png", 20, 20);
        list.Add(c);
        return c;
    }
    // A house whose level takes 10 work, built or not.
    BoxBuilding* House(Box box, bool built) {
        CBuildingDesc* desc = map_.BuildingReg.GetBuildingDesc(Desc(20));
        // This writes the shared description, so it holds for all houses of Desc(20), also those
        // added earlier.
        desc->Levels[0]->Work = 10.0f;
        BoxBuilding* b = AddBuilding(Desc(20), box);
        // Progress equal to the level's work, 10 of 10, counts as built; 0 of 10 does not.
        b->Progress = built ? 10.0f : 0.0f;
        return b;
    }
};

// A tip name has to match whole and in its exact case: a trailing space, an extra letter or a
// missing number makes it unknown. An unknown name answers done even though a building is given.
TEST_F(TutorialHooksTest, UnknownEmptyAndLongerNamesAreNoClickAndDone) {
    BoxBuilding* b = House(kCentre, true);
    // The cast is needed because a braced list in a range-for must have one element type, and a
    // bare nullptr would not deduce as const char*.
    for (const char* name : {static_cast<const char*>(nullptr), "", "WELCOME_1", "BUILD_MENU_1X", "BUILD_MENU",
                             "UPGRADE_1 ", "upgrade_1"}) {
        SCOPED_TRACE(name ? name : "null");
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(name, 1, 1, At(500, 380), b), 0);
        EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone(name, b), 1);
    }
    // Each call above was a release over the building, yet none of them may select it.
    EXPECT_EQ(b->IsSelected, 0);
    // A building tip without its building: no click and not done.
    for (const char* name :
         {"UPGRADE_1", "FIRE_1", "DAMAGE_1", "OBELISK_1", "JUNK_REMOVE_3", "UPGRADE_2", "JUNK_REMOVE_4"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(name, 1, 1, At(500, 380), nullptr), 0);
        EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone(name, nullptr), 0);
    }
}

// The order matters: the step is asked with no button, then with a miss, then with a hit, so the
// change to done can be put down to the press.
TEST_F(TutorialHooksTest, TheBuildButtonOpensTheShopThroughTheTipAndWithoutItNothingHappens) {
    // Before the HUD is built the list is empty: no button to press.
    EXPECT_EQ(ControlsOf(map_).IsTutorialClick("BUILD_MENU_1", 0, 1, At(505, 375), nullptr), 0);
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("BUILD_MENU_1", nullptr), 0);

    Button(FindMapHud(map_)->HudControls, 0, 500, 370, OpenTutorialShop);
    EXPECT_EQ(ControlsOf(map_).IsTutorialClick("BUILD_MENU_1", 0, 1, At(300, 300), nullptr), 0);  // beside it
    EXPECT_EQ(g_tutorialPresses[0], 0);
    EXPECT_EQ(ControlsOf(map_).IsTutorialClick("BUILD_MENU_1", 0, 1, At(505, 375), nullptr), 1);
    EXPECT_EQ(g_tutorialPresses[0], 1);
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("BUILD_MENU_1", nullptr), 1);
}

// The button is picked by its place in HintButtons, not by being the one under the pointer.
// UPGRADE_2 needs index 3: with tags 0, 1 and 2 stacked at the same spot the click answers 0, and
// once tag 3 is added it answers 1 and that button alone counts a press.
TEST_F(TutorialHooksTest, HintPanelTipsPressTheirButtonOnlyWhenThePanelHoldsIt) {
    const struct {
        const char* name;
        int32_t button;
    } tips[] = {{"UPGRADE_2", 3}, {"DAMAGE_2", 3}, {"FIRE_2", 4}, {"JUNK_REMOVE_4", 5}};
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.name);
        // Without emptying the list, the four buttons left by UPGRADE_2 would already satisfy
        // DAMAGE_2 before its own button is added.
        for (auto* c : {&FindMapHud(map_)->HintButtons}) {
            for (int32_t k = 0; k < c->count; ++k) delete (*c)[k];
            c->Clear();
        }
        for (int& n : g_tutorialPresses) n = 0;
        // One button fewer than the tip needs, the last one under the pointer.
        for (int32_t k = 0; k < tip.button; ++k) Button(FindMapHud(map_)->HintButtons, k, 500, 370);
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(tip.name, 0, 1, At(505, 375), nullptr), 0);
        Button(FindMapHud(map_)->HintButtons, tip.button, 500, 370);
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(tip.name, 0, 1, At(505, 375), nullptr), 1);
        EXPECT_EQ(g_tutorialPresses[tip.button], 1);
        for (int32_t k = 0; k < tip.button; ++k) EXPECT_EQ(g_tutorialPresses[k], 0);
        // A right press reaches the button but does not act.
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(tip.name, 0, 2, At(505, 375), nullptr), 1);
        EXPECT_EQ(g_tutorialPresses[tip.button], 1);
    }
}

TEST_F(TutorialHooksTest, AReleaseOverTheTipsBuildingSelectsIt) {
    BoxBuilding* other = House(Box{100, 100, 160, 160}, true);
    // Starts selected so that the first accepted click can be seen to clear it.
    other->IsSelected = 1;
    BoxBuilding* b = House(kCentre, true);
    for (const char* name : {"UPGRADE_1", "FIRE_1", "DAMAGE_1", "OBELISK_1", "JUNK_REMOVE_3"}) {
        SCOPED_TRACE(name);
        // The previous name left the building selected, which would make the step read as done
        // before the release.
        b->IsSelected = b->IsHovered = 0;
        // An anchor of -1 counts as not set, so the accepted release may write the pointer
        // position, 500 and 380, into it.
        CBuildingTestAccess(*b).TooltipX = CBuildingTestAccess(*b).TooltipY = -1;
        // The press does nothing; a release over another building or over nothing neither.
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(name, 0, 1, At(500, 380), b), 0);
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(name, 1, 1, At(120, 120), b), 0);
        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(name, 1, 1, At(300, 300), b), 0);
        EXPECT_EQ(b->IsSelected, 0);
        EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone(name, b), 0);

        EXPECT_EQ(ControlsOf(map_).IsTutorialClick(name, 1, 1, At(500, 380), b), 1);
        EXPECT_EQ(b->IsSelected, 1);
        EXPECT_EQ(b->IsHovered, 1);
        EXPECT_EQ(CBuildingTestAccess(*b).TooltipX, 500);
        EXPECT_EQ(CBuildingTestAccess(*b).TooltipY, 380);
        EXPECT_EQ(other->IsSelected, 0);
        EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone(name, b), 1);
    }
    // The anchor set before stays; the camera turns the pointer into a map position.
    b->IsSelected = 0;
    // X alone marks the anchor as set: with 7 there it is kept, although Y is still -1.
    CBuildingTestAccess(*b).TooltipX = 7;
    CBuildingTestAccess(*b).TooltipY = -1;
    // Screen x 480 less the camera's -20 gives 500 on the map, the spot released over above.
    map_.Camera.CameraX = -20.0f;
    EXPECT_EQ(ControlsOf(map_).IsTutorialClick("UPGRADE_1", 1, 1, At(480, 380), b), 1);
    EXPECT_EQ(CBuildingTestAccess(*b).TooltipX, 7);
}

TEST_F(TutorialHooksTest, UpgradeAndJunkStepsAreDoneOnceTheBuildingIsNoLongerBuilt) {
    BoxBuilding* b = House(kCentre, true);
    for (const char* name : {"UPGRADE_2", "JUNK_REMOVE_4"}) {
        SCOPED_TRACE(name);
        b->Progress = 10.0f;
        // With 10 of 10 work the house still stands as built, so the step is open; dropping
        // Progress to 0 completes it.
        EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone(name, b), 0);
        b->Progress = 0.0f;
        EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone(name, b), 1);
    }
    // The other hint-panel tips have no condition of their own.
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("DAMAGE_2", nullptr), 1);
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("FIRE_2", nullptr), 1);
}

// Starts from a spot that passes, then breaks one condition at a time. The road costs 5 of kind 9:
// a stock of 5 covers it exactly, 4 does not.
TEST_F(TutorialHooksTest, ThePlacementStepIsDoneOnlyOnAUsableAffordableSpot) {
    const int32_t road = Desc(34);
    auto* cost = new CResource(9, 5);
    map_.BuildingReg.GetBuildingDesc(road)->Levels[0]->BuildCost.Add(cost);
    map_.Economy.Resources[9]->Stock = 5;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("BUILD_MENU_5", nullptr), 0);  // nothing carried
    map_.Placement.PlacementDesc = road;
    map_.Placement.PlacementCol = 5;
    map_.Placement.PlacementRow = 20;
    map_.Placement.PlacementWidth = map_.Placement.PlacementHeight = 1;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("BUILD_MENU_5", nullptr), 1);
    map_.Economy.Resources[9]->Stock = 4;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("BUILD_MENU_5", nullptr), 0);
    map_.Economy.Resources[9]->Stock = 5;
    map_.Placement.PlacementCol = 60;  // off the map
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("BUILD_MENU_5", nullptr), 0);
    // Back to nothing carried before the fixture is torn down.
    map_.Placement.PlacementDesc = -1;
}

TEST_F(TutorialHooksTest, TheGatheringStepWaitsForTheHandOverKindZero) {
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Acts.HandOfGodAction = 0;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("HAND_OF_GOD_4", nullptr), 0);
    // A cell with nothing of kind 0 to gather: not done.
    map_.Acts.HandOfGodAction = 5;
    // The act's cell and the hovered cell are set to the same place, so from here the answer turns
    // on the terrain of (5, 20).
    map_.Acts.ActionCellCol = map_.Grid.HoverCol = 5;
    map_.Acts.ActionCellRow = map_.Grid.HoverRow = 20;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("HAND_OF_GOD_4", nullptr), 0);
    // Quarry stone yields another kind; water yields kind 0.
    map_.Grid.GetEllement(5, 20)->TerrainType = Terrain::Stone;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("HAND_OF_GOD_4", nullptr), 0);
    map_.Grid.GetEllement(5, 20)->TerrainType = Terrain::DeepWater;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("HAND_OF_GOD_4", nullptr), 1);
    // The cell still yields kind 0, but the step also requires the hand's mode.
    map_.Acts.Mode = MouseMode::Destroy;
    EXPECT_EQ(ControlsOf(map_).IsTutorialStepDone("HAND_OF_GOD_4", nullptr), 0);
}

}  // namespace
