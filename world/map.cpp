#include "world/map.h"

CMap* g_pMap = nullptr;

namespace {
CMap g_map;
}

CMap::CMap() {
    if (!g_pMap) g_pMap = this;
}

CMap::~CMap() {
    if (g_pMap == this) g_pMap = nullptr;
}

void CMap::Clear() {}
