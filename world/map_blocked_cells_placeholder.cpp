// Stand-in until the passability rules land: the cells keep the blocked marks they were saved
// with; the passability grids and the cloud cover are rebuilt.
#include "world/map.h"

void CMap::UpdateBlockedCells() {
    CloudLayerDirty = 1;
    PassabilityDirty = 1;
}
