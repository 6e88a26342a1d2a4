// Stand-ins until the market's and the science tree's hint panels land: nothing is drawn.
#include <cstdint>

#include "world/map.h"

int32_t CMap::DrawMarketSellHint(float, int32_t, int32_t, int32_t, int32_t) { return 1; }
int32_t CMap::DrawScienceHint(float, int32_t, int32_t, int32_t, CScience*) { return 1; }
