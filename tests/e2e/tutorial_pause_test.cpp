// The pause menu over a tutorial step: Esc and the HUD's Menu button open it while a tip waits
// for its click, the step stands still beneath it, and after Resume the same step is up and its
// click takes the tutorial on.
#include <gtest/gtest.h>

#include <string>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/hud_actions.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"

namespace {

constexpr int32_t kEscape = 27;

class TutorialPauseTest : public DemoLevelTest {
protected:
    TutorialPauseTest() : DemoLevelTest(u"tutorial pause") {}
    static std::string ShownTipName() {
        const CTipDesc* tip = g_pTips->GetShownTip();
        return tip ? tip->name : std::string();
    }
    static UIWnd* PauseMenu() { return GetAppRoot()->FindChild("MENU_GAME"); }
    // The centre of the HUD's Menu button; false when the HUD has none.
    static bool MenuButtonCentre(int32_t* x, int32_t* y) {
        const CMapHud* hud = FindMapHud(*g_pMap);
        for (int32_t k = 0; hud && k < hud->HudControls.count; ++k) {
            const CControl* c = hud->HudControls[k];
            if (!c || c->onPress != OnMenuButton) continue;
            *x = c->x + c->width / 2;
            *y = c->y + c->height / 2;
            return true;
        }
        return false;
    }
};

TEST_F(TutorialPauseTest, EscAndTheMenuButtonOpenThePauseMenuOverAStepThatGoesOnAfterResume) {
    const struct {
        const char* what;
        const char* tip;
        bool byMenuButton;     // else Esc
        bool resumeByButton;   // else Esc again
        int32_t stepX, stepY;  // the click the step waits for
        const char* next;
    } cases[] = {
        // The build button (13, 657, 93 x 55) under the first tip's lit box; the hand button
        // (916, 615, 52 x 53) under the hand's.
        {"Esc over the build button's step", "BUILD_MENU_1", false, false, 59, 684, "BUILD_MENU_2"},
        {"Menu over the build button's step", "BUILD_MENU_1", true, true, 59, 684, "BUILD_MENU_2"},
        {"Menu over the hand's step", "HAND_OF_GOD_3", true, false, 942, 641, "HAND_OF_GOD_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_pTips->Clear();
        while (CMenu* top = g_pScene->MenuCount() > 0 ? g_pScene->MenuAt(g_pScene->MenuCount() - 1) : nullptr) {
            top->closed = 1;
            e2e::StepGameScreen(1);
        }
        g_pTips->ShowTip(c.tip, -1.0f);
        e2e::StepGameScreen(24);  // the tip fades in
        ASSERT_EQ(ShownTipName(), c.tip);

        if (c.byMenuButton) {
            int32_t x = 0, y = 0;
            ASSERT_TRUE(MenuButtonCentre(&x, &y));
            e2e::ClickAt(x, y);
        } else {
            e2e::KeyAtPointer(kEscape);
        }
        e2e::StepGameScreen(20);
        UIWnd* menu = PauseMenu();
        ASSERT_NE(menu, nullptr) << "no pause menu over the step";
        // The step stands still beneath the menu.
        e2e::StepGameScreen(40);
        EXPECT_EQ(ShownTipName(), c.tip);

        if (c.resumeByButton) {
            const UIWnd* resume = menu->FindChild("Resume");
            ASSERT_NE(resume, nullptr);
            e2e::ClickAt(menu->x + resume->x + resume->w / 2, menu->y + resume->y + resume->h / 2);
        } else {
            e2e::KeyAtPointer(kEscape);
        }
        e2e::StepGameScreen(20);
        ASSERT_EQ(PauseMenu(), nullptr) << "Resume left the pause menu up";
        ASSERT_EQ(ShownTipName(), c.tip) << "the step was lost under the pause menu";

        e2e::ClickAt(c.stepX, c.stepY);
        e2e::StepGameScreen(40);
        EXPECT_EQ(ShownTipName(), c.next) << "the step's own click did not take the tutorial on";
    }
}

}  // namespace
