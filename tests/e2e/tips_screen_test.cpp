#include <gtest/gtest.h>

#include <string>

#include "game/cursor.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/ui_game.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"

namespace {

// The game screen with the demo data's first tip and the drawn cursor, drawn through OpenGL.
class TipsScreenTest : public DemoWindowTest {
protected:
    TipsScreenTest() : DemoWindowTest(u"tips") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartGameScreen();
        CreateCursor();
        // The tutorial's first tip.
        g_pTips->ShowTip("WELCOME_1", -1.0f);
    }
    void TearDown() override {
        StopGameScreen();
        DestroyCursor();
        DemoWindowTest::TearDown();
    }
};

TEST_F(TipsScreenTest, TheFirstTipShowsUnderTheCursorAndAClickInItsAreaBringsTheNext) {
    UIAppRoot* root = GetAppRoot();
    ASSERT_EQ(root->ChildCount(), 1);
    ASSERT_NE(g_pCursor, nullptr);
    EXPECT_EQ(g_pCursor->KindCount(), 9);
    ASSERT_EQ(g_pTips->TipCount(), 1);
    const CTipDesc* first = g_pTips->TipAt(0);
    EXPECT_EQ(first->name, "WELCOME_1");
    EXPECT_GT(first->lines.count, 0);

    // Half a second fades the tip in; the pointer rests inside its area.
    e2e::StepGameScreen(24);
    const int32_t inside = e2e::Packed(520, 380);
    root->OnMouseMove(0, inside);
    SetCursorPos(0, inside);
    ASSERT_EQ(g_pTips->GetShownTip(), first);

    // A light ground where the map will be, so that the darkening around the zone shows.
    e2e::DrawRootFrame(*root, 0xFF8A9A6A, e2e::Cursor::kDrawn);
    EXPECT_TRUE(e2e::FrameMatchesGolden("tip_screen"));

    // A click outside is swallowed and changes nothing; one inside completes the tip.
    EXPECT_EQ(root->OnKeyDown(1, e2e::Packed(100, 100)), 1);
    EXPECT_EQ(first->active, 1);
    EXPECT_EQ(root->OnKeyDown(1, inside), 1);
    EXPECT_EQ(first->active, 0);
    root->OnKeyUp(1, inside);
    // It fades out; the next one waits for its delay and then comes.
    e2e::StepGameScreen(40);
    ASSERT_EQ(g_pTips->TipCount(), 1);
    const CTipDesc* second = g_pTips->TipAt(0);
    EXPECT_EQ(second->name, "WELCOME_2");
    EXPECT_EQ(second->actOnRelease, 1);
    EXPECT_EQ(g_pTips->GetActiveTip(), second);
}

}  // namespace
