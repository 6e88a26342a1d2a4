// Stand-ins until the world's hover and highlight records land: nothing is hovered or highlighted.
#include <cstdint>

#include "world/map.h"

void CMap::HoverObject(CHitTestDesc*) {}
void CMap::HighlightObject(CHitTestDesc*) {}
