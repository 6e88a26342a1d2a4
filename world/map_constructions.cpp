// Every construction of the world finished at once.
#include "settlement/buildings/building.h"
#include "world/map.h"

void CMap::AdvanceAllConstructions() {
    for (int32_t k = 0; k < BuildingReg.Buildings.count; ++k) {
        CBuilding* b = BuildingReg.Buildings[k];
        if (!b) continue;
        if (b->IsBuilt()) {
            if (b->IsDamaged())
                b->Repaired();
            else if (b->IsOnFire())
                b->StopFire();
            continue;
        }
        b->Progress = b->GetLevelWork();
        b->OnConstructionDone();
    }
}
