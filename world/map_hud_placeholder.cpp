// Stand-ins until the placement preview, the cursor hints and the mouse actions land: nothing is
// drawn, an action costs nothing and does nothing.
#include <cstdint>

#include "world/map.h"

void CMap::DrawPlacementPreview(float) {}
void CMap::DrawPlacementBuildHint() {}
int32_t CMap::GetActionCost(TArray<CResource*>*) { return 0; }
void CMap::ApplyMouseAction() {}
void CMap::SpawnObjectsAwayFromView(int32_t) {}
