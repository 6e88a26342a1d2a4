// Stand-ins until the buildings' production, workers and construction land: nothing is handed
// out or paid, a worker given by id is only listed, no level follows and a finished construction
// takes no effect.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"

void CBuilding::Produce() {}
void CBuilding::CollectIncome() {}
void CBuilding::Upgrade(int32_t) {}
void CBuilding::OnConstructionDone() {}

int32_t CBuilding::AddWorkers(int32_t unitId) {
    CUnit* unit = g_pMap ? g_pMap->FindUnit(unitId) : nullptr;
    if (!unit) return 0;
    Workers.Add(unitId);
    unit->WorkBuildingId = Id;
    return 1;
}
