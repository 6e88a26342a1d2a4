// Stand-ins until the placement preview and the cursor hints land: nothing is drawn.
#include <cstdint>

#include "world/map.h"

void CMap::DrawPlacementPreview(float) {}
void CMap::DrawPlacementBuildHint() {}
void CMap::UpdateCursorHint() {}
