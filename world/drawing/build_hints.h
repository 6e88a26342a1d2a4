#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
struct MapHintArea;
class CResource;

// Cost panels of new buildings (world/drawing/build_hints.cpp); each 1, nothing drawn for an alpha
// of 0 or less.

// The cost panel of a shop card: the builders and cost items under the kind's name; x the box
// centre, y its top.
int32_t DrawBuildHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t builders, const TArray<CResource*>* cost,
                      const char16_t* name);
// The same panel beside the pointer while a new building is placed; x its left edge.
int32_t DrawPlacementBuildHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t builders,
                               const TArray<CResource*>* cost, const char16_t* name);
// A panel of (bw, bh) at (left, top) under the shown tutorial tip's box goes above the pointer, to
// its left, or above or below the box: the first of those inside the hint area (clear of the HUD)
// that leaves the box and the pointer free. Left where it is without such a tip.
void KeepBuildHintOffTip(const MapHintArea& area, int32_t bw, int32_t bh, int32_t* left, int32_t* top);
