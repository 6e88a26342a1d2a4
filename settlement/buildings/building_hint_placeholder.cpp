// Stand-in until the information panel lands: no panel is drawn.
#include "settlement/buildings/building.h"

int32_t CBuilding::DrawHint(float) { return 1; }
