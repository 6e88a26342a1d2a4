// The screens' illustrations: the title's lighthouse, its beams and clouds, the pause menu's
// banners and the help pages' pictures.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

// Fills and outlines the current path. The last four numbers are opposite corners of the box it is
// lit over, not a width and height, and a `line` of 0 is passed where the outline is left out or
// drawn later.
void Lit(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double line = 2.0) {
    LitShape(cr, c, x0, y0, x1, y1, line);
}

// Fades one colour from `alpha` at the centre to zero at r, so the disc has no visible rim.
// cairo_arc joins on to an open path, so call it with none pending.
void Glow(cairo_t* cr, double cx, double cy, double r, double red, double green, double blue, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, red, green, blue, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, red, green, blue, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A tree: a trunk under a round crown.
void Tree(cairo_t* cr, double x, double ground, double s) {
    // `ground` is the y of the trunk's foot and the tree grows upward from it. At s = 1 the crown
    // spans 20 to 60 above the ground and hides the top 6 of the 26 high trunk; at 1.3 the tree is
    // 78 high.
    cairo_rectangle(cr, x - 4 * s, ground - 26 * s, 8 * s, 26 * s);
    Lit(cr, kWoodDark, x - 4 * s, ground - 26 * s, x + 4 * s, ground);
    cairo_arc(cr, x, ground - 40 * s, 20 * s, 0, 2 * M_PI);
    Lit(cr, kLeaf, x - 20 * s, ground - 60 * s, x + 20 * s, ground - 20 * s);
}

// A framed picture: sky over a meadow, clipped to a rounded box, drawn by `inside` and framed in gold.
template <typename Inside>
void Vignette(cairo_t* cr, double x, double y, double w, double h, Rgb sky, Inside inside) {
    // `inside` runs under the rounded clip but in the caller's coordinates, with no shift to (x,
    // y). Whatever it draws past the box is cut off, and it covers the sky and meadow already
    // there.
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, {static_cast<double>(sky.r), static_cast<double>(sky.g), static_cast<double>(sky.b)},
                 {240, 236, 210});
    // The meadow must start from an empty path, whatever the sky's fill left behind.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h * 0.7);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.6, x + w * 0.7, y + h * 0.72, x + w, y + h * 0.64);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    Lit(cr, {120, 164, 76}, x, y + h * 0.6, x + w, y + h, 0);
    inside();
    // The clip has to go before the frame is stroked: half of the 6 wide line lies outside the box
    // and would be cut away.
    cairo_restore(cr);
    RoundedRect(cr, x, y, w, h, 14);
    cairo_set_line_width(cr, 6);
    Set(cr, kGold);
    // The path is kept because the dark outline runs along the same box, over the gold.
    cairo_stroke_preserve(cr);
    Outline(cr, 2);
}

// A caption on a dark ribbon, centred on cx.
void Ribbon(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    // The text gets 1.1 times its size as margin on either side: at size 20 the ribbon is 44 wider
    // than the words and 32 high. The tails reach 12 further, notched back to the body at half
    // height. The bold flag here must match the one given to CaptionText, or the width will not
    // fit.
    const double w = CaptionWidth(cr, text, size, true) + size * 2.2, h = size * 1.6;
    cairo_move_to(cr, cx - w / 2 - 12, y);
    cairo_line_to(cr, cx + w / 2 + 12, y);
    cairo_line_to(cr, cx + w / 2, y + h / 2);
    cairo_line_to(cr, cx + w / 2 + 12, y + h);
    cairo_line_to(cr, cx - w / 2 - 12, y + h);
    cairo_line_to(cr, cx - w / 2, y + h / 2);
    cairo_close_path(cr);
    Lit(cr, {120, 46, 40}, cx - w / 2, y, cx + w / 2, y + h);
    CaptionText(cr, text, cx, y + h * 0.72, size, true, kCream, 3);
}

}  // namespace

// Drawn in its own units with the origin at the foot and up being negative, then scaled so that
// 190 units make `height`. The finial tops out at 194 and the rock reaches 9 below the ground, so
// a height of 380 covers 388 above `ground` and 18 below.
void PaintLighthouse(cairo_t* cr, double cx, double ground, double height) {
    const double s = height / 190.0;
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, s, s);
    // The rock it stands on, then the striped tower narrowing upward.
    EllipsePath(cr, 0, 0, 36, 9);
    Lit(cr, {120, 116, 104}, -36, -9, 36, 9);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, -14, -140);
    cairo_line_to(cr, 14, -140);
    cairo_line_to(cr, 22, 0);
    cairo_close_path(cr);
    // The tower's outline is needed twice more, as the clip for the bands and for the final
    // stroke, while filling uses up the current path. The copy belongs to this function and is
    // freed after its last use.
    cairo_path_t* tower = cairo_copy_path(cr);
    // No outline yet: the bands and the shade would paint over its inner half.
    Lit(cr, {244, 238, 226}, -22, -140, 22, 0, 0);
    cairo_save(cr);
    cairo_append_path(cr, tower);
    cairo_clip(cr);
    // Bands 20 high start at -28, -72 and -116. They are 60 wide, more than the tower anywhere,
    // and the clip trims them to its slanting sides.
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, -30, -28 - k * 44, 60, 20);
        Lit(cr, {196, 56, 46}, -22, -140, 22, 0, 0);
    }
    // Shade on the right side, a door and a window.
    cairo_rectangle(cr, 4, -150, 30, 160);
    // Translucent black darkens white wall and red bands alike, still held inside the tower by the
    // clip.
    Set(cr, {0, 0, 0}, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, tower);
    Outline(cr, 3);
    cairo_path_destroy(tower);
    RoundedRect(cr, -6, -20, 12, 20, 5);
    Lit(cr, kWoodDark, -6, -20, 6, 0);
    RoundedRect(cr, -4, -86, 8, 12, 3);
    Lit(cr, {60, 60, 80}, -4, -86, 4, -74);
    // The gallery with its rail, the lantern room with its light, the roof and a finial.
    RoundedRect(cr, -24, -146, 48, 8, 2);
    Lit(cr, {70, 70, 76}, -24, -146, 24, -138);
    // Seven posts from -21 to 21 gather in one path with the rail above them, and a single Outline
    // strokes them all.
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, k * 7, -146);
        cairo_line_to(cr, k * 7, -156);
    }
    cairo_move_to(cr, -22, -156);
    cairo_line_to(cr, 22, -156);
    Outline(cr, 2);
    // The halo comes before the lantern room so that it lies behind the glass and roof but over
    // the tower's top.
    Glow(cr, 0, -164, 60, 1.0, 0.9, 0.5, 0.55);
    cairo_rectangle(cr, -12, -176, 24, 22);
    // The bright spot sits up and left of the centre. The room's corners are about 16.3 from the
    // outer circle's centre, just past its radius of 16, and take the last colour, since cairo
    // gradients pad by default.
    cairo_pattern_t* light = cairo_pattern_create_radial(-3, -168, 2, 0, -165, 16);
    cairo_pattern_add_color_stop_rgb(light, 0, 1.0, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgb(light, 1, 1.0, 0.8, 0.3);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    Outline(cr, 2.5);
    cairo_move_to(cr, 0, -176);
    cairo_line_to(cr, 0, -154);
    Outline(cr, 1.5, 0.6);
    cairo_move_to(cr, -17, -176);
    cairo_curve_to(cr, -14, -190, 14, -190, 17, -176);
    cairo_close_path(cr);
    Lit(cr, {196, 56, 46}, -17, -190, 17, -176);
    cairo_arc(cr, 0, -191, 3, 0, 2 * M_PI);
    Lit(cr, kGold, -3, -194, 3, -188, 1.5);
    cairo_restore(cr);
}

// The result is opaque, black wherever no light falls. The angle is in radians and, with y growing
// downward, positive values tilt the beam down. originX must be less than w, or the fade radius is
// not positive.
Canvas LighthouseBeam(int32_t w, int32_t h, double originX, double originY, double angle) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The light is gone before the picture's right edge, so that no edge shows on the screen.
    const double reach = std::hypot(w, h), fade = (w - originX) * 0.95;
    // Past `fade` the padded last stop stays fully transparent, so the wedge's far end, cut at
    // about `reach`, never shows for an origin inside the picture.
    cairo_pattern_t* g = cairo_pattern_create_radial(originX, originY, 2, originX, originY, fade);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.95, 0.75, 1.0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1.0, 0.92, 0.65, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.9, 0.6, 0.0);
    // A soft wedge: three widths over each other.
    for (double spread : {0.05, 0.09, 0.13}) {
        cairo_move_to(cr, originX, originY);
        cairo_line_to(cr, originX + reach * std::cos(angle - spread), originY + reach * std::sin(angle - spread));
        cairo_line_to(cr, originX + reach * std::cos(angle + spread), originY + reach * std::sin(angle + spread));
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        // Clips only ever shrink, so without the save and restore the wider wedges would be cut to
        // the first, narrowest one.
        cairo_save(cr);
        cairo_clip(cr);
        // Near the origin, where the gradient is opaque, the layers add up to 0.4 in the outer
        // fringe, 0.64 where two overlap and 0.78 in the core.
        cairo_paint_with_alpha(cr, 0.4);
        cairo_restore(cr);
    }
    cairo_pattern_destroy(g);
    return pic.ToCanvas();
}

// The picture is h + clearTop high. The extra rows give room to the tallest head and the
// feathering: with h = 100 a middle head of radius 42 already rises 1.8 above clearTop. With no
// puffs only the flat base is drawn.
Canvas TitleCloud(int32_t w, int32_t h, int32_t puffs, int32_t clearTop) {
    VectorPicture pic(w, h + clearTop);
    cairo_t* cr = pic.Cr();
    // One cumulus outline: rounded heads over a flat base, filled sunlit above and grey-blue
    // below, its edge feathered by wider and fainter copies under it.
    const double base = clearTop + h * 0.78, left = w * 0.08, right = w * 0.92;
    // Rebuilds the path on every call, since each pass uses it up.
    auto shape = [&]() {
        cairo_new_path(cr);
        for (int32_t p = 0; p < puffs; ++p) {
            const double t = (p + 0.5) / puffs, cx = left + (right - left) * t;
            // Heads swell toward the middle and every second one is 15% smaller. With five puffs
            // and h = 100 the first three radii are about 31, 33 and 42.
            const double r = h * (0.26 + 0.16 * std::sin(M_PI * t)) * (p % 2 ? 0.85 : 1.0);
            // Keeps cairo from drawing a line from the last circle to this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, base - r * 0.9, r, 0, 2 * M_PI);
        }
        cairo_new_sub_path(cr);
        RoundedRect(cr, left - h * 0.05, base - h * 0.3, right - left + h * 0.1, h * 0.3, h * 0.15);
    };
    // The heads overlap; the even-odd rule would punch holes where two of them cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, clearTop, 0, base);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.93, 0.94, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.75, 0.86);
    for (double feather : {8.0, 5.0, 2.5}) {
        shape();
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, feather * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Fill and stroke overlap along the edge, so they are merged in a group first and faded as
        // one; faded separately they would leave a darker band. A stroke of twice `feather`
        // reaches `feather` pixels outward.
        cairo_push_group(cr);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
        cairo_pop_group_to_source(cr);
        // The passes build up to 0.12, 0.23 and 0.32 from the outside in. With the body's 0.8 on
        // top, the cloud's inside ends near 0.86, still slightly see-through.
        cairo_paint_with_alpha(cr, 0.12);
    }
    shape();
    cairo_set_source(cr, g);
    cairo_push_group(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
    cairo_pattern_destroy(g);
    return pic.ToCanvas();
}

// The medallion and the diamonds are placed from the top and do not follow h. At w = 120 the last
// diamond ends at y = 173, so h must exceed 211 to clear the trim's notch. Beyond w = 150 the ring
// would rise above the cloth.
Canvas PauseBanner(int32_t w, int32_t h, int32_t giver, Rgb cloth) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    const double left = 10, right = w - 10.0, top = 14, bottom = h - 4.0;
    // The cloth with a swallowtail, its gold trim, and the rod it hangs from.
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right, bottom);
    cairo_line_to(cr, w / 2.0, bottom - 26);
    cairo_line_to(cr, left, bottom);
    cairo_close_path(cr);
    Lit(cr, cloth, left, top, right, bottom, 3);
    // The trim is left open at the top, where the rod hangs just above it.
    cairo_move_to(cr, left + 7, top + 4);
    cairo_line_to(cr, left + 7, bottom - 12);
    cairo_line_to(cr, w / 2.0, bottom - 34);
    cairo_line_to(cr, right - 7, bottom - 12);
    cairo_line_to(cr, right - 7, top + 4);
    cairo_set_line_width(cr, 3);
    Set(cr, kGold);
    cairo_stroke(cr);
    RoundedRect(cr, 2, 4, w - 4.0, 10, 5);
    Lit(cr, kWood, 2, 4, w - 2.0, 14);
    for (double x : {5.0, w - 5.0}) {
        cairo_arc(cr, x, 9, 5, 0, 2 * M_PI);
        Lit(cr, kGold, x - 5, 4, x + 5, 14, 1.5);
    }
    // The giver in a gold ring, and small ornaments above and below.
    const double cx = w / 2.0, cy = top + 58, r = w * 0.36;
    // A full disc rather than a stroked ring: the bust is painted over it with a radius 4 smaller.
    cairo_arc(cr, cx, cy, r + 4, 0, 2 * M_PI);
    Lit(cr, kGold, cx - r, cy - r, cx + r, cy + r);
    PaintGiverBust(cr, giver, 1, cx, cy, r);
    for (int k = 0; k < 3; ++k) {
        const double y = cy + r + 20 + k * 16;
        cairo_move_to(cr, cx, y - 6);
        cairo_line_to(cr, cx + 6, y);
        cairo_line_to(cr, cx, y + 6);
        cairo_line_to(cr, cx - 6, y);
        cairo_close_path(cr);
        Lit(cr, kGold, cx - 6, y - 6, cx + 6, y + 6, 1.5);
    }
    return pic.ToCanvas();
}

// (x, y) is the top left corner of a square holding the medallion. Pages 2 to 8 have their own
// picture; page 1 and any other number fall to the default.
void PaintHelpSidePicture(cairo_t* cr, int32_t page, double x, double y, double side) {
    cairo_save(cr);
    EllipsePath(cr, x + side / 2, y + side / 2, side / 2, side / 2);
    Lit(cr, {236, 222, 184}, x, y, x + side, y + side, 0);
    cairo_arc(cr, x + side / 2, y + side / 2, side / 2 - 2, 0, 2 * M_PI);
    // Centred 2 inside the rim, the 4 wide stroke ends exactly at the disc's edge.
    cairo_set_line_width(cr, 4);
    Set(cr, kGold);
    cairo_stroke(cr);
    // The inset keeps a square icon within the disc: at side 100 it is 68 wide, and its corners
    // lie 48 from the centre against a radius of 50.
    const double in = side * 0.16, s = side - 2 * in;
    switch (page) {
        case 2:
            PaintPictogram(cr, Pictogram::Build, x + in, y + in, s);
            break;
        case 3:
            PaintPictogram(cr, Pictogram::StoneRoad, x + in, y + in, s);
            break;
        case 4:
            PaintResourceIcon(cr, kPopulationIcon, x + in, y + in, s);
            break;
        case 5:
            PaintPictogram(cr, Pictogram::Market, x + in, y + in, s);
            break;
        case 6:
            PaintPictogram(cr, Pictogram::Science, x + in, y + in, s);
            break;
        case 7:
            // The bust takes a centre and radius, not a corner and size. Ending 6 inside the rim,
            // it leaves 2 of parchment before the gold.
            PaintGiverBust(cr, 6, 1, x + side / 2, y + side / 2, side / 2 - 6);
            break;
        case 8:
            PaintPictogram(cr, Pictogram::Hand, x + in, y + in, s);
            break;
        default:
            PaintPictogram(cr, Pictogram::Artifacts, x + in, y + in, s);
            break;
    }
    cairo_restore(cr);
}

// The caption hangs below the box, so the picture needs about 38 more than h. Icons are sized by h
// and placed by w, so a wider box spreads them without stretching; the trees keep a fixed size.
void PaintHelpVillage(cairo_t* cr, double x, double y, double w, double h, const std::string& caption) {
    Vignette(cr, x, y, w, h, {150, 196, 236}, [&] {
        Tree(cr, x + w * 0.12, y + h * 0.78, 1.3);
        PaintPictogram(cr, Pictogram::House, x + w * 0.22, y + h * 0.16, h * 0.62);
        Tree(cr, x + w * 0.86, y + h * 0.74, 1.1);
        PaintResourceIcon(cr, kPopulationIcon, x + w * 0.6, y + h * 0.4, h * 0.5);
        PaintResourceIcon(cr, 9, x + w * 0.06, y + h * 0.7, h * 0.28);
        PaintResourceIcon(cr, 3, x + w * 0.76, y + h * 0.74, h * 0.24);
    });
    Ribbon(cr, caption, x + w / 2, y + h + 6, 20);
}

void PaintHelpHand(cairo_t* cr, double x, double y, double w, double h, const std::string& caption) {
    Vignette(cr, x, y, w, h, {110, 120, 190}, [&] {
        // Drawn first to shine from behind the hand and house; its top reaches past the box and is
        // clipped.
        Glow(cr, x + w * 0.5, y + h * 0.3, h * 0.6, 1.0, 0.95, 0.6, 0.6);
        PaintPictogram(cr, Pictogram::House, x + w * 0.12, y + h * 0.44, h * 0.44);
        PaintPictogram(cr, Pictogram::Hand, x + w * 0.36, y + h * 0.04, h * 0.56);
        PaintResourceIcon(cr, 15, x + w * 0.7, y + h * 0.46, h * 0.36);
        // Five four-pointed sparkles from 0.3 to 0.7 of the width, at 0.56 and 0.61 of the height
        // in turn. Their points reach 6 pixels at any picture size.
        for (int k = 0; k < 5; ++k) {
            const double sx = x + w * (0.3 + 0.1 * k), sy = y + h * (0.56 + 0.05 * (k % 2));
            cairo_move_to(cr, sx, sy - 6);
            cairo_line_to(cr, sx + 2, sy - 2);
            cairo_line_to(cr, sx + 6, sy);
            cairo_line_to(cr, sx + 2, sy + 2);
            cairo_line_to(cr, sx, sy + 6);
            cairo_line_to(cr, sx - 2, sy + 2);
            cairo_line_to(cr, sx - 6, sy);
            cairo_line_to(cr, sx - 2, sy - 2);
            cairo_close_path(cr);
            Set(cr, {255, 250, 210});
            cairo_fill(cr);
        }
    });
    Ribbon(cr, caption, x + w / 2, y + h + 6, 20);
}

}  // namespace datagen
