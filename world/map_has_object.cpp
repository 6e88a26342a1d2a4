#include "world/map.h"

bool CMap::HasObject(const char* key) { return GetObjectCount(key) > 0; }
