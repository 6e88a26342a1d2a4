// The free-time check on the home: a villager on its way home or resting there re-plans when the
// home burns, is damaged or loses its road.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_buildings.h"

int32_t CUnit::CheckTargetBuilding() {
    if (!GetDesc() || Job != 1 || Phase >= 4 || !g_pMap) return 0;
    const CBuilding* home = WorldBuildingReg().FindBuilding(HomeBuildingId);
    if (!home) return 0;
    if (home->IsOnFire()) {
        Phase = 0;
        StepPending = 0;
        FireBuildingId = home->Id;
        NextAction();
        return 1;
    }
    if (home->IsDamaged() || !home->IsConnected()) {
        Phase = 0;
        StepPending = 0;
        NextAction();
        return 1;
    }
    return 0;
}
