// The shared tests of the upgrade-type buttons: the selected building, the tutorial steps that
// force the act, the city hall and the room for villagers.
#include "settlement/buildings/upgrade_button_rules.h"

#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/records/object_count_desc.h"

namespace {
constexpr const char* kRulesForcingTips[] = {"JUNK_REMOVE_4", "DAMAGE_2", "UPGRADE_2"};
// Priests live at their temple and need no room in the village.
constexpr int32_t kRulesPriestKind = 6;
}  // namespace

CBuilding* FindSelectedBuilding(CMap& map) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsSelected)
            return map.BuildingReg.Buildings[k];
    return nullptr;
}

bool IsUpgradeForcedByTip() {
    const CTipDesc* tip = g_pTips ? g_pTips->GetActiveTip() : nullptr;
    if (!tip) return false;
    for (const char* name : kRulesForcingTips)
        if (tip->name == name) return true;
    return false;
}

bool HasCityHall(const CMap& map) {
    const TArray<CObjectCountDesc*>& counts = map.Records.TypeCounts;
    return counts.count > Code(BuildingType::CityHall) && counts[Code(BuildingType::CityHall)] &&
           counts[Code(BuildingType::CityHall)]->Count > 0;
}

bool ExceedsUnitCapacity(CMap& map, const CBuilding& building) {
    const int32_t next = building.GetNextWorkerCapacity();
    if (next <= 0 || building.GetWorkerKind() == kRulesPriestKind) return false;
    const int64_t wanted = static_cast<int64_t>(map.UnitReg.GetUnitCount()) - building.GetWorkerCapacity() + next;
    return wanted > map.Economy.UnitCapacity;
}
