// A quest's life: the offer by window or giver building, the goal tests and their hold time, the
// events counted, hand-in and payout, side quests and the quest step of the world's update.
#include <set>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "game/scene/progress_screen.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "menus/ingame/quest_done_menu.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/support/building_test_access.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/map_events.h"
#include "world/map_quest_step.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

// Puts a quest log, an economy of 17 resources and a blank grid under the tests. The helpers write
// counts and window states directly, so a test can reach a goal or close an announcement without
// villagers, clicks or waiting.
class QuestLifeTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        // A fixed seed makes the random choices of generated quests repeat from run to run.
        g_randomSeed = 4321;
        // The global tips pointer is lent to the fixture's own object and must be given back in
        // TearDown(), since that object dies with the fixture.
        previousTips_ = g_pTips;
        g_pTips = &tips_;
        // Kinds 0 to 16 are added in order. Tests count on kind 16 existing and on kind 40 being
        // unknown.
        for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k));
        LayOutBlankGrid(map_, 12, 12, 64, 32, 3);
    }
    void TearDown() override {
        g_pTips = previousTips_;
        SceneWorldTest::TearDown();
    }
    // The quest is active but not yet offered or started; a test that needs a later state sets it
    // on the returned pointer, which the log's list holds too.
    CQuest* AddQuest(int32_t id, int32_t goal) {
        auto* q = new CQuest();
        q->Id = id;
        q->GoalKind = goal;
        q->IsActive = 1;
        map_.QuestLog.Quests.Add(q);
        return q;
    }
    // A built building of the type code.
    CBuilding* Built(int32_t type, int32_t col, int32_t row) {
        auto* b = new CBuilding(AddTestBuildingKind(map_, 1, 1, 1, 1, type), col, row);
        // Set before the building is added, so the registry receives it already built.
        b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    // The list is indexed by type code, so it is padded up to the code first: type 10 on an empty
    // list adds entries 0 to 10. The count is independent of the buildings that really stand.
    void CountTypes(int32_t type, int32_t n) {
        while (map_.Records.TypeCounts.count <= type)
            map_.Records.TypeCounts.Add(new CObjectCountDesc(map_.Records.TypeCounts.count));
        map_.Records.TypeCounts[type]->Count = n;
    }
    // Professions run from 0 to 5 here; a larger index would read past the list.
    void CountProfession(int32_t profession, int32_t n) {
        while (map_.Records.ProfessionCounts.count < 6)
            map_.Records.ProfessionCounts.Add(new CObjectCountDesc(map_.Records.ProfessionCounts.count));
        map_.Records.ProfessionCounts[profession]->Count = n;
    }
    // The in-game windows are emptied from the stack as a frame would once they have closed.
    void CloseWindows() { scene_->Clear(); }
    // The completion window is open; its button takes the reward.
    void TakeReward() {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(scene_->FindMenu(MENU_TYPE_QUEST_DONE), nullptr);
        OnQuestDoneTakeReward(nullptr);
    }
    // The announcement starts its quest with the first frame of its fade-out.
    void FadeOutAnnouncement() {
        CMenu* window = scene_->FindMenu(MENU_TYPE_QUEST_ANNOUNCE);
        ASSERT_NE(window, nullptr);
        window->state = MENU_STATE_FADE_OUT;
        // A step of zero seconds is enough, since the start hangs on the state and not on time
        // passed.
        window->Update(0.0f);
    }
    cTips tips_;
    cTips* previousTips_ = nullptr;
    BuildingSoundLog sounds_;
};

TEST_F(QuestLifeTest, AnOfferOpensTheWindowOrMarksTheGiver) {
    CQuest* told = AddQuest(20, 3);
    // In mode 0 the offer opens the announcement at once, yet the quest stays unstarted until that
    // window fades out.
    told->OfferMode = 0;
    told->Offer();
    EXPECT_NE(scene_->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr);
    EXPECT_EQ(told->IsStarted, 0);
    FadeOutAnnouncement();
    EXPECT_EQ(told->IsStarted, 1);
    CloseWindows();

    CBuilding* hall = Built(6, 3, 3);
    CQuest* marked = AddQuest(21, 3);
    // Mode 2 opens no window. The offer links quest and building in both directions and plays one
    // sound, and the quest then waits for Activate().
    marked->OfferMode = 2;
    marked->Offer();
    EXPECT_EQ(scene_->MenuCount(), 0);
    EXPECT_EQ(marked->IsOffered, 1);
    EXPECT_EQ(marked->GiverBuildingId, hall->Id);
    EXPECT_EQ(CBuildingTestAccess(*hall).LinkedQuestId, 21);
    EXPECT_EQ(BuildingSoundsPlayed(), std::vector<std::string>{"effect_quest_on_building"});

    // The giver's click opens the window; the mode stays 2.
    marked->Activate();
    EXPECT_NE(scene_->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr);
    EXPECT_EQ(marked->OfferMode, 2);
    FadeOutAnnouncement();
    EXPECT_EQ(marked->IsStarted, 1);
    CloseWindows();

    CQuest* lost = AddQuest(22, 3);
    // Without a building to mark, the offer falls back from mode 2 to mode 1 and opens the window,
    // so the quest can still be accepted.
    lost->OfferMode = 2;
    lost->GiverKind = 3;  // a deity: no altar stands
    lost->Offer();
    EXPECT_EQ(lost->OfferMode, 1);
    EXPECT_NE(scene_->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr);
}

TEST_F(QuestLifeTest, AnUnclickedSideQuestIsDroppedAfterFortySecondsWithoutATimeOut) {
    const CBuilding* hall = Built(6, 3, 3);
    auto* side = new CQuest();
    side->GiverBuildingId = hall->Id;
    side->IsGenerated = 1;
    side->IsActive = 1;
    side->IsOffered = 1;
    side->OfferMode = 2;
    // The time to accept is set by hand because this quest is put in the log without Generate().
    side->AcceptTimeLeft = 40.0f;
    side->TimeLimit = 120.0f;
    map_.QuestLog.SpawnedQuests.Add(side);
    // 79 steps of 0.5 s make 39.5 s, and the next one reaches 40. Halves are exact in binary, so
    // the quest drops on exactly that step.
    for (int32_t k = 0; k < 79; ++k) UpdateQuests(map_.QuestLog, map_.Placement, 0.5f);
    ASSERT_EQ(map_.QuestLog.SpawnedQuests.count, 1);
    UpdateQuests(map_.QuestLog, map_.Placement, 0.5f);
    // The log has let go of the quest by now, so the test looks at the list's count and no longer
    // at the pointer.
    EXPECT_EQ(map_.QuestLog.SpawnedQuests.count, 0);
    EXPECT_EQ(scene_->MenuCount(), 0);
}

TEST_F(QuestLifeTest, AHeldGoalCountsTheFrameTimeAndKeepsItWhenTheCountDrops) {
    CQuest* q = AddQuest(30, 2);
    q->TargetTypeCode = 10;
    q->TargetCount = 2;
    CountTypes(10, 2);
    for (int32_t k = 0; k < 16; ++k) {
        // IsGoalReached() adds the scene's undrawn time to the hold time while the count is met.
        // Sixteen calls of 0.125 give exactly 2.0, so the equality test below is sound.
        scene_->undrawnTime = 0.125f;
        EXPECT_FALSE(q->IsGoalReached(0));
    }
    CountTypes(10, 1);
    scene_->undrawnTime = 0.125f;
    // With one of two left the goal fails, but the 2.0 already held is neither raised nor reset.
    EXPECT_FALSE(q->IsGoalReached(0));
    EXPECT_EQ(q->GoalHoldTime, 2.0f);
    CountTypes(10, 2);
    // The undrawn time is still 0.125 from above. Seven calls bring the hold to 2.875 and the
    // eighth to 3.0, where the goal counts as reached.
    for (int32_t k = 0; k < 7; ++k) EXPECT_FALSE(q->IsGoalReached(0));
    EXPECT_TRUE(q->IsGoalReached(0));
    EXPECT_EQ(q->GetProgress(), 2);
}

TEST_F(QuestLifeTest, GoalKindsByTheirTests) {
    CQuest* q = AddQuest(40, 1);
    // Profession 6 stands for all professions together: 1 + 2 meets the target of 3. Profession 2
    // alone has 2 and fails.
    q->TargetProfession = 6;
    q->TargetUnitCount = 3;
    CountProfession(0, 1);
    CountProfession(2, 2);
    EXPECT_TRUE(q->IsGoalReached(0));
    q->TargetProfession = 2;
    EXPECT_FALSE(q->IsGoalReached(0));
    EXPECT_EQ(q->GetProgress(), 2);
    // Kind 5 holds while nothing burns; one building with a fire level breaks it.
    q->GoalKind = 5;
    CBuilding* b = Built(10, 2, 2);
    EXPECT_TRUE(q->IsGoalReached(0));
    b->FireLevel = 3.0f;
    EXPECT_FALSE(q->IsGoalReached(0));
    // Kind 10 needs a progress of 2, whatever the counts are.
    q->GoalKind = 10;
    q->Progress = 1;
    EXPECT_FALSE(q->IsGoalReached(0));
    q->Progress = 2;
    EXPECT_TRUE(q->IsGoalReached(0));
    // These kinds are not completed by this test, even with 1 as its argument. Where resources are
    // asked for, CheckResources() and Complete() do that work.
    for (int32_t kind : {0, 6, 13, 14, 15}) {
        q->GoalKind = kind;
        EXPECT_FALSE(q->IsGoalReached(1)) << kind;
    }
    // A goal marked done overrides the kind: the quest still has kind 15, which has just failed.
    q->IsGoalDone = 1;
    EXPECT_TRUE(q->IsGoalReached(0));
}

TEST_F(QuestLifeTest, QuestSevenCountsJunkClearedBeforeItStarts) {
    // Neither quest is started, and both want type 38. The event reaches quest 7 all the same,
    // while quest 8 ignores it; the map's own statistic rises once, not once per quest.
    CQuest* seven = AddQuest(7, 2);
    seven->TargetTypeCode = 38;
    CQuest* other = AddQuest(8, 2);
    other->TargetTypeCode = 38;
    OnEvent(map_, 2);
    EXPECT_EQ(seven->Progress, 1);
    EXPECT_EQ(other->Progress, 0);
    EXPECT_EQ(map_.Stats.JunkClearedCount, 1);
}

TEST_F(QuestLifeTest, APayoutHappensOnceAndHoldingResourcesTakesNothing) {
    CQuest* q = AddQuest(50, 3);
    q->IsStarted = 1;
    q->Rewards.Add(new CResource(13, 20));
    q->PopulationReward = 4;
    q->GiverKind = 9;
    // The first call finishes the quest, and the second finds it finished and pays nothing: the
    // stock is 20 and not 40, and there is one progress screen. That screen's index is the giver's
    // kind, 9.
    q->PayReward();
    q->PayReward();
    EXPECT_EQ(map_.Economy.GetResource(13)->Stock, 20);
    EXPECT_EQ(map_.Stats.QuestsCompletedCount, 1);
    EXPECT_EQ(q->IsFinished, 1);
    ASSERT_NE(scene_->ProgressScreenAt(0), nullptr);
    EXPECT_EQ(scene_->ProgressScreenAt(0)->Kind, 1);
    EXPECT_EQ(scene_->ProgressScreenAt(0)->Index, 9);
    EXPECT_EQ(scene_->ProgressScreenAt(1), nullptr);

    // For kind 6, owning the amount is the goal: CheckResources() marks it done and leaves the
    // stock of 30 alone.
    CQuest* hold = AddQuest(51, 6);
    hold->RequiredResources.Add(new CResource(9, 10));
    map_.Economy.GetResource(9)->Stock = 30;
    map_.Economy.GetResource(9)->ShownStock = 30.0f;
    EXPECT_TRUE(hold->CheckResources());  // kind 6 completes itself once held
    EXPECT_EQ(hold->IsGoalDone, 1);
    EXPECT_EQ(map_.Economy.GetResource(9)->Stock, 30);

    // For kind 0, CheckResources() just answers whether enough is there. Complete() is what takes
    // the 10, leaving 20.
    CQuest* hand = AddQuest(52, 0);
    hand->RequiredResources.Add(new CResource(9, 10));
    EXPECT_TRUE(hand->CheckResources());
    EXPECT_EQ(hand->IsGoalDone, 0);
    hand->Complete();
    EXPECT_EQ(map_.Economy.GetResource(9)->Stock, 20);
    // An empty buy-out list means the quest cannot be bought out, not that it is free.
    EXPECT_FALSE(hand->CheckBuyOutCost());
}

TEST_F(QuestLifeTest, TheRewardSumRoundsToTens) {
    CQuest* q = AddQuest(60, 14);
    // Each resource adds a tenth of price times amount, rounded up: 3 x 3 / 10 = 0.9 gives 1. The
    // sum is then brought to tens, with 10 as the least: 1 becomes 10, and 1 + 30 = 31 becomes 30.
    map_.Economy.GetResource(2)->SalePrice = 3;
    q->RequiredResources.Add(new CResource(2, 3));  // ceil(0.9) = 1
    EXPECT_EQ(q->GetRewardSum(), 10);
    q->RequiredResources.Add(new CResource(2, 100));  // + 30
    EXPECT_EQ(q->GetRewardSum(), 30);
    q->RequiredResources.Add(new CResource(40, 100));  // no such kind
    EXPECT_EQ(q->GetRewardSum(), 30);
}

TEST_F(QuestLifeTest, ASideQuestWithoutVillagersIsTheTribesAndFarmersAddTheirGiver) {
    auto* first = new CQuest();
    // The list stores bare pointers and Clear() does not delete them, so the test deletes its
    // quests itself.
    map_.QuestLog.SpawnedQuests.Add(first);
    first->Generate();
    EXPECT_EQ(first->GiverKind, 6);
    EXPECT_EQ(first->IsGenerated, 1);
    EXPECT_EQ(first->AcceptTimeLeft, 40.0f);
    EXPECT_EQ(first->OfferDelayLeft, 0.0f);
    EXPECT_EQ(first->IsOffered + first->IsStarted, 1);  // offered at once (no giver: the window)
    CloseWindows();

    // Profession 1 has members now, which adds giver 7 to the tribe's 6. Forty seeds are enough
    // for both to turn up, and a third giver would fail the set comparison.
    CountProfession(1, 3);
    std::set<int32_t> givers;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        g_randomSeed = seed * 104729;
        auto* q = new CQuest();
        // Takes the previous quest out, so that the new one is alone in the list when it is
        // generated.
        map_.QuestLog.SpawnedQuests.Clear();
        map_.QuestLog.SpawnedQuests.Add(q);
        q->Generate();
        givers.insert(q->GiverKind);
        // Windows go first, while the quest they were opened for still exists.
        CloseWindows();
        delete q;
        map_.QuestLog.SpawnedQuests.Clear();
    }
    delete first;
    EXPECT_EQ(givers, (std::set<int32_t>{6, 7}));
}

TEST_F(QuestLifeTest, WithoutAGainingKindASideQuestAsksForGoldOrScience) {
    map_.Economy.ResourceCapacity = 100;
    map_.Economy.ScienceCapacity = 80;
    map_.ManaBar.ManaMax = 60.0f;
    // A falling balance for kind 4 and no gain elsewhere leave no kind that the settlement could
    // deliver from its surplus.
    map_.Economy.GetResource(4)->Balance = -3;
    std::set<int32_t> asked;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        g_randomSeed = seed * 104729;
        CQuest q;
        q.Generate();
        // Closes whatever Generate() opened before q goes out of scope at the end of the loop.
        CloseWindows();
        ASSERT_GE(q.RequiredResources.count, 1);
        const int32_t kind = q.RequiredResources[0]->Kind;
        asked.insert(kind);
        // Kind 16 is asked as a goal of kind 6, so it has to be held and is not taken away.
        if (kind == 16) {
            EXPECT_EQ(q.GoalKind, 6);
        }
        for (int32_t k = 0; k < q.RequiredResources.count; ++k) EXPECT_GE(q.RequiredResources[k]->Stock, 1);
        ASSERT_GE(q.Rewards.count, 1);
        for (int32_t k = 0; k < q.Rewards.count; ++k) EXPECT_GE(q.Rewards[k]->Stock, 10);
    }
    EXPECT_EQ(asked, (std::set<int32_t>{13, 16}));
}

TEST_F(QuestLifeTest, ACaravanQuestAsksForAtMostThreeShownKinds) {
    map_.Economy.ResourceCapacity = 150;
    // Five kinds are shown, two more than a caravan may ask for, so the limit of three decides the
    // count.
    for (int32_t k : {0, 1, 2, 4, 9}) map_.Economy.GetResource(k)->ShownOnHud = 1;
    CQuest* caravan = AddQuest(70, 14);
    caravan->BuildResourceGoals();
    ASSERT_EQ(caravan->RequiredResources.count, 3);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(caravan->RequiredResources[k]->Stock, 70);
    // The same capacity of 150 gives 70 for kind 14 but 100 for kind 15. The first entry already
    // carries the new amount, so the second call builds the list afresh and does not append to it.
    caravan->GoalKind = 15;
    caravan->BuildResourceGoals();
    EXPECT_EQ(caravan->RequiredResources[0]->Stock, 100);
}

TEST_F(QuestLifeTest, TheQuestStepRunsAQuestThroughItsLifeOnce) {
    // The science is known from the start, so the goal of kind 3 is met as soon as the quest runs.
    AddFixtureScience(map_, 9, true);
    CQuest* q = AddQuest(80, 3);
    q->TargetScienceId = 9;
    q->OfferDelay = q->OfferDelayLeft = 1.0f;
    q->Rewards.Add(new CResource(13, 5));
    // With the log's own delay at zero, just the quest's 1.0 s has to pass: the first step leaves
    // 0.5 and the second opens the announcement.
    map_.QuestLog.QuestDelay = 0.0f;
    UpdateQuests(map_.QuestLog, map_.Placement, 0.5f);
    EXPECT_EQ(q->IsOffered, 0);
    UpdateQuests(map_.QuestLog, map_.Placement,
                 0.5f);  // the delay is out: the announcement opens and starts it as it goes
    FadeOutAnnouncement();
    EXPECT_EQ(q->IsStarted, 1);
    CloseWindows();
    UpdateQuests(map_.QuestLog, map_.Placement, 0.05f);  // the goal is reached: the completion window opens and pays
    TakeReward();
    EXPECT_EQ(q->IsFinished, 1);
    EXPECT_EQ(map_.QuestLog.QuestCountdown, 13);
    EXPECT_EQ(map_.Economy.GetResource(13)->Stock, 5);
    EXPECT_EQ(map_.QuestLog.Journal.count, 1);
    CloseWindows();
    // Eleven steps of 0.05 s give the finished quest 0.55 s to leave the journal. Its goal is
    // still met in all of them, so a missing guard would complete and pay it again.
    for (int32_t k = 0; k < 11; ++k) UpdateQuests(map_.QuestLog, map_.Placement, 0.05f);
    EXPECT_EQ(map_.QuestLog.Journal.count, 0);
    EXPECT_EQ(map_.QuestLog.QuestCountdown, 13);  // no second completion
    EXPECT_EQ(map_.Economy.GetResource(13)->Stock, 5);
    EXPECT_EQ(q->IsActive, 0);
    EXPECT_EQ(q->IsRemoved, 1);
}

TEST_F(QuestLifeTest, ANewJournalIconNeverCrossesTheMenuButton) {
    // The menu button covers the screen's corner to 120 x 50; the icon is 80 x 97 with its clock.
    AddFixtureScience(map_, 9, false);
    CQuest* q = AddQuest(81, 3);
    q->TargetScienceId = 9;
    q->OfferDelay = q->OfferDelayLeft = 1.0f;
    map_.QuestLog.QuestDelay = 0.0f;
    UpdateQuests(map_.QuestLog, map_.Placement, 0.5f);
    UpdateQuests(map_.QuestLog, map_.Placement, 0.5f);
    FadeOutAnnouncement();
    ASSERT_EQ(q->IsStarted, 1);
    CloseWindows();
    for (int32_t k = 0; k < 60; ++k) {
        UpdateQuests(map_.QuestLog, map_.Placement, 0.02f);
        // The two rectangles are apart if the icon lies wholly to the left, below, above or to the
        // right of the button. One of the four is enough, and sizes are scaled to the screen as
        // the icon's position is.
        const bool clear = q->IconX + ScaleX(80.0f) <= 0.0f || q->IconY >= ScaleY(50.0f) ||
                           q->IconY + ScaleY(97.0f) <= 0.0f || q->IconX >= ScaleX(120.0f);
        EXPECT_TRUE(clear) << "step " << k << ": the icon at " << q->IconX << ", " << q->IconY;
    }
    // After 60 x 0.02 = 1.2 s the icon has to have arrived; otherwise an icon that never moved
    // would pass the loop.
    EXPECT_FLOAT_EQ(q->IconX, q->IconTargetX);
    EXPECT_FLOAT_EQ(q->IconY, q->IconTargetY);
}

TEST_F(QuestLifeTest, TheCountdownStopsAtTheLowestItsByteHolds) {
    AddFixtureScience(map_, 9, true);
    // -128 is the least value of a signed byte; one step further down would wrap to 127.
    map_.QuestLog.QuestCountdown = -128;
    CQuest* q = AddQuest(81, 3);
    q->TargetScienceId = 9;
    q->IsStarted = 1;
    UpdateQuests(map_.QuestLog, map_.Placement, 0.05f);
    TakeReward();
    EXPECT_EQ(q->IsFinished, 1);
    EXPECT_EQ(map_.QuestLog.QuestCountdown, -128);
}

TEST_F(QuestLifeTest, ATimeLimitStandsWhileAWindowIsOpenAndTheTimeOutRestarts) {
    CQuest* q = AddQuest(82, 0);
    q->IsStarted = 1;
    q->TimeLimit = 1.0f;
    q->RestartOnTimeOut = 1;
    q->TimeOutResources.Add(new CResource(13, 4));
    map_.Economy.GetResource(13)->Stock = 10;
    // Any open window stops the clock, so even 5 s against a limit of 1 s leave the elapsed time
    // at zero.
    scene_->PushMenu(new CMenu());
    q->Update(5.0f);
    EXPECT_EQ(q->ElapsedTime, 0.0f);
    CloseWindows();
    // Reaching the limit exactly is enough to run out of time.
    q->Update(1.0f);
    EXPECT_EQ(q->ElapsedTime, 1.0f);
    CMenu* late = scene_->FindMenu(MENU_TYPE_QUEST_END_TIME);
    ASSERT_NE(late, nullptr);
    late->Update(0.05f);  // a quest with a punishment is resolved on the window's first frame
    EXPECT_EQ(late->closed, 1);
    // The restart sets the clock back to zero and keeps the quest started, ready for a second run.
    EXPECT_EQ(q->ElapsedTime, 0.0f);
    EXPECT_EQ(q->IsStarted, 1);
    EXPECT_EQ(map_.Economy.GetResource(13)->Stock, 10);  // the resources are only taken through the button
    CloseWindows();
    // Without the restart flag the same time-out ends the quest for good.
    q->RestartOnTimeOut = 0;
    q->Update(1.0f);
    scene_->FindMenu(MENU_TYPE_QUEST_END_TIME)->Update(0.05f);
    EXPECT_EQ(q->IsFinished, 1);
}
