// Stand-in until the building kinds carry their new and seen flags: no kind is new.
#include "world/map.h"

int32_t CMap::HasNewBuildings() { return 0; }
