#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/controls/control.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/science_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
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
        g_pMap->PreloadInterface();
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
    static void PointAt(UIAppRoot* root, int32_t x, int32_t y) {
        g_pScene->mouseX = x;
        g_pScene->mouseY = y;
        root->OnMouseMove(0, y << 16 | x);
    }
    static void Frames(UIAppRoot* root, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            g_pScene->stepMs = 25;
            root->Update(25);
        }
    }
};

TEST_F(ScienceTreeScreenTest, TheHudOpensTheTreeAndAScienceIsInvented) {
    CMap& map = *g_pMap;
    map.GetResource(kResourceScience)->Stock = 120;
    map.GetResource(kResourceGold)->Stock = 300;
    map.ScienceTipPending = 0;
    CControl* button = map.GetControl(27);
    ASSERT_NE(button, nullptr);
    button->enabled = 1;

    UIAppRoot* root = GetAppRoot();
    PointAt(root, 32, 725);
    root->OnKeyDown(1, 725 << 16 | 32);
    auto* tree = dynamic_cast<CScienceMenu*>(g_pScene->FindMenu(MENU_TYPE_SCIENCE));
    ASSERT_NE(tree, nullptr);
    Frames(root, 30);
    ASSERT_EQ(tree->state, MENU_STATE_OPEN);

    // The pointer rests on the first plate of the page until its panel has faded in.
    const int32_t page = tree->currentPage;
    int32_t slot = -1;
    for (int32_t i = 0; i < CScienceMenu::kPerPage && slot < 0; ++i) {
        const CScience* s = tree->ScienceInSlot(i);
        if (s && !s->IsResearched() && CScienceMenu::CanInvent(map, *s)) slot = i;
    }
    ASSERT_GE(slot, 0) << "page " << page;
    grBeginFrame();
    root->Draw();  // the plates' pictures load as they are drawn
    grPresent(nullptr, nullptr);
    const int32_t cx = static_cast<int32_t>(tree->SlotCentreX(slot)), cy = static_cast<int32_t>(tree->SlotCentreY(slot));
    PointAt(root, cx, cy);
    Frames(root, 40);
    ASSERT_GT(tree->HoveredId(), -1);

    grBeginFrame();
    grDrawRect(0, 0, 1024, 768, 0xFF6A8A5A);
    root->Draw();
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "science_tree", 12, 400));

    // Invent: the costs are paid, the first slot counts and the window goes.
    const CScience* science = tree->ScienceInSlot(slot);
    const int32_t points = map.GetResourceStock(kResourceScience), gold = map.GetResourceStock(kResourceGold);
    CControl* invent = tree->controls[CScienceMenu::kFirstInvent + slot];
    PointAt(root, invent->x + 10, invent->y + 10);
    root->OnKeyDown(1, (invent->y + 10) << 16 | (invent->x + 10));
    EXPECT_EQ(map.GetResourceStock(kResourceScience), points - science->PointsCost);
    EXPECT_EQ(map.GetResourceStock(kResourceGold), gold - science->GoldCost);
    EXPECT_EQ(map.ResearchScienceId, science->Id);
    EXPECT_GT(map.ResearchTimer, 0.0f);
    Frames(root, 30);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_SCIENCE), nullptr);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
