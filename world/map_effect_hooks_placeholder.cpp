// Stand-in until the meteor's impact lands: a meteor leaves nothing behind.
#include "world/map.h"

void CMap::MeteorImpact(int32_t, int32_t) {}
