// A quest's icon group and dialog page: the clock's time and colour, the givers' portraits, the
// page's slide, the fading group and the hit test under an open window.
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "game/windows/menu.h"
#include "tests/world/scene_world_fixture.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/quest_draw.h"

namespace {

TEST(QuestClockTest, SecondsLeftAndTheirColour) {
    // The time left is cut to whole seconds and held at zero: 90 - 35.4 = 54.6 gives 54, and 90 -
    // 120 gives 0. The colour turns red somewhere between 70 and 54 seconds; an alpha of 1.0 fills
    // the top byte with FF.
    struct Case {
        float limit, elapsed;
        int32_t seconds;
        uint32_t colour;
    } cases[] = {
        {90.0f, 35.4f, 54, 0xFFFF0000u},  // 0:54 in red
        {90.0f, 20.0f, 70, 0xFF332414u},  // 1:10 in dark brown
        {90.0f, 120.0f, 0, 0xFFFF0000u},  // overtime shows 0:00
    };
    for (const Case& c : cases) {
        CQuest quest;
        quest.TimeLimit = c.limit;
        quest.ElapsedTime = c.elapsed;
        EXPECT_EQ(QuestClockSeconds(quest), c.seconds) << c.elapsed;
        EXPECT_EQ(QuestClockColour(c.seconds, 1.0f), c.colour) << c.elapsed;
    }
}

// Kinds from 0 up to 11 are offsets from the first portrait entry. A kind outside 0 to 13 must
// yield None, not an entry beyond the portraits.
TEST(QuestPortraitTest, GiversTwelveAndThirteenHaveTheirOwnEntriesAndOthersNone) {
    EXPECT_EQ(QuestPortraitEntry(0), InterfaceEntry::SmallPortraitFirst);
    EXPECT_EQ(QuestPortraitEntry(11), InterfaceEntryAt(InterfaceEntry::SmallPortraitFirst, 11));
    EXPECT_EQ(QuestPortraitEntry(12), InterfaceEntry::SmallPortrait12);
    EXPECT_EQ(QuestPortraitEntry(13), InterfaceEntry::SmallPortrait13);
    EXPECT_EQ(QuestPortraitEntry(14), InterfaceEntry::None);
    EXPECT_EQ(QuestPortraitEntry(-1), InterfaceEntry::None);
}

TEST(QuestPageSlideTest, FadesInOverSixTenthsHoldsThenSlidesBackWithTheAnimationHeld) {
    CQuestDialogDesc page;
    page.FadeIn = page.FadeOut = 1;
    // With the snap off, the 4 s stand as they are, and the two leads of 0.6 s make 5.2.
    page.SnapToAnimation = 0;
    page.Duration = 4.0f;
    EXPECT_NEAR(page.GetDuration(), 5.2f, 1e-5f);
    // The slide is 0.3 / 0.6 = 0.5 on the way in and (5.2 - 4.9) / 0.6 = 0.5 on the way out. The
    // animation's time is the page's time less the lead-in, kept within 0 and 4: 2.6 shows 2.0,
    // while 4.9 is held at 4.0.
    struct Case {
        float time, slide, shown;
    } cases[] = {{0.3f, 0.5f, 0.0f}, {0.6f, 1.0f, 0.0f}, {2.6f, 1.0f, 2.0f}, {4.59f, 1.0f, 3.99f}, {4.9f, 0.5f, 4.0f}};
    for (const Case& c : cases) {
        page.Time = c.time;
        // Starts at a value no case expects, so a call that leaves it unwritten fails.
        float shown = -1.0f;
        EXPECT_NEAR(page.GetSlide(&shown), c.slide, 1e-4f) << c.time;
        EXPECT_NEAR(shown, c.shown, 1e-4f) << c.time;
    }
}

class QuestDrawTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        WritePicture("portrait.png", 20, 20);
        WritePicture("arrow.png", 16, 8);
        std::string mask;  // the portrait's hit mask: solid on its left half
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 20; ++x) mask += static_cast<char>(x < 10 ? 200 : 0);
        // One byte per pixel, 20 x 20 = 400 in rows from the top, the same size as the picture.
        Write("portrait.raw", mask);
        // The table is filled with -1 first so that entries 95 and 266 exist and can be set by
        // index; the rest stay without a texture.
        for (int32_t k = 0; k < 500; ++k) map_.Records.MapIdTable.Add(-1);
        map_.Records.MapIdTable[95] = scene_->AddTexture("portrait.png", nullptr, 1, 1, 1000);
        map_.Records.MapIdTable[266] = scene_->AddTexture("arrow.png", nullptr, 1, 1, 1000);
        quest_.GiverKind = 0;
        quest_.IconX = 100.0f;
        quest_.IconY = 200.0f;
        quest_.ReadyGlow = 1.0f;
    }
    CQuest quest_;
};

TEST_F(QuestDrawTest, AFinishedQuestFadesOutAtHalfAlphaWithoutItsArrow) {
    quest_.IsFinished = 1;
    quest_.Fade = 0.5f;
    grBeginFrame();
    // Cleared after the frame has begun, so that the vertices counted below come from the quest's
    // own drawing.
    host::RecordingGfxDevice()->ClearLog();
    quest_.Draw(1.0f);
    const std::vector<host::RecordedVertex> v = DrawnVertices();
    // Four vertices are one quad, the portrait alone. The fade becomes the alpha byte: 0.5 x 255 =
    // 127.5, cut to 127 or 0x7F.
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].diffuse, 0x7FFFFFFFu);
    EXPECT_FLOAT_EQ(v[0].x, 100.0f);

    // The quest is still finished and half faded; being started is enough to add the second quad.
    quest_.IsStarted = 1;
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    quest_.Draw(1.0f);
    EXPECT_EQ(DrawnVertices().size(), 8u);  // the portrait and the arrow
}

TEST_F(QuestDrawTest, TheIconIsHitOnSolidPixelsOnlyAndNeverUnderAWindow) {
    quest_.IsStarted = 1;
    // The icon's corner is at 100, 200, so x 105 is column 5 of the mask (value 200) and x 115 is
    // column 15 (value 0).
    EXPECT_EQ(quest_.HitTest(105, 205), 1);  // the left half of the portrait is solid
    EXPECT_EQ(quest_.HitTest(115, 205), 0);
    CMenu* window = new CMenu();
    scene_->PushMenu(window);
    EXPECT_EQ(quest_.HitTest(105, 205), 0);
}

}  // namespace
