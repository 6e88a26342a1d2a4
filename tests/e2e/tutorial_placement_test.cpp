// The tutorial's placement step played by a newcomer who does not know the map: a click where the
// building cannot stand, a right click, then the building put down on a spot the step shows.
#include <gtest/gtest.h>

#include <string>

#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "host/window.h"
#include "interaction/map_controls.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/story_player.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_camera.h"

namespace {

class TutorialPlacementTest : public StoryPlayer {};

TEST_F(TutorialPlacementTest, AClickOnRedGroundTrapsNothingAndTheShownSpotTakesTheBuilding) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    ReachPlacementStep();
    if (HasFatalFailure()) return;
    CMap& map = *g_pMap;
    // Red ground: the first of a few points in the open middle of the screen where the ghost is red.
    int32_t redX = -1, redY = -1;
    for (const auto& p : {std::pair{512, 384}, std::pair{400, 300}, std::pair{640, 300}, std::pair{400, 480},
                          std::pair{640, 480}, std::pair{300, 384}, std::pair{720, 384}}) {
        MoveTo(p.first, p.second);
        if (map.Placement.PlacementResult != 0) continue;
        redX = p.first;
        redY = p.second;
        break;
    }
    ASSERT_GE(redX, 0) << "the ghost is nowhere red in the middle of the screen";
    Click(redX, redY);
    EXPECT_EQ(map.Placement.PlacementResult, 0);
    EXPECT_EQ(map.Acts.MousePressedOnMap, 0) << "the map still holds the press";
    // The map stays where it is when the pointer moves on: nothing drags it.
    const float cameraX = map.Camera.CameraX, cameraY = map.Camera.CameraY;
    MoveTo(redX + 150, redY + 90);
    MoveTo(redX - 100, redY + 40);
    EXPECT_EQ(map.Acts.DragScrolling, 0);
    EXPECT_FLOAT_EQ(map.Camera.CameraX, cameraX);
    EXPECT_FLOAT_EQ(map.Camera.CameraY, cameraY);

    // The right click cancels the building on the pointer; the step, still waiting, hands it back.
    PostRightClick();
    Frame();
    EXPECT_EQ(map.Acts.MousePressedOnMap, 0);
    EXPECT_EQ(ShownTipName(), "BUILD_MENU_5");
    MoveTo(redX, redY);
    EXPECT_FLOAT_EQ(map.Camera.CameraX, cameraX);
    EXPECT_FLOAT_EQ(map.Camera.CameraY, cameraY);
    ASSERT_GE(map.Placement.PlacementDesc, 0) << "the step did not hand the building back";

    // Esc puts the building down as well, and opens no menu over the step.
    Key(0x1B);
    Frames(2);
    EXPECT_EQ(GetAppRoot()->FindChild("MENU_GAME"), nullptr) << "Esc opened the menu over a carried building";
    EXPECT_EQ(ShownTipName(), "BUILD_MENU_5");
    ASSERT_GE(map.Placement.PlacementDesc, 0) << "the step did not hand the building back";

    ASSERT_TRUE(PlaceOnAShownSpot());
    EXPECT_TRUE(WaitForTip("HAND_OF_GOD_3", 200)) << "shown '" << ShownTipName() << "'";
}

// The click on "Let us place a building together" that goes on to the placement step only hands
// the building to the pointer: nothing is put down where the pointer happens to rest, though the
// release comes a frame after the building went on the pointer.
TEST_F(TutorialPlacementTest, TheClickThatGoesOnToTheStepPlacesNothing) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitForTip("BUILD_MENU_1", 400)) << "the tutorial's first tip never showed";
    ClickShownTip();
    for (const char* next : {"BUILD_MENU_2", "BUILD_MENU_3", "BUILD_MENU_4"}) {
        ASSERT_TRUE(WaitForTip(next, 200)) << "waited for " << next << ", shown '" << ShownTipName() << "'";
        if (std::string(next) != "BUILD_MENU_4") ClickShownTip();
    }
    CMap& map = *g_pMap;
    const int32_t before = map.BuildingReg.Buildings.count;
    const CTipDesc* tip = g_pTips->GetShownTip();
    ASSERT_NE(tip, nullptr);
    const int32_t x = tip->textX + tip->textW / 2, y = tip->textY + tip->textH / 2;
    MoveTo(x, y);
    Post(host::msg::kLButtonDown, 1, e2e::MessagePoint(x, y));
    Frame();
    Post(host::msg::kLButtonUp, 0, e2e::MessagePoint(x, y));
    Frames(10);
    MoveTo(x + 4, y + 2);
    Frames(10);
    EXPECT_EQ(map.BuildingReg.Buildings.count, before) << "a building was put down by the click that went on";
    EXPECT_EQ(ShownTipName(), "BUILD_MENU_5");
    EXPECT_GE(map.Placement.PlacementDesc, 0) << "no building on the pointer";
}

}  // namespace
