#pragma once
#include <cstdint>

#include "settlement/buildings/building.h"
#include "world/map.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

// A quest of the log set waiting at a building, as its giver offers it: the building carries the
// quest's mark. Null when the log has no such quest.
inline CQuest* OfferAtBuilding(CMap& map, int32_t questId, CBuilding& giver) {
    CQuest* quest = map.QuestLog.FindQuestById(questId);
    if (!quest) return nullptr;
    quest->IsActive = 1;
    quest->IsOffered = 1;
    quest->OfferMode = 2;
    quest->GiverBuildingId = giver.Id;
    giver.SetLinkedQuest(quest->Id);
    return quest;
}
