// Stand-ins until the world's hover and highlight records and its building accounts land:
// nothing is hovered or highlighted, a placed level costs nothing and no one is sent to it.
#include <cstdint>

#include "world/map.h"

void CMap::HoverObject(CHitTestDesc*) {}
void CMap::HighlightObject(CHitTestDesc*) {}

void CMap::GetResourceShortfall(int32_t, int32_t, float, TArray<CResource*>*) {}
void CMap::AddResourceEffect(int32_t, int32_t, int32_t, int32_t, float) {}
void CMap::AssignIdleWorkers(int32_t) {}
