// Stand-in until the cursor hints land: nothing is drawn.
#include "world/map.h"

void CMap::UpdateCursorHint() {}
