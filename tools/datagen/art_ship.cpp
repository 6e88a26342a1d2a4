// The sea port's ship on the water south of the land: at anchor with its sails furled, and under
// full sail when it leaves for the far temple. Each picture holds six frames stacked top to
// bottom that tilt the ship from one side to the other; the map view runs them forth and back, so
// the ship rocks on the waves. Its bottom edge is the point the view stands it on, a little below
// the waterline, so that its ripples lie on the sea around the hull.
#include <cmath>
#include <string>

#include "tools/datagen/art_palette.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

constexpr int32_t kShipFrameW = 128, kShipFrameH = 112, kShipFrames = 6;
// The middle of the waterline within a frame.
constexpr double kShipWaterX = 64.0, kShipWaterY = 100.0;
// The largest tilt, in radians, and the largest rise and fall, in pixels.
constexpr double kShipTilt = 0.05, kShipBob = 1.5;

constexpr IsoRgb kHull{104, 66, 38}, kHullDark{70, 44, 28}, kDeck{196, 150, 98}, kStripe{226, 180, 76},
    kSail{244, 236, 212}, kSailShade{212, 198, 170}, kRope{90, 70, 50}, kFoam{244, 250, 255};

void Rgb(cairo_t* cr, IsoRgb c, double a = 1.0) {
    SetRgb(cr, static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b), a);
}

void FillOutlined(cairo_t* cr, IsoRgb fill, double outline = 1.0) {
    Rgb(cr, fill);
    cairo_fill_preserve(cr);
    Rgb(cr, art::kOutline, 0.85);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
}

void Stroke(cairo_t* cr, double x0, double y0, double x1, double y1, double width, IsoRgb c, double a = 1.0) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Rgb(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The hull seen from the side and a little from above, bow to the right, the waterline at y = 0:
// the deck between the far and the near rail, the planked side with a painted stripe and three
// ports, and the cabin at the stern.
void ShipHull(cairo_t* cr) {
    // The side, from the near rail down to just under the water.
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -18);
    cairo_curve_to(cr, -14, -13, 20, -13, 46, -22);
    cairo_curve_to(cr, 42, -10, 36, -2, 28, 3);
    cairo_line_to(cr, -36, 3);
    cairo_curve_to(cr, -40, -4, -42, -10, -44, -18);
    cairo_close_path(cr);
    cairo_pattern_t* side = cairo_pattern_create_linear(0, -20, 0, 3);
    cairo_pattern_add_color_stop_rgb(side, 0, kHull.r / 255.0, kHull.g / 255.0, kHull.b / 255.0);
    cairo_pattern_add_color_stop_rgb(side, 1, kHullDark.r / 255.0, kHullDark.g / 255.0, kHullDark.b / 255.0);
    cairo_set_source(cr, side);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(side);
    Rgb(cr, art::kOutline, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Planks along the side and the painted stripe under the rail.
    for (double dy : {-4.0, 0.0}) Stroke(cr, -40, -10 + dy, 40, -16 + dy * 0.6, 0.6, kHullDark, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -43, -15);
    cairo_curve_to(cr, -14, -10, 20, -10, 44, -19);
    cairo_line_to(cr, 44, -16);
    cairo_curve_to(cr, 20, -7, -14, -7, -42, -12);
    cairo_close_path(cr);
    Rgb(cr, kStripe);
    cairo_fill(cr);
    for (double x : {-20.0, 0.0, 20.0}) {
        cairo_arc(cr, x, -6.0 - x * 0.06, 1.8, 0, 2 * M_PI);
        Rgb(cr, art::kOutline);
        cairo_fill(cr);
    }
    // The deck between the far rail and the near rail.
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -18);
    cairo_curve_to(cr, -14, -24, 20, -26, 46, -22);
    cairo_curve_to(cr, 20, -13, -14, -13, -44, -18);
    cairo_close_path(cr);
    FillOutlined(cr, kDeck, 0.8);
    // The cabin at the stern, with a lit window.
    cairo_rectangle(cr, -40, -30, 16, 12);
    FillOutlined(cr, art::kTimber);
    cairo_rectangle(cr, -42, -32, 20, 3);
    FillOutlined(cr, kHullDark, 0.6);
    cairo_rectangle(cr, -35, -26, 5, 4);
    Rgb(cr, art::kGlassLit);
    cairo_fill(cr);
    // The bowsprit.
    Stroke(cr, 42, -22, 60, -32, 2.2, art::kTimberDark);
}

// A furled sail: a cream roll tied along a yard.
void FurledSail(cairo_t* cr, double y, double half) {
    Stroke(cr, -half - 2, y, half + 2, y, 2.4, art::kTimberDark);
    cairo_new_path(cr);
    cairo_move_to(cr, -half, y);
    cairo_curve_to(cr, -half * 0.5, y + 6, half * 0.5, y + 6, half, y);
    cairo_close_path(cr);
    FillOutlined(cr, kSail, 0.8);
    for (double x : {-half * 0.5, 0.0, half * 0.5}) Stroke(cr, x, y, x, y + 4, 0.8, kRope);
}

// A sail full of wind hanging from a yard, bellied toward the bow, with a red band across it.
void FullSail(cairo_t* cr, double top, double bottom, double half, bool band) {
    Stroke(cr, -half - 2, top, half + 2, top, 2.4, art::kTimberDark);
    cairo_new_path(cr);
    cairo_move_to(cr, -half, top);
    cairo_line_to(cr, half, top);
    cairo_curve_to(cr, half + 6, top + (bottom - top) * 0.4, half + 5, bottom - 3, half - 1, bottom);
    cairo_curve_to(cr, half * 0.3, bottom + 4, -half * 0.3, bottom + 4, -half + 1, bottom);
    cairo_curve_to(cr, -half + 4, bottom - 5, -half + 3, top + 5, -half, top);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(-half, 0, half + 6, 0);
    cairo_pattern_add_color_stop_rgb(shade, 0, kSailShade.r / 255.0, kSailShade.g / 255.0, kSailShade.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 0.6, kSail.r / 255.0, kSail.g / 255.0, kSail.b / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1, kSailShade.r / 255.0, kSailShade.g / 255.0, kSailShade.b / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    Rgb(cr, art::kOutline, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (band) {
        const double y = (top + bottom) / 2.0;
        cairo_new_path(cr);
        cairo_move_to(cr, -half + 2, y - 3);
        cairo_curve_to(cr, 0, y, 0, y, half + 4, y - 3);
        cairo_line_to(cr, half + 4, y + 3);
        cairo_curve_to(cr, 0, y + 6, 0, y + 6, -half + 2, y + 3);
        cairo_close_path(cr);
        Rgb(cr, art::kCloth);
        cairo_fill(cr);
    }
}

// A pennant at the masthead, streaming to the side the wind blows to, its tail waving with the
// frame.
void Pennant(cairo_t* cr, double x, double y, double dir, double wave) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + dir * 6, y - 1 + wave, x + dir * 10, y + 1 - wave, x + dir * 16, y + 2 + wave);
    cairo_curve_to(cr, x + dir * 10, y + 4 - wave, x + dir * 6, y + 6 + wave, x, y + 6);
    cairo_close_path(cr);
    FillOutlined(cr, art::kCloth, 0.6);
}

// The ripples around the hull and its dark reflection, drawn level whatever the tilt; under sail
// also the foam at the bow and the wake behind the stern.
void ShipWater(cairo_t* cr, bool sailing, double phase) {
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.28);
    cairo_arc(cr, 0, 14, 50, 0, 2 * M_PI);
    cairo_restore(cr);
    Rgb(cr, {20, 50, 80}, 0.35);
    cairo_fill(cr);
    for (int32_t k = 0; k < 2; ++k) {
        const double r = 44 + 8 * k + 3 * phase;
        cairo_save(cr);
        cairo_scale(cr, 1.0, 0.24);
        cairo_arc(cr, 0, 8, r, 0.15 * M_PI, 0.85 * M_PI);
        cairo_restore(cr);
        Rgb(cr, kFoam, 0.55 - 0.2 * k);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    if (!sailing) return;
    for (int32_t k = 0; k < 3; ++k) {
        const double x = 30 + k * 4 + 2 * phase;
        cairo_new_path(cr);
        cairo_move_to(cr, x, -2);
        cairo_curve_to(cr, x + 6, 0, x + 6, 4, x + 2, 6);
        Rgb(cr, kFoam, 0.9 - 0.25 * k);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    for (int32_t k = 0; k < 3; ++k)
        Stroke(cr, -38 - k * 4 - 2 * phase, 2 + k * 2, -50 - k * 4, 1 + k * 3, 1.3, kFoam, 0.7 - 0.2 * k);
}

// One frame: t runs from -1 (leaning back) to 1 (leaning forward).
Canvas ShipFrame(bool sailing, double t) {
    VectorPicture pic(kShipFrameW, kShipFrameH);
    cairo_t* cr = pic.Cr();
    cairo_translate(cr, kShipWaterX, kShipWaterY);
    ShipWater(cr, sailing, (t + 1.0) / 2.0);
    cairo_save(cr);
    cairo_translate(cr, 0, kShipBob * t * t - kShipBob * 0.5);
    cairo_rotate(cr, kShipTilt * t);
    // The mast, its shrouds and the anchor line or the jib.
    const double mastX = 4, mastTop = -88;
    Stroke(cr, mastX, mastTop, -30, -20, 0.7, kRope, 0.9);
    Stroke(cr, mastX, mastTop, 40, -22, 0.7, kRope, 0.9);
    if (!sailing) Stroke(cr, 46, -22, 52, 4, 0.9, kRope);
    ShipHull(cr);
    Stroke(cr, mastX, -18, mastX, mastTop, 3.2, art::kTimberDark);
    if (sailing) {
        cairo_new_path(cr);
        cairo_move_to(cr, mastX + 3, mastTop + 8);
        cairo_curve_to(cr, 40, -60, 52, -44, 58, -32);
        cairo_line_to(cr, mastX + 6, -40);
        cairo_close_path(cr);
        FillOutlined(cr, kSail, 0.8);
        FullSail(cr, -78, -58, 22, false);
        FullSail(cr, -54, -28, 30, true);
        Pennant(cr, mastX, mastTop - 2, 1.0, t * 1.5);
    } else {
        FurledSail(cr, -72, 20);
        FurledSail(cr, -48, 28);
        Pennant(cr, mastX, mastTop - 2, -1.0, t * 1.0);
    }
    cairo_arc(cr, mastX, mastTop - 2, 2.2, 0, 2 * M_PI);
    Rgb(cr, art::kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    return pic.ToCanvas();
}

Canvas ShipPicture(bool sailing) {
    Canvas c(kShipFrameW, kShipFrameH * kShipFrames);
    for (int32_t f = 0; f < kShipFrames; ++f) {
        const double t = 2.0 * f / (kShipFrames - 1) - 1.0;
        PasteCanvas(&c, ShipFrame(sailing, t), 0, f * kShipFrameH);
    }
    return c;
}
}  // namespace

bool WriteShipPictures(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/ship/";
    if (!MakeFolders(folder)) return false;
    bool ok = SavePng(folder + "ship1.png", ShipPicture(false), true);
    ok = SavePng(folder + "ship2.png", ShipPicture(true), true) && ok;
    return ok;
}

}  // namespace datagen
