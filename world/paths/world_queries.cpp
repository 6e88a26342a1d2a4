// Questions the buildings, villagers and the HUD ask the world: a building fire can spread to,
// idle builders, the nearest storage and altar, villagers without work or home, free work places
// and whether a building level can be afforded.
#include <cmath>
#include <cstdint>

#include "engine/core/vec_math.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/paths/map_rings.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {
// A target has to be whole: FireLevel above 0 means it already burns, and a burning or damaged
// building is passed over, so FindBuildingNear offers only buildings a new fire can start in.
bool CanSpreadFireTo(const CBuilding& b) {
    return b.IsBuilt() && b.FireLevel <= 0.0f && !b.IsDamaged() && b.CanCatchFire();
}

// The same state test as for fire, with the connection asked for in place of catching fire.
// CountFreeWorkPlaces and HasAtMostOneType0Building both rest on it, so a change here moves both
// answers.
bool IsStandingAndLinked(const CBuilding& b) {
    return b.IsBuilt() && b.FireLevel <= 0.0f && !b.IsDamaged() && b.IsConnected();
}

// The villager kind's profession, -1 without a kind.
int32_t QueryProfession(CMap& map, const CUnit& unit) {
    const CUnitDesc* desc = map.UnitReg.GetUnitDesc(unit.DescIndex);
    return desc ? desc->Profession : -1;
}

// The nearest building passing the test; on equal distance the earlier one in the list.
template <typename Test>
int32_t FindNearestBuilding(CMap& map, int32_t col, int32_t row, Test test) {
    // best holds a building id and -1 also means "none yet", so the first building that passes is
    // taken whatever its distance. With distances 5, 3 and 3 the second building wins, because the
    // comparison below is strict.
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !test(*b)) continue;
        const Point2i d = map.Grid.GetCellDelta(col, row, b->Col, b->Row);
        const float distance = VecLengthInt(d.x, d.y);
        if (best < 0 || distance < bestDistance) {
            best = b->Id;
            bestDistance = distance;
        }
    }
    return best;
}

// Goes by list order, not by distance, and gives the unit's id, or -1 when no unit passes. Empty
// slots are skipped before the test runs, so a test may take its unit as present.
template <typename Test>
int32_t FindFirstUnit(CMap& map, Test test) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k)
        if (map.UnitReg.Units[k] && test(*map.UnitReg.Units[k])) return map.UnitReg.Units[k]->Id;
    return -1;
}
}  // namespace

// Searches ring by ring from 1 up to the radius. The cell itself is only checked for being usable,
// so a building standing on it is found only if it also covers a ring cell; a radius below 1 gives
// null.
CBuilding* FindBuildingNear(CMap& map, int32_t col, int32_t row, int32_t radius) {
    if (!IsUsableCell(map.Grid, map.Grid.GetEllement(col, row))) return nullptr;
    for (int32_t ring = 1; ring <= radius; ++ring) {
        bool usable = false;
        CBuilding* offered = nullptr;
        ForEachRingOffset(ring, [&](int32_t i, int32_t j) {
            const Point2i at = map.Grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = map.Grid.GetEllement(at.x, at.y);
            if (!IsUsableCell(map.Grid, cell)) return false;
            usable = true;
            CBuilding* b = map.BuildingReg.FindBuilding(cell->BuildingId);
            // A later hit in the same ring replaces an earlier one, so among several buildings of
            // one ring the last in walking order is returned.
            if (b && CanSpreadFireTo(*b)) offered = b;
            return false;
        });
        if (offered) return offered;
        // A ring without one usable cell ends the search. With radius 5 and ring 2 wholly
        // unusable, rings 3 to 5 are not looked at.
        if (!usable) return nullptr;
    }
    return nullptr;
}

int32_t CountIdleWorkers(CMap& map) {
    int32_t count = 0;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        const CUnit* unit = map.UnitReg.Units[k];
        const CUnitDesc* desc = unit ? map.UnitReg.GetUnitDesc(unit->DescIndex) : nullptr;
        // Profession 0 with a negative WorkBuildingId is what counts as idle; a unit whose
        // description is not found is left out. HasIdleBuildersForLevel compares this count with a
        // level's builder capacity.
        if (desc && desc->Profession == 0 && unit->WorkBuildingId < 0) ++count;
    }
    return count;
}

int32_t FindNearestStorage(CMap& map, int32_t col, int32_t row) {
    return FindNearestBuilding(map, col, row, [](const CBuilding& b) {
        const int32_t type = b.GetType();
        return IsStorageType(type) && b.IsReadyForWork();
    });
}

int32_t FindNearestAltar(CMap& map, int32_t col, int32_t row) {
    return FindNearestBuilding(map, col, row, [](const CBuilding& b) {
        // An altar without workers is skipped even when it is the nearest, so the id returned can
        // belong to one farther off, or be -1.
        return b.GetType() == BuildingType::Altar && b.Workers.count > 0 && b.IsReadyForWork();
    });
}

// QueryProfession gives -1 for a unit without a description, so asking for profession -1 matches
// just such units.
int32_t FindUnitWithoutWork(CMap& map, int32_t profession) {
    return FindFirstUnit(map,
                         [&](const CUnit& u) { return u.WorkBuildingId < 0 && QueryProfession(map, u) == profession; });
}

int32_t FindUnitWithoutHome(CMap& map, int32_t profession) {
    return FindFirstUnit(map,
                         [&](const CUnit& u) { return u.HomeBuildingId < 0 && QueryProfession(map, u) == profession; });
}

// Adds capacity less present workers over the standing, linked buildings of that worker kind. One
// with 4 places and 1 worker and another with 2 places and 2 workers give 3.
int32_t CountFreeWorkPlaces(CMap& map, int32_t profession) {
    int32_t free = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !IsStandingAndLinked(*b)) continue;
        const int32_t type = b->GetType();
        // Houses are left out before their worker kind is compared, so their capacity does not
        // count as work.
        if (IsHouseType(type)) continue;
        if (b->GetWorkerKind() == profession) free += b->GetWorkerCapacity() - b->Workers.count;
    }
    return free;
}

int32_t HasAtMostOneType0Building(CMap& map) {
    int32_t found = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        // The increment comes last in the chain, so only a standing, linked builders' house raises
        // the count. None or one gives 1; the second ends the walk with 0.
        if (b && b->GetType() == BuildingType::BuildersHouse && IsStandingAndLinked(*b) && ++found >= 2) return 0;
    }
    return 1;
}

int32_t HasIdleBuildersForLevel(CMap& map, int32_t descIndex, int32_t level) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(descIndex);
    const CBuildingLevelDesc* levelDesc = desc ? desc->GetLevelDesc(level) : nullptr;
    if (!levelDesc) return 0;
    // Roads ask for no idle builders, so they pass before the units are counted. An unknown
    // description or level has already given 0.
    if (IsRoadType(desc->TypeCode)) return 1;
    return CountIdleWorkers(map) >= levelDesc->BuilderCapacity ? 1 : 0;
}

int32_t CanAffordBuildingLevel(CMap& map, int32_t descIndex, int32_t level, float factor) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(descIndex);
    const CBuildingLevelDesc* levelDesc = desc ? desc->GetLevelDesc(level) : nullptr;
    if (!levelDesc) return 0;
    // Builders are checked before the cost, so a full store still gives 0 when too few are idle.
    // Roads skip the check.
    if (!IsRoadType(desc->TypeCode) && !HasIdleBuildersForLevel(map, descIndex, level)) return 0;
    for (int32_t k = 0; k < levelDesc->BuildCost.count; ++k) {
        const CResource* item = levelDesc->BuildCost[k];
        if (!item) continue;
        // In a cost entry Stock is the price, not an amount held. The scaled price is rounded up:
        // 5 at factor 0.5 needs 3, so a store of 2 fails. An empty cost list passes.
        const float needed = std::ceil(factor * static_cast<float>(item->Stock));
        if (static_cast<float>(map.Economy.GetResourceStock(item->Kind)) < needed) return 0;
    }
    return 1;
}
