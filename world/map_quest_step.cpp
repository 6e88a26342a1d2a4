// The quest step of the world's update: every quest of both lists is offered, tracked and
// retired in turn, and the journal follows the quests that run.
#include <cstdint>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "world/map.h"
#include "world/map_quest_step.h"
#include "world/map_update.h"
#include "world/records/quest.h"

namespace {
// The countdown to the first side quest is saved in one signed byte: it stops at the lowest.
constexpr int32_t kQuestCountdownFloor = -128;
constexpr int32_t kQuestRunningLimit = 5;

bool StepWindowOpen() { return g_pScene && g_pScene->MenuCount() > 0; }

void StepQuest(CMap& map, CQuest& quest, int32_t list, int32_t index, int32_t running, float dt) {
    if (quest.IsOffered) {
        map.QuestLog.RemoveQuestRef(list, index);
        quest.Update(dt);
    } else if (quest.IsStarted) {
        const Vector2f slot = map.QuestLog.GetJournalIconPos(map.QuestLog.AddQuestRef(list, index));
        quest.IconTargetX = slot.x;
        quest.IconTargetY = slot.y;
        quest.Update(dt);
        if (!StepWindowOpen() && quest.IsGoalReached(0)) {
            if (map.QuestLog.QuestCountdown > kQuestCountdownFloor) --map.QuestLog.QuestCountdown;
            quest.OpenDoneDialog();
        }
    } else if (quest.IsFinished) {
        map.QuestLog.RemoveQuestRef(list, index);
        quest.Update(dt);
    } else {
        map.QuestLog.RemoveQuestRef(list, index);
        const bool tip = g_pTips && g_pTips->GetActiveTip();
        if (StepWindowOpen() || tip || running >= kQuestRunningLimit || map.QuestLog.QuestDelay > 0.0f ||
            map.Placement.PlacementDesc >= 0 || !quest.CheckCondition())
            return;
        quest.Update(dt);
        if (quest.OfferDelayLeft <= 0.0f) quest.Offer();
    }
}
}  // namespace

void UpdateQuests(CMap& map, float dt) {
    const int32_t running = WorldRunningQuests(map);
    for (int32_t i = 0; i < map.QuestLog.Quests.count; ++i) {
        CQuest* quest = map.QuestLog.Quests[i];
        if (quest && quest->IsActive) StepQuest(map, *quest, 0, i, running, dt);
    }
    for (int32_t i = 0; i < map.QuestLog.SpawnedQuests.count;) {
        CQuest* quest = map.QuestLog.SpawnedQuests[i];
        if (quest && quest->IsActive) {
            StepQuest(map, *quest, 1, i, running, dt);
            if (!quest->IsRemoved) {
                ++i;
                continue;
            }
        }
        map.QuestLog.RemoveQuestRef(1, i);
        map.QuestLog.SpawnedQuests.RemoveAt(i);
        delete quest;
    }
}
