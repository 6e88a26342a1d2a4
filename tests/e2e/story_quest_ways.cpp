// What the player sees of a quest's way right after taking it: the marks over its places in sight
// and its pointers at the screen's edge, noted once the window has gone.
#include <cstdint>
#include <vector>

#include "interaction/quest_target_way.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

void StoryPlayer::AfterFrame() {
    if (!g_pMap || TopMenu()) return;
    CMap& map = *g_pMap;
    // The building whose plot middle is the map point.
    const auto placeAt = [&map](float x, float y) {
        ShownPlace place;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            const CBuilding* b = map.BuildingReg.Buildings[k];
            if (!b || b->PendingRemoval || b->GetCenter().x != x || b->GetCenter().y != y) continue;
            place.type = b->GetType();
            place.kind = b->DescIndex;
            place.damaged = b->IsDamaged() != 0;
            break;
        }
        return place;
    };
    for (int32_t position = 0; position < map.QuestLog.Journal.count; ++position) {
        const CQuest* quest = map.QuestLog.GetQuestByRef(position);
        if (!quest || !quest->IsStarted || quest->IsFinished || waysShown_.count(quest->Id)) continue;
        std::vector<ShownPlace>& shown = waysShown_[quest->Id];
        for (const std::vector<TargetPointer>& ways : {FindTargetMarks(map), FindTargetPointers(map)})
            for (const TargetPointer& way : ways)
                if (way.questId == quest->Id) shown.push_back(placeAt(way.targetX, way.targetY));
    }
}
