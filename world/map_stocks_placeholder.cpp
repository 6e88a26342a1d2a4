// Stand-ins until the world update lands: the production cycle's two passes over the buildings.
#include "settlement/buildings/building.h"
#include "world/map.h"

void CMap::CollectAllIncome() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->CollectIncome();
}

void CMap::ProduceAll() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->Produce();
}
