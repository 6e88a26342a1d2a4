#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
class CResource;

// The costs of a building level (map_costs.cpp). Each amount of a cost is ceil(factor x amount) in
// single precision. The lists are emptied first and get new items the caller deletes; a missing
// kind or level leaves them empty.

// The builders a level takes (none for roads and irrigation) and its scaled cost.
void GetLevelCost(CMap& map, int32_t descIndex, int32_t level, int32_t* builders, TArray<CResource*>* out,
                  float factor);
// (kind, missing amount) for every scaled cost item the free stock does not cover.
void GetResourceShortfall(CMap& map, int32_t descIndex, int32_t level, TArray<CResource*>* out, float factor);
// Takes the scaled cost from the stocks, its amounts rising from the map point (x, y).
void PayLevelCost(CMap& map, int32_t x, int32_t y, int32_t descIndex, int32_t level, float factor);
// The same payment under the name the placement uses.
void AddResourceEffect(CMap& map, int32_t x, int32_t y, int32_t descIndex, int32_t level, float factor);
