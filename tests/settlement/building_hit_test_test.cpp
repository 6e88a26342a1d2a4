// Clicks on buildings: the pictures' masks, the pass of each record, the open panel and the signs.
#include <cmath>

#include "tests/settlement/building_look_fixture.h"
#include "tests/support/building_test_access.h"

namespace {

class BuildingHitTest : public BuildingLookTest {
protected:
    // The building the world's records find under the map point, or 0.
    int32_t HitId(int32_t x, int32_t y) {
        CHitTestDesc result;
        return HitTest(map_, x, y, &result) ? result.id : 0;
    }
};

TEST_F(BuildingHitTest, ATransparentPixelFallsThroughToTheRecordDrawnBefore) {
    CBuildingLevelDesc& level = LevelAt(0);
    level.Work = 0.0f;
    level.SpriteId = Picture("body", 40, 30);  // solid on x 280..299 at the anchor 300
    auto* front = new CBuilding();
    front->Id = 8;
    front->DescIndex = 0;
    CBuildingTestAccess(*front).AnchorX = 290.0f;  // solid on x 270..289
    CBuildingTestAccess(*front).AnchorY = 400.0f;
    map_.BuildingReg.AddBuilding(front);
    building_->Draw(1.0f);
    front->Draw(1.0f);
    struct Case {
        int32_t x, y, id;
    };
    const Case cases[] = {{285, 390, 8},                 // solid in both: the later record wins
                          {295, 390, 7},                 // the front's transparent half over the one behind
                          {305, 390, 0},                 // transparent in both
                          {275, 390, 8}, {295, 400, 0},  // below the pictures
                          {295, 370, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(HitId(c.x, c.y), c.id);
    }
    CHitTestDesc result;
    result.kind = 4;
    ASSERT_EQ(front->HitTest(285, 390, &result), 1);
    EXPECT_EQ(result.kind, 1);
    EXPECT_EQ(result.object, front);
    EXPECT_EQ(front->HitTest(285, 390, nullptr), 0);
}

TEST_F(BuildingHitTest, TheOpenPanelHitsInMapCoordinatesWhateverTheCamera) {
    CBuildingTestAccess access(*building_);
    LevelAt(0).Work = 0.0f;
    map_.Camera.CameraX = -300.0f;
    map_.Camera.CameraY = -200.0f;
    building_->IsSelected = 1;
    // The panel shows at screen (100, 50): map (400, 250).
    access.PanelRect[0] = 120;
    access.PanelRect[1] = 60;
    access.PanelRect[2] = 100 - static_cast<int32_t>(map_.Camera.CameraX);
    access.PanelRect[3] = 50 - static_cast<int32_t>(map_.Camera.CameraY);
    building_->Draw(1.0f);
    // The map point of a click is the screen point less the camera.
    EXPECT_EQ(HitId(110 + 300, 60 + 200), 7);
    EXPECT_EQ(HitId(110, 60), 0);
    building_->IsSelected = 0;
    EXPECT_EQ(HitId(110 + 300, 60 + 200), 0);
}

TEST_F(BuildingHitTest, SitesAreHitOnTheStageOfTheirProgressAndFinishedSitesOnlyOnThePanel) {
    CBuildingTestAccess access(*building_);
    CBuildingLevelDesc& level = LevelAt(0);
    level.Work = 10.0f;
    level.Stage1SpriteId = Picture("s1", 20, 10);  // solid x 290..299, y 390..399
    level.Stage2SpriteId = Picture("s2", 40, 30);  // solid x 280..299, y 370..399
    level.Stage3SpriteId = Picture("s3", 60, 50);  // solid x 270..299, y 350..399
    level.SpriteId = Picture("body", 80, 70);
    struct Case {
        float progress;
        int32_t x, y, hit;
    };
    const Case cases[] = {{0.32f * 10.0f, 295, 395, 1},
                          {0.32f * 10.0f, 285, 380, 0},
                          {0.33f * 10.0f, 285, 380, 1},
                          {0.33f * 10.0f, 275, 360, 0},
                          {0.66f * 10.0f, 275, 360, 1}};
    CHitTestDesc result;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        building_->Progress = c.progress;
        EXPECT_EQ(building_->HitTest(c.x, c.y, &result), c.hit);
    }
    // The forest clearing's halves: the lower answers its first stage, the upper the second.
    building_->Progress = 1.0f;
    EXPECT_EQ(building_->HitTestSite(295, 395, &result), 1);
    EXPECT_EQ(building_->HitTestBase(295, 395, &result), 1);
    EXPECT_EQ(building_->HitTestSite(285, 380, &result), 0);
    building_->Progress = 10.0f;
    EXPECT_EQ(building_->HitTestSite(295, 395, &result), 0);
    EXPECT_EQ(building_->HitTestBase(285, 380, &result), 0);
    building_->IsSelected = 1;
    access.PanelRect[0] = access.PanelRect[1] = 50;
    EXPECT_EQ(building_->HitTestSite(10, 10, &result), 1);
    EXPECT_EQ(building_->HitTestBase(10, 10, &result), 1);
}

TEST_F(BuildingHitTest, ADamagedBuildingIsHitOnItsBuiltPictureAndOnItsSign) {
    CBuildingTestAccess access(*building_);
    CBuildingLevelDesc& level = LevelAt(0);
    level.Work = 0.0f;
    level.SpriteId = Picture("body", 40, 30);
    level.DamagedSpriteId = Picture("ruin", 100, 10);
    map_.Records.MapIdTable[372] = Picture("damaged", 12, 8);
    map_.Grid.CellHeight = 32;
    access.Damaged = 1;
    access.BobPhase = 0.5f;
    CHitTestDesc result;
    EXPECT_EQ(building_->HitTest(285, 380, &result), 1);
    // The sign at (294, 349), solid on its left half, above the body.
    EXPECT_EQ(building_->HitTest(296, 352, &result), 1);
    EXPECT_EQ(building_->HitTest(303, 352, &result), 0);
    access.Damaged = 0;
    EXPECT_EQ(building_->HitTest(296, 352, &result), 0);
    // The no-road sign of a building that needs a road, over a body that is nowhere solid.
    level.SpriteId = Picture("hollow", 40, 30);
    Write("hollow.raw", std::string(40 * 30, '\0'));
    map_.Records.MapIdTable[93] = Picture("wood", 12, 8);
    access.Connection = 0;
    EXPECT_EQ(building_->HitTest(296, 384, &result), 1);
    access.Connection = -1;
    EXPECT_EQ(building_->HitTest(296, 384, &result), 0);
}

TEST_F(BuildingHitTest, RunPartsAndQuestBubblesAnswerToo) {
    CBuildingTestAccess access(*building_);
    CBuildingLevelDesc& level = LevelAt(0);
    level.Work = 0.0f;
    level.SpriteId = Picture("body", 40, 30);
    CBuildingAnimation* flag = AddPart(level.RunAnimations, Picture("flag", 10, 10), 0.0f, 1.0f);
    flag->OffsetX = 40.0f;
    flag->RefWidth = 40.0f;  // at the body's right edge: x 320..324 solid
    access.RunAnimTime = 0.5f;
    CHitTestDesc result;
    EXPECT_EQ(building_->HitTest(322, 375, &result), 0);  // the channel is still fading in
    access.RunAnimAlpha = 1.0f;
    EXPECT_EQ(building_->HitTest(322, 375, &result), 1);
    access.RunAnimTime = 1.5f;
    EXPECT_EQ(building_->HitTest(322, 375, &result), 0);

    map_.Records.MapIdTable[243] = Picture("big", 10, 10);
    StillBubbles();
    access.QuestSignAlpha = 0.1f;
    // The big bubble centred 35 pixels over the body's middle and 6 to the right.
    EXPECT_EQ(building_->HitTest(303, 350, &result), 1);
    access.QuestSignAlpha = 0.0f;
    EXPECT_EQ(building_->HitTest(303, 350, &result), 0);
    // Without a kind only the bubbles answer.
    access.QuestSignAlpha = 0.1f;
    building_->DescIndex = 9;
    EXPECT_EQ(building_->HitTest(303, 365, &result), 1);
}

}  // namespace
