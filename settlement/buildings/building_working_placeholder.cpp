// Stand-in until the buildings' work and production land: no building works.
#include "settlement/buildings/building.h"

int32_t CBuilding::IsWorking() const { return 0; }
