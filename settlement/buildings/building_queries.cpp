// What the rules ask of a placed building: its kind's and level's values, each with the fallback
// it answers when the kind or the level is missing.
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/records/resource.h"

namespace {
// SchoolOutput answers 0 for a type code other than these two.
constexpr int32_t kBuildingSchoolTypes[2] = {23, 24};
}  // namespace

// Without a map the registry is not asked, and the null answer sends the queries built on this one
// to their fallbacks.
CBuildingDesc* CBuilding::GetDesc() const { return g_pMap ? WorldBuildingReg().GetBuildingDesc(DescIndex) : nullptr; }

// DescIndex picks the kind and Level the entry in it. The kind's own lookup checks the range, so a
// Level below 0 or past the last entry gives null.
CBuildingLevelDesc* CBuilding::GetLevelDesc() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->GetLevelDesc(Level) : nullptr;
}

// The -1 for a missing kind matches neither school code, so SchoolOutput needs no check of its
// own.
int32_t CBuilding::GetType() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->TypeCode : -1;
}

const char16_t* CBuilding::GetName() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->GetNameText() : nullptr;
}

int32_t CBuilding::GetNameTextId() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->NameTextId : -1;
}

int32_t CBuilding::GetPlotWidth() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->PlotWidth : 0;
}

int32_t CBuilding::GetPlotHeight() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->PlotHeight : 0;
}

int32_t CBuilding::GetWorkerKind() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->WorkerKind : 0;
}

int32_t CBuilding::CanBeMoved() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->CanBeMoved : 0;
}

int32_t CBuilding::CanBeDamaged() const {
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->CanBeDamaged : 0;
}

// A running cool-down answers 0 before the kind is even looked up.
int32_t CBuilding::CanCatchFire() const {
    if (FireCooldown > 0.0f) return 0;
    const CBuildingDesc* desc = GetDesc();
    return desc ? desc->CanBurn : 0;
}

// The fallback is 1, not 0: finishing a building whose kind is missing copies this value into
// Progress, and loading uses it as the upper bound of Progress.
float CBuilding::GetLevelWork() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->Work : 1.0f;
}

float CBuilding::GetWorkActionTime() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->WorkActionTime : 1.0f;
}

float CBuilding::GetWorkerAnimPeriod() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->WorkerAnimPeriod : 0.0f;
}

float CBuilding::GetRunAnimPeriod() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->RunAnimPeriod : 0.0f;
}

int32_t CBuilding::GetWorkerCapacity() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->WorkerCapacity : 0;
}

// On the top level the lookup of Level + 1 falls out of range and gives 0: with three levels,
// Level 2 asks for entry 3.
int32_t CBuilding::GetNextWorkerCapacity() const {
    const CBuildingDesc* desc = GetDesc();
    const CBuildingLevelDesc* next = desc ? desc->GetLevelDesc(Level + 1) : nullptr;
    return next ? next->WorkerCapacity : 0;
}

int32_t CBuilding::GetBuilderCapacity() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->BuilderCapacity : 0;
}

int32_t CBuilding::IsBuilt() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    // Equality must count as built, since finishing a building sets Progress to exactly the
    // level's work.
    return level && level->Work <= Progress ? 1 : 0;
}

int32_t CBuilding::HasNextLevel() const {
    const CBuildingDesc* desc = GetDesc();
    // The current level must exist too: a Level of -1 would otherwise pass the next test, as 0 is
    // below the count.
    if (!desc || !desc->GetLevelDesc(Level)) return 0;
    // Levels count from 0: of three, Level 1 has a next one (2 < 3) and Level 2 has none (3 < 3
    // fails).
    return desc->TypeCode != BuildingType::Obelisk && Level + 1 < desc->Levels.count ? 1 : 0;
}

int32_t CBuilding::GetFireSpotCount() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    return level ? level->GetFireSpotCount() : 0;
}

// Without a level neither output is written, so the caller must set both beforehand.
void CBuilding::RandomFireSpot(Vector2f* point, float* scale) const {
    if (const CBuildingLevelDesc* level = GetLevelDesc()) level->RandomSpritePoint(point, scale);
}

int32_t CBuilding::SchoolOutput() const {
    const int32_t type = GetType();
    if (type != kBuildingSchoolTypes[0] && type != kBuildingSchoolTypes[1]) return 0;
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!level) return 0;
    int32_t sum = 0;
    // The sum is for one worker: entries of 2 and 3 give 5 however many work here, while
    // CollectIncome multiplies by the worker count.
    for (int32_t k = 0; k < level->Production.count; ++k)
        if (level->Production[k] && level->Production[k]->Kind == kResourceScience) sum += level->Production[k]->Stock;
    return sum;
}

void CBuilding::PlaySelectSound(int32_t x, int32_t y) const {
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pScene) return;
    g_pScene->PlaySoundAtX(GetBuildingSelectSound(DescIndex, desc->TypeCode), x, y);
}
