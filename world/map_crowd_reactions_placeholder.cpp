// Stand-ins until the crowd reactions land: nobody cheers around an act of the hand.
#include <cstdint>

#include "world/map.h"

void CMap::UnitsExclaimAroundBuilding(CBuilding*, int32_t) {}
void CMap::UnitsExclaimAroundUnit(CUnit*, int32_t) {}
void CMap::UnitsExclaimAroundCell(CMapEllement*, int32_t) {}
