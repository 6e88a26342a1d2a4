// The quest step of the world's update: every quest of both lists is offered, tracked and
// retired in turn, and the journal follows the quests that run.
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "world/map_placement_state.h"
#include "world/map_quest_log.h"
#include "world/map_quest_step.h"
#include "world/map_update.h"
#include "world/records/quest.h"

namespace {
// The countdown to the first side quest is saved in one signed byte: it stops at the lowest.
constexpr int32_t kQuestCountdownFloor = -128;
constexpr int32_t kQuestRunningLimit = 5;
// Where a new journal icon comes in from: left of the screen, at its own slot's height.
constexpr float kQuestIconEnterX = -100.0f;

bool StepWindowOpen() { return g_pScene && g_pScene->MenuCount() > 0; }

void StepQuest(MapQuestLog& questLog, const MapPlacement& placement, CQuest& quest, int32_t list, int32_t index,
               int32_t running, float dt) {
    if (quest.IsOffered) {
        questLog.RemoveQuestRef(list, index);
        quest.Update(dt);
    } else if (quest.IsStarted) {
        const Vector2f slot = questLog.GetJournalIconPos(questLog.AddQuestRef(list, index));
        quest.IconTargetX = slot.x;
        quest.IconTargetY = slot.y;
        // An icon not yet in the column (still above the screen) comes in from the left at its own
        // height: gliding down from the top it would pass over the menu button, and stand there
        // while a window that opens meanwhile holds the world.
        if (quest.IconY < 0.0f) {
            quest.IconX = ScaleX(kQuestIconEnterX);
            quest.IconY = slot.y;
        }
        quest.Update(dt);
        if (!StepWindowOpen() && quest.IsGoalReached(0)) {
            if (questLog.QuestCountdown > kQuestCountdownFloor) --questLog.QuestCountdown;
            quest.OpenDoneDialog();
        }
    } else if (quest.IsFinished) {
        questLog.RemoveQuestRef(list, index);
        quest.Update(dt);
    } else {
        questLog.RemoveQuestRef(list, index);
        const bool tip = g_pTips && g_pTips->GetActiveTip();
        if (StepWindowOpen() || tip || running >= kQuestRunningLimit || questLog.QuestDelay > 0.0f ||
            placement.PlacementDesc >= 0 || !quest.CheckCondition())
            return;
        quest.Update(dt);
        if (quest.OfferDelayLeft <= 0.0f) quest.Offer();
    }
}
}  // namespace

void UpdateQuests(MapQuestLog& questLog, const MapPlacement& placement, float dt) {
    const int32_t running = WorldRunningQuests(questLog);
    for (int32_t i = 0; i < questLog.Quests.count; ++i) {
        CQuest* quest = questLog.Quests[i];
        if (quest && quest->IsActive) StepQuest(questLog, placement, *quest, 0, i, running, dt);
    }
    for (int32_t i = 0; i < questLog.SpawnedQuests.count;) {
        CQuest* quest = questLog.SpawnedQuests[i];
        if (quest && quest->IsActive) {
            StepQuest(questLog, placement, *quest, 1, i, running, dt);
            if (!quest->IsRemoved) {
                ++i;
                continue;
            }
        }
        questLog.RemoveQuestRef(1, i);
        questLog.SpawnedQuests.RemoveAt(i);
        delete quest;
    }
}
