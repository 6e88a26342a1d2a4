// Stand-ins until the resource accounts and the meteor's impact land: no resource has an icon
// and a meteor leaves nothing behind.
#include "world/map.h"

int32_t CMap::GetResourceIcon(int32_t) { return -1; }
void CMap::MeteorImpact(int32_t, int32_t) {}
