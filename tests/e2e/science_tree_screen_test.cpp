#include <gtest/gtest.h>

#include <string>

#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/science_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {

// The demo start level: the science tree opened with the HUD's button, drawn through OpenGL with
// the pointer resting on a plate until its panel shows, then a science invented.
class ScienceTreeScreenTest : public DemoWindowTest {
protected:
    ScienceTreeScreenTest() : DemoWindowTest(u"science") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        StartGameScreen();
        FindMapHud(*g_pMap)->PreloadInterface();
    }
    void TearDown() override {
        if (g_pScene) g_pScene->Clear();
        if (g_pMap) {
            g_pMap->Reset();
            g_pMap->Clear();
        }
        StopGameScreen();
        DemoWindowTest::TearDown();
    }
};

TEST_F(ScienceTreeScreenTest, TheHudOpensTheTreeAndAScienceIsInvented) {
    CMap& map = *g_pMap;
    map.Economy.GetResource(kResourceScience)->Stock = 120;
    map.Economy.GetResource(kResourceGold)->Stock = 300;
    map.Tips.ScienceTipPending = 0;
    CControl* button = FindMapHud(map)->GetControl(27);
    ASSERT_NE(button, nullptr);
    button->enabled = 1;

    UIAppRoot* root = GetAppRoot();
    e2e::PressAt(32, 725);
    auto* tree = dynamic_cast<CScienceMenu*>(g_pScene->FindMenu(MENU_TYPE_SCIENCE));
    ASSERT_NE(tree, nullptr);
    e2e::StepGameScreen(30);
    ASSERT_EQ(tree->state, MENU_STATE_OPEN);

    // The pointer rests on the first plate of the page until its panel has faded in.
    const int32_t page = tree->currentPage;
    int32_t slot = -1;
    for (int32_t i = 0; i < CScienceMenu::kPerPage && slot < 0; ++i) {
        const CScience* s = tree->ScienceInSlot(i);
        if (s && !s->IsResearched() && CScienceMenu::CanInvent(map, *s)) slot = i;
    }
    ASSERT_GE(slot, 0) << "page " << page;
    e2e::DrawRootFrame(*root);  // the plates' pictures load as they are drawn
    const int32_t cx = static_cast<int32_t>(tree->SlotCentreX(slot)),
                  cy = static_cast<int32_t>(tree->SlotCentreY(slot));
    e2e::PointAt(cx, cy);
    e2e::StepGameScreen(40);
    ASSERT_GT(tree->HoveredId(), -1);

    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("science_tree"));

    // Invent: the costs are paid, the first slot counts and the window goes.
    const CScience* science = tree->ScienceInSlot(slot);
    const int32_t points = map.Economy.GetResourceStock(kResourceScience),
                  gold = map.Economy.GetResourceStock(kResourceGold);
    CControl* invent = tree->controls[CScienceMenu::kFirstInvent + slot];
    e2e::PressAt(invent->x + 10, invent->y + 10);
    EXPECT_EQ(map.Economy.GetResourceStock(kResourceScience), points - science->PointsCost);
    EXPECT_EQ(map.Economy.GetResourceStock(kResourceGold), gold - science->GoldCost);
    EXPECT_EQ(map.Research.ResearchScienceId, science->Id);
    EXPECT_GT(map.Research.ResearchTimer, 0.0f);
    e2e::StepGameScreen(30);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_SCIENCE), nullptr);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
