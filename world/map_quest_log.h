#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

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

    // The quest of the id in either list, its position in that list when asked (map_quest_log.cpp).
    CQuest* FindQuestById(int32_t id, int32_t* position = nullptr);
    // The journal: entries by list and position, each once; the quest an entry names.
    int32_t AddQuestRef(int32_t list, int32_t index);
    int32_t FindQuestRef(int32_t list, int32_t index);
    void RemoveQuestRef(int32_t list, int32_t index);
    CQuest* GetQuestByRef(int32_t position);
    int32_t GetJournalCount();
    Vector2f GetJournalIconPos(int32_t position);
};
