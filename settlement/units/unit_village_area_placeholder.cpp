// Stand-in until villagers choose their jobs: every sub-cell counts as inside the village area, so
// no waiting worker is brought back.
#include "settlement/units/unit.h"

int32_t CUnit::IsInVillageArea(int32_t, int32_t, int32_t, int32_t) const { return 1; }
