/*
 * Covers the window shown when a quest runs out of time, with its punishments, its penalty and its
 * restart. Penalty 0 damages buildings, 1 sets them on fire, and 2 leads to the plain window with
 * its button. For the first two the constructor picks the targets and Update strikes them one
 * after another while the time-out page runs; the button or Esc resolves the quest and takes
 * resources. The targets are kept as building ids and looked up when they fall due, so the world
 * may remove a building in between. Offer mode 0 marks the story quests, which alone play the
 * punishment.
 */
#include "tests/menus/ingame/played_window_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "menus/ingame/quest_end_time_menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/support/building_test_access.h"
#include "world/map_ellement.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

namespace {

// The time-out window over the in-game world with a building kind that can be damaged and burn.
class QuestEndTimeTest : public ingame_test::PlayedWindowTest {
protected:
    void SetUp() override {
        PlayedWindowTest::SetUp();
        WriteTexts("",
                   "[QuestEndTimeMenu]\r\nQUEST_END_TIME_MENU_CLOSE_TITLE=SO BE IT\r\n"
                   "QUEST_END_TIME_TIME_TEXT=TIME %d-%02d\r\nQUEST_END_TIME_MENU_TITLE_01=TOO LATE\r\n"
                   "QUEST_END_TIME_MENU_TITLE_02=AGAIN\r\nQUEST_END_TIME_MENU_TITLE_03=ANGRY\r\n"
                   "QUEST_END_TIME_MENU_TITLE_RESTART_03=ONCE MORE\r\n[QuestMenu]\r\nQUEST_MENU_NAME_03=SMITH\r\n");
        Picture("quest/interface/window_q.png", 614, 560);
        separator_ = Picture("menu_science_done/separator_line.png", 254, 6);
        auto* kind = new CBuildingDesc();
        // Both flags are on, so that one building kind serves the quake and the fire tests.
        kind->CanBeDamaged = 1;
        kind->CanBurn = 1;
        auto* level = new CBuildingLevelDesc();
        // The buildings get a progress of 10 as well, which makes them complete.
        level->Work = 10.0f;
        kind->Levels.Add(level);
        map_.BuildingReg.BuildingDescs.Add(kind);
        kind_ = map_.BuildingReg.BuildingDescs.count - 1;
        // A fixed seed makes the random choices repeat from run to run, which the frame-by-frame
        // log of the quake relies on.
        g_randomSeed = 77;
    }
    void TearDown() override {
        // The world's Clear frees the buildings; the drawn cells are this test's.
        map_.Grid.VisibleCells.Clear();
        PlayedWindowTest::TearDown();
    }
    CQuest* Add(int32_t id, int32_t offerMode, int32_t punishment) {
        auto* q = new CQuest();
        q->Id = id;
        q->GoalKind = 5;
        q->GiverKind = 3;
        q->OfferMode = offerMode;
        q->TimeOutPenalty = punishment;
        q->TimeLimit = 60.0f;
        // Elapsed time equals the limit, so the quest counts as run out; a smaller value makes the
        // button close the window without resolving anything.
        q->ElapsedTime = 60.0f;
        q->IsStarted = 1;
        map_.QuestLog.Quests.Add(q);
        return q;
    }
    // A time-out page of the given length without fades.
    static void AddPage(CQuest* quest, float seconds) {
        auto* page = new CQuestDialogDesc();
        page->Duration = seconds;
        page->FadeIn = page->FadeOut = 0;
        page->SnapToAnimation = 0;
        quest->EndTimeDialogs.Add(page);
    }
    CBuilding* Built(int32_t id) {
        auto* b = new CBuilding(kind_, 0, 0);
        b->Id = id;
        b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    // Marks buildings as standing on this frame's drawn cells, in that order.
    void Visible(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) {
            // The cells live on the heap, so their addresses in the grid stay good when the vector
            // grows.
            cells_.push_back(std::make_unique<CMapEllement>(0, 0));
            cells_.back()->BuildingId = id;
            map_.Grid.VisibleCells.Add(cells_.back().get());
        }
    }
    CQuestEndTimeMenu* Open(CQuest* quest) {
        return dynamic_cast<CQuestEndTimeMenu*>(scene_->OpenMenu(MENU_TYPE_QUEST_END_TIME, nullptr, {.quest = quest}));
    }
    int32_t kind_ = -1, separator_ = -1;
    std::vector<std::unique_ptr<CMapEllement>> cells_;
};

TEST_F(QuestEndTimeTest, AQuakeStrikesFourTargetsEvenlyAndLightningFallsEverySecondUntilTheLastOneAndAHalf) {
    for (int32_t id = 1; id <= 4; ++id) Built(id);
    CQuest* quest = Add(90, 0, 0);
    // Five targets are asked for and four buildings stand, so the list ends at four.
    quest->ExtraCount = 5;
    AddPage(quest, 6.0f);
    CQuestEndTimeMenu* window = Open(quest);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->targets.count, 4);
    EXPECT_EQ(window->modal, 0);
    EXPECT_EQ(window->musicKind, 4);
    std::vector<std::string> log;
    int32_t strikes = map_.EffectLists.Lightnings.count;
    for (int32_t frame = 1; frame <= 21; ++frame) {
        window->Update(0.5f);
        // The page of 6 s makes a punishment of 10 s. Four targets split it into five equal parts
        // and fall due at 2, 4, 6 and 8 s.
        const float t = 0.5f * static_cast<float>(frame);
        std::string damaged;
        for (int32_t k = 0; k < 4; ++k) damaged += map_.BuildingReg.Buildings[k]->IsDamaged() ? '1' : '0';
        const int32_t now = map_.EffectLists.Lightnings.count;
        // Each entry holds the time cut to four characters, one digit per building for damaged or
        // not, and the number of new lightnings in this frame.
        log.push_back(std::to_string(t).substr(0, 4) + " " + damaged + " " + std::to_string(now - strikes));
        strikes = now;
        EXPECT_EQ(window->dialogPhase, t < 10.0f ? 1 : 0) << t;
    }
    // Random strikes on every second frame up to 8.0 s; a due target takes two more.
    const std::vector<std::string> expected = {
        "0.50 0000 0", "1.00 0000 1", "1.50 0000 0", "2.00 1000 3", "2.50 1000 0", "3.00 1000 1", "3.50 1000 0",
        "4.00 1100 3", "4.50 1100 0", "5.00 1100 1", "5.50 1100 0", "6.00 1110 3", "6.50 1110 0", "7.00 1110 1",
        "7.50 1110 0", "8.00 1111 3", "8.50 1111 0", "9.00 1111 0", "9.50 1111 0", "10.0 1111 0", "10.5 1111 0"};
    EXPECT_EQ(log, expected);
    // The window lets input through during the punishment and becomes modal once that is over.
    EXPECT_EQ(window->modal, 1);
}

TEST_F(QuestEndTimeTest, ATargetRemovedDuringThePunishmentIsSkipped) {
    for (int32_t id = 1; id <= 3; ++id) Built(id);
    CQuest* quest = Add(91, 0, 1);
    quest->ExtraCount = 3;
    AddPage(quest, 4.0f);  // 8 s: the targets fall due at 2, 4 and 6 s
    CQuestEndTimeMenu* window = Open(quest);
    ASSERT_EQ(window->targets.count, 3);
    // Five steps make 2.5 s: the first target is burning and the second is not due before 4 s.
    for (int32_t frame = 0; frame < 5; ++frame) window->Update(0.5f);
    EXPECT_TRUE(map_.BuildingReg.FindBuilding(window->targets[0])->IsOnFire());
    // The world takes the second target away and frees it.
    map_.BuildingReg.RemoveBuilding(window->targets[1]);
    ASSERT_EQ(map_.BuildingReg.FindBuilding(window->targets[1]), nullptr);
    // Twelve more steps reach 8.5 s, past the third target at 6 s and past the end at 8 s.
    for (int32_t frame = 0; frame < 12; ++frame) window->Update(0.5f);
    EXPECT_TRUE(map_.BuildingReg.FindBuilding(window->targets[2])->IsOnFire());
    EXPECT_EQ(window->dialogPhase, 0);
}

TEST_F(QuestEndTimeTest, TargetsComeFromTheScreenFirstThenFromTheListAndRandomOnesAreDropped) {
    for (int32_t id = 1; id <= 6; ++id) Built(id);
    CBuildingTestAccess(*map_.BuildingReg.FindBuilding(2)).Damaged = 1;  // no longer a target of a quake
    Visible({5, 2, 3});
    CQuest* quest = Add(92, 0, 0);
    quest->ExtraCount = 10;
    AddPage(quest, 2.0f);
    {
        CQuestEndTimeMenu all(quest);
        const std::vector<int32_t> ids(all.targets.items, all.targets.items + all.targets.count);
        // Buildings on the screen come first in the order of their cells, 5 and 3, with 2 left out
        // as damaged. The others follow in list order.
        EXPECT_EQ(ids, (std::vector<int32_t>{5, 3, 1, 4, 6}));
    }
    quest->ExtraCount = 1;
    // Two visible buildings compete for one place and the loser is dropped at random. Eight rounds
    // make it likely that both outcomes are seen, and none may fall back to a building off the
    // screen.
    for (int32_t round = 0; round < 8; ++round) {
        CQuestEndTimeMenu one(quest);
        ASSERT_EQ(one.targets.count, 1);
        EXPECT_TRUE(one.targets[0] == 5 || one.targets[0] == 3) << one.targets[0];
    }
    // The fire takes what does not burn yet.
    quest->TimeOutPenalty = 1;
    quest->ExtraCount = 10;
    map_.BuildingReg.FindBuilding(1)->FireLevel = 3.0f;
    CQuestEndTimeMenu fire(quest);
    const std::vector<int32_t> ids(fire.targets.items, fire.targets.items + fire.targets.count);
    // Damage does not matter to the fire, so 2 is back in its place, while 1 is left out because
    // it burns already.
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 2, 3, 4, 6}));
}

TEST_F(QuestEndTimeTest, AStoryQuestWithAPunishmentClosesWithoutItsPageAndShowsItsTip) {
    CQuest* next = Add(94, 1, 2);
    CQuest* quest = Add(93, 0, 0);
    quest->FollowUpIds.Add(94);
    AddPage(quest, 1.0f);
    CQuestEndTimeMenu* window = Open(quest);
    // The loop is bounded to 30 steps of 0.25 s, so a window that never closes fails the check
    // below and does not hang the test. In each step the fade stays at 0, so the page is never
    // seen.
    for (int32_t frame = 0; frame < 30 && !window->closed; ++frame) {
        window->Update(0.25f);
        EXPECT_NE(window->state, MENU_STATE_OPEN);
        EXPECT_EQ(window->fade, 0.0f);
    }
    EXPECT_EQ(window->closed, 1);
    EXPECT_EQ(quest->IsFinished, 1);
    EXPECT_EQ(next->IsActive, 1);
    EXPECT_EQ(Played("quest_failed"), 0);
}

TEST_F(QuestEndTimeTest, OtherQuestsWithAPunishmentResolveOnTheFirstUpdateWithoutPenalty) {
    CQuest* quest = Add(95, 1, 1);
    quest->TimeOutResources.Add(new CResource(13, 4));
    SetStock(13, 10);
    CQuestEndTimeMenu* window = Open(quest);
    // The quest is already resolved when Open returns, before the test makes a step of its own.
    // The stock of 10 shows that the 4 units were not taken.
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(quest->IsFinished, 1);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 10);
    window->Update(0.1f);
    EXPECT_EQ(window->closed, 1);
}

TEST_F(QuestEndTimeTest, TheButtonResolvesTakesThePenaltyAndARestartableQuestRunsAgain) {
    const struct {
        int32_t restart;
        float elapsed;
        int32_t finished;
        int32_t stock;
    } rows[] = {{1, 60.0f, 0, 6}, {0, 60.0f, 1, 6}, {0, 30.0f, 0, 10}};
    // The rows are a restart, a plain failure, and a quest whose 30 s are still below its limit of
    // 60. The last one only closes the window: it is not finished and loses nothing.
    for (const auto& r : rows) {
        CQuest* quest = Add(96, 1, 2);
        quest->RestartOnTimeOut = r.restart;
        quest->ElapsedTime = r.elapsed;
        quest->TimeOutResources.Add(new CResource(13, 4));
        quest->TimeOutResources.Add(new CResource(kResourceMana, 5));
        SetStock(13, 10);
        map_.ManaBar.ManaMax = 100.0f;
        map_.ManaBar.Mana = 50.0f;
        CQuestEndTimeMenu* window = Open(quest);
        OpenFully(window);
        ASSERT_EQ(window->state, MENU_STATE_OPEN);
        EXPECT_EQ(window->headline,
                  scene_->FindText(r.restart ? "QUEST_END_TIME_MENU_TITLE_02" : "QUEST_END_TIME_MENU_TITLE_01",
                                   "QuestEndTimeMenu", 0));
        window->OnPress(27, 0);  // Esc presses the button
        EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
        EXPECT_EQ(quest->IsFinished, r.finished) << r.restart << " " << r.elapsed;
        EXPECT_EQ(map_.Economy.Resources[13]->Stock, r.stock) << r.restart << " " << r.elapsed;
        // Mana is a penalty like the others but is taken from the bar: 50 - 5 = 45 whenever the 4
        // units were taken too.
        EXPECT_EQ(map_.ManaBar.Mana, r.stock == 6 ? 45.0f : 50.0f);
        if (r.restart) {
            // A restarted quest has to begin its time anew, or it would run out again at once.
            EXPECT_EQ(quest->ElapsedTime, 0.0f);
        }
        scene_->Clear();
        DeleteAllAndClear(map_.QuestLog.Quests);
    }
}

TEST_F(QuestEndTimeTest, TheRestartPageDrawsThreeSeparatorsAndTheAngryPortraitFollowsTheTextNumber) {
    CQuest* quest = Add(97, 1, 2);
    quest->RestartOnTimeOut = 1;
    quest->GiverKind = 12;
    // Filled before the window opens, because the portrait is already chosen when Open returns.
    map_.Records.MapIdTable[119] = Picture("quest/interface/round_yupiter_smile.png", 8, 8);
    CQuestEndTimeMenu* window = Open(quest);
    EXPECT_EQ(window->portraitPicture, map_.Records.MapIdTable[119]);  // 107 + 12, no exception
    OpenFully(window);
    (void)Quads();
    window->Draw();
    std::vector<int32_t> tops;
    for (const hud_test::Quad& q : OfPicture(Quads(), separator_))
        tops.push_back(static_cast<int32_t>(q.y1) - window->y);
    EXPECT_EQ(tops, (std::vector<int32_t>{191, 290, 388}));
}

}  // namespace
