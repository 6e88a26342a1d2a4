// A building's draw passes: one record per frame, the current picture, colours and red tint, the
// animated parts with their windows and fades, and the labels.
#include "settlement/buildings/building_look.h"
#include "tests/settlement/building_look_fixture.h"
#include "tests/support/building_test_access.h"

namespace {

// Draws one building through its passes and reads back what came out: the quads, picked out by
// picture size, and the hit-test records. Each picture in a test therefore has a size of its own.
// A pass that has run sets a guard on the building, so a test calls NewFrame before it draws the
// same pass again. Other tests skip the drawing and call the helpers that choose the picture, the
// percentage, the fade and the work spot schedule.
class BuildingDrawTest : public BuildingLookTest {};

TEST_F(BuildingDrawTest, EachPassRegistersOneRecordPerFrameHoweverOftenItIsReached) {
    // With a work of 0 there is nothing left to build, so the finished picture is drawn and not a
    // stage.
    LevelAt(0).Work = 0.0f;
    LevelAt(0).SpriteId = Picture("body", 40, 30);
    for (int32_t k = 0; k < 3; ++k) building_->Draw(1.0f);
    // Draw has already set the main guard, so this call adds no record and the only one keeps kind
    // 1.
    building_->DrawSite(1.0f);
    ASSERT_EQ(map_.HitTesting.HitTests.count, 1);
    EXPECT_EQ(map_.HitTesting.HitTests[0].kind, 1);
    EXPECT_EQ(map_.HitTesting.HitTests[0].id, 7);
    EXPECT_EQ(map_.HitTesting.HitTests[0].object, building_);
    EXPECT_EQ(map_.HitTesting.HitTests[0].col, -1);
    EXPECT_EQ(Sized(Quads(), 40, 30).size(), 1u);

    // The site passes share the main guard; the map view clears it between them.
    NewFrame();
    building_->DrawSite(1.0f);
    building_->DrawSite(1.0f);
    // This does by hand what the map view does between the passes. Without it the overlay would
    // find the guard set and add no record.
    CBuildingTestAccess(*building_).DrawnMain = 0;
    building_->DrawSiteOverlay(1.0f);
    ASSERT_EQ(map_.HitTesting.HitTests.count, 2);
    EXPECT_EQ(map_.HitTesting.HitTests[0].kind, 4);
    EXPECT_EQ(map_.HitTesting.HitTests[1].kind, 3);

    // The record exists even when there is nothing to draw.
    NewFrame();
    // No kind stands at this index, so there is no picture to draw, yet the building must still be
    // found by a hit test.
    building_->DescIndex = 5;
    building_->Draw(1.0f);
    EXPECT_EQ(map_.HitTesting.HitTests.count, 1);
}

TEST_F(BuildingDrawTest, TheStagePictureFollowsTheProgress) {
    CBuildingLevelDesc& level = LevelAt(0);
    level.Stage1SpriteId = Picture("s1", 20, 10);
    level.Stage2SpriteId = Picture("s2", 22, 12);
    level.Stage3SpriteId = Picture("s3", 24, 14);
    level.SpriteId = Picture("body", 40, 30);
    struct Case {
        float work, progress;
        int32_t shown;
    };
    // The share of work done picks the picture: stage 1 below 0.33, stage 2 from 0.33, stage 3
    // from 0.66 and the finished body at the full work. The rows stand on both sides of these
    // limits.
    const Case cases[] = {{10.0f, 0.32f * 10.0f, level.Stage1SpriteId},
                          {10.0f, 0.33f * 10.0f, level.Stage2SpriteId},
                          {10.0f, 6.5f, level.Stage2SpriteId},
                          {10.0f, 0.66f * 10.0f, level.Stage3SpriteId},
                          {10.0f, 10.0f, level.SpriteId},
                          // A work below 1 divides by 1.
                          {0.5f, 0.32f, level.Stage1SpriteId},
                          {0.5f, 0.4f, level.Stage2SpriteId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // For a work of 0.5 the divisor is 1, so a progress of 0.32 stays 0.32 and shows stage 1.
        // Divided by 0.5 it would be 0.64 and show stage 2.
        level.Work = c.work;
        building_->Progress = c.progress;
        EXPECT_EQ(BuildingCurrentSpriteId(*building_, *desc_, level, true), c.shown);
    }
    // An upgrade without stages shows the previous level's last stage; level 0 has none.
    building_->Level = 1;
    LevelAt(1).Work = 10.0f;
    // A share of 1 / 10 asks for stage 1, which level 1 lacks, so the choice falls back to stage 3
    // of level 0.
    building_->Progress = 1.0f;
    EXPECT_EQ(BuildingCurrentSpriteId(*building_, *desc_, LevelAt(1), true), level.Stage3SpriteId);
    building_->Level = 0;
    level.Work = 10.0f;
    // The share is still 0.1, and there is no level below to borrow from. The result is -1, not a
    // later stage or the finished body.
    level.Stage1SpriteId = -1;
    EXPECT_EQ(BuildingCurrentSpriteId(*building_, *desc_, level, true), -1);
    // Drawn bottom-centred on the anchor.
    building_->Level = 1;
    building_->Draw(1.0f);
    const auto quads = Sized(Quads(), 24, 14);
    ASSERT_EQ(quads.size(), 1u);
    // The picture is 24 x 14: 288 + 12 puts its middle at 300, and 386 + 14 puts its bottom edge
    // at 400.
    EXPECT_EQ(quads[0].x1, 288.0f);
    EXPECT_EQ(quads[0].y1, 386.0f);
}

TEST_F(BuildingDrawTest, FireDarkensTheBodyAndABlockedSelectionIsRedWithoutGlow) {
    LevelAt(0).Work = 0.0f;
    LevelAt(0).SpriteId = Picture("body", 40, 30);
    struct Case {
        float fire;
        uint32_t colour;
    };
    // Each colour channel falls by 80 x fire / 50: a level of 25 gives 255 - 40 = 215 (D7) and 50
    // gives 175 (AF). Above 50 it falls no further.
    for (const Case c :
         {Case{0.0f, 0xFFFFFFFFu}, Case{25.0f, 0xFFD7D7D7u}, Case{50.0f, 0xFFAFAFAFu}, Case{80.0f, 0xFFAFAFAFu}}) {
        SCOPED_TRACE(c.fire);
        NewFrame();
        building_->FireLevel = c.fire;
        building_->Draw(1.0f);
        const auto quads = Sized(Quads(), 40, 30);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].colour, c.colour);
    }
    building_->FireLevel = 0.0f;
    NewFrame();
    building_->IsSelected = 1;
    building_->Draw(0.5f);
    auto quads = Sized(Quads(), 40, 30);
    // A selection adds a second quad of the same size after the body.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].colour, 0xFF131313u);  // the glow: 0.15 x 255 x 0.5
    NewFrame();
    // The building stays selected, so the single quad below shows that the block removes the glow.
    CBuildingTestAccess(*building_).BlockedAreaFlag = 1;
    building_->Draw(0.5f);
    quads = Sized(Quads(), 40, 30);
    ASSERT_EQ(quads.size(), 1u);
    // An opacity of 0.5 gives 127 (7F) in the top byte. The red goes into the separate added
    // colour and leaves the picture's own colour white.
    EXPECT_EQ(quads[0].colour, 0x7FFFFFFFu);
    EXPECT_EQ(quads[0].added, 0x7FFF0000u);
}

TEST_F(BuildingDrawTest, TheLabelCountsWholePercentsAndARepairFromZero) {
    // The percentage is cut, not rounded: 0.99 of 10 is 9.9 and shows as 9.
    EXPECT_EQ(BuildingProgressLabel(BuildingLabelPercent(0.99f, 10.0f)), u"9 %");
    EXPECT_EQ(BuildingProgressLabel(BuildingLabelPercent(1.0f, 10.0f)), u"10 %");
    // A work below 1 counts as 1 here too, so 0.2 of 0.5 reads 20 and not 40.
    EXPECT_EQ(BuildingProgressLabel(BuildingLabelPercent(0.2f, 0.5f)), u"20 %");
    EXPECT_EQ(BuildingProgressLabel(BuildingLabelPercent(12.0f, 10.0f)), u"100 %");
    EXPECT_EQ(BuildingProgressLabel(BuildingLabelPercent(-1.0f, 10.0f)), u"0 %");
    // A repair starts at three quarters of the work done.
    EXPECT_EQ(BuildingLabelPercent(7.5f - 7.5f, 10.0f - 7.5f), 0);
    // The starting 7.5 is taken off both numbers: 1.25 done of 2.5 gives 50.
    EXPECT_EQ(BuildingLabelPercent(8.75f - 7.5f, 10.0f - 7.5f), 50);
}

TEST_F(BuildingDrawTest, AWindowedPartMovesFromTheMainPassToTheBodyPassDuringItsWindow) {
    CBuildingLevelDesc& level = LevelAt(0);
    level.Work = 0.0f;
    level.SpriteId = Picture("body", 40, 30);
    CBuildingAnimation* door = AddPart(level.RunAnimations, Picture("door", 8, 6), 0.0f, 10.0f);
    door->HasWindow = 1;
    door->WindowStart = 2.0f;
    door->WindowEnd = 4.0f;
    CBuildingTestAccess(*building_).RunAnimAlpha = 1.0f;
    struct Case {
        float clock;
        size_t main, body;
    };
    // The window includes its start and excludes its end: at 2.0 the part is in the body pass, at
    // 4.0 it is back in the main pass. It is never drawn by both.
    for (const Case c : {Case{1.9f, 1, 0}, Case{2.0f, 0, 1}, Case{3.99f, 0, 1}, Case{4.0f, 1, 0}}) {
        SCOPED_TRACE(c.clock);
        NewFrame();
        CBuildingTestAccess(*building_).RunAnimTime = c.clock;
        building_->Draw(1.0f);
        EXPECT_EQ(Sized(Quads(), 8, 6).size(), c.main);
        building_->DrawBody(1.0f);
        // This counts only quads added since the last read, so the door from the main pass is not
        // counted again.
        EXPECT_EQ(Sized(Quads(), 8, 6).size(), c.body);
    }
}

TEST_F(BuildingDrawTest, FadesLastHalfASecondOutsideThePartsOwnTime) {
    CBuildingAnimation part;
    part.StartTime = 1.0f;
    part.Duration = 2.0f;
    part.FadeIn = part.FadeOut = 1;
    struct Case {
        float t;
        bool active;
        float fade;
        int32_t frame;
    };
    // The part's own time runs from 1 to 3, and the fades widen it to 0.5 up to but not including
    // 3.5. The frame value counts thousandths of the duration: at 2.0 it is (2 - 1) / 2 = 500, and
    // it is held at 0 before the start and at 999 from the end on.
    const Case cases[] = {{0.49f, false, 0, 0},     {0.5f, true, 0.0f, 0},   {0.75f, true, 0.5f, 0},
                          {1.0f, true, 1.0f, 0},    {2.0f, true, 1.0f, 500}, {3.0f, true, 1.0f, 999},
                          {3.25f, true, 0.5f, 999}, {3.5f, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        BuildingPartTime time;
        ASSERT_EQ(BuildingPartTiming(part, c.t, &time), c.active);
        if (!c.active) continue;
        EXPECT_FLOAT_EQ(time.fade, c.fade);
        EXPECT_EQ(time.frameMs, c.frame);
    }
    // Without a length the part shows its first frame while it fades.
    part.Duration = 0.0f;
    BuildingPartTime time;
    // With no duration the own time ends at 1.0, so 1.2 lies in the fade-out. The frame must come
    // out as 0 without a division by the zero length.
    ASSERT_TRUE(BuildingPartTiming(part, 1.2f, &time));
    EXPECT_EQ(time.frameMs, 0);
}

TEST_F(BuildingDrawTest, WorkSpotLayoutCountsSpotsAndRepeatsAndRewritesTheActionTime) {
    CBuildingLevelDesc& level = LevelAt(0);
    for (float d : {1.0f, 1.0f, 1.0f, 1.0f, 2.0f}) AddPart(level.WorkerAnimations, -1, 0.0f, d);
    WorkSpotLayout layout;
    // The action time is both input and result: 25 s is cut to the 24 s that whole repeats fill.
    level.WorkActionTime = 25.0f;
    BuildingLayoutWorkSpots(level, 0.5f, &layout);
    EXPECT_EQ(layout.reps, 2);
    EXPECT_EQ(layout.extra, 2);
    EXPECT_FLOAT_EQ(level.WorkActionTime, 24.0f);
    EXPECT_EQ(layout.step, 0);
    // The next frame finds the same.
    BuildingLayoutWorkSpots(level, 0.5f, &layout);
    EXPECT_EQ(layout.reps, 2);
    EXPECT_FLOAT_EQ(level.WorkActionTime, 24.0f);
    // Spot 0 runs 0, 1 three times, 2 (5 s), then spot 1 begins; spot 0 has grown.
    BuildingLayoutWorkSpots(level, 5.5f, &layout);
    EXPECT_FLOAT_EQ(layout.stage[0], 0.1f);
    // A stage of -1 marks a spot with nothing on it, as spot 1 is until its steps are done.
    EXPECT_FLOAT_EQ(layout.stage[1], -1.0f);
    EXPECT_EQ(layout.step, 0);
    EXPECT_EQ(layout.stepSpot, 1);
    // Spot 0 took 1 + 3 x 1 + 1 = 5 s, so at 5.5 the current step is 0.5 s old.
    EXPECT_FLOAT_EQ(layout.stepTime, 0.5f);
    // Past the schedule every spot is empty.
    BuildingLayoutWorkSpots(level, 24.0f, &layout);
    EXPECT_EQ(layout.step, -1);
    EXPECT_FLOAT_EQ(layout.stage[0], -1.0f);
    // A short action time is raised to one pass through the schedule.
    level.WorkActionTime = 5.0f;
    BuildingLayoutWorkSpots(level, 0.0f, &layout);
    EXPECT_EQ(layout.reps, 1);
    EXPECT_FLOAT_EQ(level.WorkActionTime, 10.0f);
    // A near-zero second step repeats at most a thousand times.
    level.WorkerAnimations[1]->Duration = 0.0f;
    level.WorkActionTime = 50.0f;
    BuildingLayoutWorkSpots(level, 0.0f, &layout);
    EXPECT_EQ(layout.extra, kWorkSpotExtraCap);
}

TEST_F(BuildingDrawTest, AWorkshopShowsThreeWorkersAtTheirSpotsAndNotTheFourth) {
    desc_->TypeCode = 20;
    CBuildingLevelDesc& level = LevelAt(0);
    level.Work = 0.0f;
    level.SpriteId = Picture("body", 40, 30);
    AddPart(level.RunAnimations, Picture("spot", 6, 4, 10), 0.0f, 1.0f);
    const int32_t worker = Picture("worker", 10, 12);
    for (float d : {1.0f, 1.0f, 1.0f, 1.0f, 2.0f}) AddPart(level.WorkerAnimations, worker, 0.0f, d);
    level.WorkActionTime = 10.0f;
    CBuildingTestAccess(*building_).WorkerAnimAlpha = 1.0f;
    // Four workers are at work, one more than the drawing shows, so the count of three below tests
    // the limit.
    for (int32_t k = 0; k < 4; ++k) AddWorkerAtWork(100 + k, 0.5f);
    building_->Draw(1.0f);
    const auto workers = Sized(Quads(), 10, 12);
    ASSERT_EQ(workers.size(), 3u);
    // Each worker's row one diagonal step lower and to the left.
    EXPECT_EQ(workers[1].y1 - workers[0].y1, 19.0f);
    EXPECT_LT(workers[1].x1, workers[0].x1);
}

}  // namespace
