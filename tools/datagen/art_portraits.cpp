// The quest givers' busts: a head and shoulders over a soft sky, each giver with its own face,
// hair, headwear and robe, plain, smiling or angry.
#include <cmath>

#include "tools/datagen/art_palette_ui.h"

namespace datagen {

namespace {

using namespace uiart;

// Hood is the one value drawn in two passes: HoodBack puts its rear behind the shoulders, and
// Headwear later lays its front rim around the face. Laurel and Wreath share one drawing branch
// and differ in leaf colour and flowers.
enum class Hat { None, Hood, Helmet, Laurel, WingedCap, StrawHat, Turban, Wreath, Cap, Band };
// Short and Long both get the cap of hair over the brow; Long adds a lock down each side, and Bald
// skips both. The beard is a separate flag, so it does not depend on this.
enum class Hair { Short, Long, Bald };

// The table below fills this by position, so a field moved or inserted here shifts the meaning of
// the rows. trim colours the collar, and also the wreath's flowers, the cap and the headband.
struct GiverLook {
    Rgb sky, skin, hair, robe, trim;
    Hair hairStyle;
    Hat hat;
    // old thickens the brows, adds a line under each eye and lengthens the beard; it does not
    // change the hair colour, which the row gives itself.
    bool beard, old, staff;
};

const Rgb kFair{240, 204, 168}, kTanned{214, 160, 116}, kDark{170, 116, 80};
const Rgb kGrey{214, 212, 206}, kBrownHair{110, 70, 36}, kBlack{52, 40, 34}, kBlond{226, 186, 96};

// By giver number, as the quest texts name them.
const GiverLook kGiverLooks[] = {
    {{150, 190, 236}, kFair, kGrey, {236, 232, 220}, kGold, Hair::Long, Hat::Laurel, true, true, false},  // sky father
    {{170, 214, 220},
     kFair,
     kBlond,
     {96, 150, 96},
     kGold,
     Hair::Short,
     Hat::WingedCap,
     false,
     false,
     false},  // messenger
    {{240, 200, 210}, kFair, kBlond, {212, 110, 130}, kGold, Hair::Long, Hat::Wreath, false, false, false},  // lady of
                                                                                                             // love
    {{220, 170, 140}, kTanned, kBlack, {170, 50, 44}, kGold, Hair::Short, Hat::Helmet, true, false, false},  // war lord
    {{190, 224, 170}, kFair, kBrownHair, {92, 150, 70}, {240, 200, 220}, Hair::Long, Hat::Wreath, false, false, false},
    {{180, 200, 236}, kFair, kBlack, {70, 100, 170}, kCream, Hair::Long, Hat::Band, false, false, false},  // ariadna
    {{214, 200, 160}, kFair, kGrey, kRobeBrown, kRobeGreen, Hair::Short, Hat::Hood, true, true, true},     // council
    {{210, 224, 160},
     kTanned,
     kBrownHair,
     {180, 150, 100},
     {120, 90, 50},
     Hair::Short,
     Hat::StrawHat,
     false,
     false,
     false},
    {{200, 190, 170},
     kTanned,
     kBrownHair,
     {150, 100, 60},
     {96, 70, 50},
     Hair::Short,
     Hat::Cap,
     true,
     false,
     false},  // builders
    {{190, 200, 200},
     kTanned,
     kBlack,
     {110, 120, 140},
     {80, 60, 40},
     Hair::Short,
     Hat::Band,
     false,
     false,
     false},                                                                                                // workers
    {{236, 210, 160}, kDark, kBlack, {120, 70, 140}, kGold, Hair::Short, Hat::Turban, true, false, false},  // traders
    {{220, 214, 236}, kFair, kGrey, {236, 234, 226}, kGold, Hair::Bald, Hat::Hood, false, true, true},      // priests
    {{240, 220, 150},
     kFair,
     kBrownHair,
     {190, 60, 50},
     kGold,
     Hair::Short,
     Hat::Laurel,
     false,
     false,
     false},                                                                                                // victor
    {{190, 200, 180}, kFair, kGrey, {70, 90, 60}, {120, 90, 50}, Hair::Long, Hat::Hood, true, true, true},  // vornak
};
// Taken from the table, so a row added at the end is accepted by PaintGiverBust at once. A row's
// index is its giver number, and row 6 also stands in for unknown numbers, so inserting or
// reordering rows changes who is drawn.
constexpr int32_t kGiverLookCount = static_cast<int32_t>(sizeof kGiverLooks / sizeof kGiverLooks[0]);

// In the bust's own 200-unit space, not in pixels: a bust of radius 50 is scaled by 0.5, so this
// line comes out 1.5 wide.
constexpr double kLine = 3.0;

// The box only places the light; the shape is the current path. The path is used up by the call,
// so the next shape starts afresh.
void Lit(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1) { LitShape(cr, c, x0, y0, x1, y1, kLine); }

// Must be painted before Shoulders, which then cover its lower part. The robe colour is darkened
// to 0.8 so that the front rim, drawn in the full colour, stands out from it.
void HoodBack(cairo_t* cr, const GiverLook& g) {
    cairo_move_to(cr, 40, 200);
    cairo_curve_to(cr, 40, 120, 44, 36, 100, 34);
    cairo_curve_to(cr, 156, 36, 160, 120, 160, 200);
    cairo_close_path(cr);
    Lit(cr, Tone(g.robe, 0.8), 40, 30, 160, 200);
}

// The lower edge lies at 204, past the 200 units of the disc, so the clip hides its outline and
// the robe seems to run on out of the picture.
void Shoulders(cairo_t* cr, const GiverLook& g) {
    cairo_move_to(cr, 14, 204);
    cairo_curve_to(cr, 18, 160, 50, 140, 100, 140);
    cairo_curve_to(cr, 150, 140, 182, 160, 186, 204);
    cairo_close_path(cr);
    Lit(cr, g.robe, 14, 130, 186, 204);
    // The collar's trim.
    cairo_move_to(cr, 66, 146);
    // An open curve that is stroked, not filled. With its ends at 146 and both control points at
    // 172, it dips to 146 + 0.75 * 26 = 165.5 in the middle.
    cairo_curve_to(cr, 80, 172, 120, 172, 134, 146);
    cairo_set_line_width(cr, 7);
    Set(cr, g.trim);
    cairo_stroke(cr);
}

// Paints from back to front: neck, ears, then the head over both, then the features. Only the sign
// of mood counts, so 2 smiles just as 1 does.
void Face(cairo_t* cr, const GiverLook& g, int32_t mood) {
    // Neck, ears, head.
    cairo_rectangle(cr, 86, 116, 28, 30);
    Lit(cr, Tone(g.skin, 0.85), 86, 116, 114, 146);
    // side is -1, then 1, and mirrors a shape about the middle line x = 100. The ears are centred
    // at 67 and 133, exactly the head's left and right limits, so the head painted next hides
    // their inner halves.
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, 100 + side * 33, 92, 7, 10);
        Lit(cr, g.skin, 90 + side * 33, 82, 110 + side * 33, 102);
    }
    EllipsePath(cr, 100, 88, 33, 40);
    Lit(cr, g.skin, 66, 48, 134, 128);
    // Eyes, brows (slanted when angry), nose and mouth.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = 100 + side * 13;
        EllipsePath(cr, ex, 86, 6, 4.5);
        Set(cr, {255, 252, 244});
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
        // The half-unit shift is not multiplied by side, so both pupils move the same way and the
        // eyes look in one direction instead of crossing.
        cairo_arc(cr, ex + 0.5, 86.5, 3, 0, 2 * M_PI);
        Set(cr, {60, 44, 30});
        cairo_fill(cr);
        const double tilt = mood < 0 ? 5 : mood > 0 ? -2 : 0;
        cairo_move_to(cr, ex - side * 8, 76 + (mood < 0 ? -2 : 0));
        cairo_line_to(cr, ex + side * 8, 76 + tilt - (mood < 0 ? 2 : 0));
        // The round cap stays set until PaintGiverBust restores the context, so the later open
        // strokes, such as the nose and the mouth, get round ends too.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, g.old ? 4 : 3);
        Set(cr, g.old ? Tone(g.hair, 0.85) : Tone(g.hair, 0.7));
        cairo_stroke(cr);
        if (g.old) {
            cairo_move_to(cr, ex - 5, 94);
            cairo_curve_to(cr, ex - 2, 96, ex + 2, 96, ex + 5, 94);
            Outline(cr, 1.2, 0.35);
        }
    }
    cairo_move_to(cr, 100, 88);
    cairo_curve_to(cr, 96, 98, 94, 102, 98, 104);
    cairo_line_to(cr, 104, 104);
    Outline(cr, 2, 0.6);
    // The shift of the mouth's two control points; the middle of the curve moves by three quarters
    // of it. A smile of 6 sinks the middle from 114 to 118.5, and an angry -5 lifts it to 110.25.
    const double bend = mood > 0 ? 6 : mood < 0 ? -5 : 1;
    cairo_move_to(cr, 89, 114);
    cairo_curve_to(cr, 95, 114 + bend, 105, 114 + bend, 111, 114);
    Set(cr, {150, 60, 50});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A flush on the cheeks, for a smiling or an angry face only; anger is redder and stronger. A
    // plain face keeps its bare skin.
    if (mood != 0) {
        for (int side = -1; side <= 1; side += 2) {
            EllipsePath(cr, 100 + side * 20, 104, 7, 4.5);
            Set(cr, mood < 0 ? Rgb{220, 70, 60} : Rgb{240, 130, 120}, mood < 0 ? 0.5 : 0.35);
            cairo_fill(cr);
        }
    }
    Gleam(cr, 86, 66, 12, 7, 0.3);
}

// Must follow Face, because the fringe and beard are painted over the head. It takes the mood
// again because the beard hides the mouth that Face drew.
void HairAndBeard(cairo_t* cr, const GiverLook& g, int32_t mood) {
    if (g.hairStyle == Hair::Long) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 100 + side * 30, 70);
            cairo_curve_to(cr, 100 + side * 44, 100, 100 + side * 44, 130, 100 + side * 36, 156);
            cairo_line_to(cr, 100 + side * 26, 150);
            cairo_curve_to(cr, 100 + side * 32, 120, 100 + side * 32, 96, 100 + side * 26, 80);
            cairo_close_path(cr);
            // Both locks are given the same box, 56 to 144, so the light runs across the pair as
            // one mass of hair and the right lock comes out darker than the left.
            Lit(cr, g.hair, 56, 60, 144, 156);
        }
    }
    if (g.hairStyle != Hair::Bald) {
        cairo_move_to(cr, 66, 84);
        cairo_curve_to(cr, 62, 44, 138, 44, 134, 84);
        // The way back, through (100, 64), cuts the hairline and leaves the forehead bare below
        // it.
        cairo_curve_to(cr, 126, 66, 112, 60, 100, 64);
        cairo_curve_to(cr, 88, 60, 74, 66, 66, 84);
        cairo_close_path(cr);
        Lit(cr, g.hair, 62, 46, 138, 84);
    }
    if (g.beard) {
        // Sets how far the beard hangs: its lowest point is 118 + drop * 0.6, which is 154 for an
        // old giver and 139.6 for a younger one.
        const double drop = g.old ? 60 : 36;
        cairo_move_to(cr, 68, 96);
        cairo_curve_to(cr, 70, 120, 84, 118 + drop * 0.4, 100, 118 + drop * 0.6);
        cairo_curve_to(cr, 116, 118 + drop * 0.4, 130, 120, 132, 96);
        cairo_curve_to(cr, 124, 112, 114, 108, 100, 108);
        cairo_curve_to(cr, 86, 108, 76, 112, 68, 96);
        cairo_close_path(cr);
        Lit(cr, g.hair, 68, 96, 132, 118 + drop);
        // The moustache over the mouth, and the mouth again over the beard.
        cairo_move_to(cr, 86, 110);
        cairo_curve_to(cr, 94, 104, 106, 104, 114, 110);
        cairo_set_line_width(cr, 5);
        Set(cr, Tone(g.hair, 0.9));
        cairo_stroke(cr);
        // Repeats Face's mouth on a smaller scale, 16 units wide instead of 22 and with gentler
        // bends, to fit between the moustache and the beard. A change to the moods' mouths has to
        // be made in both places.
        const double bend = mood > 0 ? 5 : mood < 0 ? -4 : 1;
        cairo_move_to(cr, 92, 116);
        cairo_curve_to(cr, 96, 116 + bend, 104, 116 + bend, 108, 116);
        Set(cr, {150, 60, 50});
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Comes after the hair so that a hat covers it. The switch has no default, so a Hat value without
// a case here would draw nothing.
void Headwear(cairo_t* cr, const GiverLook& g) {
    switch (g.hat) {
        case Hat::None:
            break;
        case Hat::Hood:
            // One closed band: the outer edge goes up and over through (100, 32), and the inner
            // edge returns through (100, 54). The face stays open inside it, below a rim 22 units
            // deep.
            cairo_move_to(cr, 56, 120);
            cairo_curve_to(cr, 50, 60, 66, 34, 100, 32);
            cairo_curve_to(cr, 134, 34, 150, 60, 144, 120);
            cairo_curve_to(cr, 140, 80, 128, 56, 100, 54);
            cairo_curve_to(cr, 72, 56, 60, 80, 56, 120);
            cairo_close_path(cr);
            Lit(cr, g.robe, 50, 30, 150, 120);
            break;
        case Hat::Helmet:
            cairo_move_to(cr, 64, 84);
            cairo_curve_to(cr, 60, 40, 140, 40, 136, 84);
            // The steps between 84 and 74 cut a notch from x = 76 to 124, which bares the brow and
            // leaves a guard at each side.
            cairo_line_to(cr, 124, 84);
            cairo_line_to(cr, 124, 74);
            cairo_line_to(cr, 76, 74);
            cairo_line_to(cr, 76, 84);
            cairo_close_path(cr);
            Lit(cr, {176, 170, 150}, 60, 40, 140, 84);
            cairo_move_to(cr, 74, 40);
            cairo_curve_to(cr, 84, 14, 118, 14, 128, 34);
            cairo_curve_to(cr, 116, 30, 100, 36, 96, 50);
            cairo_close_path(cr);
            Lit(cr, {200, 50, 44}, 74, 14, 128, 50);
            break;
        case Hat::Laurel:
        case Hat::Wreath:
            // Nine leaves from 1.08 pi to 1.92 pi, evenly about 1.5 pi, which is straight up
            // because y grows downward. The middle leaf, k = 4, therefore sits at (100, 50).
            for (int k = 0; k < 9; ++k) {
                const double a = M_PI * (1.08 + k * 0.105), x = 100 + 36 * std::cos(a), y = 80 + 30 * std::sin(a);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                // Turns each leaf along the arc, then half a radian to one side or the other by
                // turns, so that the leaves spread like a plaited wreath.
                cairo_rotate(cr, a + M_PI / 2 + (k % 2 ? 0.5 : -0.5));
                EllipsePath(cr, 0, 0, 8, 4);
                // Restoring does not drop the path, which keeps its turned shape. Lit can then
                // take its light box in the bust's upright units, so every leaf is lit from the
                // same side.
                cairo_restore(cr);
                Lit(cr, g.hat == Hat::Laurel ? Rgb{150, 170, 60} : kLeaf, x - 8, y - 8, x + 8, y + 8);
                // Picks k = 1, 4 and 7, which gives three flowers: one at the top and one towards
                // each side.
                if (g.hat == Hat::Wreath && k % 3 == 1) {
                    cairo_arc(cr, x, y - 2, 5, 0, 2 * M_PI);
                    Lit(cr, g.trim, x - 5, y - 7, x + 5, y + 3);
                }
            }
            break;
        case Hat::WingedCap:
            cairo_move_to(cr, 64, 78);
            cairo_curve_to(cr, 62, 36, 138, 36, 136, 78);
            cairo_close_path(cr);
            Lit(cr, {120, 150, 110}, 62, 36, 138, 78);
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, 100 + side * 34, 66);
                cairo_curve_to(cr, 100 + side * 50, 40, 100 + side * 60, 36, 100 + side * 66, 40);
                cairo_curve_to(cr, 100 + side * 58, 50, 100 + side * 56, 56, 100 + side * 62, 58);
                cairo_curve_to(cr, 100 + side * 52, 64, 100 + side * 44, 70, 100 + side * 34, 72);
                cairo_close_path(cr);
                Lit(cr, {250, 250, 244}, 60, 36, 140, 72);
            }
            break;
        case Hat::StrawHat:
            // The brim goes first so that the crown hides its middle; the ribbon is laid last over
            // the foot of the crown.
            EllipsePath(cr, 100, 64, 62, 13);
            Lit(cr, {226, 196, 110}, 38, 50, 162, 78);
            cairo_move_to(cr, 70, 64);
            cairo_curve_to(cr, 70, 30, 130, 30, 130, 64);
            cairo_close_path(cr);
            Lit(cr, {236, 206, 120}, 70, 30, 130, 64);
            cairo_rectangle(cr, 71, 54, 58, 6);
            Set(cr, {170, 60, 44});
            cairo_fill(cr);
            break;
        case Hat::Turban:
            cairo_move_to(cr, 62, 76);
            cairo_curve_to(cr, 54, 30, 146, 30, 138, 76);
            cairo_curve_to(cr, 120, 64, 80, 64, 62, 76);
            cairo_close_path(cr);
            Lit(cr, {236, 226, 200}, 54, 30, 146, 76);
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, 66, 66 - k * 12);
                cairo_curve_to(cr, 86, 56 - k * 14, 114, 50 - k * 14, 134, 60 - k * 12);
                Outline(cr, 2, 0.4);
            }
            cairo_arc(cr, 100, 58, 6, 0, 2 * M_PI);
            Lit(cr, {60, 150, 110}, 94, 52, 106, 64);
            break;
        case Hat::Cap:
            cairo_move_to(cr, 64, 74);
            cairo_curve_to(cr, 62, 36, 138, 36, 136, 74);
            cairo_close_path(cr);
            Lit(cr, g.trim, 62, 36, 138, 74);
            // The peak is centred at 84 and not at 100, so the cap points to the viewer's left.
            EllipsePath(cr, 84, 74, 26, 6);
            Lit(cr, Tone(g.trim, 0.8), 58, 68, 110, 80);
            break;
        case Hat::Band:
            cairo_move_to(cr, 67, 72);
            cairo_curve_to(cr, 84, 64, 116, 64, 133, 72);
            cairo_set_line_width(cr, 7);
            Set(cr, g.trim);
            cairo_stroke(cr);
            break;
    }
}

// Each part is stroked twice along one path: 13 wide in ink, then 8 wide in wood, which leaves a
// rim of 2.5 on each side. The first stroke must preserve the path or the second would have
// nothing to draw.
void Staff(cairo_t* cr) {
    cairo_move_to(cr, 168, 210);
    cairo_line_to(cr, 160, 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 13);
    Set(cr, kInk, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    Set(cr, {150, 100, 56});
    cairo_stroke(cr);
    // Cairo adds a full turn to an end angle smaller than the start, so this runs from 1.9 pi to
    // 3.05 pi, a sweep of 1.15 pi that starts near the top of the shaft.
    cairo_arc(cr, 152, 36, 12, M_PI * 1.9, M_PI * 1.05);
    cairo_set_line_width(cr, 13);
    Set(cr, kInk, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    Set(cr, {150, 100, 56});
    cairo_stroke(cr);
    // The hand that holds it.
    EllipsePath(cr, 163, 150, 11, 9);
    // Uses the shared skin colour because no look is passed in, so the hand does not follow the
    // giver's own skin.
    Lit(cr, kSkin, 152, 141, 174, 159);
}

}  // namespace

// The radius must be above zero: a scale of zero puts a cairo context into an error state, and its
// later drawing is then ignored.
void PaintGiverBust(cairo_t* cr, int32_t giver, int32_t mood, double cx, double cy, double radius) {
    // A negative number or one past the table's end gets row 6 instead of reading outside the
    // array.
    const GiverLook& g = kGiverLooks[giver >= 0 && giver < kGiverLookCount ? giver : 6];
    cairo_save(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_clip(cr);
    // The clip circle was set in the caller's units; from here the square around the disc becomes
    // 200 by 200 units. With cx = 80 and radius 50, unit 100 lands on 30 + 100 * 0.5 = 80, the
    // centre again.
    cairo_translate(cr, cx - radius, cy - radius);
    cairo_scale(cr, radius / 100.0, radius / 100.0);
    // The small bright circle sits up and to the left, in line with the light on the shapes. The
    // outer one reaches 120, past the disc's edge, so the darkest tone is never quite reached.
    cairo_pattern_t* sky = cairo_pattern_create_radial(70, 60, 10, 100, 100, 120);
    const Rgb hi = Tone(g.sky, 1.3), lo = Tone(g.sky, 0.75);
    cairo_pattern_add_color_stop_rgb(sky, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(sky);
    // From here the order is the depth, back to front; moving a call changes what covers what.
    if (g.hat == Hat::Hood) HoodBack(cr, g);
    Shoulders(cr, g);
    Face(cr, g, mood);
    HairAndBeard(cr, g, mood);
    Headwear(cr, g);
    if (g.staff) Staff(cr);
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, radius - 1, 0, 2 * M_PI);
    Outline(cr, 2, 0.7);
}

}  // namespace datagen
