// Stand-ins until the HUD, the placement preview and the mouse actions land: nothing is drawn,
// the pointer is never over the interface, an action costs nothing and does nothing.
#include <cstdint>

#include "world/map.h"

void CMap::DrawInterface() {}
void CMap::DrawResourceBar() {}
int32_t CMap::HitTestInterface(int32_t, int32_t) { return 0; }
void CMap::DrawPlacementPreview(float) {}
void CMap::DrawPlacementBuildHint() {}
void CMap::DrawScienceHint(CScience*) {}
float CMap::GetActionCost(int32_t) { return 0.0f; }
void CMap::UpdateCursorHint() {}
void CMap::ApplyMouseAction() {}
void CMap::SpawnObjectsAwayFromView(int32_t) {}
