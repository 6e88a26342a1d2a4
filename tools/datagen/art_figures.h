#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/datagen/iso_paint.h"

// People in the map pictures: villagers in every pose and the figures of the quest places,
// drawn upright in screen space from the point between their feet.
namespace datagen {

enum class ArtTool : int32_t { kNone, kStaff, kSpear, kHammer, kAxe, kBasket, kBook };

struct ArtFigureLook {
    IsoRgb robe{90, 120, 170}, legs{96, 72, 50}, skin{238, 198, 160}, hair{96, 64, 40};
    bool hood = false, longRobe = false, helmet = false, beard = false;
    ArtTool tool = ArtTool::kNone;
    // The walk: the legs' phase -1 .. 1; the arms' lift 0 .. 1 (work strokes); a bob in pixels.
    double step = 0, arm = 0, bob = 0;
    // -1 turned left, 1 right, 0 toward the viewer, 2 away from it.
    int32_t facing = 0;
    // A resource kind carried over the shoulder, or -1.
    int32_t carry = -1;
};

void ArtFigure(cairo_t* cr, double footX, double footY, double height, const ArtFigureLook& f);

}  // namespace datagen
