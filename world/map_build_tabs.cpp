// The building shop's tabs: which kinds each tab offers and in which order, the kinds marked new,
// and the kinds a rise of the population makes available.
#include <cstdint>
#include <initializer_list>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_build_tabs.h"
#include "world/records/achivment_desc.h"
#include "world/records/condition_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {
// The reward kinds sort after every available kind whose science costs less.
constexpr int32_t kTabsRewardKey = 2000;
// Reward kinds 124 to 135 and the achievement that unlocks each; kind 139 waits for quest 133.
constexpr int32_t kTabsRewardFirst = 124;
constexpr int32_t kTabsRewardAchievements[12] = {3, 9, 6, 10, 14, 15, 16, 17, 18, 21, 25, 26};
constexpr int32_t kTabsQuestRewardIndex = 139;
constexpr int32_t kTabsQuestRewardQuest = 133;
// The sciences that earn the wooden road, stone road and irrigation tools.
constexpr int32_t kTabsWoodRoadScience = 15, kTabsStoneRoadScience = 29, kTabsIrrigationScience = 28;

bool TabsTypeIn(int32_t code, std::initializer_list<int32_t> codes) {
    for (int32_t c : codes)
        if (c == code) return true;
    return false;
}

bool TabsRewardUnlocked(CMap& map, int32_t index) {
    if (index == kTabsQuestRewardIndex) {
        const CQuest* quest = map.QuestLog.FindQuestById(kTabsQuestRewardQuest);
        return quest && quest->IsFinished;
    }
    if (index < kTabsRewardFirst || index >= kTabsRewardFirst + 12) return false;
    const CAchivmentDesc* achievement =
        map.Records.FindAchivmentDesc(kTabsRewardAchievements[index - kTabsRewardFirst]);
    return achievement && achievement->IsGranted;
}

// Whether the kind at the index is offered by the tab 1 to 4 now.
bool TabsIsCandidate(CMap& map, int32_t index, const CBuildingDesc& desc, int32_t tab) {
    const int32_t t = desc.TypeCode;
    const bool noneBuilt = desc.PlacedCount <= 0;
    switch (tab) {
        case 1: {
            if (TabsTypeIn(t, {0, 7, 14, 15, 16})) return true;
            if (t == BuildingType::CityHall || t == BuildingType::Theatre) return noneBuilt;
            if (t != BuildingType::ZoneOpener || index == 121 || index == 122) return false;
            const CObjectCountDesc* built = map.Records.TypeCounts.count > Code(BuildingType::ZoneOpener)
                                                ? map.Records.TypeCounts[Code(BuildingType::ZoneOpener)]
                                                : nullptr;
            return !built || built->Count <= 0;
        }
        case 2:
            if (TabsTypeIn(t, {8, 10, 11, 12, 13, 17, 18, 19, 20, 22, 23, 24, 27, 28, 29, 30, 31, 36})) return true;
            return (t == BuildingType::CaravanPost || t == BuildingType::SeaPort) && noneBuilt;
        case 3:
            return TabsTypeIn(t, {32, 41, 42, 43, 44, 45});
        case 4:
            if (IsBuildingType48To53(t)) return noneBuilt;
            return t == BuildingType::AchievementReward && noneBuilt && TabsRewardUnlocked(map, index);
        default:
            return false;
    }
}

bool TabsIsCandidateOfAny(CMap& map, int32_t index, const CBuildingDesc& desc) {
    for (int32_t tab = 1; tab <= 4; ++tab)
        if (TabsIsCandidate(map, index, desc, tab)) return true;
    return false;
}

bool TabsIsAvailable(CMap& map, const CBuildingDesc& desc) {
    if (static_cast<float>(desc.PopulationThreshold) > map.Economy.ShownPopulation) return false;
    const CScience* science = map.Research.FindScience(desc.ScienceId);
    return !science || science->IsResearched();
}

int32_t TabsSortKey(CMap& map, const CBuildingDesc& desc, bool available) {
    if (available && desc.TypeCode == BuildingType::AchievementReward) return kTabsRewardKey;
    const CScience* science = map.Research.FindScience(desc.ScienceId);
    return science ? science->PointsCost : 0;
}

// The shop's own order: passes of neighbour exchanges, one per entry. The test is not a strict
// order (a city hall second always moves up), so only this exact walk gives the shop's order.
void TabsExchangeSort(CMap& map, TArray<int32_t>& part, bool available) {
    for (int32_t pass = 0; pass < part.count; ++pass)
        for (int32_t k = 0; k + 1 < part.count; ++k) {
            const CBuildingDesc* first = map.BuildingReg.GetBuildingDesc(part[k]);
            const CBuildingDesc* second = map.BuildingReg.GetBuildingDesc(part[k + 1]);
            const int32_t a = TabsSortKey(map, *first, available), b = TabsSortKey(map, *second, available);
            if (second->TypeCode == BuildingType::CityHall || a > b ||
                (a == b && first->PopulationThreshold > second->PopulationThreshold)) {
                const int32_t keep = part[k];
                part[k] = part[k + 1];
                part[k + 1] = keep;
            }
        }
}

// The science whose tool or whose own research a quest's goal waits for, or -1.
int32_t TabsGoalScience(const CQuest& quest) {
    switch (quest.GoalKind) {
        case 3:
            return quest.TargetScienceId;
        case 8:
            return kTabsWoodRoadScience;
        case 9:
            return kTabsStoneRoadScience;
        case 11:
            return kTabsIrrigationScience;
        default:
            return -1;
    }
}

// A built building that meets the condition's leaf: of its kind, or of its type code.
bool TabsLeafStands(CMap& map, const CConditionDesc& leaf) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->IsBuilt() && (leaf.TypeCode >= 0 ? b->GetType() == leaf.TypeCode : b->DescIndex == leaf.DescIndex))
            return true;
    }
    return false;
}

// The condition asks for a building of the kind at the index (by its index or its type code) and
// none that would do stands. Read without the random pick of a kind the tree's own list makes.
bool TabsConditionWants(CMap& map, const CConditionDesc& node, int32_t index, const CBuildingDesc& desc,
                        int32_t depth) {
    if (depth > 32) return false;
    if (node.NodeType == 2 || node.NodeType == 3) {
        for (int32_t k = 0; k < node.Children.count; ++k)
            if (node.Children[k] && TabsConditionWants(map, *node.Children[k], index, desc, depth + 1)) return true;
        return false;
    }
    if (node.MinCount <= 0) return false;
    const bool names = node.TypeCode >= 0 ? desc.TypeCode == node.TypeCode : node.DescIndex == index;
    return names && !TabsLeafStands(map, node);
}
}  // namespace

void GetBuildTabList(CMap& map, int32_t tab, TArray<int32_t>* out) {
    if (!out) return;
    out->Clear();
    if (tab < 0 || tab > 4) return;
    TArray<int32_t> available, others;
    for (int32_t category = 1; category <= 4; ++category) {
        if (tab != 0 && tab != category) continue;
        for (int32_t i = 0; i < map.BuildingReg.BuildingDescs.count; ++i) {
            CBuildingDesc* desc = map.BuildingReg.BuildingDescs[i];
            if (!desc || !TabsIsCandidate(map, i, *desc, category)) continue;
            if (TabsIsAvailable(map, *desc))
                available.Add(i);
            else
                others.Add(i);
        }
    }
    TabsExchangeSort(map, available, true);
    TabsExchangeSort(map, others, false);
    // A kind a running quest waits for leads the tab, before the rest in the shop's order.
    for (int32_t i = 0; i < available.count; ++i)
        if (IsKindQuestNeeds(map, available[i])) out->Add(available[i]);
    for (int32_t i = 0; i < available.count; ++i)
        if (!IsKindQuestNeeds(map, available[i])) out->Add(available[i]);
    for (int32_t i = 0; i < others.count; ++i) out->Add(others[i]);
}

bool IsKindQuestNeeds(CMap& map, int32_t index) {
    for (int32_t q = 0; q < map.QuestLog.Quests.count; ++q) {
        const CQuest* quest = map.QuestLog.Quests[q];
        if (!quest || !quest->IsStarted || quest->IsFinished) continue;
        const CScience* science = map.Research.FindScience(TabsGoalScience(*quest));
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(index);
        if (!science || science->IsResearched() || !science->Condition || !desc) continue;
        if (TabsConditionWants(map, *science->Condition, index, *desc, 0)) return true;
    }
    return false;
}

int32_t HasNewBuildingsInTab(CMap& map, int32_t tab) {
    if (tab < 1 || tab > 4) return 0;
    for (int32_t i = 0; i < map.BuildingReg.BuildingDescs.count; ++i) {
        const CBuildingDesc* desc = map.BuildingReg.BuildingDescs[i];
        if (desc && desc->IsNew && TabsIsCandidate(map, i, *desc, tab)) return 1;
    }
    return 0;
}

int32_t HasNewBuildings(CMap& map) {
    int32_t any = 0;
    for (int32_t i = 0; i < map.BuildingReg.BuildingDescs.count; ++i) {
        CBuildingDesc* desc = map.BuildingReg.BuildingDescs[i];
        if (!desc || !desc->IsNew) continue;
        if (desc->NewSeen) {
            desc->IsNew = 0;
            desc->NewSeen = 0;
            continue;
        }
        if (TabsIsCandidateOfAny(map, i, *desc)) any = 1;
    }
    return any;
}

void UnlockBuildingsByPopulation(CMap& map, int32_t previousPopulation) {
    for (int32_t i = 0; i < map.BuildingReg.BuildingDescs.count; ++i) {
        CBuildingDesc* desc = map.BuildingReg.BuildingDescs[i];
        if (!desc || IsRoadType(desc->TypeCode)) continue;
        if (i == 121 || i == 122) continue;
        if (previousPopulation >= desc->PopulationThreshold || desc->PopulationThreshold > map.Economy.Population)
            continue;
        const CScience* science = map.Research.FindScience(desc->ScienceId);
        if (!science || !science->IsResearched()) continue;
        desc->IsNew = 1;
        desc->NewSeen = 0;
    }
}
