// Stand-ins until the quest payouts land: a hand-in or a payout only marks the goal as handed
// in, the target tests read the target description, and a reward is worth nothing.
#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/records/quest.h"

void CQuest::Complete() { IsGoalDone = 1; }
void CQuest::PayReward() { IsGoalDone = 1; }

bool CQuest::TargetIsSpecial() {
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(TargetDescIndex) : nullptr;
    return desc && desc->TypeCode == 39;
}

bool CQuest::TargetIsObelisk() {
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(TargetDescIndex) : nullptr;
    return desc && desc->TypeCode == 40;
}

int32_t CQuest::GetRewardSum() { return 0; }
