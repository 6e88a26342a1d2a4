#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/cursor.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/ui_game.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "world/map.h"

namespace {

int32_t TipsPacked(int32_t x, int32_t y) { return y << 16 | x; }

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
    // Frames of the shell: the frame's milliseconds and one update step each.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            g_pScene->stepMs = 25;
            GetAppRoot()->Update(25);
        }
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
    Frames(24);
    const int32_t inside = TipsPacked(520, 380);
    root->OnMouseMove(0, inside);
    SetCursorPos(0, inside);
    ASSERT_EQ(g_pTips->GetShownTip(), first);

    grBeginFrame();
    // A light ground where the map will be, so that the darkening around the zone shows.
    grDrawRect(0, 0, 1024, 768, 0xFF8A9A6A);
    root->Draw();
    UpdateDrawCursor(0.025f);
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "tip_screen", 12, 400));

    // A click outside is swallowed and changes nothing; one inside completes the tip.
    EXPECT_EQ(root->OnKeyDown(1, TipsPacked(100, 100)), 1);
    EXPECT_EQ(first->active, 1);
    EXPECT_EQ(root->OnKeyDown(1, inside), 1);
    EXPECT_EQ(first->active, 0);
    root->OnKeyUp(1, inside);
    // It fades out; the next one waits for its delay and then comes.
    Frames(40);
    ASSERT_EQ(g_pTips->TipCount(), 1);
    const CTipDesc* second = g_pTips->TipAt(0);
    EXPECT_EQ(second->name, "WELCOME_2");
    EXPECT_EQ(second->actOnRelease, 1);
    EXPECT_EQ(g_pTips->GetActiveTip(), second);
}

}  // namespace
