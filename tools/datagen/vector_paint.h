#pragma once
#include <cairo.h>

#include <cstdint>

#include "tools/datagen/canvas.h"

// Anti-aliased vector drawing for the demo pictures: a cairo context over a transparent picture,
// handed back as a Canvas (straight alpha, the picture writer's byte order).
namespace datagen {

class VectorPicture {
public:
    VectorPicture(int32_t width, int32_t height);
    ~VectorPicture();
    VectorPicture(const VectorPicture&) = delete;
    VectorPicture& operator=(const VectorPicture&) = delete;

    cairo_t* Cr() const { return cr_; }
    int32_t Width() const { return w_; }
    int32_t Height() const { return h_; }
    // The drawing so far, alpha no longer multiplied into the colour bytes.
    Canvas ToCanvas() const;
    // Draws `c` (straight alpha) at (x, y) under the current drawing.
    void PaintCanvas(const Canvas& c, double x, double y);

private:
    int32_t w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Colour from 0..255 bytes with alpha 0..1.
void SetRgb(cairo_t* cr, int r, int g, int b, double a = 1.0);
// A rectangle path with rounded corners.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with a top-to-bottom gradient between two colours (0..255), keeping the path.
void FillVertical(cairo_t* cr, double top, double bottom, const PlateRgb& from, const PlateRgb& to, double alpha = 1.0);

}  // namespace datagen
