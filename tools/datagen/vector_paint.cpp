/*
 * Wraps a cairo image surface and converts between its pixels and those of a Canvas. Cairo keeps
 * colour multiplied by alpha in native 32-bit words, while a Canvas holds straight colour as blue,
 * green, red, alpha bytes, so ToCanvas divides by alpha and PaintCanvas multiplies by it. The free
 * functions work on any cairo context: RoundedRect adds a path, and SetRgb or FillVertical sets
 * the source that colours it.
 */
#include "tools/datagen/vector_paint.h"

#include <cstring>

namespace datagen {

// surface_ must stay declared before cr_ in the class, since members are initialised in that order
// and the context is made from the surface.
VectorPicture::VectorPicture(int32_t width, int32_t height)
    : w_(width),
      h_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

VectorPicture::~VectorPicture() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Canvas VectorPicture::ToCanvas() const {
    // Cairo may hold back drawing, so it must be flushed before the bytes are read directly.
    cairo_surface_flush(surface_);
    Canvas out(w_, h_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    if (data == nullptr) return out;
    for (int32_t y = 0; y < h_; ++y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int32_t x = 0; x < w_; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Skips clear pixels, which also keeps the division below from dividing by zero.
            if (a == 0) continue;
            // Adding a / 2 rounds to nearest: v = 64 at a = 128 gives 16384 / 128 = 128.
            auto straight = [a](uint32_t v) { return static_cast<uint8_t>((v * 255 + a / 2) / a); };
            out.Set(x, y, straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
                    static_cast<uint8_t>(a));
        }
    }
    return out;
}

void VectorPicture::PaintCanvas(const Canvas& c, double x, double y) {
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.w, c.h);
    unsigned char* data = cairo_image_surface_get_data(src);
    const int stride = cairo_image_surface_get_stride(src);
    if (data != nullptr) {
        for (int32_t row = 0; row < c.h; ++row) {
            uint32_t* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(row) * static_cast<size_t>(stride));
            for (int32_t col = 0; col < c.w; ++col) {
                const uint8_t* p = &c.px[static_cast<size_t>((row * c.w + col) * 4)];
                const uint32_t a = p[3];
                auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
                out[col] = (a << 24) | (pre(p[2]) << 16) | (pre(p[1]) << 8) | pre(p[0]);
            }
        }
        // Tells cairo that the pixels were written behind its back.
        cairo_surface_mark_dirty(src);
        // Save and restore give the caller back its own source after the paint.
        cairo_save(cr_);
        cairo_set_source_surface(cr_, src, x, y);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }
    cairo_surface_destroy(src);
}

void SetRgb(cairo_t* cr, int r, int g, int b, double a) {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the radius at half the shorter side: 100 by 20 with radius 16 uses 10.
    const double r = radius * 2 > w || radius * 2 > h ? (w < h ? w : h) / 2 : radius;
    cairo_new_sub_path(cr);
    // Four quarter arcs run clockwise from the top right, and cairo joins them with the straight
    // edges.
    cairo_arc(cr, x + w - r, y + r, r, -1.5707963267948966, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 1.5707963267948966);
    cairo_arc(cr, x + r, y + h - r, r, 1.5707963267948966, 3.141592653589793);
    cairo_arc(cr, x + r, y + r, r, 3.141592653589793, 4.71238898038469);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double top, double bottom, const PlateRgb& from, const PlateRgb& to, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(g, 0, from.r / 255.0, from.g / 255.0, from.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, to.r / 255.0, to.g / 255.0, to.b / 255.0, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context keeps the gradient as its current source.
    cairo_pattern_destroy(g);
}

}  // namespace datagen
