#include <gtest/gtest.h>

#include <string>

#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/map_access.h"

namespace {

// The demo start level with the pointer resting on a resource slot until its hint shows, then Esc's
// pause menu over it while the pointer goes to the menu's buttons.
class PauseMenuHintTest : public DemoLevelTest {
protected:
    PauseMenuHintTest() : DemoLevelTest(u"pause hint") {}
};

TEST_F(PauseMenuHintTest, AHintStandsStillUnderThePauseMenuAndLetsGoAfterResume) {
    CControl* slot = FindMapHud(*g_pMap)->GetControl(12 + 7);
    ASSERT_NE(slot, nullptr);
    e2e::InputPointerTo(slot->x + slot->width / 2, slot->y + slot->height / 2);
    ASSERT_EQ(slot->hovered, 1);
    e2e::StepGameScreen(40);
    ASSERT_EQ(slot->hintAlpha, 1.0f);

    OnMenuButton(nullptr);
    UIWnd* menu = GetAppRoot()->FindChild("MENU_GAME");
    ASSERT_NE(menu, nullptr);
    e2e::StepGameScreen(20);
    e2e::InputPointerTo(512, 300);
    e2e::StepGameScreen(5);
    // The world stands still: the hint neither fades nor leaves.
    EXPECT_EQ(slot->hintAlpha, 1.0f);

    menu->OnCommand(menu->FindChild("Resume"));
    e2e::StepGameScreen(10);
    ASSERT_EQ(GetAppRoot()->FindChild("MENU_GAME"), nullptr);
    // The pointer rests far from the slot, so its hint fades out without the pointer moving again.
    EXPECT_EQ(slot->hovered, 0);
    e2e::StepGameScreen(20);
    EXPECT_EQ(slot->hintAlpha, 0.0f);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
