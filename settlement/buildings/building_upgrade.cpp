// Upgrade and repair: a built building goes back under construction for its next level, or for
// the last quarter of its level after damage, paid from the stocks unless the tutorial forces it.
#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "world/level_costs.h"
#include "world/map_access.h"
#include "world/map_area.h"
#include "world/map_camera.h"
#include "world/map_events.h"
#include "world/map_research.h"
#include "world/paths/world_queries.h"
#include "world/records/science.h"
#include "world/workers.h"

namespace {
// A repair restarts the construction part of the way and pays the rest of the cost.
constexpr float kUpgradeRepairStart = kFireDamageRules.RepairStart;
constexpr float kUpgradeRepairCost = 1.0f - kUpgradeRepairStart;
constexpr float kUpgradeCost = 1.0f;
constexpr int32_t kUpgradeScience = 7;
constexpr int32_t kUpgradeSecondScience = 16;
constexpr int32_t kMapEventRepaired = 0;
// The tutorial steps that must not stall on a refused upgrade or repair.
constexpr const char* kUpgradeForcingTips[] = {"JUNK_REMOVE_4", "DAMAGE_2", "UPGRADE_2"};

bool UpgradeIsForced() {
    const CTipDesc* tip = g_pTips ? g_pTips->GetActiveTip() : nullptr;
    if (!tip) return false;
    for (const char* name : kUpgradeForcingTips)
        if (tip->name == name) return true;
    return false;
}

// A missing science does not block.
bool UpgradeHasScience(int32_t id) {
    const CScience* science = WorldResearch().FindScience(id);
    return !science || science->IsResearched();
}

// The pointer's map position, where the paid cost is shown.
void UpgradePay(const CBuilding& b, int32_t level, float factor) {
    const int32_t x = g_pScene ? g_pScene->mouseX : 0, y = g_pScene ? g_pScene->mouseY : 0;
    PayLevelCost(*g_pMap, static_cast<int32_t>(static_cast<float>(x) - WorldCamera().CameraX),
                 static_cast<int32_t>(static_cast<float>(y) - WorldCamera().CameraY), b.DescIndex, level, factor);
}

float UpgradeRepairProgress(const CBuilding& b) {
    const CBuildingLevelDesc* level = b.GetLevelDesc();
    return level ? kUpgradeRepairStart * level->Work : b.Progress;
}
}  // namespace

void CBuilding::RestartConstruction(float progress) {
    Progress = ProgressStart = progress;
    PushUnitsOut(*g_pMap, Col, Row, GetPlotWidth(), GetPlotHeight());
}

int32_t CBuilding::CanUpgrade() const {
    if (FireLevel > 0.0f || IsDamaged()) return 0;
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap || desc->TypeCode == BuildingType::Obelisk) return 0;
    if (desc->TypeCode != BuildingType::Junk && desc->TypeCode != BuildingType::SpecialObject) {
        if (!UpgradeHasScience(kUpgradeScience)) return 0;
        if (Level == 1 && !UpgradeHasScience(kUpgradeSecondScience)) return 0;
    }
    return desc->GetLevelDesc(Level + 1) ? 1 : 0;
}

void CBuilding::Upgrade(int32_t free) {
    if (!g_pMap) return;
    // The animation clocks belong to the level's parts: the next level's start from 0.
    if (free) {
        if (!HasNextLevel()) return;
        ++Level;
        RunAnimTime = WorkerAnimTime = 0.0f;
        RestartConstruction(0.0f);
        return;
    }
    const bool forced = UpgradeIsForced();
    if (!HasNextLevel()) return;
    if (!CanUpgrade() && !forced) return;
    if (!CanAffordBuildingLevel(*g_pMap, DescIndex, Level + 1, kUpgradeCost) && !forced) return;
    ++Level;
    RunAnimTime = WorkerAnimTime = 0.0f;
    UpgradePay(*this, Level, kUpgradeCost);
    RestartConstruction(0.0f);
    AssignIdleWorkers(WorldBuildingReg(), WorldUnitReg(), Id);
}

void CBuilding::Repair(int32_t free) {
    if (!IsDamaged() || !g_pMap) return;
    if (free) {
        Damaged = 0;
        RestartConstruction(UpgradeRepairProgress(*this));
        OnEvent(*g_pMap, kMapEventRepaired);
        return;
    }
    const bool forced = UpgradeIsForced();
    if (!CanAffordBuildingLevel(*g_pMap, DescIndex, Level, kUpgradeRepairCost) && !forced) return;
    UpgradePay(*this, Level, kUpgradeRepairCost);
    Damaged = 0;
    RestartConstruction(UpgradeRepairProgress(*this));
    AssignIdleWorkers(WorldBuildingReg(), WorldUnitReg(), Id);
    OnEvent(*g_pMap, kMapEventRepaired);
}

void CBuilding::Repaired() {
    Damaged = 0;
    if (g_pMap) OnEvent(*g_pMap, kMapEventRepaired);
}
