// Quest records against the real scene and file layer: the description record, the saved state,
// ids, resets, copies and the giver building a saved offer finds again.
#include <string>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/support/building_test_access.h"
#include "tests/world/scene_world_fixture.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

namespace {
// Option2 is set to 4, away from its default of -1, so tests can tell whether a save or a copy
// carries it.
CQuestDialogDesc* RecordPage(const char* text, const char* animation, int32_t layout) {
    auto* page = new CQuestDialogDesc();
    page->TextKey = text;
    page->AnimationName = animation;
    page->Layout = layout;
    page->FadeIn = 1;
    page->Duration = 2.5f;
    page->Option2 = 4;
    return page;
}

CResource* RecordResource(int32_t kind, int32_t amount) {
    auto* r = new CResource(kind, amount);
    r->IconName = "icon.png";
    return r;
}
}  // namespace

// Gives the tests real files to save to and load from, and makes quest ids predictable by
// resetting the shared counter. The counter's old value is put back afterwards, so later tests are
// not affected.
class QuestRecordTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        savedNextId_ = NextQuestId;
        // Quest ids are drawn from 0 as in a new process, whatever quests earlier tests made: some
        // ids have givers of their own.
        NextQuestId = 0;
    }
    void TearDown() override {
        NextQuestId = savedNextId_;
        SceneWorldTest::TearDown();
    }
    template <typename Fn>
    void WriteFile(const char* path, Fn write) {
        // Mode 0 opens for writing and 1 for reading, and a handle must be above zero. The file is
        // closed before the helper returns, so a test can read the bytes back at once.
        const int32_t handle = scene_->OpenFile(path, 0, 0);
        ASSERT_GT(handle, 0);
        write(handle);
        scene_->CloseFile(handle);
    }
    template <typename Fn>
    void ReadFile(const char* path, Fn read) {
        const int32_t handle = scene_->OpenFile(path, 1, 0);
        ASSERT_GT(handle, 0);
        read(handle);
        scene_->CloseFile(handle);
    }
    // A quest using every part of the record; strings left empty stay none.
    static CQuest* FullQuest() {
        // The constructor draws an id from the counter before 30 replaces it, so each call also
        // moves NextQuestId on. The caller owns the quest.
        auto* q = new CQuest();
        q->Id = 30;
        q->OfferMode = 2;
        q->GiverTypeCode = 17;
        q->GoalKind = 14;
        q->TargetTypeCode = 38;
        // 300 does not fit in a byte, and the negative numbers here show whether a field keeps its
        // sign through the file.
        q->TargetDescIndex = 300;
        q->TargetCount = -3;
        q->TargetMinLevel = 2;
        q->TargetProfession = 4;
        q->TargetUnitCount = 1200;
        q->IsActive = 1;
        q->IsRepeatable = 1;
        q->PopulationReward = -5;
        q->FollowUpIds.Add(31);
        q->FollowUpIds.Add(-2);
        q->TimeLimit = 120.5f;
        q->OfferDelay = 3.25f;
        q->ExtraValue = 77;
        q->TargetScienceId = 45;
        q->ManaCapacityReward = 20;
        q->TimeOutPenalty = 1;
        q->RestartOnTimeOut = 1;
        q->ExtraCount = 9;
        q->GiverKind = 13;
        q->Condition = new CConditionDesc();
        q->Condition->QuestId = 7;
        q->Condition->StateName = "IS_FIRE";
        q->StartDialogs.Add(RecordPage("Q_START", "data\\quest\\a.anm", 0));
        q->StartDialogs.Add(RecordPage("Q_START2", "", 1));
        q->DoneDialogs.Add(RecordPage("Q_DONE", "data\\quest\\b.anm", 1));
        q->EndTimeDialogs.Add(RecordPage("", "", 0));
        q->RequiredResources.Add(RecordResource(9, 40));
        q->BuyOutCost.Add(RecordResource(15, 30));
        q->Rewards.Add(RecordResource(13, 25));
        q->Rewards.Add(RecordResource(16, 5));
        q->TimeOutResources.Add(RecordResource(0, 3));
        q->StartTipName = "TIP_A";
        q->RewardObjectName = "OBJECT_RING";
        q->TextKey = "QUEST_030";
        return q;
    }
    int32_t savedNextId_ = 0;
};

TEST_F(QuestRecordTest, DescriptionRecordKeepsItsBytesAndRaisesTheNextId) {
    CQuest* q = FullQuest();
    WriteFile("q1.dat", [q](int32_t h) { q->Save(h); });
    // The quest built next draws 12 and moves the counter to 13. Loading id 30 then has to raise
    // it to 31, or a later quest could be given an id already in use.
    NextQuestId = 12;
    CQuest loaded;
    ReadFile("q1.dat", [&loaded](int32_t h) { loaded.Load(h); });
    WriteFile("q2.dat", [&loaded](int32_t h) { loaded.Save(h); });
    // Comparing the bytes of a save, load and save covers the fields that have no check of their
    // own below.
    EXPECT_EQ(Read("q1.dat"), Read("q2.dat"));
    EXPECT_EQ(loaded.Id, 30);
    EXPECT_EQ(NextQuestId, 31);
    // The delay still left is refilled from the loaded OfferDelay.
    EXPECT_EQ(loaded.OfferDelayLeft, 3.25f);
    EXPECT_EQ(loaded.TargetCount, -3);
    ASSERT_EQ(loaded.StartDialogs.count, 2);
    EXPECT_EQ(loaded.StartDialogs[1]->AnimationName, "");
    EXPECT_EQ(loaded.StartDialogs[0]->Option2, 4);
    ASSERT_NE(loaded.Condition, nullptr);
    EXPECT_EQ(loaded.Condition->StateName, "IS_FIRE");
    EXPECT_EQ(loaded.Rewards.count, 2);
    EXPECT_TRUE(loaded.ExtraKey.empty());

    // Already above 30, so the load must not pull the counter back.
    NextQuestId = 40;
    ReadFile("q1.dat", [&loaded](int32_t h) { loaded.Load(h); });
    EXPECT_EQ(NextQuestId, 40);
    EXPECT_EQ(loaded.Rewards.count, 2);  // loading clears the old lists first

    // A generated quest keeps the id its constructor drew.
    q->IsGenerated = 1;
    WriteFile("q3.dat", [q](int32_t h) { q->Save(h); });
    CQuest generated;
    // The file holds id 30, but a generated quest ignores it; the counter has moved by the
    // constructor's one draw alone.
    const int32_t drawn = generated.Id;
    ReadFile("q3.dat", [&generated](int32_t h) { generated.Load(h); });
    EXPECT_EQ(generated.Id, drawn);
    EXPECT_EQ(NextQuestId, drawn + 1);
    delete q;

    // Negative counts read as empty lists; a bad handle does nothing.
    Write("neg.dat", std::string(19, '\0') + "\xFF");
    // The file ends right after a byte that reads as -1 when signed, so nothing follows for a list
    // to be filled from.
    CQuest negative;
    ReadFile("neg.dat", [&negative](int32_t h) { negative.Load(h); });
    EXPECT_EQ(negative.FollowUpIds.count, 0);
    negative.Load(0);
    negative.Save(-1);
}

TEST_F(QuestRecordTest, SavedStateCarriesResourcesOnlyForCaravansAndShips) {
    CQuest* caravan = FullQuest();
    caravan->OfferMode = 1;
    caravan->Progress = 3;
    caravan->IsStarted = 1;
    caravan->ElapsedTime = 12.5f;
    caravan->SavedValue2 = 4.0f;
    caravan->GoalHoldTime = 2.0f;
    WriteFile("s1.dat", [caravan](int32_t h) { caravan->SaveState(h); });
    const std::string bytes = Read("s1.dat");
    EXPECT_GT(bytes.size(), 30u);

    CQuest* loaded = FullQuest();
    loaded->OfferMode = 1;
    // Differs from the caravan's 40, so finding 40 after the load proves that the list came from
    // the file.
    loaded->RequiredResources[0]->Stock = 1;
    // The hold time is set on both sides and still ends at zero: loading starts the hold afresh.
    loaded->GoalHoldTime = 2.0f;
    ReadFile("s1.dat", [loaded](int32_t h) { loaded->LoadState(h); });
    EXPECT_EQ(loaded->Progress, 3);
    EXPECT_EQ(loaded->IsStarted, 1);
    EXPECT_EQ(loaded->ElapsedTime, 12.5f);
    EXPECT_EQ(loaded->SavedValue2, 0.0f);  // nothing gives the kept values any but 0
    EXPECT_EQ(loaded->GoalHoldTime, 0.0f);
    ASSERT_EQ(loaded->RequiredResources.count, 1);
    EXPECT_EQ(loaded->RequiredResources[0]->Stock, 40);

    // Kind 0 asks for fixed resources that its description already holds, so the state leaves the
    // list out.
    caravan->GoalKind = 0;
    WriteFile("s2.dat", [caravan](int32_t h) { caravan->SaveState(h); });
    EXPECT_EQ(Read("s2.dat").size(), 32u);  // 2 + 1 + 6 x 4 + 5 flags, no list
    delete caravan;
    delete loaded;
}

TEST_F(QuestRecordTest, ResetClearCloneAndTheDialogLists) {
    auto* q = FullQuest();
    q->Progress = 4;
    q->IsOffered = 1;
    q->IconX = 50.0f;
    q->IconTargetY = 9.0f;
    q->SavedValue3 = 2.0f;
    q->IsGoalDone = 1;
    q->Fade = 0.5f;
    q->OfferDelayLeft = 0.0f;
    // The animated values are made non-zero so that a copy which kept them would show.
    q->IconPulse = q->IconPhase = q->StartedGlow = q->ReadyGlow = 0.75f;

    // Each copy draws a new id; only the one asked for a new id keeps it.
    const int32_t nextId = NextQuestId;
    // Both copies use up an id from the counter, but the first one then takes over 30 from its
    // source.
    CQuest* same = q->Clone(0);
    CQuest* other = q->Clone(1);
    EXPECT_EQ(NextQuestId, nextId + 2);
    EXPECT_EQ(same->Id, 30);
    EXPECT_EQ(other->Id, nextId + 1);
    for (float animated : {same->IconPulse, same->IconPhase, same->StartedGlow, same->ReadyGlow})
        EXPECT_EQ(animated, 0.0f);
    // The source had no delay left; the copy gets the full 3.25 again, while its offer, icon place
    // and goal state are carried over.
    EXPECT_EQ(same->OfferDelayLeft, 3.25f);
    EXPECT_EQ(same->IconX, 50.0f);
    EXPECT_EQ(same->IconTargetY, 9.0f);
    EXPECT_EQ(same->SavedValue3, 2.0f);
    EXPECT_EQ(same->IsOffered, 1);
    EXPECT_EQ(same->IsGoalDone, 1);
    ASSERT_EQ(same->DoneDialogs.count, 1);
    // Pages, condition and rewards are objects of the copy's own. Sharing them would leave the
    // source with dangling pointers once the copies are deleted.
    EXPECT_NE(same->DoneDialogs[0], q->DoneDialogs[0]);
    EXPECT_NE(same->Condition, q->Condition);
    EXPECT_NE(same->Rewards[0], q->Rewards[0]);
    EXPECT_EQ(same->Rewards[1]->Stock, 5);
    EXPECT_EQ(same->StartDialogs[0]->Option2, -1);  // a copied page keeps its kept bytes at their defaults
    // Brings the source's pages to the default that the copies have. Save() writes Option2, so the
    // two files could not match otherwise.
    for (TArray<CQuestDialogDesc*>* pages : {&q->StartDialogs, &q->DoneDialogs, &q->EndTimeDialogs})
        for (int32_t k = 0; k < pages->count; ++k) (*pages)[k]->Option2 = -1;
    WriteFile("c1.dat", [q](int32_t h) { q->Save(h); });
    WriteFile("c2.dat", [same](int32_t h) { same->Save(h); });
    EXPECT_EQ(Read("c1.dat"), Read("c2.dat"));
    delete same;
    delete other;

    q->StartDialogs[0]->Time = 2.0f;
    q->StartDialogs[0]->Alpha = 1.0f;
    // Reset() goes back to the state before the offer: progress and flags are cleared, the delay
    // is refilled, the pages are rewound and the icon waits at -100, above the screen.
    q->Reset();
    EXPECT_EQ(q->IsActive, 0);
    EXPECT_EQ(q->IsRemoved, 0);
    EXPECT_EQ(q->Progress, 0);
    EXPECT_EQ(q->IsOffered, 0);
    EXPECT_EQ(q->IsGoalDone, 0);
    EXPECT_EQ(q->OfferDelayLeft, 3.25f);
    EXPECT_EQ(q->IconX, 0.0f);
    EXPECT_EQ(q->IconY, -100.0f);
    EXPECT_EQ(q->IconTargetY, -100.0f);
    EXPECT_EQ(q->StartDialogs[0]->Time, 0.0f);
    // A generated quest has no description to start again from, so resetting marks it removed and
    // clears its generated flag.
    q->IsGenerated = 1;
    q->Reset();
    EXPECT_EQ(q->IsRemoved, 1);
    EXPECT_EQ(q->IsGenerated, 0);

    q->TextId = 4;
    q->Clear();
    EXPECT_EQ(q->StartDialogs.count, 0);
    EXPECT_EQ(q->Condition, nullptr);
    EXPECT_EQ(q->Rewards.count, 0);
    EXPECT_EQ(q->FollowUpIds.count, 0);
    EXPECT_TRUE(q->TextKey.empty());
    EXPECT_EQ(q->TextId, -1);
    EXPECT_EQ(q->GoalKind, 14);  // numbers stay
    // A quest without a condition passes the check, so a null Condition is a normal state.
    EXPECT_TRUE(q->CheckCondition());
    delete q;
}

class QuestGiverTest : public QuestRecordTest {
protected:
    // Kinds are numbered by the order in which they are added, and AddBuilding() refers to them by
    // that number.
    void AddKind(int32_t typeCode, int32_t workerKind) {
        auto* d = new CBuildingDesc();
        d->TypeCode = typeCode;
        d->WorkerKind = workerKind;
        d->Levels.Add(new CBuildingLevelDesc());
        map_.BuildingReg.BuildingDescs.Add(d);
    }
    CBuilding* AddBuilding(int32_t id, int32_t descIndex, bool built = true) {
        auto* b = new CBuilding();
        b->Id = id;
        b->DescIndex = descIndex;
        b->Progress = built ? 100.0f : 0.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    // An offered quest of offer mode 2 in a saved state, loaded into q.
    void LoadOffered(CQuest& q) {
        // The saved quest lends just its offered and active flags; q keeps its own giver kind and
        // generated flag.
        CQuest saved;
        saved.IsOffered = 1;
        saved.IsActive = 1;
        WriteFile("offer.dat", [&saved](int32_t h) { saved.SaveState(h); });
        // Must be set before the load, because LoadState() looks for the giver building of an
        // offer in mode 2.
        q.OfferMode = 2;
        ReadFile("offer.dat", [&q](int32_t h) { q.LoadState(h); });
    }
};

TEST_F(QuestGiverTest, GiversByKindTypeAndFixedDescription) {
    AddKind(6, 6);   // 0 city hall
    AddKind(17, 6);  // 1 altar
    AddKind(12, 1);  // 2 a farm
    AddKind(47, 1);  // 3 a port with farmers: never a giver
    CBuilding* hall = AddBuilding(1, 0);
    AddBuilding(2, 0);
    CBuilding* altar = AddBuilding(3, 1);
    CBuilding* farm = AddBuilding(4, 2);
    AddBuilding(5, 3);
    CBuilding* site = AddBuilding(6, 2, false);

    CQuest q;
    q.GiverKind = 6;
    EXPECT_TRUE(q.FindGiverBuilding());
    EXPECT_EQ(q.GiverBuildingId, hall->Id);
    EXPECT_EQ(CBuildingTestAccess(*hall).LinkedQuestId, q.Id);
    // A building that already has a linked quest is passed over, even when the link belongs to
    // this same quest.
    EXPECT_TRUE(q.FindGiverBuilding());  // the first hall is linked now: the second one
    EXPECT_EQ(q.GiverBuildingId, 2);

    // Farmers are found through the worker kind 1. Three buildings have it, but the port is
    // excluded and the unbuilt site must stay unlinked, which leaves the farm.
    q.GiverKind = 7;  // farmers
    EXPECT_TRUE(q.FindGiverBuilding());
    EXPECT_EQ(q.GiverBuildingId, farm->Id);
    EXPECT_EQ(CBuildingTestAccess(*site).LinkedQuestId, -1);
    q.GiverKind = 0;  // a deity: the altar
    // A burning building cannot give a quest. The failed search also clears the giver found
    // before, setting it to -1.
    altar->FireLevel = 1.0f;
    EXPECT_FALSE(q.FindGiverBuilding());
    EXPECT_EQ(q.GiverBuildingId, -1);
    altar->FireLevel = 0.0f;
    EXPECT_TRUE(q.FindGiverBuilding());
    EXPECT_EQ(q.GiverBuildingId, altar->Id);
    // The port is refused when searching by worker kind but accepted when its type code is asked
    // for by name.
    q.GiverTypeCode = 47;  // a type code wins over the kind
    EXPECT_TRUE(q.FindGiverBuilding());
    EXPECT_EQ(q.GiverBuildingId, 5);

    CQuest spiders;
    spiders.Id = 112;  // given at the first building of description 119, whatever its state
    // Description 119 does not exist yet, so the search has to fail without reading past the list.
    // The loop then adds kinds until the list has 120 entries, making 119 the last index.
    EXPECT_FALSE(spiders.FindGiverBuilding());
    while (map_.BuildingReg.BuildingDescs.count < 120) AddKind(39, 2);
    // Unbuilt on purpose: the fixed description skips the check for a finished building.
    AddBuilding(20, 119, false);
    EXPECT_TRUE(spiders.FindGiverBuilding());
    EXPECT_EQ(spiders.GiverBuildingId, 20);
}

TEST_F(QuestGiverTest, ALoadedOfferWithoutGiverDropsOnlyAGeneratedQuest) {
    // A described quest stays offered without a giver, and its time to accept starts again at 40
    // s.
    CQuest described;
    described.GiverKind = 6;
    LoadOffered(described);
    EXPECT_EQ(described.IsOffered, 1);
    EXPECT_EQ(described.IsActive, 1);
    EXPECT_EQ(described.IsRemoved, 0);
    EXPECT_EQ(described.GiverBuildingId, -1);
    EXPECT_EQ(described.AcceptTimeLeft, 40.0f);

    // A generated quest cannot be clicked without a giver, so loading removes it and ends its
    // activity.
    CQuest generated;
    generated.IsGenerated = 1;
    LoadOffered(generated);
    EXPECT_EQ(generated.IsRemoved, 1);
    EXPECT_EQ(generated.IsActive, 0);

    // With a hall standing, the same load finds the giver again and restores the link on both
    // sides.
    AddKind(6, 6);
    CBuilding* hall = AddBuilding(8, 0);
    CQuest found;
    found.IsGenerated = 1;
    LoadOffered(found);
    EXPECT_EQ(found.IsActive, 1);
    EXPECT_EQ(found.GiverBuildingId, 8);
    EXPECT_EQ(CBuildingTestAccess(*hall).LinkedQuestId, found.Id);
}
