// A damaged building on the map's top rows, found and repaired as a player would: the view scrolled
// as far up as it goes shows the building and its damaged sign clear of the top HUD, a click on its
// picture opens its panel, and the panel's repair button mends it.
#include <gtest/gtest.h>

#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/records/quest.h"

namespace {

constexpr int32_t kTopCol = 3, kTopRow = 3;

class TopRowRepairTest : public StoryPlayer {};

TEST_F(TopRowRepairTest, ADamagedBuildingOnTheTopRowsCanBeSeenClickedAndRepaired) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    PlayTutorial();
    if (HasFatalFailure()) return;
    CBuilding* hut = BuildingOn(kTopCol, kTopRow);
    ASSERT_NE(hut, nullptr) << "no building on (" << kTopCol << ", " << kTopRow << ")";
    // DEVELOPMENT-ONLY SET-UP: the storm strikes this building, as the random damage may.
    hut->SetDamageMark(1);
    ASSERT_TRUE(PlayUntil([&] { return Quest(kRepairQuest)->IsStarted != 0; }, 2000))
        << "the repair quest was not taken";
    // Scrolled to it, the view stands at its top edge; the middle of the picture, where the
    // damaged sign rests, is on the map and not under the HUD.
    float px = 0.0f, py = 0.0f;
    hut->GetSpriteCentre(&px, &py);
    Frames(40);  // the quest window fades out and gives the keys back to the map
    ASSERT_TRUE(ScrollToMapPoint(px, py)) << "the view cannot bring the building clear of the HUD";
    EXPECT_EQ(WorldCamera().CameraY, 0.0f) << "the view did not reach the map's top";
    ASSERT_TRUE(SelectBuilding(*hut)) << "a click on the building did not open its panel";
    ASSERT_TRUE(PressPanelButton(*hut, kRepairButton, kTenMinutes)) << "its repair button never came";
    Frames(2);
    EXPECT_EQ(hut->IsDamaged(), 0);
}

}  // namespace
