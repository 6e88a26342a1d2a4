// Stand-in until the villager's information panel lands: no panel is drawn.
#include "settlement/units/unit.h"

int32_t CUnit::DrawHint(float) { return 1; }
