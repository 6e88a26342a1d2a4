#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "tests/world/world_fixture.h"
#include "world/records/quest.h"

// What the story check's tests share: a world laid out in code, buildings standing built on it,
// quests of a goal kind with their window's text key, and a search through the faults found.
class StoryFixture : public WorldTest {
protected:
    CBuilding* Place(int32_t kind, int32_t col, int32_t row) {
        auto* b = new CBuilding(kind, col, row);
        b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    CQuest* AddQuest(int32_t id, int32_t goal) {
        auto* q = new CQuest();
        q->Id = id;
        q->GoalKind = goal;
        q->TextKey = "QUEST_" + std::to_string(id);
        map_.QuestLog.Quests.Add(q);
        return q;
    }
    static bool Holds(const std::vector<std::string>& faults, const std::string& part) {
        for (const std::string& f : faults)
            if (f.find(part) != std::string::npos) return true;
        return false;
    }
};
