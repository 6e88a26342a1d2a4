// Stand-ins until the quest life cycle and the quest drawing land: goals are reached only when
// handed in, nothing is offered, opened, generated or drawn.
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"

bool CQuest::CheckResources() { return false; }
bool CQuest::CheckBuyOutCost() { return false; }
void CQuest::OpenDoneDialog() {}
void CQuest::OpenEndTimeDialog() {}
int32_t CQuest::GetProgress() { return Progress; }
bool CQuest::IsGoalReached(int32_t) { return IsGoalDone != 0; }
void CQuest::Offer() {}
void CQuest::Activate() {}
void CQuest::Generate() {}
void CQuest::Update(float) {}
int32_t CQuest::Draw(float) { return 1; }
int32_t CQuest::HitTest(int32_t, int32_t) { return 0; }

int32_t CQuestDialogDesc::Draw(float) { return 1; }
