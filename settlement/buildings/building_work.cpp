// A building at work: whether it can take its workers.
#include "settlement/buildings/building.h"

int32_t CBuilding::IsReadyForWork() const {
    return !IsDamaged() && FireLevel <= 0.0f && Connection != 0 && IsBuilt() ? 1 : 0;
}
