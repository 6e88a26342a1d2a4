// The press actions of the building panel's buttons: close, hire and release workers, the fire
// alarm, and upgrade, repair, clearing or opening with the rising message of a refusal.
#include "interaction/hint_buttons.h"

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/upgrade_button_rules.h"
#include "settlement/units/unit.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_warnings.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {
// Acts on the selected building, looked up afresh at each press, and returns 1 whether or not
// anything happened. The pressed and refused callbacks of the upgrade button mirror each other:
// both put repair before upgrade, so a damaged building is never judged by its next level. A
// refusal changes nothing in the building and shows at most one message, the first reason that
// applies.
constexpr float kHintRepairShare = 0.25f;
constexpr int32_t kHintFireJob = 4;

// The buildings of these two descriptions skip the building time: OnHintUpgradePressed completes
// them within the press.
bool HintUpgradesAtOnce(int32_t descIndex) { return descIndex == 110 || descIndex == 136; }

// The missing resources of the level at the pointer, or the missing builders when too few are idle.
void HintShowShortfall(CMap& map, const CBuilding& b, int32_t level, float factor, int32_t x, int32_t y) {
    // Builders come first, so a lack of both builders and resources reports only the builders.
    if (!HasIdleBuildersForLevel(map, b.DescIndex, level)) {
        ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoBuilderMessage, x, y);
        return;
    }
    TArray<CResource*> missing;
    missing.Reserve(5);
    // The factor scales the level's cost: repairs pass a quarter, upgrades the whole.
    GetResourceShortfall(map, b.DescIndex, level, &missing, factor);
    ShowNoResourceMessage(map.EffectLists, map.Records, x, y, &missing, 1.0f);
    // The records in the list are owned here. They are deleted one by one before the array itself
    // is freed, and live only until the message call has returned.
    for (int32_t k = 0; k < missing.count; ++k) delete missing[k];
    missing.Free();
}
}  // namespace

int32_t OnHintCloseButton(CControl*) {
    if (g_pMap) g_pMap->ClearSelection();
    return 1;
}

int32_t OnAssignWorkersButton(CControl*) {
    if (CBuilding* b = g_pMap ? FindSelectedBuilding(*g_pMap) : nullptr) b->AddWorkers(-1);
    return 1;
}

int32_t OnReleaseWorkersButton(CControl*) {
    if (CBuilding* b = g_pMap ? FindSelectedBuilding(*g_pMap) : nullptr) b->ReleaseWorkers();
    return 1;
}

int32_t OnHintFireButton(CControl*) {
    if (!g_pMap) return 1;
    CMap& map = *g_pMap;
    const CBuilding* fire = nullptr;
    // Stops at the first building that is both selected and burning.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !fire; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsSelected &&
            map.BuildingReg.Buildings[k]->FireLevel > 0.0f)
            fire = map.BuildingReg.Buildings[k];
    if (fire) {
        const int32_t fireId = fire->Id;
        for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
            CUnit* unit = map.UnitReg.Units[k];
            if (!unit) continue;
            // Units already on the fire job are pointed at this building too, but keep their phase
            // and current action.
            unit->FireBuildingId = fireId;
            if (unit->Job == kHintFireJob) continue;
            // Job and phase are set before EndShift and NextAction, so both calls already see the
            // unit as a firefighter.
            unit->Job = kHintFireJob;
            unit->Phase = 0;
            unit->EndShift();
            unit->NextAction();
        }
    }
    // The selection is dropped even when nothing was burning.
    map.ClearSelection();
    return 1;
}

int32_t OnHintUpgradePressed(CControl*) {
    CBuilding* b = g_pMap ? FindSelectedBuilding(*g_pMap) : nullptr;
    if (!b) return 1;
    // Read before Repair or Upgrade can change anything, so it tells the state at the moment of
    // the press.
    const bool forced = IsUpgradeForcedByTip();
    // A damaged building is only repaired; upgrading it takes another press.
    if (b->IsDamaged()) {
        b->Repair(0);
        b->IsSelected = 0;
        return 1;
    }
    // A tip that forces the upgrade overrides a refusal by CanUpgrade.
    if (!b->CanUpgrade() && !forced) return 1;
    b->Upgrade(0);
    b->IsSelected = 0;
    const int32_t type = b->GetType();
    if (type == BuildingType::Junk || type == BuildingType::SpecialObject) WorldMilestones().JunkClearedOnce = 1;
    if (HintUpgradesAtOnce(b->DescIndex)) {
        // Progress is filled to the level's full work first, so that the completion finds the work
        // done.
        b->Progress = b->GetLevelWork();
        b->OnConstructionDone();
    }
    return 1;
}

int32_t OnHintUpgradeRefused(CControl*) {
    if (!g_pMap) return 1;
    CMap& map = *g_pMap;
    const CBuilding* b = FindSelectedBuilding(map);
    if (!b) return 1;
    const int32_t x = g_pScene ? g_pScene->mouseX : 0, y = g_pScene ? g_pScene->mouseY : 0;
    // A plot shut in by blocked cells is out of reach: nobody can get there to work.
    if (b->IsOnBlockedCell()) {
        ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoPathMessage, x, y);
    } else if (!HasCityHall(map)) {
        ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoCityHallMessage, x, y);
    } else if (b->IsDamaged()) {
        HintShowShortfall(map, *b, b->Level, kHintRepairShare, x, y);
    } else if (b->CanUpgrade()) {
        if (ExceedsUnitCapacity(map, *b))
            ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::LowUnitCapacityMessage, x, y);
        else
            HintShowShortfall(map, *b, b->Level + 1, 1.0f, x, y);
    }
    return 1;
}
