// The tutorial's placement step played by a newcomer who does not know the map: a click where the
// building cannot stand, a right click, then the building put down on a spot the step shows.
#include <gtest/gtest.h>

#include "interaction/map_controls.h"
#include "tests/e2e/story_player.h"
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

    ASSERT_TRUE(PlaceOnAShownSpot());
    EXPECT_TRUE(WaitForTip("HAND_OF_GOD_3", 200)) << "shown '" << ShownTipName() << "'";
}

}  // namespace
