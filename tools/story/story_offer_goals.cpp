// Whether a quest's goal is met before the player acts: each goal kind measured against the start
// save as the quest itself would measure it, with the counts the world keeps only while it runs
// (buildings by kind, villagers by profession) taken again from the save's lists.
#include "tools/story/story_offer_goals.h"

#include <algorithm>

#include "engine/core/value_types.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_update.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace story {

namespace {
// Goal kind 1 counts villagers of every profession for this one.
constexpr int32_t kStoryAnyProfession = 6;
// Goal kind 17 counts the crystals found while it runs; this many meet it.
constexpr int32_t kStoryCrystalsNeeded = 5;

std::string StoryCount(int32_t n) { return std::to_string(n); }

// Goal kind 2 on buildings: the count the world gives after its first step. A level asked is
// tested on every built building; otherwise the world's counts by type or kind leave out the
// buildings the rules keep for themselves, and a goal naming neither counts nothing.
int32_t StoryStartBuildingCount(const CMap& map, const CQuest& q) {
    if (q.TargetMinLevel < 1 && q.TargetTypeCode < 0 && q.TargetDescIndex < 0) return 0;
    int32_t n = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !b->IsBuilt()) continue;
        if (q.TargetMinLevel >= 1 ? b->Level < q.TargetMinLevel : StoryKeptByRules(b->DescIndex)) continue;
        if (q.TargetTypeCode >= 0 ? b->GetType() == q.TargetTypeCode
                                  : q.TargetDescIndex < 0 || b->DescIndex == q.TargetDescIndex)
            ++n;
    }
    return n;
}

int32_t StoryStartVillagers(const CMap& map, int32_t profession) {
    int32_t n = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        const CUnit* u = map.UnitReg.Units[k];
        if (u && !u->Removed && (profession == kStoryAnyProfession || u->GetKind() == profession)) ++n;
    }
    return n;
}

// Goal kinds 0 and 6: held once the shown stock covers every entry, as the quest's own test has
// it (a hand-in then needs only the click on its window). A quest of the start's own moment meets
// the save's stocks. A later one meets a village whose makers have worked on since: a good the
// village does not spend fills its stores to their room, and the stores it stands by then hold at
// least what the start's hold. So an amount within the start's room may be held already when it
// comes; only one beyond it asks the player to act (grow the stores and fill them). Goods without
// a store room of their own (gold, mana, science) are judged by the save's stock.
std::string StoryHoldMet(CMap& map, const CQuest& q, bool atStart) {
    std::string held;
    for (int32_t k = 0; k < q.RequiredResources.count; ++k) {
        const CResource* need = q.RequiredResources[k];
        if (!need) continue;
        const int32_t room = atStart ? -1 : StoryStoreRoom(map, need->Kind);
        const int32_t has = room >= 0 ? room : map.Economy.GetResourceShownStock(need->Kind);
        if (has < need->Stock) return {};
        held += (held.empty() ? "" : ", ") + StoryCount(need->Stock) + " of kind " + StoryCount(need->Kind) +
                (room >= 0 ? " (the start's stores hold " : " (the save holds ") + StoryCount(has) + ")";
    }
    const std::string what = q.GoalKind == 0 ? "its hand-in of " : "its store of ";
    return held.empty() ? std::string{}
           : atStart    ? what + held + " is held in the start save already"
                        : what + held +
                           " asks no more than the start holds: the makers fill the stores before it comes, so "
                           "the village may have it already";
}
}  // namespace

bool StoryKeptByRules(int32_t desc) {
    return (desc >= 110 && desc <= 120) || desc == 123 || desc == 136 || desc == 137;
}

std::string StoryMetAtOffer(CMap& map, CQuest& q, bool atStart) {
    switch (q.GoalKind) {
        case 14:
        case 15:
            // A caravan or a ship: sending it is the act, whatever the stores hold.
            return {};
        case 0:
            return StoryHoldMet(map, q, atStart);
        case 1:
            return StoryStartVillagers(map, q.TargetProfession) >= q.TargetUnitCount
                       ? "the start save's villagers number its " + StoryCount(q.TargetUnitCount) + " already"
                       : std::string{};
        case 2:
            if (q.TargetTypeCode == BuildingType::Junk || q.TargetTypeCode == BuildingType::SpecialObject ||
                q.TargetIsSpecial())
                break;
            // The village keeps what it has built: the save's count is the least it has by then.
            return StoryStartBuildingCount(map, q) >= q.TargetCount
                       ? "the start save stands " + StoryCount(q.TargetCount) + " of the buildings it asks for already"
                       : std::string{};
        case 4:
        case 5:
        case 7:
            // Met while nothing is damaged, burning or revolting: only the save's own moment tells;
            // a later quest of these comes with the trouble that wakes it.
            if (!atStart) return {};
            break;
        case 6:
            return StoryHoldMet(map, q, atStart);
        case 17:
            // Once taken it counts the crystals found, those of the save among them.
            if (map.Records.GetObjectCount("CRYSTALL") >= kStoryCrystalsNeeded)
                return "the start save has found its " + StoryCount(kStoryCrystalsNeeded) + " crystals already";
            break;
        default:
            break;
    }
    // The rest count what the rules add up while the game runs (a science learnt, the progress the
    // scripted rules keep), which the save holds and the village does not lose.
    return q.IsGoalReached(1) ? "its goal is met in the start save already" : std::string{};
}

int32_t StoryStoreRoom(const CMap& map, int32_t kind) {
    if (kind == kResourceGold || kind == kResourceMana || kind == kResourceScience || kind == kResourceFood) return -1;
    const RuleConstants& rules = g_ruleConstants;
    int32_t room = WorldCapacitySum(TruncToIntClamped(map.Economy.StorageBonus), rules.BaseResourceCapacity);
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || b->GetType() != BuildingType::Hangar || StoryKeptByRules(b->DescIndex)) continue;
        // A store still being raised to its next level holds what its last level held.
        const int32_t level = std::min(b->Level - (b->IsBuilt() ? 0 : 1), 2);
        if (level >= 0) room = WorldCapacitySum(room, rules.StorageCapacityByLevel[level]);
    }
    return room;
}

int32_t StoryScienceRoom(const CMap& map) {
    const RuleConstants& rules = g_ruleConstants;
    int32_t room = rules.BaseScienceCapacity;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !IsSchoolType(b->GetType()) || StoryKeptByRules(b->DescIndex)) continue;
        const int32_t level = std::min(b->Level - (b->IsBuilt() ? 0 : 1), 2);
        if (level < 0) continue;
        room = WorldCapacitySum(room, b->GetType() == BuildingType::School ? rules.SchoolScienceByLevel23[level]
                                                                           : rules.SchoolScienceByLevel24[level]);
    }
    return room;
}

int32_t StoryReachableRoom(const CMap& map, int32_t kind) {
    const int32_t room = StoryStoreRoom(map, kind);
    return room < 0 ? room : WorldCapacitySum(room, g_ruleConstants.StorageCapacityByLevel[2]);
}

}  // namespace story
