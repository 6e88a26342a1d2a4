// Stand-ins until the building cost panels land: the shop's card hints for the cost and for the
// population draw nothing.
#include "world/map.h"

void CMap::DrawBuildHint(float, int32_t, int32_t, int32_t, const TArray<CResource*>*, const char16_t*) {}
void CMap::DrawPopulationHint(float, int32_t, int32_t, int32_t, const CBuildingDesc*) {}
