#include "world/map.h"

CMap* g_pMap = nullptr;

namespace {
CMap g_map;
}

CMap::CMap() {
    if (!g_pMap) g_pMap = this;
}

void CMap::Clear() {}
