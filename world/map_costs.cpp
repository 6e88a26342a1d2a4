// The costs of a building level: the amounts scaled by a factor, what the free stocks lack of them,
// and the payment with its rising display; and gains by kind.
#include <cmath>
#include <cstdint>

#include "engine/core/value_types.h"
#include "game/music_manager.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/effects/resource_effects.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/records/resource.h"

namespace {

// ceil(f x amount) in single precision, then truncated to a whole amount.
int32_t CostScaled(float factor, int32_t amount) {
    // Rounding up charges a started unit whole: factor 0.5 on an amount of 5 gives 2.5, so 3.
    return TruncToIntClamped(std::ceil(factor * static_cast<float>(amount)));
}

// Finds the level's record, null when the kind or the level is not found. The kind is handed back
// through desc when asked for, and is null there if the index has none.
const CBuildingLevelDesc* CostLevel(CMap& map, int32_t descIndex, int32_t level, const CBuildingDesc** desc) {
    const CBuildingDesc* d = map.BuildingReg.GetBuildingDesc(descIndex);
    if (desc) *desc = d;
    return d ? d->GetLevelDesc(level) : nullptr;
}
}  // namespace

void GetLevelCost(CMap& map, int32_t descIndex, int32_t level, int32_t* builders, TArray<CResource*>* out,
                  float factor) {
    // Both outputs are required. They are reset before the lookup, so an unknown kind or level
    // leaves an empty list and zero builders.
    if (!builders || !out) return;
    out->Clear();
    *builders = 0;
    const CBuildingDesc* desc = nullptr;
    const CBuildingLevelDesc* levelDesc = CostLevel(map, descIndex, level, &desc);
    // A level found means the kind was found as well, so desc can be read from here on.
    if (!levelDesc) return;
    *builders = IsRoadType(desc->TypeCode) ? 0 : levelDesc->BuilderCapacity;
    for (int32_t k = 0; k < levelDesc->BuildCost.count; ++k) {
        const CResource* item = levelDesc->BuildCost[k];
        // Each item is a new resource object, so the scaled amount never changes the level's own
        // cost record.
        if (item) out->Add(new CResource(item->Kind, CostScaled(factor, item->Stock)));
    }
}

// Lists only the kinds whose free stock is too small, each with the missing amount. An empty list
// means either that nothing is lacking or that the level was not found.
void GetResourceShortfall(CMap& map, int32_t descIndex, int32_t level, TArray<CResource*>* out, float factor) {
    if (!out) return;
    out->Clear();
    const CBuildingLevelDesc* levelDesc = CostLevel(map, descIndex, level, nullptr);
    if (!levelDesc) return;
    for (int32_t k = 0; k < levelDesc->BuildCost.count; ++k) {
        const CResource* item = levelDesc->BuildCost[k];
        if (!item) continue;
        const int32_t need = CostScaled(factor, item->Stock);
        const CResource* stock = map.Economy.GetResource(item->Kind);
        // A kind without a stock counts as none free. With 12 free and 30 needed, the item added
        // holds 18.
        const int32_t have = stock ? stock->GetFree() : 0;
        // The difference is taken in 64 bits so that the comparison itself cannot overflow.
        if (static_cast<int64_t>(have) - need < 0) out->Add(new CResource(item->Kind, need - have));
    }
}

// Does not check that the stocks cover the cost; a caller who needs that asks GetResourceShortfall
// first, with the same level and factor.
void PayLevelCost(CMap& map, int32_t x, int32_t y, int32_t descIndex, int32_t level, float factor) {
    const CBuildingLevelDesc* levelDesc = CostLevel(map, descIndex, level, nullptr);
    if (!levelDesc) return;
    // The effect is given the unscaled cost list and the factor separately, at the map position.
    map.EffectLists.MapEffects.Add(
        new CResourceEffect(1, static_cast<float>(x), static_cast<float>(y), nullptr, &levelDesc->BuildCost, factor));
    // The sound is placed on the screen, so the camera's offset is added: x 500 with the camera at
    // -200 plays at 300.
    if (g_pMusicManager)
        g_pMusicManager->PlaySoundAtPoint("effect_resource",
                                          static_cast<int32_t>(static_cast<float>(x) + map.Camera.CameraX),
                                          static_cast<int32_t>(static_cast<float>(y) + map.Camera.CameraY));
    for (int32_t k = 0; k < levelDesc->BuildCost.count; ++k) {
        const CResource* item = levelDesc->BuildCost[k];
        if (!item) continue;
        // The amount goes through the same rounding as in GetLevelCost, so the payment matches the
        // listed cost.
        if (CResource* stock = map.Economy.GetResource(item->Kind)) stock->Remove(CostScaled(factor, item->Stock));
    }
}

// Despite the name this takes the cost from the stocks as well as showing it.
void AddResourceEffect(CMap& map, int32_t x, int32_t y, int32_t descIndex, int32_t level, float factor) {
    PayLevelCost(map, x, y, descIndex, level, factor);
}
