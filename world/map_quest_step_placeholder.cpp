// Stand-in until the quest life cycle lands: no quest is offered, tracked or retired.
#include "world/map.h"

void CMap::UpdateQuests(float) {}
