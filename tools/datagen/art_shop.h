#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/datagen/canvas.h"

namespace datagen {

// The shop tab's pictogram of a building family ("housebuilding", "adminbuilding",
// "manufactbuilding", "decor", "sevenwonders"), bright on the chosen tab, dimmed on the others.
Canvas ShopTabPicture(const char* family, int32_t w, int32_t h, bool bright);
// The family's pictogram alone in a 100 x 100 box at the origin.
void PaintFamilyPictogram(cairo_t* cr, const char* family);
// The key on the card of a kind still locked: a side x side seal whose upper left corner stands at
// (left, top) of the picture; the rest of the picture stays clear.
Canvas ShopKeyPicture(int32_t side, int32_t left, int32_t top);
// The red "new" badge of a kind just opened (a plain dot when too small for the word). The badge
// leaves its picture's `clearLeft` columns clear, for a place that puts them off the screen.
Canvas ShopNewBadge(int32_t w, int32_t h, int32_t clearLeft = 0);

}  // namespace datagen
