// The demo start level loaded as a new player's game is loaded: the HUD's science and market
// buttons open for the schools and the market the level holds, the schools' teachers earn science
// points, a science can be researched with the level's gold, and the market sells; its lodge
// gives the villagers room enough for the first upgrade of a house.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/market_menu.h"
#include "menus/ingame/science_menu.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_input.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_resources.h"
#include "world/paths/world_queries.h"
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
    static void ClickOn(const CControl& c) { e2e::ClickAt(c.x + c.width / 2, c.y + c.height / 2); }
    // Frames of the game screen; the tips a window shows are read and left at once.
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            e2e::LeaveActiveTip();
            e2e::StepGameScreen(1, kUnlocksStepMs);
            AdvanceClock(kUnlocksStepMs);
        }
    }
    // The world runs until its cycle has paid once more, each window it opens answered at once.
    static void RunOneCycle() {
        CMap& map = *g_pMap;
        bool paid = false;
        for (int32_t i = 0; i < 4000 && !paid; ++i) {
            e2e::FadeOutEveryWindow();
            const float before = map.Economy.CycleTimer;
            Frames(1);
            paid = map.Economy.CycleTimer < before;
        }
        ASSERT_TRUE(paid);
        Frames(40);  // the last windows fade out
        ASSERT_EQ(g_pScene->MenuCount(), 0);
    }
};

TEST_F(StartUnlocksTest, TheSchoolsAndTheMarketOpenResearchAndTrade) {
    CMap& map = *g_pMap;
    CControl* scienceButton = FindMapHud(map)->GetControl(kUnlocksScienceButton);
    CControl* marketButton = FindMapHud(map)->GetControl(kUnlocksMarketButton);
    ASSERT_NE(scienceButton, nullptr);
    ASSERT_NE(marketButton, nullptr);
    EXPECT_EQ(scienceButton->enabled, 1);
    EXPECT_EQ(marketButton->enabled, 1);

    // The teachers earn science points in the first cycle.
    const int32_t points = map.Economy.GetResourceStock(kResourceScience);
    RunOneCycle();
    EXPECT_GT(map.Economy.GetResourceStock(kResourceScience), points) << "the schools earned no science points";

    // The market sells a batch of wood for its price.
    ClickOn(*marketButton);
    auto* market = dynamic_cast<CShopMenu*>(g_pScene->FindMenu(MENU_TYPE_MARKET));
    ASSERT_NE(market, nullptr);
    Frames(30);
    ASSERT_EQ(market->state, MENU_STATE_OPEN);
    const int32_t wood = map.Economy.GetResourceStock(kResourceWood),
                  gold = map.Economy.GetResourceStock(kResourceGold);
    ASSERT_GE(wood, 10);
    CControl* sellWood = market->SellButton(7);
    ASSERT_NE(sellWood, nullptr);
    ASSERT_EQ(CShopMenu::RowKind(7), kResourceWood);
    ClickOn(*sellWood);
    EXPECT_EQ(map.Economy.GetResourceStock(kResourceWood), wood - 10);
    EXPECT_EQ(map.Economy.GetResourceStock(kResourceGold), gold + map.Economy.GetResourcePrice(kResourceWood));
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
        if (s && s->CanResearch() && s->GoldCost <= GetResourceFree(map, kResourceGold)) slot = i;
    }
    ASSERT_GE(slot, 0) << "no science of the first page can be researched with the level's gold";
    const CScience* science = tree->ScienceInSlot(slot);
    map.Economy.GetResource(kResourceScience)->Stock = science->PointsCost;
    Frames(1);
    CControl* invent = tree->controls[CScienceMenu::kFirstInvent + slot];
    ASSERT_EQ(invent->enabled, 1);
    const int32_t goldBefore = map.Economy.GetResourceStock(kResourceGold);
    ClickOn(*invent);
    EXPECT_EQ(map.Research.ResearchScienceId, science->Id);
    EXPECT_GT(map.Research.ResearchTimer, 0.0f);
    EXPECT_EQ(map.Economy.GetResourceStock(kResourceScience), 0);
    EXPECT_EQ(map.Economy.GetResourceStock(kResourceGold), goldBefore - science->GoldCost);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// With the upgrade science known, the hut the level starts with is upgraded at the click of its
// panel's upgrade button: the village's lodge gives room for the residents its next level takes.
TEST_F(StartUnlocksTest, AHutIsUpgradedOnceItsScienceIsKnown) {
    constexpr int32_t kUpgradeScience = 7, kUpgradeButton = 3, kHutType = 1;
    CMap& map = *g_pMap;
    CScience* science = map.Research.FindScience(kUpgradeScience);
    ASSERT_NE(science, nullptr);
    science->Progress = science->PointsCost;
    Frames(2);  // the world counts its buildings and the room they give
    EXPECT_LE(map.UnitReg.GetUnitCount(), map.Economy.UnitCapacity);
    CBuilding* hut = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !hut; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->GetType() == kHutType && b->IsBuilt() && b->Level == 0 && b->FireLevel <= 0.0f) hut = b;
    }
    ASSERT_NE(hut, nullptr) << "the start level has no finished hut";
    // The storm's damage on it is what the tutorial has the player repair; this test starts after.
    hut->SetDamageMark(0);
    ASSERT_EQ(hut->CanUpgrade(), 1);
    ASSERT_GT(hut->GetNextWorkerCapacity(), hut->GetWorkerCapacity());
    // The stocks a few cycles of work bring: what the next level costs.
    TArray<CResource*> cost;
    int32_t builders = 0;
    GetLevelCost(map, hut->DescIndex, 1, &builders, &cost, 1.0f);
    for (int32_t k = 0; k < cost.count; ++k) {
        map.Economy.AddResource(cost[k]->Kind, cost[k]->Stock);
        delete cost[k];
    }
    // The level's two builders finish the sites they are at before two of them are free for it.
    int32_t frames = 0;
    for (; frames < 12000 && !CanAffordBuildingLevel(map, hut->DescIndex, 1, 1.0f); ++frames) {
        e2e::FadeOutEveryWindow();
        Frames(1);
    }
    ASSERT_NE(CanAffordBuildingLevel(map, hut->DescIndex, 1, 1.0f), 0);

    // The hut selected in the middle of the screen; a drawn frame lays out its panel's buttons.
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*hut).AnchorX);
    map.Camera.CameraY = std::round(420.0f - CBuildingTestAccess(*hut).AnchorY);
    hut->IsSelected = 1;
    g_pScene->undrawnTime = 0.0f;
    GetAppRoot()->Draw();
    ASSERT_GT(FindMapHud(map)->HintButtons.count, kUpgradeButton);
    CControl* upgrade = FindMapHud(map)->HintButtons[kUpgradeButton];
    ASSERT_EQ(upgrade->visible, 1);
    EXPECT_EQ(upgrade->enabled, 1) << "the upgrade is refused: " << map.UnitReg.GetUnitCount()
                                   << " villagers, room for " << map.Economy.UnitCapacity;
    ClickOn(*upgrade);
    EXPECT_EQ(hut->Level, 1);
    EXPECT_FALSE(hut->IsBuilt()) << "the next level's construction has not begun";
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
