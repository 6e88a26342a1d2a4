// The sign of a research under way over a school: a dial whose gold ring fills as the research
// counts down, and an open book in it whose page turns.
#include "tools/datagen/art_research_sign.h"

#include <cmath>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

using uiart::Rgb;

namespace {
constexpr Rgb kDialWood{96, 62, 34}, kDialFace{238, 222, 184}, kRingGold{240, 196, 80}, kCover{62, 96, 164},
    kPage{250, 242, 220}, kPageLine{168, 140, 104};

void RingPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, inner, 2 * M_PI, 0);
}

// One page of the open book, from the spine at cx out to `edge` (left of the spine when edge < cx),
// its top bowed up by `lift`.
void PagePath(cairo_t* cr, double cx, double top, double bottom, double edge, double lift) {
    const double mid = (cx + edge) / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + 2);
    cairo_curve_to(cr, mid, top - lift, mid, top - lift, edge, top);
    cairo_line_to(cr, edge, bottom);
    cairo_curve_to(cr, mid, bottom - lift, mid, bottom - lift, cx, bottom + 2);
    cairo_close_path(cr);
}
}  // namespace

Canvas ResearchDial(int32_t side, bool full) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    const double c = side / 2.0, outer = side / 2.0 - 1.5, inner = outer - side * 0.14;
    if (full) {
        // The ring's gold, shown piece by piece as the research goes on.
        RingPath(cr, c, c, outer - 1.5, inner + 1.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        uiart::FillLit(cr, kRingGold, 0, 0, side, side);
        cairo_new_path(cr);
        cairo_arc(cr, c, c, (outer + inner) / 2.0, M_PI * 1.1, M_PI * 1.45);
        cairo_set_line_width(cr, 1.6);
        uiart::Set(cr, {255, 246, 200}, 0.8);
        cairo_stroke(cr);
        return pic.ToCanvas();
    }
    // A wooden dial with a parchment face and the twelve marks of the hours on its ring.
    cairo_arc(cr, c, c, outer, 0, 2 * M_PI);
    uiart::LitShape(cr, kDialWood, 0, 0, side, side, 1.6);
    cairo_arc(cr, c, c, inner, 0, 2 * M_PI);
    uiart::FillLit(cr, kDialFace, c - inner, c - inner, c + inner, c + inner);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, inner, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.2);
    uiart::Set(cr, uiart::kInk, 0.7);
    cairo_stroke(cr);
    for (int32_t k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6.0;
        const double r0 = inner + 2.0, r1 = outer - 2.5;
        cairo_move_to(cr, c + std::cos(a) * r0, c + std::sin(a) * r0);
        cairo_line_to(cr, c + std::cos(a) * r1, c + std::sin(a) * r1);
    }
    cairo_set_line_width(cr, 1.4);
    uiart::Set(cr, {60, 36, 18}, 0.8);
    cairo_stroke(cr);
    return pic.ToCanvas();
}

Canvas ResearchBook(int32_t side, int32_t frames, bool glow) {
    VectorPicture pic(side, side * frames);
    cairo_t* cr = pic.Cr();
    const double s = side / 36.0, cx = side / 2.0;
    for (int32_t f = 0; f < frames; ++f) {
        const double y0 = f * side;
        const double top = y0 + 11 * s, bottom = y0 + 27 * s, half = 13 * s;
        if (glow) {
            // A soft warm light around the book, brightest over the pages.
            cairo_pattern_t* light =
                cairo_pattern_create_radial(cx, y0 + 18 * s, 2 * s, cx, y0 + 18 * s, side / 2.0 - 0.5);
            cairo_pattern_add_color_stop_rgba(light, 0.0, 1.0, 0.9, 0.6, 0.5);
            cairo_pattern_add_color_stop_rgba(light, 0.55, 1.0, 0.8, 0.45, 0.2);
            cairo_pattern_add_color_stop_rgba(light, 1.0, 1.0, 0.7, 0.3, 0.0);
            cairo_set_source(cr, light);
            cairo_arc(cr, cx, y0 + 18 * s, side / 2.0 - 0.5, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(light);
            continue;
        }
        // The cover under the pages.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half - 2 * s, top + 1 * s);
        cairo_line_to(cr, cx, top + 4 * s);
        cairo_line_to(cr, cx + half + 2 * s, top + 1 * s);
        cairo_line_to(cr, cx + half + 2 * s, bottom + 2 * s);
        cairo_line_to(cr, cx, bottom + 5 * s);
        cairo_line_to(cr, cx - half - 2 * s, bottom + 2 * s);
        cairo_close_path(cr);
        uiart::LitShape(cr, kCover, cx - half, top, cx + half, bottom + 5 * s, 1.2);
        // The two lying pages with their lines of writing.
        for (int32_t sign = -1; sign <= 1; sign += 2) {
            PagePath(cr, cx, top, bottom, cx + sign * half, 3 * s);
            uiart::LitShape(cr, kPage, cx - half, top, cx + half, bottom, 0.9);
            for (int32_t line = 0; line < 3; ++line) {
                const double y = top + (4 + line * 3.5) * s;
                cairo_move_to(cr, cx + sign * 3 * s, y);
                cairo_line_to(cr, cx + sign * (half - 3 * s), y - 1 * s);
            }
            cairo_set_line_width(cr, 0.9 * s);
            uiart::Set(cr, kPageLine);
            cairo_stroke(cr);
        }
        // The page turning over from right to left, upright in the middle frame.
        const double a = M_PI * (f + 0.5) / frames;
        const double edge = cx + std::cos(a) * half;
        const double lift = 3 * s + std::sin(a) * 7 * s;
        PagePath(cr, cx, top - std::sin(a) * 3 * s, bottom - std::sin(a) * 2 * s, edge, lift);
        uiart::LitShape(cr, uiart::Tone(kPage, 0.96 - 0.08 * std::sin(a)), std::min(cx, edge), top - lift,
                        std::max(cx, edge) + 1, bottom, 0.9);
    }
    return pic.ToCanvas();
}

}  // namespace datagen
