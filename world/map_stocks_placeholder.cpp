// Stand-ins until the world update and its stock operations land: the cycle's two passes over
// the buildings, and a level's cost paid with its display and sound.
#include <cmath>

#include "game/effects/resource_effects.h"
#include "engine/core/value_types.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"
#include "world/records/resource.h"

void CMap::CollectAllIncome() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->CollectIncome();
}

void CMap::ProduceAll() {
    for (int32_t k = 0; k < Buildings.count; ++k)
        if (Buildings[k]) Buildings[k]->Produce();
}

void CMap::PayLevelCost(int32_t x, int32_t y, int32_t descIndex, int32_t level, float factor) {
    const CBuildingDesc* desc = GetBuildingDesc(descIndex);
    const CBuildingLevelDesc* record = desc ? desc->GetLevelDesc(level) : nullptr;
    if (!record) return;
    MapEffects.Add(new CResourceEffect(1, static_cast<float>(x), static_cast<float>(y), nullptr, &record->BuildCost,
                                       factor));
    if (g_pMusicManager)
        g_pMusicManager->PlaySoundAtPoint("effect_resource", static_cast<int32_t>(static_cast<float>(x) + CameraX),
                                          static_cast<int32_t>(static_cast<float>(y) + CameraY));
    for (int32_t k = 0; k < record->BuildCost.count; ++k) {
        const CResource* item = record->BuildCost[k];
        if (!item) continue;
        const int32_t amount = TruncToIntClamped(std::ceil(factor * static_cast<float>(item->Stock)));
        if (CResource* stock = GetResource(item->Kind)) stock->Remove(amount);
    }
}
