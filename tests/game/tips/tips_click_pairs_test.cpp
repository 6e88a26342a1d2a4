// What a click does when a tip is up: where its press and its release go, and whether the click
// that closes a tip still reaches what it was aimed at.
#include "tests/game/tips/tips_fixture.h"

namespace tips_test {
namespace {

// A text box at (300, 300, 200 x 100); the spot of TRACK follows the pointer.
constexpr const char* kClickTips =
    "[NOTICE]\r\nTextX=300\r\nTextY=300\r\nTextW=200\r\nTextH=100\r\n"
    "[TRACK]\r\nTrackMouse=1\r\nHitTestW=64\r\nHitTestH=64\r\nZoneW=96\r\nZoneH=96\r\nUseSpecialFunc=1\r\n"
    "[AREA]\r\nHitTestX=100\r\nHitTestY=100\r\nHitTestW=100\r\nHitTestH=100\r\nIsRectangle=1\r\n";

TEST_F(TipsTest, AReleaseGoesWhereItsPressWentAndAClosingClickIsNotLost) {
    const struct {
        const char* what;
        const char* tip;
        int32_t code, x, y;
        int32_t windowOpen, stepDone;
        int32_t pressTaken, releaseTaken, tipStays;
    } cases[] = {
        // A notice that any click closes: a click on the map beside it still reaches the map.
        {"beside a notice", "NOTICE", 1, 100, 100, 0, 1, 0, 0, 0},
        {"on a notice's text", "NOTICE", 1, 350, 350, 0, 1, 1, 1, 0},
        {"beside a notice over a window", "NOTICE", 1, 100, 100, 1, 1, 1, 1, 0},
        // The pointer's spot lets the click through whether the step is done or not, and then the
        // release as well, although the tip either waits on or fades out.
        {"under the pointer's spot, step waiting", "TRACK", 1, 400, 400, 0, 0, 0, 0, 1},
        {"under the pointer's spot, step done", "TRACK", 1, 400, 400, 0, 1, 0, 0, 0},
        // The keys that cancel what the pointer carries pass the pointer's spot, not other tips.
        {"right button under the pointer's spot", "TRACK", 2, 400, 400, 0, 0, 0, 0, 1},
        {"right button with a lit area", "AREA", 2, 150, 150, 0, 1, 1, 1, 1},
        {"inside a lit area", "AREA", 1, 150, 150, 0, 1, 0, 0, 0},
        {"outside a lit area", "AREA", 1, 50, 50, 0, 1, 1, 1, 1},
    };
    WriteTips(kClickTips);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene_->mouseX = c.x;
        scene_->mouseY = c.y;
        world_.stepDone = c.stepDone;
        if (c.windowOpen) scene_->PushMenu(new StillMenu());
        ASSERT_NE(ShowFaded(c.tip), nullptr);
        EXPECT_EQ(tips_.FilterInput(c.code, TipPos(c.x, c.y)), c.pressTaken);
        Run(1);
        EXPECT_EQ(tips_.FilterInputUp(c.code, TipPos(c.x, c.y)), c.releaseTaken);
        EXPECT_EQ(tips_.GetShownTip() != nullptr, c.tipStays != 0);
        tips_.Clear();
        scene_->Clear();
    }
}

// Esc and the HUD's Menu button open the pause menu over every step, the step waiting beneath;
// only a notice that any click closes takes Esc as its own click. The right button still passes
// the spot that follows the pointer, to cancel what the pointer carries.
TEST_F(TipsTest, EscAndTheMenuButtonOpenThePauseMenuOverEveryStepButANotice) {
    constexpr int32_t kEscape = 27;
    const struct {
        const char* what;
        const char* tip;
        bool fadedIn;
        int32_t code, x, y;
        int32_t pressTaken, releaseTaken, pauseOpened, tipStays;
    } cases[] = {
        {"Esc over the pointer's spot", "TRACK", true, kEscape, 400, 400, 1, 1, 1, 1},
        {"Esc over a lit area", "AREA", true, kEscape, 150, 150, 1, 1, 1, 1},
        {"Esc over a tip fading in", "AREA", false, kEscape, 150, 150, 1, 1, 1, 1},
        {"Menu over the pointer's spot", "TRACK", true, 1, 910, 20, 1, 1, 1, 1},
        {"Menu over a lit area", "AREA", true, 1, 910, 20, 1, 1, 1, 1},
        {"Menu over a notice", "NOTICE", true, 1, 910, 20, 1, 1, 1, 1},
        {"Menu over a tip fading in", "NOTICE", false, 1, 910, 20, 1, 1, 1, 1},
        {"right button under the pointer's spot", "TRACK", true, 2, 400, 400, 0, 0, 0, 1},
        {"Esc closes a notice", "NOTICE", true, kEscape, 400, 400, 1, 1, 0, 0},
    };
    WriteTips(kClickTips);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene_->mouseX = c.x;
        scene_->mouseY = c.y;
        world_.stepDone = 0;
        world_.calls.clear();
        if (c.fadedIn) {
            ASSERT_NE(ShowFaded(c.tip), nullptr);
        } else {
            tips_.ShowTip(c.tip, -1.0f);
            Run(1);
            ASSERT_EQ(tips_.GetShownTip(), nullptr);
        }
        EXPECT_EQ(tips_.FilterInput(c.code, TipPos(c.x, c.y)), c.pressTaken);
        EXPECT_EQ(world_.Count("pause"), c.pauseOpened);
        EXPECT_EQ(tips_.FilterInputUp(c.code, TipPos(c.x, c.y)), c.releaseTaken);
        Run(12);
        EXPECT_EQ(tips_.GetShownTip() != nullptr, c.tipStays != 0);
        tips_.Clear();
    }
}

// A press a fading tip took: its release finds no tip left, and still does not reach the world.
TEST_F(TipsTest, TheReleaseOfATakenPressStaysTakenAfterTheTipIsGone) {
    WriteTips(kClickTips);
    ASSERT_NE(ShowFaded("NOTICE"), nullptr);
    EXPECT_EQ(tips_.FilterInput(1, TipPos(350, 350)), 1);
    Run(10);
    ASSERT_EQ(tips_.GetActiveTip(), nullptr);
    EXPECT_EQ(tips_.FilterInputUp(1, TipPos(350, 350)), 1);
    // With no tip at all, presses and releases go through.
    EXPECT_EQ(tips_.FilterInput(1, TipPos(350, 350)), 0);
    EXPECT_EQ(tips_.FilterInputUp(1, TipPos(350, 350)), 0);
}

}  // namespace
}  // namespace tips_test
