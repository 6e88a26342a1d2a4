/*
 * Draws, cuts and combines pixel buffers and writes them out as PNG files with hit-test masks.
 * Drawing code fills a Canvas, and SavePng then makes the folder, has Channels pack the pixels,
 * writes the PNG and finally the mask. The functions share no state beyond the canvases they are
 * given.
 */
#include "tools/datagen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/graphics/file_image.h"
#include "engine/graphics/png_image.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// Hit-test masks beside every PNG: the alpha bytes, frames stacked as in the picture; every byte
// of an opaque picture is solid. The scene finds a mask by the picture's name up to its first ".".
bool WriteMask(const std::string& pngPath, const Canvas& c, bool withAlpha) {
    const size_t slash = pngPath.rfind('/');
    // The search starts after the last slash, so dots in folder names do not count: run.1/a.b.png
    // gets the mask run.1/a.raw.
    const size_t dot = pngPath.find('.', slash == std::string::npos ? 0 : slash + 1);
    const std::string raw = pngPath.substr(0, dot) + ".raw";
    std::vector<uint8_t> mask;
    mask.reserve(c.px.size() / 4);
    for (size_t i = 3; i < c.px.size(); i += 4) mask.push_back(withAlpha ? c.px[i] : 255);
    if (WriteFileBytes(raw.c_str(), mask.data(), mask.size()) == 0) return true;
    std::fprintf(stderr, "cannot write %s\n", raw.c_str());
    return false;
}

}  // namespace

std::vector<uint8_t> Canvas::Channels(bool withAlpha) const {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < px.size(); i += 4)
        out.insert(out.end(), px.begin() + static_cast<long>(i),
                   px.begin() + static_cast<long>(i + (withAlpha ? 4 : 3)));
    return out;
}

// Fractions are cut off, not rounded: 254.9 gives 254.
uint8_t ClampByte(double v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

Canvas DrawPlate(int32_t w, int32_t h, PlateRgb base, PlateRgb rim, int32_t radius, int32_t rimWidth) {
    Canvas c(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // cx and cy tell how far the pixel lies beyond the rectangle inset by the radius, and
            // are negative inside it. Only where both are positive does the round distance apply;
            // elsewhere the larger one gives a straight edge. With radius 6, the corner pixel lies
            // 8.5 out and is skipped.
            const int32_t cx = std::max(radius - x, x - (w - 1 - radius)),
                          cy = std::max(radius - y, y - (h - 1 - radius));
            const double corner = (cx > 0 && cy > 0) ? std::sqrt(double(cx * cx + cy * cy)) : std::max(cx, cy);
            const double edge = radius - corner;  // distance inside the outline
            if (edge < 0) continue;
            const double shade = 1.0 + 0.25 * (0.5 - double(y) / h);
            const PlateRgb& col = edge < rimWidth ? rim : base;
            c.Set(x, y, ClampByte(col.r * shade), ClampByte(col.g * shade), ClampByte(col.b * shade),
                  ClampByte(edge >= 1.0 ? 255 : edge * 255));
        }
    }
    return c;
}

// The caller must keep left and left + width within the source, as columns are not checked here.
Canvas SliceCanvas(const Canvas& src, int32_t left, int32_t width) {
    Canvas c(width, src.h);
    for (int32_t y = 0; y < src.h; ++y)
        for (int32_t x = 0; x < width; ++x)
            for (int32_t k = 0; k < 4; ++k)
                c.px[static_cast<size_t>((y * width + x) * 4 + k)] =
                    src.px[static_cast<size_t>((y * src.w + left + x) * 4 + k)];
    return c;
}

// Nothing is blended: a transparent source pixel also replaces what was there.
void PasteCanvas(Canvas* dst, const Canvas& src, int32_t left, int32_t top) {
    for (int32_t y = 0; y < src.h; ++y)
        for (int32_t x = 0; x < src.w; ++x) {
            const int32_t dx = left + x, dy = top + y;
            if (dx < 0 || dy < 0 || dx >= dst->w || dy >= dst->h) continue;
            for (int32_t k = 0; k < 4; ++k)
                dst->px[static_cast<size_t>((dy * dst->w + dx) * 4 + k)] =
                    src.px[static_cast<size_t>((y * src.w + x) * 4 + k)];
        }
}

bool SavePng(const std::string& path, const Canvas& c, bool withAlpha) {
    MakeFolders(path.substr(0, path.rfind('/')));
    cPNGImage png;
    const std::vector<uint8_t> rows = c.Channels(withAlpha);
    if (png.Save(path.c_str(), rows.data(), withAlpha ? 32 : 24, c.w, c.h) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    // Reached only once the PNG is written. KindPicturesSaveBody later replaces this mask with its
    // own.
    return WriteMask(path, c, withAlpha);
}

}  // namespace datagen
