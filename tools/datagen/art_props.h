#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/datagen/art_iso.h"

// The small things of the map pictures: a glyph per resource kind (on signs, in yards, carried
// by villagers) and the yard props of the buildings, all in the map's projection.
namespace datagen {

// A resource kind's glyph about `size` pixels across centred on (cx, cy): fish, milk, clay,
// bread, cloth, tools, meat, herbs, relic, log, planks, stone, bricks, gold, food, mana, science.
void ArtGoodsGlyph(cairo_t* cr, int32_t kind, double cx, double cy, double size);

// A sign board hanging from the wall facing down-left at (i, j1), showing a kind's glyph.
void ArtSign(ArtIso& p, double j, double i, double z, int32_t kind);
// Logs lying along i, stacked; a stack of sawn planks; cut stone blocks; rough stones.
void ArtLogPile(ArtIso& p, double i, double j, double length, int32_t logs);
void ArtPlanks(ArtIso& p, double i, double j, double length, int32_t layers);
void ArtStoneBlocks(ArtIso& p, double i, double j, int32_t count, IsoRgb c);
void ArtRocks(ArtIso& p, double i, double j, int32_t count, uint32_t seed);
// A crate, a barrel, a sack and a small heap of goods of a kind.
void ArtCrate(ArtIso& p, double i, double j, double size);
void ArtBarrel(ArtIso& p, double i, double j, double r, double h);
void ArtSack(ArtIso& p, double i, double j, double size, IsoRgb c);
// Rows of a field over [i0, i1] x [j0, j1], its crop of a colour and height.
void ArtField(ArtIso& p, double i0, double j0, double i1, double j1, IsoRgb crop, double height);
// A low fence along the front edges of [i0, i1] x [j0, j1].
void ArtFence(ArtIso& p, double i0, double j0, double i1, double j1);
// A round tree or bush and a few flowers.
void ArtBush(ArtIso& p, double i, double j, double size, IsoRgb leaf);
void ArtTree(ArtIso& p, double i, double j, double height);
void ArtFlowers(ArtIso& p, double i, double j, double spread, uint32_t seed);
// A camp fire or an altar flame at the point.
void ArtFlame(ArtIso& p, IsoPoint base, double height);
// A paved patch on the ground.
void ArtPaving(ArtIso& p, double i0, double j0, double i1, double j1, IsoRgb c);

}  // namespace datagen
