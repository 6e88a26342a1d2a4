#pragma once
#include "world/drawing/map_view.h"

class CMap;

// While a building (or road) is in hand, the colouring of the cells in the window by how they suit
// it, over the cells' bases: a cell it cannot stand on shaded over its whole diamond and outlined
// by its tile in black, a road piece joined to the city hall green under a road tool, an occupied
// cell red, a favoured one gold. The shades are drawn first, in one batch, then the tiles in the
// cells' order, in as few batches as their pictures and words allow. Nothing without a building in
// hand.
void ViewDrawPlacementColouring(CMap& map, const ViewWindow& window, float alpha);
