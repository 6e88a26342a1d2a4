// The price of tearing a building down and the quests that ask for it.
#include "settlement/buildings/tear_down_offer.h"

#include "engine/core/value_types.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map_access.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"
#include "world/rule_constants.h"

namespace {
constexpr int32_t kTearDownSpiderFirst = 115, kTearDownSpiderLast = 118;
constexpr int32_t kTearDownPullGoal = 10, kTearDownSpiderGoal = 12;

bool TearDownIsSpider(int32_t descIndex) {
    return descIndex >= kTearDownSpiderFirst && descIndex <= kTearDownSpiderLast;
}

bool TearDownAsks(const CQuest& q, const CBuilding& b) {
    if (!q.IsActive || !q.IsStarted || q.IsFinished) return false;
    // This goal matches one exact kind, and stops matching once Progress leaves 0; the spider goal
    // below takes any of the four kinds whatever the progress.
    if (q.GoalKind == kTearDownPullGoal) return q.Progress == 0 && q.TargetDescIndex == b.DescIndex;
    return q.GoalKind == kTearDownSpiderGoal && TearDownIsSpider(b.DescIndex);
}
}  // namespace

int32_t TearDownManaCost(int32_t descIndex, const CBuildingDesc* desc) {
    // Tested before the null check, so the flat price holds even without a description.
    if (TearDownIsSpider(descIndex)) return TruncToIntClamped(g_ruleConstants.DestroySpecialCost);
    if (!desc) return 0;
    // The product is cut to a whole number only at the end: a 3 x 4 plot costs 12 times the price
    // per cell, fraction dropped.
    return TruncToIntClamped(static_cast<float>(desc->PlotWidth * desc->PlotHeight) *
                             g_ruleConstants.DestroyCostPerCell);
}

bool QuestAsksToTearDown(const CBuilding& building) {
    // A building still under construction or already waiting for removal is refused before the
    // quests are searched.
    if (!g_pMap || !building.IsBuilt() || building.PendingRemoval || !building.CanBeDestroyed()) return false;
    // Either list may hold the asking quest; null entries are skipped and the first match decides.
    for (const TArray<CQuest*>* list : {&WorldQuestLog().Quests, &WorldQuestLog().SpawnedQuests})
        for (int32_t k = 0; k < list->count; ++k)
            if ((*list)[k] && TearDownAsks(*(*list)[k], building)) return true;
    return false;
}
