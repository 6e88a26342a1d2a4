// Stand-ins until the cursor hints and the mouse actions land: nothing is drawn, an action costs
// nothing and does nothing.
#include <cstdint>

#include "world/map.h"

float CMap::GetActionCost(int32_t) { return 0.0f; }
void CMap::UpdateCursorHint() {}
void CMap::ApplyMouseAction() {}
void CMap::SpawnObjectsAwayFromView(int32_t) {}
