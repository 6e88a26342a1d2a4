// Stand-ins until the disasters land: a lightning strikes nothing, no building catches fire or is
// damaged at random.
#include <cstdint>

#include "world/map.h"

void CMap::LightningStrike(CBuilding*, int32_t, int32_t) {}
void CMap::SetRandomBuildingOnFire() {}
void CMap::DamageRandomBuilding() {}
