// Stand-in until fire lands: a fire starts at its first level, without its spreading clock or
// the workers who fight it.
#include "settlement/buildings/building.h"

void CBuilding::SetOnFire() {
    if (IsDamaged() || !IsBuilt() || FireLevel > 0.0f) return;
    FireCooldown = 0.0f;
    FireLevel = 5.0f;
}
