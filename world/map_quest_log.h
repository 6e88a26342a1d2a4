#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CQuest;

// One entry of the quest journal: quest list 0 (the description file's) or 1 (spawned), and the
// position in that list.
struct QuestRef {
    int32_t list = 0;
    int32_t index = 0;
};

// The quests of both lists (owned by the world, which deletes them), the journal of the started
// ones, and the waits before the next quest is offered.
struct MapQuestLog {
    int32_t QuestCountdown = 14;
    float QuestDelay = 1.0f;
    float SideQuestTimer = 0.0f;
    TArray<CQuest*> Quests;
    TArray<CQuest*> SpawnedQuests;
    TArray<QuestRef> Journal;
};
