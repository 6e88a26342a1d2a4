// Every construction of the world finished at once.
#include "world/map_buildings.h"

#include "settlement/buildings/building.h"

void MapBuildings::AdvanceAllConstructions() {
    for (int32_t k = 0; k < Buildings.count; ++k) {
        CBuilding* b = Buildings[k];
        if (!b) continue;
        if (b->IsBuilt()) {
            // Damage is tested first, so a building both damaged and burning gets only the repair
            // call.
            if (b->IsDamaged())
                b->Repaired();
            else if (b->IsOnFire())
                b->StopFire();
            continue;
        }
        // The progress must hold the level's full work before the completion step runs.
        b->Progress = b->GetLevelWork();
        b->OnConstructionDone();
    }
}
