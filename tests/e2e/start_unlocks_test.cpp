// The demo start level loaded as a new player's game is loaded: the HUD's science and market
// buttons open for the schools and the market the level holds, the schools' teachers earn science
// points, a science can be researched with the level's gold, and the market sells.
#include <gtest/gtest.h>

#include <string>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "interaction/control.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/market_menu.h"
#include "menus/ingame/menu.h"
#include "menus/ingame/science_menu.h"
#include "tests/e2e/e2e_support.h"
#include "world/map.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
constexpr int32_t kUnlocksScienceButton = 27, kUnlocksMarketButton = 28;
constexpr int32_t kUnlocksStepMs = 25;

class StartUnlocksTest : public DemoLevelTest {
protected:
    StartUnlocksTest() : DemoLevelTest(u"start unlocks") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The level loader's load: a new player has no saved game and starts from the start save.
        g_pScene->LoadGameSave("", 1);
    }
    void TearDown() override {
        if (g_pScene) g_pScene->Clear();
        DemoLevelTest::TearDown();
    }
    static int32_t Packed(int32_t x, int32_t y) { return y << 16 | x; }
    static void ClickAt(int32_t x, int32_t y) {
        g_pScene->mouseX = x;
        g_pScene->mouseY = y;
        GetAppRoot()->OnMouseMove(0, Packed(x, y));
        GetAppRoot()->OnKeyDown(1, Packed(x, y));
        GetAppRoot()->OnKeyUp(1, Packed(x, y));
    }
    static void ClickOn(const CControl& c) { ClickAt(c.x + c.width / 2, c.y + c.height / 2); }
    // Frames of the game screen; the tips a window shows are read and left at once.
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            if (g_pTips && g_pTips->GetActiveTip()) g_pTips->Clear();
            g_pScene->stepMs = kUnlocksStepMs;
            GetAppRoot()->Update(kUnlocksStepMs);
            AdvanceClock(kUnlocksStepMs);
        }
    }
    // The world runs until its cycle has paid once more, each window it opens answered at once.
    static void RunOneCycle() {
        CMap& map = *g_pMap;
        bool paid = false;
        for (int32_t i = 0; i < 4000 && !paid; ++i) {
            for (int32_t k = 0; k < g_pScene->MenuCount(); ++k)
                if (CMenu* window = g_pScene->MenuAt(k)) window->state = MENU_STATE_FADE_OUT;
            const float before = map.CycleTimer;
            Frames(1);
            paid = map.CycleTimer < before;
        }
        ASSERT_TRUE(paid);
        Frames(40);  // the last windows fade out
        ASSERT_EQ(g_pScene->MenuCount(), 0);
    }
};

TEST_F(StartUnlocksTest, TheSchoolsAndTheMarketOpenResearchAndTrade) {
    CMap& map = *g_pMap;
    CControl* scienceButton = map.GetControl(kUnlocksScienceButton);
    CControl* marketButton = map.GetControl(kUnlocksMarketButton);
    ASSERT_NE(scienceButton, nullptr);
    ASSERT_NE(marketButton, nullptr);
    EXPECT_EQ(scienceButton->enabled, 1);
    EXPECT_EQ(marketButton->enabled, 1);

    // The teachers earn science points in the first cycle.
    const int32_t points = map.GetResourceStock(kResourceScience);
    RunOneCycle();
    EXPECT_GT(map.GetResourceStock(kResourceScience), points) << "the schools earned no science points";

    // The market sells a batch of wood for its price.
    ClickOn(*marketButton);
    auto* market = dynamic_cast<CShopMenu*>(g_pScene->FindMenu(MENU_TYPE_MARKET));
    ASSERT_NE(market, nullptr);
    Frames(30);
    ASSERT_EQ(market->state, MENU_STATE_OPEN);
    const int32_t wood = map.GetResourceStock(kResourceWood), gold = map.GetResourceStock(kResourceGold);
    ASSERT_GE(wood, 10);
    CControl* sellWood = market->SellButton(7);
    ASSERT_NE(sellWood, nullptr);
    ASSERT_EQ(CShopMenu::RowKind(7), kResourceWood);
    ClickOn(*sellWood);
    EXPECT_EQ(map.GetResourceStock(kResourceWood), wood - 10);
    EXPECT_EQ(map.GetResourceStock(kResourceGold), gold + map.GetResourcePrice(kResourceWood));
    ClickOn(*market->controls[CShopMenu::kCornerClose]);
    Frames(30);
    ASSERT_EQ(g_pScene->FindMenu(MENU_TYPE_MARKET), nullptr);

    // The tree opens on the button with a science open at once whose gold the level holds; its
    // points are those a few more cycles of teaching bring.
    ClickOn(*scienceButton);
    auto* tree = dynamic_cast<CScienceMenu*>(g_pScene->FindMenu(MENU_TYPE_SCIENCE));
    ASSERT_NE(tree, nullptr);
    Frames(30);
    ASSERT_EQ(tree->state, MENU_STATE_OPEN);
    int32_t slot = -1;
    for (int32_t i = 0; i < CScienceMenu::kPerPage && slot < 0; ++i) {
        const CScience* s = tree->ScienceInSlot(i);
        if (s && s->CanResearch() && s->GoldCost <= map.GetResourceFree(kResourceGold)) slot = i;
    }
    ASSERT_GE(slot, 0) << "no science of the first page can be researched with the level's gold";
    const CScience* science = tree->ScienceInSlot(slot);
    map.GetResource(kResourceScience)->Stock = science->PointsCost;
    Frames(1);
    CControl* invent = tree->controls[CScienceMenu::kFirstInvent + slot];
    ASSERT_EQ(invent->enabled, 1);
    const int32_t goldBefore = map.GetResourceStock(kResourceGold);
    ClickOn(*invent);
    EXPECT_EQ(map.ResearchScienceId, science->Id);
    EXPECT_GT(map.ResearchTimer, 0.0f);
    EXPECT_EQ(map.GetResourceStock(kResourceScience), 0);
    EXPECT_EQ(map.GetResourceStock(kResourceGold), goldBefore - science->GoldCost);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
