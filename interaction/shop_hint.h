#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
class CBuildingDesc;
class CResource;

// Panels of the building shop and of the building panel's upgrade buttons; each 1, nothing drawn
// for an alpha of 0 or less.

// The upgrade or repair panel, centred on x, hanging from y (or standing on it for an anchor
// below 0); an upgrade adds what the level shown brings, and a shortfall line (when not null) says
// at the bottom what keeps the act from being paid (interaction/shop_hint.cpp).
int32_t DrawShopHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, int32_t builders,
                     const TArray<CResource*>* cost, const char16_t* name, int32_t descIndex, int32_t levelIndex,
                     int32_t repair, const char16_t* shortfall = nullptr);
// The population a kind waits for, and the population now; nothing once it is reached
// (interaction/population_hint.cpp).
int32_t DrawPopulationHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, const CBuildingDesc* desc);
