// Stand-in until the building kinds carry their population thresholds: nothing is unlocked.
#include "world/map.h"

void CMap::UnlockBuildingsByPopulation(int32_t) {}
