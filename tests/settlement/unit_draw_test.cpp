// Villagers on the map: the picture of the action and facing, its fades, the frame shown, the
// mirrored directions, the revolt walk, and clicks against the same pictures and the open panel.
#include <string>

#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_look.h"
#include "tests/settlement/building_look_fixture.h"
#include "tests/support/unit_test_access.h"

namespace {

// Places one villager of one kind at map point (200, 300), facing 2, and checks what it draws and
// where it can be clicked. A test gives an action pictures with Face, sets the villager's state
// directly, calls Draw or DrawDragged and reads the result with Quads. Hit asks HitTest about the
// same state and needs no Draw before it. Because the kind starts without pictures, a drawn quad
// also proves which action's picture was chosen.
class UnitDrawTest : public BuildingLookTest {
protected:
    void SetUp() override {
        BuildingLookTest::SetUp();
        kind_ = new CUnitDesc();
        // One entry for each of the numbers 0 to 17, so Face can index Actions by action number
        // directly.
        for (int32_t a = 0; a < 18; ++a) kind_->Actions.Add(new CUnitActionDesc(a));
        map_.UnitReg.UnitDescs.Add(kind_);
        // The offset lifts the picture above the villager's point: 300 - 74 / 2 - 13 = 250 is the
        // top edge used throughout these tests.
        map_.UnitReg.UnitFootOffset = 13.0f;
        unit_ = new CUnit();
        unit_->Id = 3;
        unit_->DescIndex = 0;
        unit_->X = 200.0f;
        unit_->Y = 300.0f;
        unit_->Action = UnitAction::Stand;
        CUnitTestAccess(*unit_).Direction = 2;
        map_.UnitReg.AddUnit(unit_);
    }
    // The action's picture for a direction: 40 x 74, solid on its left half.
    int32_t Face(int32_t action, int32_t direction, const std::string& name, bool mirrored = false) {
        const int32_t id = Picture(name, 40, 74);
        // Ids and mirror flags are written straight into the action, without LoadSprites. No
        // direction is borrowed here unless a test sets it up itself.
        kind_->Actions[action]->PictureId[direction] = id;
        kind_->Actions[action]->Mirrored[direction] = mirrored ? 1 : 0;
        return id;
    }
    bool Hit(int32_t x, int32_t y) {
        CHitTestDesc hit;
        return unit_->HitTest(x, y, &hit);
    }

    CUnitDesc* kind_ = nullptr;
    CUnit* unit_ = nullptr;
};

// Only action 0 gets a picture, so the quads expected for Enter and Leave show that both are drawn
// with the standing picture.
TEST_F(UnitDrawTest, TheActionFadesTheVillagerAndItsClicks) {
    Face(0, 2, "stand");
    struct Case {
        UnitAction action;
        float time;
        int relocating;
        float relocateTime;
        int quads;       // drawn pictures
        uint32_t alpha;  // the picture's alpha byte
        bool hit;
    };
    // Alpha is the fade times 255, cut to a whole number. Enter at 0.25 leaves 0.75, or 191, and
    // Leave at 0.25 gives 63. A relocation fades out and back in: 0.25 and 0.75 both give 127, and
    // 0.5 gives 0. At alpha 0 the picture is still drawn and still clickable, unlike Inside and
    // Rest, which do neither.
    const Case cases[] = {
        {UnitAction::Stand, 0.0f, 0, 0.0f, 1, 255, true},  {UnitAction::Inside, 0.0f, 0, 0.0f, 0, 0, false},
        {UnitAction::Rest, 0.5f, 0, 0.0f, 0, 0, false},    {UnitAction::Enter, 0.25f, 0, 0.0f, 1, 191, true},
        {UnitAction::Leave, 0.25f, 0, 0.0f, 1, 63, true},  {UnitAction::Stand, 0.0f, 1, 0.5f, 1, 0, true},
        {UnitAction::Stand, 0.0f, 1, 0.25f, 1, 127, true}, {UnitAction::Stand, 0.0f, 1, 0.75f, 1, 127, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(Code(c.action)) + " " + std::to_string(c.time) + " " +
                     std::to_string(c.relocateTime));
        unit_->Action = c.action;
        CUnitTestAccess(*unit_).ActionTime = c.time;
        CUnitTestAccess(*unit_).Relocating = c.relocating;
        CUnitTestAccess(*unit_).RelocateTime = c.relocateTime;
        // Draw answers 1 even for the actions that put nothing on the screen.
        EXPECT_EQ(unit_->Draw(1.0f), 1);
        const auto quads = Quads();
        // This has to stop the test on a mismatch, because quads[0] is read next.
        ASSERT_EQ(quads.size(), static_cast<size_t>(c.quads));
        if (c.quads) {
            EXPECT_EQ(quads[0].colour >> 24, c.alpha);
        }
        // Inside the box, on the solid left half: x 180..199, y 300 - 37 - 13 = 250 up to 324.
        EXPECT_EQ(Hit(185, 260), c.hit);
    }
    EXPECT_FALSE(Hit(205, 260));  // the transparent half
}

TEST_F(UnitDrawTest, TheFrameTimeFollowsCyclesTalkHalvesAndTheStillAction) {
    struct Case {
        UnitAction action;
        int32_t cycles;
        float time, length;
        int32_t talkSide, ms;
    };
    // With a length of 1, the time 0.3 and 2 cycles give 0.3 x 2 x 1000 = 600 ms. A length of 0
    // and the still action both give 0. In a talk the listening side stays at 0, while the speaker
    // runs through its cycle: time 2.5 is halfway through the third cycle, so 500.
    const Case cases[] = {
        {UnitAction::Stand, 2, 0.3f, 1.0f, 0, 600},
        {UnitAction::Stand, 2, 0.3f, 0.0f, 0, 0},
        {UnitAction::StandStill, 2, 0.3f, 1.0f, 0, 0},
        {UnitAction::Talk, 1, 0.5f, 1.0f, 0, 0},
        {UnitAction::Talk, 1, 0.5f, 1.0f, 1, 500},  // the first two cycles: side 0 listens
        {UnitAction::Talk, 1, 2.5f, 1.0f, 0, 500},
        {UnitAction::Talk, 1, 2.5f, 1.0f, 1, 0},  // the next two: side 1 listens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(Code(c.action)) + " t" + std::to_string(c.time) + " side" +
                     std::to_string(c.talkSide));
        EXPECT_EQ(UnitFrameTime(Code(c.action), c.cycles, c.time, c.length, c.talkSide), c.ms);
    }
}

// Direction 6 uses a mirrored picture. The flip must change neither the place of the box nor its
// left-to-right order, only which texture column a click tests.
TEST_F(UnitDrawTest, AMirroredVillagerCoversItsOwnBoxAndTestsTheFlippedPicture) {
    Face(0, 2, "right");
    Face(0, 6, "left", true);
    CUnitTestAccess(*unit_).Direction = 2;
    unit_->Draw(1.0f);
    const auto plain = Quads();
    CUnitTestAccess(*unit_).Direction = 6;
    unit_->Draw(1.0f);
    // Quads returns just what was drawn since it was last read, which is why one picture is
    // expected here and not two.
    const auto flipped = Quads();
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(flipped.size(), 1u);
    EXPECT_EQ(flipped[0].x1, plain[0].x1);
    EXPECT_EQ(flipped[0].x2, plain[0].x2);
    EXPECT_EQ(flipped[0].x1, 180.0f);
    EXPECT_EQ(flipped[0].y1, 250.0f);
    // The right edge of the drawn box tests the texture's left (solid) column.
    EXPECT_TRUE(Hit(219, 260));
    // Column 1 of the box maps to texture column 38, in the transparent half. Point 220 misses for
    // another reason: the box covers 180 to 219.
    EXPECT_FALSE(Hit(181, 260));
    EXPECT_FALSE(Hit(220, 260));
}

// The camera offset is added to the map position: x 200 - 50 - 20 = 130 and y 250 + 10 = 260. The
// draw alpha 0.5 gives 127 for the picture itself.
TEST_F(UnitDrawTest, TheHighlightRepeatsThePictureAddedInGrey) {
    Face(0, 2, "stand");
    unit_->Selected = 1;
    map_.Camera.CameraX = -50.0f;
    map_.Camera.CameraY = 10.0f;
    unit_->Draw(0.5f);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].x1, 130.0f);
    EXPECT_EQ(quads[0].y1, 260.0f);
    EXPECT_EQ(quads[1].x1, 130.0f);
    EXPECT_EQ(quads[0].colour >> 24, 127u);
    EXPECT_EQ(quads[1].colour & 0xFFu, 25u);  // 0.2 x 0.5 x 255
    // One click record of the villager.
    ASSERT_EQ(map_.HitTesting.HitTests.count, 1);
    EXPECT_EQ(map_.HitTesting.HitTests[0].kind, 5);
    EXPECT_EQ(map_.HitTesting.HitTests[0].id, 3);
}

// The panel rectangle is set by hand, so neither Draw nor DrawHint is needed. It counts only while
// the villager is selected, and covers x 400 to 449, which leaves 450 outside.
TEST_F(UnitDrawTest, ASelectedVillagersPanelIsHitWithoutAPixel) {
    Face(0, 2, "stand");
    CUnitTestAccess(*unit_).PanelX = 400;
    CUnitTestAccess(*unit_).PanelY = 100;
    CUnitTestAccess(*unit_).PanelWidth = 50;
    CUnitTestAccess(*unit_).PanelHeight = 20;
    EXPECT_FALSE(Hit(410, 110));
    unit_->Selected = 1;
    CHitTestDesc hit;
    ASSERT_TRUE(unit_->HitTest(410, 110, &hit));
    EXPECT_EQ(hit.kind, 5);
    EXPECT_EQ(hit.id, 3);
    EXPECT_EQ(hit.object, unit_);
    EXPECT_FALSE(Hit(450, 110));
    // Even inside a building the panel answers.
    unit_->Action = UnitAction::Inside;
    EXPECT_TRUE(Hit(410, 110));
}

TEST_F(UnitDrawTest, TheRevoltWalkAwayFromItsBuildingShowsThePlainWalk) {
    // Only action 1 has a picture, so a quad during RevoltWalk can come from nowhere else. Job and
    // WorkBuildingId decide the swap, for drawing and clicking alike.
    Face(1, 2, "walk");
    unit_->Action = UnitAction::RevoltWalk;
    unit_->Job = 2;
    unit_->WorkBuildingId = 7;
    unit_->Draw(1.0f);
    EXPECT_EQ(Quads().size(), 1u);
    EXPECT_TRUE(Hit(185, 260));
    unit_->Job = 0;  // an ordinary action 8 has no pictures here
    unit_->Draw(1.0f);
    EXPECT_EQ(Quads().size(), 0u);
    EXPECT_FALSE(Hit(185, 260));
}

// The overlay has its own action and direction: Held uses direction 4 while the villager itself
// still faces 2. During it, Draw adds neither a picture nor a click record.
TEST_F(UnitDrawTest, AHeldVillagerIsDrawnOnlyAtThePointer) {
    Face(0, 2, "stand");
    Face(12, 4, "held");
    unit_->OverlayAction = Code(UnitAction::Held);
    unit_->OverlayDirection = 4;
    unit_->Draw(1.0f);
    EXPECT_EQ(Quads().size(), 0u);
    EXPECT_EQ(map_.HitTesting.HitTests.count, 0);
    EXPECT_FALSE(Hit(185, 260));
    scene_->mouseX = 500;
    scene_->mouseY = 400;
    unit_->DrawDragged(1.0f);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x1, 480.0f);
    // At the pointer the picture is centred without the foot offset: 500 - 20 = 480 and 400 - 37 =
    // 363.
    EXPECT_EQ(quads[0].y1, 363.0f);
    // An overlay action of -1 means there is none, so DrawDragged draws nothing.
    unit_->OverlayAction = -1;
    unit_->DrawDragged(1.0f);
    EXPECT_EQ(Quads().size(), 0u);
}

}  // namespace
