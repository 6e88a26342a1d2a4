#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/controls/control.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "world/map.h"
#include "world/records/resource.h"

namespace {

// The demo start level with its HUD, drawn through OpenGL: a few kinds shown, mana in the bar,
// the day half gone and the pointer resting on the market button until its hint shows.
class HudScreenTest : public DemoLevelTest {
protected:
    HudScreenTest() : DemoLevelTest(u"hud") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_pMap->PreloadInterface();
    }
};

TEST_F(HudScreenTest, TheStartLevelShowsItsHudWithAHint) {
    CMap& map = *g_pMap;
    ASSERT_EQ(map.HudControls.count, 39);
    ASSERT_EQ(map.HintButtons.count, 8);
    for (int32_t kind : {0, 9, 13}) {
        CResource* r = map.GetResource(kind);
        ASSERT_NE(r, nullptr);
        r->Stock = kind == 13 ? 120 : 20 + kind;
        r->ShownStock = static_cast<float>(r->Stock);
        r->ShowOnHud(1, 0);
    }
    map.ManaMaxBase = map.ManaMax = 80.0f;
    map.ShownMana = map.Mana = 52.0f;
    // The world runs through the frames below: one second to the day half gone.
    map.CycleTimer = 16.5f;

    UIAppRoot* root = GetAppRoot();
    const int32_t onMarket = 725 << 16 | 86;
    g_pScene->mouseX = 86;
    g_pScene->mouseY = 725;
    root->OnMouseMove(0, onMarket);
    ASSERT_EQ(map.GetControl(28)->hovered, 1);  // open for the level's market; its hint shows
    for (int32_t i = 0; i < 40; ++i) {
        g_pScene->stepMs = 25;
        root->Update(25);
    }
    EXPECT_EQ(map.GetControl(28)->hintAlpha, 1.0f);
    // The balances of this update, as the buildings would have left them.
    map.GetResource(9)->Balance = 4;
    map.GetResource(0)->Balance = -2;

    grBeginFrame();
    grDrawRect(0, 0, 1024, 768, 0xFF6A8A5A);
    root->Draw();
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "hud_screen", 12, 400));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
