// Stand-in until the unlock rules land: the HUD buttons keep the state the interface builder
// gives them.
#include <cstdint>

#include "world/map.h"

void CMap::UpdateHudUnlocks(int32_t) {}
