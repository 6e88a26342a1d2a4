// The building's record in the saved game. Ids and amounts are 16 bits, cells, levels and flags 8,
// all read back signed; what is not saved starts from its default after a load.
#include <cmath>
#include <cstdio>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "world/map_access.h"
#include "world/map_grid.h"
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

// A zone opening ends once its ring passes radius 10; its speed, growing from 1 by 5 a second, is
// far below this bound by then.
constexpr float kBuildingSaveZoneRadiusMax = 10.0f;
constexpr float kBuildingSaveZoneSpeedMax = 100.0f;

// A loaded number within its rule's range (desc_io.h), the log line naming the building.
float BuildingSaveKeep(float value, int32_t id, const char* what, float low, float high, float fallback) {
    char name[64];
    std::snprintf(name, sizeof name, "building %d %s", id, what);
    return DescClampSaved(value, low, high, name, fallback);
}

// How far an animation clock of the level runs (building_animation.h); 0 without a level.
float BuildingSaveClockReach(const CBuildingLevelDesc* level, bool run) {
    if (!level) return 0.0f;
    return run ? BuildingAnimClockReach(level->RunAnimations, level->RunAnimPeriod)
               : BuildingAnimClockReach(level->WorkerAnimations, level->WorkerAnimPeriod);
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
    // The builders tell whether a construction was running, for a progress that is no number.
    KeepLoadedFloats();
    const int32_t held = DescReadInt(handle, 1);
    for (int32_t k = 0; k < held; ++k) {
        const int32_t kind = DescReadInt(handle, 1);
        const int32_t amount = DescReadInt(handle, 2);
        HeldResources.Add(new CResource(kind, amount));
    }
    RaiseIdCounter(Id);
}

void CBuilding::KeepLoadedFloats() {
    ZoneRadius = BuildingSaveKeep(ZoneRadius, Id, "zone radius", 0.0f, kBuildingSaveZoneRadiusMax, 0.0f);
    ZoneSpeed = BuildingSaveKeep(ZoneSpeed, Id, "zone speed", 0.0f, kBuildingSaveZoneSpeedMax, 1.0f);
    // Construction ends when the progress reaches the level's work, which it then holds. A
    // progress that is no number never pulls a building down: without builders at work on it the
    // building stands finished; a site its builders work on starts its level's work again, and so
    // does a kind that leaves the map once finished (a road, a clearing), which is a site while
    // its record is there.
    const float work = std::fmax(GetLevelWork(), 0.0f);
    const int32_t type = GetType();
    const bool leavesWhenDone = IsRoadType(type) || type == BuildingType::ForestClearing;
    const float unread = Builders.count > 0 || leavesWhenDone ? 0.0f : work;
    Progress = BuildingSaveKeep(Progress, Id, "construction progress", 0.0f, work, unread);
    const CBuildingLevelDesc* level = GetLevelDesc();
    RunAnimTime = BuildingSaveKeep(RunAnimTime, Id, "animation clock", 0.0f, BuildingSaveClockReach(level, true), 0.0f);
    WorkerAnimTime = BuildingSaveKeep(WorkerAnimTime, Id, "worker animation clock", 0.0f,
                                      BuildingSaveClockReach(level, false), 0.0f);
    RunAnimAlpha = BuildingSaveKeep(RunAnimAlpha, Id, "animation fade", 0.0f, 1.0f, 0.0f);
    WorkerAnimAlpha = BuildingSaveKeep(WorkerAnimAlpha, Id, "worker animation fade", 0.0f, 1.0f, 0.0f);
    // The centre and the anchor belong to the plot: each stays within a cell of where the plot
    // puts it, else takes that place.
    const float saved[4] = {CenterX, CenterY, AnchorX, AnchorY};
    PlaceOnPlot();
    const float w = g_pMap ? static_cast<float>(WorldGrid().CellWidth) : 0.0f;
    const float h = g_pMap ? static_cast<float>(WorldGrid().CellHeight) : 0.0f;
    const struct {
        float& field;
        float reach;
        const char* name;
    } places[] = {
        {CenterX, w, "centre x"}, {CenterY, h, "centre y"}, {AnchorX, w, "anchor x"}, {AnchorY, h, "anchor y"}};
    for (size_t k = 0; k < 4; ++k) {
        const float plot = places[k].field;
        places[k].field =
            BuildingSaveKeep(saved[k], Id, places[k].name, plot - places[k].reach, plot + places[k].reach, plot);
    }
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
