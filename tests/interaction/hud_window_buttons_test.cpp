/*
 * Presses the HUD's science and market buttons by calling their handlers directly. The science
 * menu opens only once both research timers are at zero, the market regardless of a running
 * research, and opening either one ends the current mouse mode.
 */
#include "tests/menus/ingame/ingame_menu_fixture.h"

#include "interaction/hint_buttons.h"
#include "interaction/hud_actions.h"

namespace {

class HudWindowButtonsTest : public ingame_test::InGameMenuTest {};

TEST_F(HudWindowButtonsTest, TheScienceButtonWaitsForTheResearchSlots) {
    map_.Acts.Mode = MouseMode::Destroy;
    map_.Acts.RoadTool = 2;
    // Each timer is set back to zero before the next round, so either one alone is shown to block
    // the button.
    for (float* timer : {&map_.Research.ResearchTimer, &map_.Research.ResearchTimer2}) {
        *timer = 0.5f;
        OnScienceButton(nullptr);
        EXPECT_EQ(scene_->MenuCount(), 0);
        EXPECT_EQ(map_.Acts.Mode, MouseMode::Destroy);
        *timer = 0.0f;
    }
    OnScienceButton(nullptr);
    ASSERT_EQ(scene_->MenuCount(), 1);
    EXPECT_EQ(scene_->MenuAt(0)->type, MENU_TYPE_SCIENCE);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
}

TEST_F(HudWindowButtonsTest, TheMarketButtonOpensTheMarket) {
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Research.ResearchTimer = 1.0f;  // a research does not keep the market shut
    OnMarketButton(nullptr);
    ASSERT_EQ(scene_->MenuCount(), 1);
    EXPECT_EQ(scene_->MenuAt(0)->type, MENU_TYPE_MARKET);
    EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
}

}  // namespace
