// The windows that end quests and trades on the demo level, opened by the world the way it opens
// them and drawn through OpenGL.
#include <gtest/gtest.h>

#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/quest_done_menu.h"
#include "menus/ingame/quest_end_time_menu.h"
#include "menus/ingame/trade_done_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {

// Each test brings the world to the brink of an ending, steps the game until the window stands
// open, compares the drawn frame with a golden picture, then confirms the window. The reward or
// penalty is read from the map before and after that confirmation, and further steps must remove
// the window from the scene.
class QuestEndScreenTest : public DemoLevelTest {
protected:
    QuestEndScreenTest() : DemoLevelTest(u"quest end") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it is checked
        // here before g_pMap is dereferenced.
        if (IsSkipped() || HasFatalFailure()) return;
        FindMapHud(*g_pMap)->PreloadInterface();
    }
    void TearDown() override {
        // TearDown runs even after a SetUp that skipped or failed, so the scene may be null here.
        if (g_pScene) g_pScene->Clear();
        DemoLevelTest::TearDown();
    }
};

TEST_F(QuestEndScreenTest, TheLastQuestPaysItsSceptreAndManaAndNoAdvertFollowsInTheDemo) {
    CMap& map = *g_pMap;
    CQuest* quest = map.QuestLog.FindQuestById(133);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->ManaCapacityReward, 20);
    quest->IsStarted = 1;
    quest->OpenDoneDialog();
    auto* window = dynamic_cast<CQuestDoneMenu*>(g_pScene->FindMenu(MENU_TYPE_QUEST_DONE));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dialogPhase, 0);
    e2e::StepGameScreen(30);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);
    e2e::DrawRootFrame(*GetAppRoot(), e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("quest_done"));
    // Taken before the press because the press raises the maximum: a ManaCapacityReward of 20 must
    // give manaMax + 20, with the mana then filled to the new maximum.
    const float manaMax = map.ManaBar.ManaMax;
    ASSERT_GT(window->controls.count, 0);
    window->controls[0]->InvokePress();
    EXPECT_EQ(map.ManaBar.ManaMax, manaMax + 20.0f);
    EXPECT_EQ(map.ManaBar.Mana, map.ManaBar.ManaMax);
    EXPECT_EQ(quest->IsFinished, 1);
    e2e::StepGameScreen(40);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_QUEST_DONE), nullptr);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_GAME_ADVERT), nullptr);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

TEST_F(QuestEndScreenTest, ACaravanArrivesWithItsDustAndPaysItsGold) {
    CMap& map = *g_pMap;
    // So little time is left that the timer runs out within the four steps below.
    map.Trade.TradeTimer = 0.05f;
    map.Trade.TradeGold = 45;
    e2e::StepGameScreen(4);
    auto* window = dynamic_cast<CTradeDoneMenu*>(g_pScene->FindMenu(MENU_TYPE_TRADE_DONE));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->animFlag, 1);
    // The window is already in the scene but must still be fully transparent after these steps;
    // only the next 80 bring it to its open state.
    e2e::StepGameScreen(60);  // the caravan walks in; the window waits
    EXPECT_EQ(window->drawAlpha, 0.0f);
    e2e::StepGameScreen(80);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);
    e2e::DrawRootFrame(*GetAppRoot(), e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("trade_arrival"));
    // Read with the window already open, so the 45 gold must come from the press and not from the
    // arrival.
    const int32_t gold = map.Economy.GetResource(13)->Stock;
    window->OnPress(27, 0);
    EXPECT_EQ(map.Economy.GetResource(13)->Stock, gold + 45);
    e2e::StepGameScreen(60);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_TRADE_DONE), nullptr);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

TEST_F(QuestEndScreenTest, AStoryQuestOutOfTimePlaysItsPageThenShowsThePenaltyAndTakesIt) {
    CMap& map = *g_pMap;
    CQuest* quest = map.QuestLog.FindQuestById(144);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->TimeOutPenalty, 2);
    quest->IsActive = 1;
    quest->IsStarted = 1;
    // Just 0.01 short of the limit, so the next steps run past it.
    quest->ElapsedTime = quest->TimeLimit - 0.01f;
    e2e::StepGameScreen(4);
    auto* window = dynamic_cast<CQuestEndTimeMenu*>(g_pScene->FindMenu(MENU_TYPE_QUEST_END_TIME));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dialogPhase, 1);
    EXPECT_EQ(window->targets.count, 0);
    // The phase falls to 0 when the story page is over; the cap of 800 steps keeps a page that
    // never ends from hanging the test.
    for (int32_t i = 0; i < 800 && window->dialogPhase; ++i) e2e::StepGameScreen(1);
    e2e::StepGameScreen(30);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);
    // The angry portrait, the 45 s limit in red and the penalty row.
    e2e::DrawRootFrame(*GetAppRoot(), e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("quest_end_time"));
    // Filled first so that there is mana to take: the TimeOutPenalty of 2 costs 20.
    map.ManaBar.Mana = map.ManaBar.ManaMax;
    const float mana = map.ManaBar.Mana;
    window->OnPress(27, 0);
    EXPECT_EQ(map.ManaBar.Mana, mana - 20.0f);
    EXPECT_EQ(quest->IsFinished, 1);
    e2e::StepGameScreen(40);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_QUEST_END_TIME), nullptr);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
