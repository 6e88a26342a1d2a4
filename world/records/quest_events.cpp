/*
 * Counts game events toward a quest's Progress and moves the quest into its started state. OnEvent
 * adds at most one per call, when the event number fits the goal, and the IsStarted flag that
 * SetStarted raises decides which of its two rules applies.
 */
#include "settlement/buildings/building_types.h"
#include "world/records/quest.h"

namespace {
// Goal kinds the event goals count.
constexpr int32_t kQuestGoalBuildings = 2;
constexpr int32_t kQuestGoalRepairs = 4;
constexpr int32_t kQuestGoalFires = 5;
// The quest that counts junk cleared before it starts.
constexpr int32_t kQuestEarlyJunkId = 7;
}  // namespace

void CQuest::OnEvent(int32_t event) {
    bool counts = false;
    if (IsStarted) {
        counts = (event == 0 && GoalKind == kQuestGoalRepairs) || (event == 1 && GoalKind == kQuestGoalFires) ||
                 (event == 2 && GoalKind == kQuestGoalBuildings && TargetTypeCode == BuildingType::Junk) ||
                 (event == 3 && GoalKind == kQuestGoalBuildings && TargetTypeCode == BuildingType::SpecialObject);
    } else {
        // Progress counted here is kept, as SetStarted does not reset it.
        counts = Id == kQuestEarlyJunkId && !IsFinished && event == 2 && GoalKind == kQuestGoalBuildings &&
                 TargetTypeCode == BuildingType::Junk;
    }
    if (counts) ++Progress;
}

void CQuest::SetStarted() {
    // A repeated call must not set Fade back to full.
    if (IsStarted) return;
    IsOffered = 0;
    Fade = 1.0f;
    IsStarted = 1;
}

int32_t CQuest::AlwaysTrue(int32_t) { return 1; }
