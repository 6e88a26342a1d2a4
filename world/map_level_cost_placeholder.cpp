// Stand-in until the world's cost operations land: the builders and cost of a level.
#include <cmath>

#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "engine/core/value_types.h"
#include "world/records/resource.h"

// Entries are appended to cost, which is not emptied first. An unknown building or level leaves
// both outputs untouched, so the caller must preset them.
void CMap::GetLevelCost(int32_t descIndex, int32_t level, int32_t* builders, TArray<CResource*>* cost, float factor) {
    if (!builders || !cost) return;
    const CBuildingDesc* desc = GetBuildingDesc(descIndex);
    const CBuildingLevelDesc* levelDesc = desc ? desc->GetLevelDesc(level) : nullptr;
    if (!levelDesc) return;
    *builders = desc->TypeCode >= 33 && desc->TypeCode <= 35 ? 0 : levelDesc->BuilderCapacity;
    for (int32_t k = 0; k < levelDesc->BuildCost.count; ++k) {
        const CResource* item = levelDesc->BuildCost[k];
        if (!item) continue;
        // Fractions round up: a stock of 5 at factor 0.5 gives 2.5 and costs 3.
        const float amount = std::ceil(factor * static_cast<float>(item->Stock));
        // A new record keeps the scaled amount out of the description's own BuildCost.
        cost->Add(new CResource(item->Kind, TruncToIntClamped(amount)));
    }
}
