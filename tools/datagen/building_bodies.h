#pragma once
#include <cstdint>

#include "tools/datagen/building_picture_names.h"
#include "tools/datagen/iso_paint.h"

// What the building pictures share: growth by level, the scaffolding stages, the cracks of a
// damaged building and the plate of a building site. The bodies themselves: art_buildings.h.
namespace datagen {

// How much of the headroom a level fills (0.6 .. 1.0), and how far the body keeps inside the core.
double BuildingGrowth(int32_t level);
double BuildingInset(int32_t level);

// Stage 1 the footings and poles, 2 half-raised walls in scaffolding, 3 the walls and the roof's frame.
void PaintBuildingStage(IsoPainter& p, const BuildingShape& s, int32_t stage);
// The pennant over a forest clearing while its trees are felled.
void PaintClearingPennant(IsoPainter& p, const BuildingShape& s);
// Darkens, cracks and breaks a built picture; `seed` varies the cracks.
void CrackBuildingPicture(Canvas& c, uint32_t seed);
// Packed earth over the whole plot with pegs and strings at its corners.
void PaintSitePlate(IsoPainter& p, int32_t plotW, int32_t plotH);

}  // namespace datagen
