// The building that gives an offered quest of offer mode 2.
#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/records/quest.h"

namespace {
// Quests whose giver is one fixed building kind: quest id, description index.
struct QuestFixedGiver {
    int32_t questId;
    int32_t descIndex;
};
constexpr QuestFixedGiver kQuestFixedGivers[] = {{132, 123}, {131, 137}, {110, 114}, {112, 119}};
// Giver kinds 7 to 11 give their quests where villagers of these professions work.
constexpr int32_t kQuestGiverProfessions[5] = {1, 0, 2, 3, 4};
constexpr int32_t kQuestTribeGiver = 6;
constexpr int32_t kQuestFirstGroupGiver = 7;
constexpr int32_t kQuestLastGroupGiver = 11;

bool QuestGiverQualifies(const CQuest& quest, MapBuildings& buildings, const CBuilding& b) {
    // A giver must be built, neither burning nor damaged, and have no quest linked yet.
    if (!b.IsBuilt() || b.IsOnFire() || b.IsDamaged() || !b.IsLinkUnset()) return false;
    const int32_t type = b.GetType();
    // A type code set on the quest overrules its giver kind, so the tests below are not reached.
    if (quest.GiverTypeCode >= 0) return type == quest.GiverTypeCode;
    if (quest.GiverKind == kQuestTribeGiver) return type == BuildingType::CityHall;
    if (quest.GiverKind >= kQuestFirstGroupGiver && quest.GiverKind <= kQuestLastGroupGiver) {
        const CBuildingDesc* desc = buildings.GetBuildingDesc(b.DescIndex);
        // Kind 7 reads index 0 and gets profession 1, kind 8 reads index 1 and gets 0. The range
        // test above keeps the index within the table.
        const int32_t profession = kQuestGiverProfessions[quest.GiverKind - kQuestFirstGroupGiver];
        return desc && desc->WorkerKind == profession && type != BuildingType::CaravanPost &&
               type != BuildingType::SeaPort;
    }
    // Giver kinds outside 6 to 11 end here and take an altar.
    return IsAltarType(type);
}

// The first building of the description, or null.
CBuilding* QuestFirstOfDesc(MapBuildings& buildings, int32_t descIndex) {
    for (int32_t k = 0; k < buildings.Buildings.count; ++k)
        if (buildings.Buildings[k] && buildings.Buildings[k]->DescIndex == descIndex) return buildings.Buildings[k];
    return nullptr;
}
}  // namespace

bool CQuest::FindGiverBuilding() {
    // Cleared first, so a failed search leaves no giver from an earlier one.
    GiverBuildingId = -1;
    if (!g_pMap) return false;
    MapBuildings& buildings = WorldBuildingReg();
    CBuilding* giver = nullptr;
    bool fixed = false;
    for (const QuestFixedGiver& f : kQuestFixedGivers) {
        if (f.questId != Id) continue;
        // Set even when no such building stands: the quest then has no giver and must not fall
        // back to the random choice.
        fixed = true;
        giver = QuestFirstOfDesc(buildings, f.descIndex);
    }
    if (!fixed) {
        TArray<CBuilding*> candidates;
        for (int32_t k = 0; k < buildings.Buildings.count; ++k) {
            CBuilding* b = buildings.Buildings[k];
            if (!b || !QuestGiverQualifies(*this, buildings, *b)) continue;
            candidates.Add(b);
            // The tribe gives its quests at the first city hall only.
            if (GiverTypeCode < 0 && GiverKind == kQuestTribeGiver) break;
        }
        // The tribe's loop stops at its first match, so this draw has one candidate to pick from;
        // other givers are chosen at random among all that qualify.
        if (candidates.count > 0) giver = candidates[RandomValueToInt(RandomStep(g_randomSeed), candidates.count)];
    }
    if (!giver) return false;
    // The tie is kept on both sides, the building's id here and the quest's id in the building, so
    // both must change together.
    GiverBuildingId = giver->Id;
    giver->SetLinkedQuest(Id);
    return true;
}
