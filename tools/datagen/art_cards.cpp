// The shop's card of a building kind: its first level drawn on a small sunny plate, fitted to the
// part of the card that the name label leaves free; the grey card of a kind still locked.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art_buildings.h"
#include "tools/datagen/art_cards.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {
constexpr int32_t kCardW = 136, kCardH = 112;
// The name label covers the card's top rows.
constexpr double kCardFreeTop = 17, kCardMargin = 5;

struct CardBox {
    int32_t x0, y0, x1, y1;
};

// The rows and columns the body covers in a picture of its own size.
CardBox CardBodyBounds(const BuildingShape& s, int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    ArtIso p(pic.Cr(), kDemoCellWidth, kDemoCellHeight, s.plotH * kDemoCellWidth / 2.0, s.headroom);
    PaintArtBody(p, s);
    const Canvas c = pic.ToCanvas();
    CardBox b{w, h, -1, -1};
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (c.px[static_cast<size_t>((y * w + x) * 4 + 3)] > 24)
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    if (b.x1 < b.x0) b = {0, 0, w - 1, h - 1};
    return b;
}
}  // namespace

Canvas DrawBuildingCard(const BuildingShape& s, bool locked) {
    const int32_t w = (s.plotW + s.plotH) * kDemoCellWidth / 2,
                  h = (s.plotW + s.plotH) * kDemoCellHeight / 2 + s.headroom;
    const CardBox b = CardBodyBounds(s, w, h);
    VectorPicture card(kCardW, kCardH);
    cairo_t* cr = card.Cr();
    // A plate of sky over a meadow.
    RoundedRect(cr, 1.5, 1.5, kCardW - 3, kCardH - 3, 9);
    FillVertical(cr, 0, kCardH * 0.62, {196, 222, 236}, {236, 232, 206});
    cairo_new_path(cr);
    RoundedRect(cr, 1.5, 1.5, kCardW - 3, kCardH - 3, 9);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kCardW / 2.0, kCardH * 0.86);
    cairo_scale(cr, kCardW * 0.62, kCardH * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 6.283185307);
    cairo_restore(cr);
    FillVertical(cr, kCardH * 0.56, kCardH, {140, 184, 92}, {96, 146, 66});
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 1.5, 1.5, kCardW - 3, kCardH - 3, 9);
    cairo_set_line_width(cr, 2.0);
    SetRgb(cr, 120, 84, 52, 0.9);
    cairo_stroke(cr);
    // The body fitted into the free part, standing on the meadow.
    const double bw = b.x1 - b.x0 + 1, bh = b.y1 - b.y0 + 1;
    const double room_w = kCardW - 2 * kCardMargin, room_h = kCardH - kCardFreeTop - kCardMargin;
    const double scale = std::min({room_w / bw, room_h / bh, 1.15});
    cairo_save(cr);
    cairo_translate(cr, kCardW / 2.0 - (b.x0 + bw / 2) * scale, kCardH - kCardMargin - 2 - (b.y1 + 1) * scale);
    cairo_scale(cr, scale, scale);
    ArtIso p(cr, kDemoCellWidth, kDemoCellHeight, s.plotH * kDemoCellWidth / 2.0, s.headroom);
    PaintArtBody(p, s);
    cairo_restore(cr);
    Canvas out = card.ToCanvas();
    if (locked) {
        // Grey and dim: a kind the tribe cannot build yet.
        for (size_t k = 0; k + 3 < out.px.size(); k += 4) {
            const double grey = 0.3 * out.px[k + 2] + 0.59 * out.px[k + 1] + 0.11 * out.px[k];
            for (size_t ch = 0; ch < 3; ++ch) out.px[k + ch] = ClampByte((out.px[k + ch] * 0.2 + grey * 0.8) * 0.62);
        }
    }
    return out;
}

}  // namespace datagen
