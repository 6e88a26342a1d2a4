// Fire and damage: a fire starts small, grows to full strength, calls the building's villagers to
// fight it and jumps to a neighbour every half minute at full strength; throws of water put it
// out, after which the building rests from fire for two minutes. Damage stops a building until it
// is repaired. The flames follow the fire's level and fade in and out.
#include <cmath>

#include "engine/core/random.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "settlement/buildings/fire_desc.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_events.h"
#include "world/map_placement.h"
#include "world/map_units.h"
#include "world/paths/world_queries.h"

namespace {
constexpr int32_t kFireMapEventPutOut = 1;
constexpr int32_t kFireJobWork = 0, kFireJobFree = 1, kFireJobRevoltAfterWork = 2, kFireJobRevoltAfterFree = 3,
                  kFireJobFighting = 4;

bool FireWindowOpen() { return g_pScene && g_pScene->MenuCount() > 0; }

// Sends a villager to a new job at its first step and lets it choose that step at once.
void FireSendToJob(CUnit& unit, int32_t job) {
    unit.Job = job;
    unit.Phase = 0;
    unit.NextAction();
}

// Flames fade in at 1 a second and out at 2; an ending flame that has faded out goes, and the
// next one takes its place in the same pass.
void FireFadeFlames(TArray<CFireDesc*>& flames, float dt) {
    for (int32_t k = 0; k < flames.count;) {
        CFireDesc* flame = flames[k];
        if (flame->Ending)
            flame->Alpha = std::fmax(flame->Alpha - 2.0f * dt, 0.0f);
        else
            flame->Alpha = std::fmin(flame->Alpha + dt, 1.0f);
        flame->Phase += flame->Speed * dt;
        if (flame->Phase >= 1.0f) flame->Phase -= 1.0f;
        if (flame->Ending && flame->Alpha <= 0.0f) {
            delete flame;
            flames.RemoveAt(k);
            continue;
        }
        ++k;
    }
}
}  // namespace

void CBuilding::SetOnFire() {
    if (IsDamaged() || !IsBuilt() || FireLevel > 0.0f) return;
    const FireDamageRules& rules = kFireDamageRules;
    FireCooldown = 0.0f;
    FireSpreadTimer = RandomFloat(rules.SpreadPeriod);
    FireLevel = rules.StartLevel;
    if (!g_pMap) return;
    // Residents leave their free time, workers their work or their wait for inputs.
    const bool dwelling = IsHouseType(GetType());
    for (int32_t k = 0; k < Workers.count; ++k) {
        CUnit* unit = WorldUnitReg().FindUnit(Workers[k]);
        if (!unit) continue;
        const bool called = dwelling ? unit->Job == kFireJobFree || unit->Job == kFireJobRevoltAfterFree
                                     : unit->Job == kFireJobWork || unit->Job == kFireJobRevoltAfterWork;
        if (!called) continue;
        unit->FireBuildingId = Id;
        FireSendToJob(*unit, kFireJobFighting);
    }
}

void CBuilding::Extinguish() {
    if (FireWindowOpen()) return;
    FireLevel -= kFireDamageRules.ThrowAmount;
    if (FireLevel <= 0.0f) StopFire();
}

void CBuilding::StopFire() {
    FireLevel = 0.0f;
    FireSpreadTimer = RandomFloat(kFireDamageRules.SpreadPeriod);
    FireCooldown = kFireDamageRules.Cooldown;
    if (g_pMap) OnEvent(*g_pMap, kFireMapEventPutOut);
}

void CBuilding::SetDamaged() {
    if (FireLevel > 0.0f || !IsBuilt()) return;
    // A dwelling's residents live on as they were; workers at work wait for the repair.
    if (g_pMap && !IsHouseType(GetType()))
        for (int32_t k = 0; k < Workers.count; ++k) {
            CUnit* unit = WorldUnitReg().FindUnit(Workers[k]);
            if (unit && unit->Job == kFireJobWork) FireSendToJob(*unit, kFireJobRevoltAfterWork);
        }
    Damaged = 1;
}

void CBuilding::AddFireEffect() {
    auto* flame = new CFireDesc();
    if (GetDesc() && GetLevelDesc()) {
        Vector2f point(0.0f, 0.0f);
        float scale = 1.0f;
        RandomFireSpot(&point, &scale);
        flame->X = point.x;
        flame->Y = point.y;
        flame->Scale = scale;
    }
    // Lower flames are drawn over higher ones.
    int32_t at = 0;
    while (at < FireSprites.count && FireSprites[at]->Y < flame->Y) ++at;
    FireSprites.InsertAt(at, flame);
}

void CBuilding::SpreadFire() {
    if (!g_pMap) return;
    const auto reach = static_cast<int32_t>(kFireDamageRules.SpreadReach);
    if (CBuilding* neighbour = FindBuildingNear(*g_pMap, Col, Row, reach)) neighbour->SetOnFire();
}

void CBuilding::UpdateFire(float dt) {
    const FireDamageRules& rules = kFireDamageRules;
    if (!(FireLevel > 0.0f)) {
        FireSpreadTimer = RandomFloat(rules.SpreadPeriod);
        for (int32_t k = 0; k < FireSprites.count; ++k) FireSprites[k]->Ending = 1;
        FireFadeFlames(FireSprites, dt);
        return;
    }
    FireLevel += rules.Growth * dt;
    if (FireLevel >= rules.FullLevel) {
        FireSpreadTimer += dt;
        if (FireSpreadTimer >= rules.SpreadPeriod) {
            // A window open over the world costs the attempt, not the wait.
            FireSpreadTimer -= rules.SpreadPeriod;
            if (!FireWindowOpen()) SpreadFire();
        }
        FireLevel = rules.FullLevel;
    }
    const CBuildingLevelDesc* level = GetLevelDesc();
    const int32_t wanted = level ? static_cast<int32_t>(std::ceil(static_cast<float>(level->GetFireSpotCount()) *
                                                                  FireLevel / rules.FullLevel))
                                 : 0;
    while (FireSprites.count < wanted) AddFireEffect();
    TArray<CFireDesc*> live;
    for (int32_t k = 0; k < FireSprites.count; ++k)
        if (!FireSprites[k]->Ending) live.Add(FireSprites[k]);
    // The picks are drawn from the list as it was, so a flame may be picked twice.
    for (int32_t k = live.count; k > wanted; --k) live[RandomInt(live.count)]->Ending = 1;
    FireFadeFlames(FireSprites, dt);
}
