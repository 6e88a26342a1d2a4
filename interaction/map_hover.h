#pragma once
#include <cstdint>

class CMap;

// The end of the map view's frame: the hover flags start again from nothing, then the object under
// the pointer is hovered and the current mouse mode chooses what it would act on; hoveredUnitId is
// the villager hovered before this frame.
void DecideMapHover(CMap& map, int32_t hoveredUnitId);
