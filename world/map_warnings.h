#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

struct MapEffectLists;
struct MapRecords;
class CBuilding;
class CResource;

// The warning texts that rise at the screen point (x, y) when a request cannot be carried out,
// each with the bad-news sound.
void ShowNoManaMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y);
// The missing resources scaled by the factor; without a list the plain text.
void ShowNoResourceMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y,
                           const TArray<CResource*>* missing, float factor);
void ShowCantPlaceMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y);
void ShowCantMoveMessage(MapEffectLists& effects, int32_t x, int32_t y);
// Why the destroy mode leaves the building standing.
void ShowCantDestroyMessage(MapEffectLists& effects, int32_t x, int32_t y, const CBuilding& building);
void ShowNoBuilderMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y);
void ShowNoCityHallMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y);
void ShowLowUnitCapacityMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y);
void ShowNoPathMessage(MapEffectLists& effects, MapRecords& records, int32_t x, int32_t y);
