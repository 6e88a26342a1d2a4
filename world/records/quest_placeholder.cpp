// Stand-ins until the quest life cycle lands: goals are reached only when
// handed in, nothing is offered, opened or generated.
#include "world/records/quest.h"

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
