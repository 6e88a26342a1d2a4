// The tutorial's chain of tips read from the tips file, and the acts of the tips that change the
// world: a tip that points at a building in trouble picks it, and the tip after it has the player
// mend it; the junk tips clear the pile on the cell their rule names.
#include "tools/story/story_tutorial.h"

#include <algorithm>

#include "engine/files/ini_cache.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "tools/story/story_offer_goals.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/quest.h"

namespace story {

namespace {
// A chain longer than this runs in a circle.
constexpr size_t kStoryMostTips = 64;
// The junk pile the tutorial's junk tips point at.
constexpr int32_t kStoryTutorialJunkCol = 3, kStoryTutorialJunkRow = 17;
// The world's events the quests count: a building repaired, a fire put out, junk cleared.
constexpr int32_t kStoryRepaired = 0, kStoryFirePutOut = 1, kStoryJunkCleared = 2;

// Every quest of the description file counts the event as its own rule has it (the world's counters
// are left alone: the check reads none of them).
void StoryRaise(CMap& map, int32_t event) {
    for (int32_t k = 0; k < map.QuestLog.Quests.count; ++k)
        if (CQuest* q = map.QuestLog.Quests[k]) q->OnEvent(event);
}

std::string StoryAt(const CBuilding& b) {
    return "building " + std::to_string(b.Id) + " at (" + std::to_string(b.Col) + ", " + std::to_string(b.Row) + ")";
}

CBuilding* StoryFirstBuilding(CMap& map, bool (*accepts)(const CBuilding&)) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (CBuilding* b = map.BuildingReg.Buildings[k]; b && accepts(*b)) return b;
    return nullptr;
}
}  // namespace

std::vector<std::string> ReadTutorialTips(const std::string& tipsFile, const std::string& firstTip) {
    std::vector<std::string> tips;
    for (std::string name = firstTip; !name.empty() && tips.size() < kStoryMostTips;) {
        if (std::find(tips.begin(), tips.end(), name) != tips.end()) break;
        tips.push_back(name);
        name = iniGetString(tipsFile.c_str(), name.c_str(), "NextTipName", "");
    }
    return tips;
}

StoryTutorialActs::StoryTutorialActs(CMap& map, const std::vector<std::string>& tips) : map_(map) {
    for (int32_t k = 0; k < map.QuestLog.Quests.count; ++k)
        questProgress_.push_back(map.QuestLog.Quests[k] ? map.QuestLog.Quests[k]->Progress : 0);
    // What each mending tip acts on: the building the tip before it picked.
    CBuilding* damaged = nullptr;
    CBuilding* burning = nullptr;
    CBuilding* pile = nullptr;
    for (const std::string& tip : tips) {
        if (tip == "DAMAGE_1") {
            damaged = StoryFirstBuilding(map, [](const CBuilding& b) { return b.IsDamaged() != 0; });
        } else if (tip == "DAMAGE_2" && damaged && damaged->IsDamaged()) {
            damaged->SetDamageMark(0);
            repairedId_ = damaged->Id;
            StoryRaise(map, kStoryRepaired);
            Say(tip + " repairs " + StoryAt(*damaged));
        } else if (tip == "FIRE_1") {
            burning = StoryFirstBuilding(map, [](const CBuilding& b) { return b.FireLevel > 0.0f; });
        } else if (tip == "FIRE_2" && burning && burning->FireLevel > 0.0f) {
            putOutId_ = burning->Id;
            putOutFire_ = burning->FireLevel;
            burning->FireLevel = 0.0f;
            StoryRaise(map, kStoryFirePutOut);
            Say(tip + " has the villagers put out " + StoryAt(*burning));
        } else if (tip == "JUNK_REMOVE_3") {
            const CMapEllement* cell = map.Grid.GetEllement(kStoryTutorialJunkCol, kStoryTutorialJunkRow);
            pile = cell ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
            if (pile && (pile->GetType() != BuildingType::Junk || pile->Level != 0 || !pile->IsBuilt())) pile = nullptr;
        } else if (tip == "JUNK_REMOVE_4" && pile) {
            if (!StoryKeptByRules(pile->DescIndex)) StoryRaise(map, kStoryJunkCleared);
            Say(tip + " clears the junk pile, " + StoryAt(*pile));
            pile = nullptr;
        }
    }
}

StoryTutorialActs::~StoryTutorialActs() {
    if (CBuilding* b = map_.BuildingReg.FindBuilding(repairedId_)) b->SetDamageMark(1);
    if (CBuilding* b = map_.BuildingReg.FindBuilding(putOutId_)) b->FireLevel = putOutFire_;
    for (int32_t k = 0; k < map_.QuestLog.Quests.count && k < static_cast<int32_t>(questProgress_.size()); ++k)
        if (CQuest* q = map_.QuestLog.Quests[k]) q->Progress = questProgress_[static_cast<size_t>(k)];
}

void StoryTutorialActs::Say(const std::string& act) { said_ += (said_.empty() ? "" : "; ") + act; }

}  // namespace story
