/*
 * Follows a completed quest from its window to its payout. A test puts a quest into the map's log,
 * opens the window on it through the scene, lets the fade finish, and calls the reward callback or
 * presses Esc; then it reads the mana bar, the stocks, the effects, the notices and the quest's
 * own flags. The callback gets no control here and has to find the window through the scene, so
 * rounds of a loop clear the scene between them. The quest's finished flag decides whether
 * anything is paid. Two tests leave the window out and call the quest helpers for buildings and
 * goal lines directly.
 */
#include "tests/menus/ingame/played_window_fixture.h"

#include <string>

#include "engine/files/ini_cache.h"
#include "game/scene/progress_screen.h"
#include "menus/ingame/quest_buildings.h"
#include "menus/ingame/quest_done_menu.h"
#include "menus/ingame/quest_window.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

namespace {

// Keeps the low byte of each character, which is enough for the plain ASCII texts of these tests.
// Null gives an empty string.
std::string DoneNarrow(const char16_t* s) {
    std::string out;
    for (; s && *s; ++s) out += static_cast<char>(*s);
    return out;
}

// The completed window over the in-game world of the player Ada, with the texts of the table's
// entries it uses and room for the mana.
class QuestDoneTest : public ingame_test::PlayedWindowTest {
protected:
    void SetUp() override {
        PlayedWindowTest::SetUp();
        WriteTexts("",
                   "[QuestDoneMenu]\r\nQUEST_DONE_MENU_CLOSE_TITLE=TAKE\r\nQUEST_DONE_MENU_AWARD_TITLE=AWARD\r\n"
                   "QUEST_DONE_MENU_TITLE_03=THANKS\r\nQUEST_DONE_MENU_QUEST_00=BROUGHT\r\n"
                   "QUEST_DONE_MENU_QUEST_15=%d GATHERED\r\nQUEST_DONE_MENU_QUEST_18=%d CLEARED\r\n"
                   "QUEST_DONE_MENU_QUEST_02=%s STANDS\r\nQUEST_DONE_MENU_QUEST_03=LEVEL %d\r\n"
                   "[QuestMenu]\r\nQUEST_MENU_NAME_03=SMITH\r\nQUEST_MENU_MULTIPLIER=%d X "
                   "%s\r\n[BuildingText]\r\nHUT=HUT\r\n");
        const struct {
            int32_t entry;
            const char* key;
        } entries[] = {{184, "QUEST_DONE_MENU_QUEST_00"},
                       {199, "QUEST_DONE_MENU_QUEST_15"},
                       {303, "QUEST_DONE_MENU_QUEST_18"},
                       {186, "QUEST_DONE_MENU_QUEST_02"},
                       {187, "QUEST_DONE_MENU_QUEST_03"}};
        for (const auto& e : entries) map_.Records.MapIdTable[e.entry] = scene_->FindText(e.key, "QuestDoneMenu", 1);
        map_.Records.MapIdTable[122] = Picture("quest/interface/round_mars_smile.png", 8, 8);
        Picture("quest/interface/window_q.png", 614, 560);
        auto* hut = new CBuildingDesc();
        hut->TypeCode = 5;
        hut->NameTextId = scene_->FindText("HUT", "BuildingText", 1);
        map_.BuildingReg.BuildingDescs.Add(hut);
        // The goal lines find the building kind by its index in the list, and the hut has just
        // become the last one.
        hut_ = map_.BuildingReg.BuildingDescs.count - 1;
        map_.Records.MapIdTable[173] = scene_->FindText("QUEST_MENU_MULTIPLIER", "QuestMenu", 1);
        map_.ManaBar.ManaMax = 100.0f;
    }
    void TearDown() override {
        // The log holds the quests that Add allocated; they are freed here while the world still
        // stands.
        DeleteAllAndClear(map_.QuestLog.Quests);
        PlayedWindowTest::TearDown();
    }
    CQuest* Add(int32_t id, int32_t goal) {
        auto* q = new CQuest();
        q->Id = id;
        q->GoalKind = goal;
        // Giver 3 selects the texts and the portrait that SetUp prepares, such as
        // QUEST_DONE_MENU_TITLE_03.
        q->GiverKind = 3;
        q->IsStarted = 1;
        map_.QuestLog.Quests.Add(q);
        return q;
    }
    CQuestDoneMenu* Open(CQuest* quest) {
        return dynamic_cast<CQuestDoneMenu*>(scene_->OpenMenu(MENU_TYPE_QUEST_DONE, nullptr, {.quest = quest}));
    }
    void Advert(const char* line) {
        Write("game.ini", std::string("[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n") + line);
        // Settings are read through a cache. Without dropping it the window would still see the
        // previous round's file.
        iniFreeAll();
    }
    int32_t hut_ = -1;
};

TEST_F(QuestDoneTest, TheButtonPaysManaSciencePointsAndResourcesWithOneEffect) {
    CQuest* quest = Add(20, 5);
    quest->Rewards.Add(new CResource(kResourceMana, 30));
    quest->Rewards.Add(new CResource(kResourceScience, 2));
    // Mana goes to the mana bar, while science points and ordinary resources go to their stocks.
    // Three rewards still make one map effect and one sound.
    quest->Rewards.Add(new CResource(13, 7));
    CQuestDoneMenu* window = Open(quest);
    ASSERT_NE(window, nullptr);
    OpenFully(window);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);
    EXPECT_EQ(Played("quest_complete"), 1);
    // Counted after the window has opened, so that only what the payout adds is compared.
    const int32_t effects = map_.EffectLists.MapEffects.count;
    EXPECT_EQ(OnQuestDoneTakeReward(nullptr), 1);
    EXPECT_EQ(map_.ManaBar.Mana, 30.0f);
    EXPECT_EQ(map_.Economy.Resources[kResourceScience]->Stock, 2);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 7);
    EXPECT_EQ(map_.EffectLists.MapEffects.count, effects + 1);
    EXPECT_EQ(Played("effect_resource"), 1);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 1);
    EXPECT_EQ(quest->IsFinished, 1);
    EXPECT_EQ(quest->IsStarted, 0);
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
    // A second press (Esc on the fading window reaches nobody) pays nothing more.
    window->state = MENU_STATE_OPEN;
    EXPECT_EQ(window->OnPress(27, 0), 0);
    EXPECT_EQ(map_.ManaBar.Mana, 30.0f);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 1);
}

TEST_F(QuestDoneTest, CaravanAndShipQuestsStartTheirCountdowns) {
    for (int32_t goal : {14, 15}) {
        CQuest* quest = Add(30 + goal, goal);
        // The sum counts a price for ten units: 30 / 10 x 10 = 30. The gold expected below is one
        // and a half times and twice this sum.
        quest->RequiredResources.Add(new CResource(9, 30));  // 30 at the price 10: a sum of 30
        ASSERT_EQ(quest->GetRewardSum(), 30);
        CQuestDoneMenu* window = Open(quest);
        ASSERT_NE(window, nullptr);
        OpenFully(window);
        OnQuestDoneTakeReward(nullptr);
        EXPECT_EQ(quest->OfferMode, 2) << goal;
        // Takes the window away, so that the callback of the next round finds the new window and
        // not this one.
        scene_->Clear();
    }
    // Read after both rounds, which also shows that the second quest left the first one's
    // countdown alone.
    EXPECT_EQ(map_.Trade.TradeTimer, 5.0f);
    EXPECT_EQ(map_.Trade.TradeGold, 45);
    EXPECT_EQ(map_.Trade.ShipTimer, 5.0f);
    EXPECT_EQ(map_.Trade.ShipGold, 60);
}

TEST_F(QuestDoneTest, AManaCapacityBonusRaisesTheMaximumFillsTheManaAndLightsThreeFireworks) {
    CQuest* quest = Add(21, 5);
    quest->ManaCapacityReward = 20;
    map_.ManaBar.Mana = 10.0f;
    CQuestDoneMenu* window = Open(quest);
    OpenFully(window);
    const int32_t before = map_.EffectLists.ScreenEffects.count;
    OnQuestDoneTakeReward(nullptr);
    EXPECT_EQ(map_.ManaBar.ManaMax, 120.0f);
    // The mana was 10 and is filled to the raised maximum of 100 + 20, not just lifted by the 20.
    EXPECT_EQ(map_.ManaBar.Mana, 120.0f);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, before + 3);
    EXPECT_EQ(Played("effect_salut"), 1);
}

TEST_F(QuestDoneTest, ThePopulationNoticeNamesTheGiverUnlessAnObjectOtherThanTheGoldMineIsGiven) {
    const struct {
        const char* object;
        int32_t kind, index;
    } rows[] = {{"", 1, 3}, {"OBJECT_GOLD_MINE", 1, 3}, {"OBJECT_SCEPTER", 2, -1}};
    int32_t id = 40;
    for (const auto& r : rows) {
        // The quests of earlier rounds stay in the log here, so each round needs an id of its own.
        CQuest* quest = Add(id++, 5);
        quest->PopulationReward = 6;
        quest->RewardObjectName = r.object;
        Open(quest);
        OpenFully(scene_->FindMenu(MENU_TYPE_QUEST_DONE));
        OnQuestDoneTakeReward(nullptr);
        const int32_t n = scene_->ProgressScreenCount();
        // Stops before an index of -1 when no notice was made. The newest notice is the last one.
        ASSERT_GE(n, 1) << r.object;
        const CProgressScreen* notice = scene_->ProgressScreenAt(n - 1);
        EXPECT_EQ(notice->Kind, r.kind) << r.object;
        EXPECT_EQ(notice->Index, r.index) << r.object;
        // The difference is compared because the test does not set the population it starts from.
        EXPECT_EQ(notice->ToPopulation - notice->FromPopulation, 6);
        scene_->Clear();
    }
}

TEST_F(QuestDoneTest, OnlyTheLastQuestsCallTheAdvertAndOnlyWhenTheGameShowsAdverts) {
    const struct {
        int32_t id;
        const char* setting;
        int32_t followUp;
    } rows[] = {{133, "IS_GAME_ADVERT=1\r\n", 2},
                {132, "IS_GAME_ADVERT=1\r\n", 2},
                {133, "IS_GAME_ADVERT=0\r\n", 0},
                {133, "", 0},
                {20, "IS_GAME_ADVERT=1\r\n", 0}};
    for (const auto& r : rows) {
        Advert(r.setting);
        CQuest* quest = Add(r.id, 5);
        quest->OfferMode = 0;  // a story quest; the last two never play their done pages
        // A window built directly, outside the scene, shows the phase chosen by the constructor: 1
        // plays the done pages, 0 goes past them. It is gone before the real window opens.
        EXPECT_EQ(CQuestDoneMenu(quest).dialogPhase, r.id == 20 ? 1 : 0) << r.id;
        CQuestDoneMenu* window = Open(quest);
        ASSERT_NE(window, nullptr);
        // Nobody presses the button: the window is sent straight into its fade, and the quest must
        // still end up finished. A missing setting counts the same as 0.
        window->state = MENU_STATE_FADE_OUT;
        window->Update(0.1f);
        EXPECT_EQ(window->followUp, r.followUp) << r.id << " " << r.setting;
        EXPECT_EQ(quest->IsFinished, 1);
        scene_->Clear();
        // Id 133 comes back in later rows, so the old quest must leave the log first.
        DeleteAllAndClear(map_.QuestLog.Quests);
    }
}

TEST_F(QuestDoneTest, AFinishedQuestIsNotPaidAgainButItsTipAndFollowUpsStillCome) {
    CQuest* next = Add(51, 5);
    CQuest* quest = Add(50, 5);
    quest->FollowUpIds.Add(51);
    quest->Rewards.Add(new CResource(13, 9));
    // Set before the window opens, as if the quest had been paid already. The stock and the
    // counter then stay at 0, but quest 51 is still made active.
    quest->IsFinished = 1;
    Open(quest);
    OpenFully(scene_->FindMenu(MENU_TYPE_QUEST_DONE));
    OnQuestDoneTakeReward(nullptr);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 0);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 0);
    EXPECT_EQ(next->IsActive, 1);
    EXPECT_EQ(scene_->FindMenu(MENU_TYPE_QUEST_DONE)->state, MENU_STATE_FADE_OUT);
}

TEST_F(QuestDoneTest, WithoutItsQuestTheWindowClosesAtOnce) {
    CQuestDoneMenu* none = Open(nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->state, MENU_STATE_FADE_OUT);
    scene_->Clear();
    EXPECT_EQ(OnQuestDoneTakeReward(nullptr), 1);  // no window: nothing to do
    CQuest* quest = Add(60, 5);
    CQuestDoneMenu* gone = Open(quest);
    OpenFully(gone);
    // The window outlives its quest from here on, and the pointer it was opened with leads to
    // freed memory. The callback may not read the quest before it knows that the log still has it.
    DeleteAllAndClear(map_.QuestLog.Quests);
    EXPECT_EQ(OnQuestDoneTakeReward(nullptr), 1);  // the quest is gone: the window only closes
    EXPECT_EQ(gone->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 0);
}

TEST_F(QuestDoneTest, EscInTheOpenStateTakesTheReward) {
    CQuest* quest = Add(61, 5);
    quest->Rewards.Add(new CResource(13, 4));
    CQuestDoneMenu* window = Open(quest);
    OpenFully(window);
    // The window's default button is the reward button, so Esc does the same as a press on it and
    // does not merely close.
    window->OnPress(27, 0);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 4);
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
}

TEST_F(QuestDoneTest, TheSwampQuestTakesTheDrainedMarshAway) {
    CQuest* quest = Add(110, 11);
    // The kinds just below and just above the marsh, 110 and 114, are there to catch a range that
    // is one too wide: 111 to 113 go, which are places 1 to 3.
    for (int32_t desc : {110, 111, 112, 113, 114}) {
        auto* b = new CBuilding();
        b->DescIndex = desc;
        map_.BuildingReg.Buildings.Add(b);
    }
    MarkQuestBuildings(quest);  // not finished yet
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(map_.BuildingReg.Buildings[k]->PendingRemoval, 0);
    quest->IsFinished = 1;
    MarkQuestBuildings(quest);
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(map_.BuildingReg.Buildings[k]->PendingRemoval, k >= 1 && k <= 3 ? 1 : 0) << k;
    // A missing quest is accepted and marks nothing.
    MarkQuestBuildings(nullptr);
    DeleteAllAndClear(map_.BuildingReg.Buildings);
}

TEST_F(QuestDoneTest, TheDoneLinesSayWhatWasAchieved) {
    const struct {
        int32_t goal, typeCode, level, profession;
        const char* goalLine;
        const char* targetLine;
    } rows[] = {
        {0, -1, -1, -1, "BROUGHT", ""},
        {14, -1, -1, -1, "BROUGHT", ""},
        {1, -1, -1, 6, "4 GATHERED", ""},
        {2, 38, -1, -1, "2 CLEARED", ""},
        {2, 5, 1, -1, "2 X HUT STANDS", "LEVEL 2"},
        {13, -1, -1, -1, "", ""},
    };
    for (const auto& r : rows) {
        CQuest* quest = Add(70, r.goal);
        quest->TargetTypeCode = r.typeCode;
        quest->TargetDescIndex = r.typeCode == 5 ? hut_ : -1;
        quest->TargetMinLevel = r.level;
        quest->TargetCount = 2;
        quest->TargetProfession = r.profession;
        quest->TargetUnitCount = 4;
        // The texts land in one shared record. The last row expects empty lines right after a row
        // that filled both, so old text has to be cleared on each call.
        BuildQuestGoalTexts(map_.BuildingReg, map_.Research, *quest, 2, &g_QuestTexts);
        // The hut line is built in two steps: count and name give "2 X HUT", which then fills "%s
        // STANDS". Levels are stored from 0, so the stored 1 reads as LEVEL 2.
        EXPECT_EQ(DoneNarrow(g_QuestTexts.goal), r.goalLine) << r.goal;
        EXPECT_EQ(DoneNarrow(g_QuestTexts.target), r.targetLine) << r.goal;
        EXPECT_EQ(g_QuestTexts.progress[0], 0);
        DeleteAllAndClear(map_.QuestLog.Quests);
    }
}

TEST_F(QuestDoneTest, TheWindowDrawsTheSmilingPortraitAndItsTitle) {
    CQuest* quest = Add(80, 0);
    CQuestDoneMenu* window = Open(quest);
    OpenFully(window);
    EXPECT_EQ(window->portraitPicture, map_.Records.MapIdTable[122]);  // 119 + text number 3
    EXPECT_EQ(window->titleLines.Count(), 1);
    (void)Quads();
    // The call before this one threw away what the opening had drawn, so the portrait is counted
    // for a single frame.
    window->Draw();
    const std::vector<hud_test::Quad> quads = Quads();
    EXPECT_EQ(OfPicture(quads, window->portraitPicture).size(), 1u);
    const std::string text = TextOf(quads);
    EXPECT_NE(text.find("THANKS"), std::string::npos);
    EXPECT_NE(text.find("BROUGHT"), std::string::npos);
    EXPECT_NE(text.find("TAKE"), std::string::npos);
}

}  // namespace
