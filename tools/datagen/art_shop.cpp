// The building shop's small marks: a pictogram per tab of building families, the key of a kind
// still locked and the "new" badges, in the interface's look.
#include "tools/datagen/art_shop.h"

#include <algorithm>
#include <cstring>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

constexpr double kLine = 4.0;

// A columned hall: steps, three columns and a pediment, in a 100 x 100 box.
void Hall(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 14, 80, 72, 10);
    LitShape(cr, kStone, 14, 80, 86, 90, kLine);
    for (int i = 0; i < 3; ++i) {
        // The columns start at x = 22, 44 and 66 and are 12 wide, so the row spans 22 to 78 and
        // stays centred on 50. Changing the spacing means moving the start as well.
        const double x = 22 + i * 22;
        cairo_rectangle(cr, x, 44, 12, 36);
        LitShape(cr, kCream, x, 44, x + 12, 80, kLine);
    }
    cairo_move_to(cr, 10, 44);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 90, 44);
    cairo_close_path(cr);
    LitShape(cr, Rgb{196, 84, 60}, 10, 14, 90, 44, kLine);
}

// A flowering shrub in a round bed.
void Garden(cairo_t* cr) {
    EllipsePath(cr, 50, 80, 38, 12);
    LitShape(cr, kWood, 12, 68, 88, 92, kLine);
    const double leaves[][3] = {{34, 52, 18}, {64, 50, 20}, {50, 36, 20}};
    for (const auto& l : leaves) {
        EllipsePath(cr, l[0], l[1], l[2], l[2]);
        LitShape(cr, kLeaf, l[0] - l[2], l[1] - l[2], l[0] + l[2], l[1] + l[2], kLine);
    }
    const double flowers[][2] = {{40, 34}, {60, 44}, {30, 54}, {70, 60}, {52, 58}};
    for (const auto& f : flowers) {
        EllipsePath(cr, f[0], f[1], 5, 5);
        LitShape(cr, Rgb{236, 96, 120}, f[0] - 5, f[1] - 5, f[0] + 5, f[1] + 5, 2.0);
        Set(cr, kGold);
        cairo_arc(cr, f[0], f[1], 1.8, 0, 6.283185307179586);
        cairo_fill(cr);
    }
}

// A stepped pyramid with a gold cap: the wonders.
void Wonder(cairo_t* cr) {
    for (int s = 0; s < 4; ++s) {
        // Each tier stands exactly on the one before: the tops are 78, 62, 46 and 30 with a height
        // of 16, and the half widths 42, 32, 22 and 12. The cap's base at y = 30 relies on the
        // last of these tops.
        const double half = 42 - s * 10, top = 78 - s * 16;
        cairo_rectangle(cr, 50 - half, top, half * 2, 16);
        LitShape(cr, Tone(Rgb{214, 184, 120}, 1.0 - 0.05 * s), 50 - half, top, 50 + half, top + 16, kLine);
    }
    cairo_move_to(cr, 40, 30);
    cairo_line_to(cr, 50, 12);
    cairo_line_to(cr, 60, 30);
    cairo_close_path(cr);
    LitShape(cr, kGold, 40, 12, 60, 30, kLine);
}

}  // namespace

// Names are matched exactly and any other name gets the pyramid, so a misspelt family shows up as
// a wonder and not as an error. The name must not be null, since strcmp reads it.
void PaintFamilyPictogram(cairo_t* cr, const char* family) {
    if (std::strcmp(family, "housebuilding") == 0)
        PaintPictogram(cr, Pictogram::House, 0, 0, 100);
    else if (std::strcmp(family, "adminbuilding") == 0)
        Hall(cr);
    else if (std::strcmp(family, "manufactbuilding") == 0)
        PaintResourceIcon(cr, 5, 0, 0, 100);
    else if (std::strcmp(family, "decor") == 0)
        Garden(cr);
    else
        Wonder(cr);
}

Canvas ShopTabPicture(const char* family, int32_t w, int32_t h, bool bright) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double side = h < w ? h : w;
    cairo_save(cr);
    // Centres the largest square that fits: a 60 x 40 tab gives a side of 40, a shift of (10, 0)
    // and a scale of 0.4.
    cairo_translate(cr, (w - side) / 2.0, (h - side) / 2.0);
    cairo_scale(cr, side / 100.0, side / 100.0);
    // The pictogram is painted into a group first and faded as one flat image. Fading each shape
    // by itself would let the covered parts show through those in front.
    cairo_push_group(cr);
    PaintFamilyPictogram(cr, family);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, bright ? 1.0 : 0.55);
    cairo_restore(cr);
    if (!bright) {
        // The other tabs' pictograms are greyed toward the tab's wood.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        // With the ATOP operator the tint lands only where the pictogram already has paint and
        // leaves its alpha as it was, so the tab around it stays clear.
        SetRgb(cr, 90, 70, 50, 0.45);
        cairo_paint(cr);
    }
    return pic.ToCanvas();
}

Canvas ShopKeyPicture(int32_t side, int32_t left, int32_t top) {
    VectorPicture pic(left + side, top + side);
    cairo_t* cr = pic.Cr();
    // The shift comes before the scale, so left and top count in whole pixels whatever the side
    // is.
    cairo_translate(cr, left, top);
    cairo_scale(cr, side / 100.0, side / 100.0);
    // A dark round seal behind the key, so it reads over any building picture.
    cairo_arc(cr, 50, 50, 48, 0, 6.283185307179586);
    Set(cr, kInk, 0.75);
    cairo_fill(cr);
    cairo_set_line_width(cr, 14);
    cairo_arc(cr, 32, 34, 18, 0, 6.283185307179586);
    cairo_move_to(cr, 45, 47);
    cairo_line_to(cr, 84, 86);
    cairo_move_to(cr, 68, 70);
    cairo_line_to(cr, 78, 60);
    cairo_move_to(cr, 78, 80);
    cairo_line_to(cr, 88, 70);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Set(cr, kInk);
    // The path is kept for a second stroke: 14 wide in ink, then 7 wide in gold, which leaves an
    // ink rim of 3.5 on either side of the key.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    Set(cr, kGold);
    cairo_stroke(cr);
    return pic.ToCanvas();
}

Canvas ShopNewBadge(int32_t w, int32_t h, int32_t clearLeft) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double left = clearLeft + 1.0, width = w - clearLeft - 2.0;
    RoundedRect(cr, left, 1, width, h - 2, h / 2.0 - 1);
    LitShape(cr, Rgb{214, 58, 40}, left, 1, w - 1, h - 1, h > 20 ? 2.0 : 1.2);
    // The tighter of height and width sets the size: w = 40, h = 24 and clearLeft = 6 give a width
    // of 32 and the smaller of 14.88 and 13.44.
    const double size = std::min(h * 0.62, width * 0.42);
    if (h >= 20)
        CaptionText(cr, "NEW", left + width / 2.0, h / 2.0 + size * 0.36, size, true, kCream, 1.5);
    else {
        Set(cr, kCream);
        cairo_arc(cr, w / 2.0, h / 2.0, h * 0.22, 0, 6.283185307179586);
        cairo_fill(cr);
    }
    return pic.ToCanvas();
}

}  // namespace datagen
