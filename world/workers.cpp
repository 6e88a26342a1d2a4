// Villagers sent to buildings: builders to a construction site, a worker to the first building of
// its profession with a free place, and the site a builder looking for work goes to.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map_buildings.h"
#include "world/map_placement.h"
#include "world/map_units.h"
#include "world/workers.h"

namespace {
constexpr int32_t kWorkersBuilderProfession = 0;

// A builder without a work building: the candidates of both passes.
bool WorkersIsFreeBuilder(const CUnit* unit) {
    return unit && unit->GetKind() == kWorkersBuilderProfession && unit->WorkBuildingId < 0;
}
}  // namespace

void AssignIdleWorkers(MapBuildings& buildings, MapUnits& units, int32_t buildingId) {
    CBuilding* site = buildings.FindBuilding(buildingId);
    if (!site) return;
    const int32_t capacity = site->GetBuilderCapacity();
    if (site->Builders.count >= capacity) return;
    // Idle builders start at once.
    for (int32_t k = 0; k < units.Units.count && site->Builders.count < capacity; ++k) {
        CUnit* unit = units.Units[k];
        if (!WorkersIsFreeBuilder(unit) || unit->Job != 0) continue;
        unit->WorkBuildingId = buildingId;
        unit->NextAction();
        site->Builders.Add(unit->Id);
    }
    // Then those busy with something else: a revolt or a fire gives way to the work, which their
    // own update takes up.
    for (int32_t k = 0; k < units.Units.count && site->Builders.count < capacity; ++k) {
        CUnit* unit = units.Units[k];
        if (!WorkersIsFreeBuilder(unit)) continue;
        unit->WorkBuildingId = buildingId;
        if (unit->Job >= 2 && unit->Job <= 4) {
            unit->Job = 0;
            unit->Phase = 0;
        }
        site->Builders.Add(unit->Id);
    }
}

void AssignUnitToWork(MapBuildings& buildings, MapUnits& units, int32_t unitId) {
    const CUnit* unit = units.FindUnit(unitId);
    if (!unit) return;
    const int32_t profession = unit->GetKind();
    for (int32_t k = 0; k < buildings.Buildings.count; ++k) {
        CBuilding* building = buildings.Buildings[k];
        if (!building || !building->IsBuilt() || IsHouseType(building->GetType())) continue;
        const CBuildingDesc* desc = building->GetDesc();
        if (!desc || building->GetWorkerKind() != profession) continue;
        if (building->Workers.count >= building->GetWorkerCapacity()) continue;
        building->AddWorkers(unitId);
        return;
    }
}

int32_t FindBuildingWithFreePlace(MapBuildings& buildings, int32_t, int32_t* siteId, Point2i* cell1, Point2i* sub1,
                                  Point2i* cell2, Point2i* sub2) {
    for (int32_t k = 0; k < buildings.ConstructionSites.count; ++k) {
        const int32_t position = buildings.ConstructionSites[k];
        const CBuilding* site =
            position >= 0 && position < buildings.Buildings.count ? buildings.Buildings[position] : nullptr;
        if (!site || site->IsBuilt() || site->Builders.count >= site->GetBuilderCapacity()) continue;
        if (siteId) *siteId = site->Id;
        site->PickEntranceCell(cell1, sub1, cell2, sub2);
        return 1;
    }
    return 0;
}
