#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
class CBuilding;
class CResource;

// The warning texts that rise at the screen point (x, y) when a request cannot be carried out,
// each with the bad-news sound.
void ShowNoManaMessage(CMap& map, int32_t x, int32_t y);
// The missing resources scaled by the factor; without a list the plain text.
void ShowNoResourceMessage(CMap& map, int32_t x, int32_t y, const TArray<CResource*>* missing, float factor);
void ShowCantPlaceMessage(CMap& map, int32_t x, int32_t y);
void ShowCantMoveMessage(CMap& map, int32_t x, int32_t y);
// Why the destroy mode leaves the building standing.
void ShowCantDestroyMessage(CMap& map, int32_t x, int32_t y, const CBuilding& building);
void ShowNoBuilderMessage(CMap& map, int32_t x, int32_t y);
void ShowNoCityHallMessage(CMap& map, int32_t x, int32_t y);
void ShowLowUnitCapacityMessage(CMap& map, int32_t x, int32_t y);
void ShowNoPathMessage(CMap& map, int32_t x, int32_t y);
