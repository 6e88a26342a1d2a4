// The quest's description-file record and the run-time state the saved game keeps.
#include <cmath>
#include <cstdio>

#include "engine/diag/log.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_fields.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

namespace {
// Goal kinds whose required resources are drawn when offered, and so saved with the state.
constexpr int32_t kQuestGoalCaravan = 14;
constexpr int32_t kQuestGoalShip = 15;
// How long a generated quest waits at its giver to be taken.
constexpr float kQuestAcceptTime = 40.0f;
// Offer mode that marks a giver building.
constexpr int32_t kQuestOfferAtGiver = 2;

// The pages of a dialog list and the items of a resource list, behind an i8 count; reading stops
// at damaged data.
template <typename Io, typename List>
void QuestRecordPages(Io& io, List& pages) {
    io.Records(pages, 1, &CQuestDialogDesc::Load, &CQuestDialogDesc::Save);
}

template <typename Io, typename List>
void QuestRecordResources(Io& io, List& list) {
    io.Records(list, 1, &CResource::Read, &CResource::Write);
}
}  // namespace

template <typename Self, typename Io>
void CQuest::VisitFields(Self& q, Io& io) {
    // A quest of the file takes the id it holds (and NextQuestId moves above it); a generated one
    // keeps the id it drew.
    int32_t id = q.Id;
    io.Int(id, 2);
    io.Int(q.IsGenerated, 1);
    if constexpr (Io::kReading) {
        if (q.IsGenerated == 0) {
            q.Id = id;
            if (NextQuestId <= id) NextQuestId = id + 1;
        }
    }
    io.Int(q.OfferMode, 1);
    io.Int(q.GiverTypeCode, 1);
    io.Int(q.GoalKind, 1);
    io.Int(q.TargetTypeCode, 1);
    io.Int(q.TargetDescIndex, 2);
    io.Int(q.TargetCount, 1);
    io.Int(q.TargetMinLevel, 1);
    io.Int(q.TargetProfession, 1);
    io.Int(q.TargetUnitCount, 2);
    io.Int(q.IsActive, 1);
    io.Int(q.IsRepeatable, 1);
    io.Int(q.PopulationReward, 2);
    io.Ints(q.FollowUpIds, 1, 2);
    io.Float(q.TimeLimit);
    io.Float(q.OfferDelay);
    if constexpr (Io::kReading) q.OfferDelayLeft = q.OfferDelay;
    io.Int(q.ExtraValue, 2);
    io.Int(q.TargetScienceId, 1);
    io.Int(q.ManaCapacityReward, 2);
    io.Int(q.TimeOutPenalty, 1);
    io.Int(q.RestartOnTimeOut, 1);
    io.Int(q.ExtraCount, 1);
    io.Int(q.GiverKind, 1);
    io.Condition(q.Condition);
    QuestRecordPages(io, q.StartDialogs);
    QuestRecordPages(io, q.DoneDialogs);
    QuestRecordPages(io, q.EndTimeDialogs);
    QuestRecordResources(io, q.RequiredResources);
    QuestRecordResources(io, q.BuyOutCost);
    QuestRecordResources(io, q.Rewards);
    QuestRecordResources(io, q.TimeOutResources);
    io.String(q.ExtraKey);
    io.String(q.StartTipName);
    io.String(q.DoneTipName);
    io.String(q.EndTimeTipName);
    io.String(q.RewardObjectName);
    io.String(q.RewardObjectPicture);
    io.String(q.TextKey);
}

// The drawn resources of a caravan or ship quest come last; reading replaces the ones held.
template <typename Self, typename Io>
void CQuest::VisitState(Self& q, Io& io) {
    io.Int(q.Progress, 2);
    io.Int(q.IsGoalDone, 1);
    for (auto* value : {&q.OfferDelayLeft, &q.SavedValue1, &q.SavedValue2, &q.SavedValue3, &q.ElapsedTime, &q.Fade})
        io.Float(*value);
    for (auto* flag : {&q.IsOffered, &q.IsStarted, &q.IsFinished, &q.IsRemoved, &q.IsActive}) io.Int(*flag, 1);
    if (q.GoalKind == kQuestGoalCaravan || q.GoalKind == kQuestGoalShip) {
        if constexpr (Io::kReading) DeleteAllAndClear(q.RequiredResources);
        QuestRecordResources(io, q.RequiredResources);
    }
}

void CQuest::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CQuest::Save(int32_t handle) {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

void CQuest::SaveState(int32_t handle) {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitState(*this, writer);
}

void CQuest::KeepLoadedState() {
    const struct {
        float* field;
        float low, high, fallback;
        const char* name;
    } values[] = {
        // A generated quest's record comes with its state in the saved game (KeepLoadedSideQuest);
        // a quest of the description file has the file's.
        {&TimeLimit, -kDescSavedAny, kDescSavedAny, 0.0f, "time limit"},
        {&OfferDelay, -kDescSavedAny, kDescSavedAny, 0.0f, "offer delay"},
        // The countdown starts at the offer delay and falls to 0.
        {&OfferDelayLeft, 0.0f, std::fmax(OfferDelay, 0.0f), std::fmax(OfferDelay, 0.0f), "offer delay left"},
        // Zeroed by Reset; nothing else gives them a value.
        {&SavedValue1, 0.0f, 0.0f, 0.0f, "first kept value"},
        {&SavedValue2, 0.0f, 0.0f, 0.0f, "second kept value"},
        {&SavedValue3, 0.0f, 0.0f, 0.0f, "third kept value"},
        // Counted only under a time limit, and held at it once reached.
        {&ElapsedTime, 0.0f, std::fmax(TimeLimit, 0.0f), 0.0f, "time taken"},
        {&Fade, 0.0f, 1.0f, 0.0f, "fade"},
    };
    for (const auto& v : values) {
        char what[64];
        std::snprintf(what, sizeof what, "quest %d %s", Id, v.name);
        *v.field = DescClampSaved(*v.field, v.low, v.high, what, v.fallback);
    }
}

void CQuest::KeepLoadedSideQuest() {
    char what[64];
    std::snprintf(what, sizeof what, "side quest %d time limit", Id);
    TimeLimit = DescClampSaved(TimeLimit, 0.0f, kSideTimeLimitLongest, what, 0.0f);
    // The generator leaves the offer delay a new quest has, and offers the quest at once.
    std::snprintf(what, sizeof what, "side quest %d offer delay", Id);
    OfferDelay = DescClampSaved(OfferDelay, 0.0f, kQuestNewOfferDelay, what, kQuestNewOfferDelay);
    // The generator writes no dialog pages: a saved record's pages (and their lengths) are dropped.
    for (TClonedArray<CQuestDialogDesc>* pages : {&StartDialogs, &DoneDialogs, &EndTimeDialogs}) {
        if (pages->count == 0) continue;
        diagWarning("saved game: side quest %d holds %d dialog pages, which side quests never have; they are dropped",
                    Id, pages->count);
        DeleteAllAndClear(*pages);
    }
}

void CQuest::LoadState(int32_t handle) {
    if (handle < 1) return;
    GoalHoldTime = 0.0f;
    DescFieldReader reader(handle);
    VisitState(*this, reader);
    KeepLoadedState();
    if (IsOffered && OfferMode == kQuestOfferAtGiver) {
        AcceptTimeLeft = kQuestAcceptTime;
        // A quest of the description file whose giver is gone stays offered: its update looks for
        // a new giver. Only a generated quest is dropped.
        if (!FindGiverBuilding() && IsGenerated) {
            IsRemoved = 1;
            IsActive = 0;
        }
    }
}
