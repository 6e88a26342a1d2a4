// The quest's description-file record and the run-time state the saved game keeps.
#include "world/records/condition_desc.h"
#include "world/records/desc_io.h"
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

// A list of records behind an i8 count; a negative count is an empty list.
template <typename T, typename Read>
void QuestRecordReadList(int32_t handle, TArray<T*>& list, Read read) {
    const int32_t n = DescReadInt(handle, 1);
    for (int32_t k = 0; k < n && !DescReadFailed(handle); ++k) {
        auto* record = new T();
        read(*record);
        list.Add(record);
    }
}

template <typename T, typename Write>
void QuestRecordWriteList(int32_t handle, const TArray<T*>& list, Write write) {
    DescWriteInt(handle, list.count, 1);
    for (int32_t k = 0; k < list.count; ++k) write(*list[k]);
}

void QuestRecordReadPages(int32_t handle, TArray<CQuestDialogDesc*>& pages) {
    QuestRecordReadList(handle, pages, [handle](CQuestDialogDesc& page) { page.Load(handle); });
}

void QuestRecordWritePages(int32_t handle, const TArray<CQuestDialogDesc*>& pages) {
    QuestRecordWriteList(handle, pages, [handle](CQuestDialogDesc& page) { page.Save(handle); });
}

void QuestRecordReadResources(int32_t handle, TArray<CResource*>& list) {
    QuestRecordReadList(handle, list, [handle](CResource& r) { r.Read(handle); });
}

void QuestRecordWriteResources(int32_t handle, const TArray<CResource*>& list) {
    QuestRecordWriteList(handle, list, [handle](CResource& r) { r.Write(handle); });
}
}  // namespace

void CQuest::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    const int32_t id = DescReadInt(handle, 2);
    IsGenerated = DescReadInt(handle, 1);
    if (IsGenerated == 0) {
        Id = id;
        if (NextQuestId <= id) NextQuestId = id + 1;
    }
    OfferMode = DescReadInt(handle, 1);
    GiverTypeCode = DescReadInt(handle, 1);
    GoalKind = DescReadInt(handle, 1);
    TargetTypeCode = DescReadInt(handle, 1);
    TargetDescIndex = DescReadInt(handle, 2);
    TargetCount = DescReadInt(handle, 1);
    TargetMinLevel = DescReadInt(handle, 1);
    TargetProfession = DescReadInt(handle, 1);
    TargetUnitCount = DescReadInt(handle, 2);
    IsActive = DescReadInt(handle, 1);
    IsRepeatable = DescReadInt(handle, 1);
    PopulationReward = DescReadInt(handle, 2);
    const int32_t followUps = DescReadInt(handle, 1);
    for (int32_t k = 0; k < followUps && !DescReadFailed(handle); ++k) FollowUpIds.Add(DescReadInt(handle, 2));
    TimeLimit = DescReadFloat(handle);
    OfferDelay = OfferDelayLeft = DescReadFloat(handle);
    ExtraValue = DescReadInt(handle, 2);
    TargetScienceId = DescReadInt(handle, 1);
    ManaCapacityReward = DescReadInt(handle, 2);
    TimeOutPenalty = DescReadInt(handle, 1);
    RestartOnTimeOut = DescReadInt(handle, 1);
    ExtraCount = DescReadInt(handle, 1);
    GiverKind = DescReadInt(handle, 1);
    Condition = LoadOptionalCondition(handle);
    QuestRecordReadPages(handle, StartDialogs);
    QuestRecordReadPages(handle, DoneDialogs);
    QuestRecordReadPages(handle, EndTimeDialogs);
    QuestRecordReadResources(handle, RequiredResources);
    QuestRecordReadResources(handle, BuyOutCost);
    QuestRecordReadResources(handle, Rewards);
    QuestRecordReadResources(handle, TimeOutResources);
    ExtraKey = DescReadString(handle);
    StartTipName = DescReadString(handle);
    DoneTipName = DescReadString(handle);
    EndTimeTipName = DescReadString(handle);
    RewardObjectName = DescReadString(handle);
    RewardObjectPicture = DescReadString(handle);
    TextKey = DescReadString(handle);
}

void CQuest::Save(int32_t handle) {
    if (handle < 1) return;
    DescWriteInt(handle, Id, 2);
    DescWriteInt(handle, IsGenerated, 1);
    DescWriteInt(handle, OfferMode, 1);
    DescWriteInt(handle, GiverTypeCode, 1);
    DescWriteInt(handle, GoalKind, 1);
    DescWriteInt(handle, TargetTypeCode, 1);
    DescWriteInt(handle, TargetDescIndex, 2);
    DescWriteInt(handle, TargetCount, 1);
    DescWriteInt(handle, TargetMinLevel, 1);
    DescWriteInt(handle, TargetProfession, 1);
    DescWriteInt(handle, TargetUnitCount, 2);
    DescWriteInt(handle, IsActive, 1);
    DescWriteInt(handle, IsRepeatable, 1);
    DescWriteInt(handle, PopulationReward, 2);
    DescWriteInt(handle, FollowUpIds.count, 1);
    for (int32_t k = 0; k < FollowUpIds.count; ++k) DescWriteInt(handle, FollowUpIds[k], 2);
    DescWriteFloat(handle, TimeLimit);
    DescWriteFloat(handle, OfferDelay);
    DescWriteInt(handle, ExtraValue, 2);
    DescWriteInt(handle, TargetScienceId, 1);
    DescWriteInt(handle, ManaCapacityReward, 2);
    DescWriteInt(handle, TimeOutPenalty, 1);
    DescWriteInt(handle, RestartOnTimeOut, 1);
    DescWriteInt(handle, ExtraCount, 1);
    DescWriteInt(handle, GiverKind, 1);
    SaveOptionalCondition(handle, Condition);
    QuestRecordWritePages(handle, StartDialogs);
    QuestRecordWritePages(handle, DoneDialogs);
    QuestRecordWritePages(handle, EndTimeDialogs);
    QuestRecordWriteResources(handle, RequiredResources);
    QuestRecordWriteResources(handle, BuyOutCost);
    QuestRecordWriteResources(handle, Rewards);
    QuestRecordWriteResources(handle, TimeOutResources);
    DescWriteString(handle, ExtraKey);
    DescWriteString(handle, StartTipName);
    DescWriteString(handle, DoneTipName);
    DescWriteString(handle, EndTimeTipName);
    DescWriteString(handle, RewardObjectName);
    DescWriteString(handle, RewardObjectPicture);
    DescWriteString(handle, TextKey);
}

void CQuest::SaveState(int32_t handle) {
    if (handle < 1) return;
    DescWriteInt(handle, Progress, 2);
    DescWriteInt(handle, IsGoalDone, 1);
    DescWriteFloat(handle, OfferDelayLeft);
    DescWriteFloat(handle, SavedValue1);
    DescWriteFloat(handle, SavedValue2);
    DescWriteFloat(handle, SavedValue3);
    DescWriteFloat(handle, ElapsedTime);
    DescWriteFloat(handle, Fade);
    DescWriteInt(handle, IsOffered, 1);
    DescWriteInt(handle, IsStarted, 1);
    DescWriteInt(handle, IsFinished, 1);
    DescWriteInt(handle, IsRemoved, 1);
    DescWriteInt(handle, IsActive, 1);
    if (GoalKind == kQuestGoalCaravan || GoalKind == kQuestGoalShip)
        QuestRecordWriteResources(handle, RequiredResources);
}

void CQuest::LoadState(int32_t handle) {
    if (handle < 1) return;
    GoalHoldTime = 0.0f;
    Progress = DescReadInt(handle, 2);
    IsGoalDone = DescReadInt(handle, 1);
    OfferDelayLeft = DescReadFloat(handle);
    SavedValue1 = DescReadFloat(handle);
    SavedValue2 = DescReadFloat(handle);
    SavedValue3 = DescReadFloat(handle);
    ElapsedTime = DescReadFloat(handle);
    Fade = DescReadFloat(handle);
    IsOffered = DescReadInt(handle, 1);
    IsStarted = DescReadInt(handle, 1);
    IsFinished = DescReadInt(handle, 1);
    IsRemoved = DescReadInt(handle, 1);
    IsActive = DescReadInt(handle, 1);
    if (IsOffered && OfferMode == kQuestOfferAtGiver) {
        AcceptTimeLeft = kQuestAcceptTime;
        // A quest of the description file whose giver is gone stays offered: its update looks for
        // a new giver. Only a generated quest is dropped.
        if (!FindGiverBuilding() && IsGenerated) {
            IsRemoved = 1;
            IsActive = 0;
        }
    }
    if (GoalKind == kQuestGoalCaravan || GoalKind == kQuestGoalShip) {
        for (int32_t k = 0; k < RequiredResources.count; ++k) delete RequiredResources[k];
        RequiredResources.Clear();
        QuestRecordReadResources(handle, RequiredResources);
    }
}
