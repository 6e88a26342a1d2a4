// What a quest's goal asks and how far the player has come.
#include <cstdint>

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {
constexpr int32_t kGoalAnyProfession = 6;
constexpr float kGoalBuildingsHold = 3.0f;
constexpr float kGoalScriptedHold = 2.0f;

int32_t GoalCountOf(const TArray<CObjectCountDesc*>& counts, int32_t index) {
    // A bad index or an empty slot counts as 0, so callers may pass an unset target without
    // checking it.
    return index >= 0 && index < counts.count && counts[index] ? counts[index]->Count : 0;
}

bool GoalTargetOfType(const CQuest& quest, BuildingType typeCode) {
    const CBuildingDesc* desc = g_pMap ? WorldBuildingReg().GetBuildingDesc(quest.TargetDescIndex) : nullptr;
    return desc && desc->TypeCode == typeCode;
}

// Goal kind 2, the count n of the buildings it asks for (not for junk, special objects or the
// special target).
int32_t GoalBuildingCount(const CQuest& quest, CMap& map) {
    // With a minimum level the buildings are walked one by one, since the ready-made counts used
    // below are not split by level.
    if (quest.TargetMinLevel >= 1) {
        int32_t n = 0;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            const CBuilding* b = map.BuildingReg.Buildings[k];
            if (!b || !b->IsBuilt() || b->Level < quest.TargetMinLevel) continue;
            // The type code goes before the description index. With neither set, every built one
            // of sufficient level counts.
            if (quest.TargetTypeCode >= 0 ? b->GetType() == quest.TargetTypeCode
                                          : quest.TargetDescIndex < 0 || b->DescIndex == quest.TargetDescIndex)
                ++n;
        }
        return n;
    }
    if (quest.TargetTypeCode >= 0) return GoalCountOf(map.Records.TypeCounts, quest.TargetTypeCode);
    if (quest.TargetDescIndex >= 0) {
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(quest.TargetDescIndex);
        return desc ? desc->PlacedCount : 0;
    }
    return 0;
}

bool GoalNoBuildingOfTarget(const CQuest& quest, CMap& map) {
    // Also true if no such building ever stood. Unbuilt ones still count as present, unlike in
    // GoalBuildingCount.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->DescIndex == quest.TargetDescIndex)
            return false;
    return true;
}

// A held goal: met at once when the hold is skipped, else once it has been met long enough.
bool GoalHeld(CQuest& quest, int32_t skipHold, float needed) {
    if (skipHold) return true;
    // Each call adds the scene's time, so asking more than once in a frame would fill the hold too
    // fast; a caller who only wants to know passes skipHold, which leaves the timer alone. For a
    // need of 3 seconds, 2.9 is not enough and 3.0 is.
    if (g_pScene) quest.GoalHoldTime += g_pScene->undrawnTime;
    return quest.GoalHoldTime >= needed;
}

int32_t GoalUnitCount(const CQuest& quest, CMap& map) {
    // Target 6 stands for villagers of any profession and sums all the counts; other values are an
    // index into them.
    if (quest.TargetProfession == kGoalAnyProfession) {
        int32_t n = 0;
        for (int32_t k = 0; k < map.Records.ProfessionCounts.count; ++k)
            n += GoalCountOf(map.Records.ProfessionCounts, k);
        return n;
    }
    return GoalCountOf(map.Records.ProfessionCounts, quest.TargetProfession);
}
}  // namespace

int32_t QuestDamagedBuildingCount(const CMap& map) {
    int32_t n = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->IsDamaged() != 0) ++n;
    }
    return n;
}

bool CQuest::TargetIsSpecial() { return GoalTargetOfType(*this, BuildingType::SpecialObject); }
bool CQuest::TargetIsObelisk() { return GoalTargetOfType(*this, BuildingType::Obelisk); }

bool CQuest::IsGoalReached(int32_t skipHold) {
    // Once done stays done, even if the world changes back, such as a counted building being lost.
    if (IsGoalDone) return true;
    if (!g_pMap) return false;
    CMap& map = *g_pMap;
    switch (GoalKind) {
        case 1:
            return GoalUnitCount(*this, map) >= TargetUnitCount;
        case 2:
            // These two types are counted by events: OnEvent raises Progress, and no building is
            // looked up.
            if (TargetTypeCode == BuildingType::Junk || TargetTypeCode == BuildingType::SpecialObject)
                return Progress >= TargetCount;
            // A special object named by its description instead of its type code is a goal to
            // remove it, reached when none is left.
            if (TargetIsSpecial()) return GoalNoBuildingOfTarget(*this, map);
            // The count stands before the hold, so && lets hold time build up only in calls where
            // enough buildings stand.
            return GoalBuildingCount(*this, map) >= TargetCount && GoalHeld(*this, skipHold, kGoalBuildingsHold);
        case 3: {
            const CScience* science = map.Research.FindScience(TargetScienceId);
            return science && science->IsResearched();
        }
        case 4:
            // Looks at the buildings as they are now, not at Progress: three repairs do not reach
            // the goal while a fourth building is damaged.
            return QuestDamagedBuildingCount(map) == 0;
        case 5:
            for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
                const CBuilding* b = map.BuildingReg.Buildings[k];
                if (b && b->FireLevel > 0.0f) return false;
            }
            return true;
        case 7:
            for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
                const CUnit* u = map.UnitReg.Units[k];
                // One unit with job 2 or 3 that still has a work building keeps the goal open;
                // with no such unit it is reached.
                if (u && (u->Job == 2 || u->Job == 3) && u->WorkBuildingId >= 0) return false;
            }
            return true;
        case 8:
        case 9:
        case 11:
        case 12:
            return Progress >= 1;
        case 10:
            return Progress >= 2;
        case 16:
            return Progress >= 5;
        case 17:
            // Reaching 5 is not enough by itself: the hold of 2 seconds starts only then.
            return Progress >= 5 && GoalHeld(*this, skipHold, kGoalScriptedHold);
        default:
            // Kinds without a case, such as the resource goals 0, 6, 14 and 15, are not judged
            // here and give false unless IsGoalDone is set.
            return false;
    }
}

int32_t CQuest::GetProgress() {
    if (!g_pMap) return 0;
    CMap& map = *g_pMap;
    switch (GoalKind) {
        case 1:
            return GoalUnitCount(*this, map);
        case 2:
            if (TargetTypeCode == BuildingType::Junk || TargetTypeCode == BuildingType::SpecialObject) return Progress;
            // A removal goal has no steps, so it reads 0 until the last building is gone and then
            // 1.
            if (TargetIsSpecial()) return GoalNoBuildingOfTarget(*this, map) ? 1 : 0;
            return GoalBuildingCount(*this, map);
        case 3: {
            const CScience* science = map.Research.FindScience(TargetScienceId);
            return science && science->IsResearched() ? 1 : 0;
        }
        case 4:
        case 5:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 16:
        case 17:
            // For kinds 4 and 5 this is the number of events counted, while IsGoalReached looks at
            // the buildings, so the goal can be reached with this still at 0.
            return Progress;
        default:
            return 0;
    }
}
