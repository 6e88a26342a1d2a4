// Stand-ins until the world's tutorial hooks land: an unknown tip name gets no click and a step
// that is done.
#include "world/map.h"

int32_t CMap::IsTutorialClick(const char*, int32_t, int32_t, int32_t, CBuilding*) { return 0; }
int32_t CMap::IsTutorialStepDone(const char*, CBuilding*) { return 1; }
