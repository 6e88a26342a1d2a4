// The building's record in the saved game. Ids and amounts are 16 bits, cells, levels and flags 8,
// all read back signed; what is not saved starts from its default after a load.
#include <cstdio>

#include "settlement/buildings/building.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_io.h"
#include "world/records/resource.h"

namespace {
void BuildingSaveReadIds(int32_t handle, TArray<int32_t>& ids) {
    ids.Clear();
    const int32_t n = DescReadInt(handle, 1);
    for (int32_t k = 0; k < n; ++k) ids.Add(DescReadInt(handle, 2));
}

// A fire value within its rule's range: 0 up to the given bound.
float BuildingSaveReadFireValue(int32_t handle, const char* what, int32_t id, float high) {
    char name[64];
    std::snprintf(name, sizeof name, "building %d fire %s", id, what);
    return DescClampSaved(DescReadFloat(handle), 0.0f, high, name);
}

void BuildingSaveWriteIds(int32_t handle, const TArray<int32_t>& ids) {
    DescWriteInt(handle, ids.count, 1);
    for (int32_t k = 0; k < ids.count; ++k) DescWriteInt(handle, ids[k], 2);
}
}  // namespace

void CBuilding::Load(int32_t handle) {
    if (handle < 1) return;
    Workers.Clear();
    Builders.Clear();
    Connection = -1;
    delete Condition;
    Condition = nullptr;
    DescIndex = DescReadInt(handle, 2);
    Id = DescReadInt(handle, 2);
    Col = DescReadInt(handle, 1);
    Row = DescReadInt(handle, 1);
    Level = DescReadInt(handle, 1);
    PendingRemoval = DescReadInt(handle, 1);
    Condition = LoadOptionalCondition(handle);
    ZoneOpening = DescReadInt(handle, 1);
    ZoneRadius = DescReadFloat(handle);
    ZoneSpeed = DescReadFloat(handle);
    Progress = DescReadFloat(handle);
    RunAnimTime = DescReadFloat(handle);
    WorkerAnimTime = DescReadFloat(handle);
    RunAnimAlpha = DescReadFloat(handle);
    WorkerAnimAlpha = DescReadFloat(handle);
    SpriteOffsetX = DescReadInt(handle, 1);
    SpriteOffsetY = DescReadInt(handle, 1);
    CenterX = DescReadFloat(handle);
    CenterY = DescReadFloat(handle);
    AnchorX = DescReadFloat(handle);
    AnchorY = DescReadFloat(handle);
    Damaged = DescReadInt(handle, 1);
    const FireDamageRules& fire = kFireDamageRules;
    FireSpreadTimer = BuildingSaveReadFireValue(handle, "spread timer", Id, fire.SpreadPeriod);
    FireLevel = BuildingSaveReadFireValue(handle, "level", Id, fire.FullLevel);
    FireCooldown = BuildingSaveReadFireValue(handle, "cool-down", Id, fire.Cooldown);
    BuildingSaveReadIds(handle, Workers);
    BuildingSaveReadIds(handle, Builders);
    const int32_t held = DescReadInt(handle, 1);
    for (int32_t k = 0; k < held; ++k) {
        const int32_t kind = DescReadInt(handle, 1);
        const int32_t amount = DescReadInt(handle, 2);
        HeldResources.Add(new CResource(kind, amount));
    }
    RaiseIdCounter(Id);
}

void CBuilding::Save(int32_t handle) {
    if (handle < 1) return;
    DescWriteInt(handle, DescIndex, 2);
    DescWriteInt(handle, Id, 2);
    DescWriteInt(handle, Col, 1);
    DescWriteInt(handle, Row, 1);
    DescWriteInt(handle, Level, 1);
    DescWriteInt(handle, PendingRemoval, 1);
    SaveOptionalCondition(handle, Condition);
    DescWriteInt(handle, ZoneOpening, 1);
    DescWriteFloat(handle, ZoneRadius);
    DescWriteFloat(handle, ZoneSpeed);
    DescWriteFloat(handle, Progress);
    DescWriteFloat(handle, RunAnimTime);
    DescWriteFloat(handle, WorkerAnimTime);
    DescWriteFloat(handle, RunAnimAlpha);
    DescWriteFloat(handle, WorkerAnimAlpha);
    DescWriteInt(handle, SpriteOffsetX, 1);
    DescWriteInt(handle, SpriteOffsetY, 1);
    DescWriteFloat(handle, CenterX);
    DescWriteFloat(handle, CenterY);
    DescWriteFloat(handle, AnchorX);
    DescWriteFloat(handle, AnchorY);
    DescWriteInt(handle, Damaged, 1);
    DescWriteFloat(handle, FireSpreadTimer);
    DescWriteFloat(handle, FireLevel);
    DescWriteFloat(handle, FireCooldown);
    BuildingSaveWriteIds(handle, Workers);
    BuildingSaveWriteIds(handle, Builders);
    DescWriteInt(handle, HeldResources.count, 1);
    for (int32_t k = 0; k < HeldResources.count; ++k) {
        DescWriteInt(handle, HeldResources[k]->Kind, 1);
        DescWriteInt(handle, HeldResources[k]->Stock, 2);
    }
}
