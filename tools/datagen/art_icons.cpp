// The resource icons: one small object per kind on a faint shadow, drawn in a 100-unit square and
// scaled to the size asked for.
#include <cmath>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

// Paints the resource icons with cairo. PaintResourceIcon maps a 100-unit square onto the place
// and size asked for, picks a painter by the kind's number and restores the context; ResourceIcon
// does the same into a picture of its own and returns its pixels. The painters lay a soft shadow
// first, then the parts from back to front, so the order of their calls decides what covers what.
// They share no state but the context, and each shape's path must be used up before the next
// begins.
constexpr double kLine = 4.0;

// Passes the same light box for large and small parts alike, with this file's outline of 4 units.
// Shapes needing another box or line call LitShape themselves.
void Lit(cairo_t* cr, Rgb c) { LitShape(cr, c, 10, 10, 90, 90, kLine); }

void Fish(cairo_t* cr) {
    // The shadow is laid before the turn below, so it stays level while the fish tilts.
    SoftShadow(cr, 50, 86, 36, 7);
    cairo_save(cr);
    // Moving to (50, 52), turning and moving back makes that point the pivot. The negative angle
    // lifts the head: the nose at (90, 52) ends near (88.8, 42.1).
    cairo_translate(cr, 50, 52);
    cairo_rotate(cr, -0.25);
    cairo_translate(cr, -50, -52);
    // Tail, then the body over it, a fin on the back.
    cairo_move_to(cr, 26, 52);
    cairo_line_to(cr, 8, 34);
    cairo_curve_to(cr, 12, 46, 12, 58, 8, 70);
    cairo_close_path(cr);
    Lit(cr, {92, 132, 176});
    cairo_move_to(cr, 44, 36);
    cairo_curve_to(cr, 50, 24, 62, 26, 66, 34);
    cairo_line_to(cr, 52, 38);
    cairo_close_path(cr);
    Lit(cr, {92, 132, 176});
    cairo_move_to(cr, 22, 52);
    cairo_curve_to(cr, 36, 30, 70, 28, 90, 52);
    cairo_curve_to(cr, 70, 74, 36, 74, 22, 52);
    cairo_close_path(cr);
    Lit(cr, {128, 170, 206});
    // Pale belly, gill and eye.
    cairo_move_to(cr, 32, 56);
    // Both edges bow downward, to about y 65 and 62 at the middle, which makes a thin crescent
    // that stays inside the body, whose own edge reaches 68.5 there.
    cairo_curve_to(cr, 48, 68, 70, 68, 84, 56);
    cairo_curve_to(cr, 70, 64, 48, 64, 32, 56);
    Set(cr, {226, 236, 240}, 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, 68, 40);
    cairo_curve_to(cr, 63, 48, 63, 56, 68, 64);
    Outline(cr, 2.5, 0.6);
    cairo_arc(cr, 78, 48, 4, 0, 2 * M_PI);
    Set(cr, kCream);
    // Keeps the circle so that the outline can follow the same path.
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_arc(cr, 79, 48, 1.8, 0, 2 * M_PI);
    Set(cr, kInk);
    cairo_fill(cr);
    Gleam(cr, 50, 40, 14, 4, 0.5);
    cairo_restore(cr);
}

// Painted from the handle forward: the jug's body covers the handle's two ends, and the band and
// the milk go over the body.
void Milk(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 30, 6);
    // Handle behind the jug.
    cairo_move_to(cr, 64, 36);
    cairo_curve_to(cr, 88, 32, 90, 66, 66, 70);
    // Two strokes along one curve, 13 of ink and 6 of colour, leave a rim of 3.5 on each side. The
    // first stroke has to preserve the path for the second.
    cairo_set_line_width(cr, 13);
    Set(cr, kInk, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6);
    Set(cr, {226, 220, 204});
    cairo_stroke(cr);
    cairo_move_to(cr, 34, 22);
    cairo_line_to(cr, 66, 22);
    cairo_curve_to(cr, 62, 34, 76, 48, 74, 66);
    cairo_curve_to(cr, 72, 82, 64, 88, 50, 88);
    cairo_curve_to(cr, 36, 88, 28, 82, 26, 66);
    // The left side stops at (30, 26) and then juts out to (24, 20), which forms the spout.
    cairo_curve_to(cr, 24, 48, 38, 34, 30, 26);
    cairo_line_to(cr, 24, 20);
    cairo_close_path(cr);
    Lit(cr, {236, 230, 216});
    // A blue band round the belly and the milk at the brim.
    cairo_move_to(cr, 27, 58);
    // The band's edges sag by the same amount, so it seems to wrap round the belly. It has no
    // outline and leaves the jug's own line to bound it.
    cairo_curve_to(cr, 42, 64, 58, 64, 73, 58);
    cairo_line_to(cr, 74, 66);
    cairo_curve_to(cr, 58, 72, 42, 72, 26, 66);
    cairo_close_path(cr);
    Set(cr, {80, 120, 190}, 0.85);
    cairo_fill(cr);
    EllipsePath(cr, 48, 23, 16, 4);
    Set(cr, {255, 255, 250});
    cairo_fill_preserve(cr);
    Outline(cr, 2.5);
    Gleam(cr, 38, 50, 5, 12, 0.7);
}

void Clay(cairo_t* cr) {
    SoftShadow(cr, 50, 86, 38, 8);
    cairo_move_to(cr, 14, 80);
    cairo_curve_to(cr, 8, 58, 24, 40, 40, 40);
    cairo_curve_to(cr, 44, 24, 68, 20, 76, 38);
    cairo_curve_to(cr, 92, 44, 96, 70, 86, 82);
    cairo_curve_to(cr, 62, 88, 36, 88, 14, 80);
    cairo_close_path(cr);
    Lit(cr, {190, 104, 64});
    // Finger marks pressed into the lump.
    for (int k = 0; k < 3; ++k) {
        // Each mark starts 14 right of and 4 above the last, climbing with the lump: (34, 58),
        // (48, 54), (62, 50).
        cairo_move_to(cr, 34 + k * 14, 58 - k * 4);
        cairo_curve_to(cr, 40 + k * 14, 52 - k * 4, 46 + k * 14, 54 - k * 4, 48 + k * 14, 60 - k * 4);
        Outline(cr, 3, 0.45);
    }
    Gleam(cr, 50, 34, 10, 5, 0.45);
    Gleam(cr, 28, 56, 6, 4, 0.35);
}

void Bread(cairo_t* cr) {
    SoftShadow(cr, 50, 82, 40, 8);
    cairo_move_to(cr, 10, 74);
    cairo_curve_to(cr, 8, 46, 30, 30, 50, 30);
    cairo_curve_to(cr, 72, 30, 94, 46, 90, 74);
    cairo_curve_to(cr, 70, 82, 30, 82, 10, 74);
    cairo_close_path(cr);
    Lit(cr, {206, 138, 60});
    for (int k = 0; k < 3; ++k) {
        // The three cuts, at x 30, 48 and 66, slant from (x - 6, 60) up to (x + 8, 40). They go
        // over the finished loaf as plain pale strokes without ink.
        const double x = 30 + k * 18;
        cairo_move_to(cr, x - 6, 60);
        cairo_curve_to(cr, x - 2, 50, x + 2, 44, x + 8, 40);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 6);
        Set(cr, {250, 214, 150});
        cairo_stroke(cr);
    }
    Gleam(cr, 40, 40, 16, 6, 0.4);
}

void Cloth(cairo_t* cr) {
    SoftShadow(cr, 50, 86, 40, 7);
    // The loose end hangs from under the roll.
    cairo_move_to(cr, 24, 62);
    cairo_line_to(cr, 14, 86);
    cairo_line_to(cr, 56, 86);
    cairo_line_to(cr, 64, 66);
    cairo_close_path(cr);
    Lit(cr, {150, 56, 70});
    // At y 80 the cloth reaches from x 16.5 to about 58.4, so a stripe from 18 to 57 stays within
    // its slanting sides.
    cairo_move_to(cr, 18, 80);
    cairo_line_to(cr, 57, 80);
    cairo_set_line_width(cr, 4);
    Set(cr, kGold);
    cairo_stroke(cr);
    // The roll's lower edge at 68 lies below the loose end's top corners at 62 and 66, so painting
    // it now hides where the cloth begins.
    RoundedRect(cr, 14, 34, 66, 34, 6);
    Lit(cr, {176, 70, 84});
    cairo_rectangle(cr, 16, 47, 62, 6);
    Set(cr, kGold);
    cairo_fill(cr);
    // The end face fits the roll: its half height 17 is half of 34, and its centre 51 is 34 + 17.
    EllipsePath(cr, 80, 51, 9, 17);
    Lit(cr, {200, 96, 104});
    EllipsePath(cr, 80, 51, 4, 8);
    Outline(cr, 2, 0.6);
    Gleam(cr, 40, 40, 18, 3, 0.5);
}

// The handles go down first and the heads over their upper ends. Each handle gets ink and colour
// before the next, so the second one's dark rim crosses the first and shows which lies on top.
void Tools(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 36, 6);
    // A pick and a hammer crossed, wooden handles under iron heads.
    auto handle = [cr](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Ink of 13 under wood of 7 leaves 3 units of rim on each side.
        cairo_set_line_width(cr, 13);
        Set(cr, kInk, 0.9);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 7);
        Set(cr, {184, 124, 66});
        cairo_stroke(cr);
    };
    handle(22, 86, 74, 24);
    handle(78, 86, 30, 28);
    cairo_move_to(cr, 48, 20);
    cairo_curve_to(cr, 64, 8, 86, 12, 96, 30);
    cairo_curve_to(cr, 84, 24, 72, 24, 62, 34);
    cairo_close_path(cr);
    Lit(cr, {150, 156, 166});
    cairo_save(cr);
    cairo_translate(cr, 30, 28);
    cairo_rotate(cr, 0.72);
    RoundedRect(cr, -20, -10, 40, 20, 4);
    Lit(cr, {126, 132, 144});
    cairo_restore(cr);
    Gleam(cr, 26, 22, 8, 3, 0.6);
}

void Meat(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 36, 6);
    // The bone pokes out at the lower left.
    cairo_move_to(cr, 40, 62);
    cairo_line_to(cr, 20, 80);
    Outline(cr, 14);
    // The same line is laid again for the pale bone, 7 wide over the 14 of ink.
    cairo_move_to(cr, 40, 62);
    cairo_line_to(cr, 20, 80);
    cairo_set_line_width(cr, 7);
    Set(cr, kCream);
    cairo_stroke(cr);
    for (double a : {0.0, 1.2}) {
        // Two round knobs form the bone's end, centred at (23, 76) for angle 0 and near (18.5,
        // 82.5) for 1.2.
        cairo_arc(cr, 16 + 7 * std::cos(a), 80 + 7 * std::sin(a) - 4, 6, 0, 2 * M_PI);
        Set(cr, kCream);
        cairo_fill_preserve(cr);
        Outline(cr, 3);
    }
    // The meat is painted after the bone and covers its upper end at (40, 62).
    cairo_move_to(cr, 36, 66);
    cairo_curve_to(cr, 22, 48, 36, 16, 62, 16);
    cairo_curve_to(cr, 90, 16, 94, 50, 78, 64);
    cairo_curve_to(cr, 66, 74, 48, 76, 36, 66);
    cairo_close_path(cr);
    Lit(cr, {186, 76, 66});
    cairo_move_to(cr, 42, 60);
    cairo_curve_to(cr, 38, 40, 54, 28, 70, 30);
    Set(cr, {240, 200, 190}, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Gleam(cr, 56, 28, 12, 5, 0.4);
}

void Herbs(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 28, 6);
    const double stems[3][2] = {{30, 22}, {52, 14}, {74, 24}};
    // All stems come before any leaf, so that no stem crosses a leaf of its neighbour. They share
    // the foot at (50, 84).
    for (const auto& s : stems) {
        cairo_move_to(cr, 50, 84);
        cairo_line_to(cr, s[0], s[1] + 8);
        cairo_set_line_width(cr, 3);
        Set(cr, {70, 110, 40});
        cairo_stroke(cr);
    }
    for (const auto& s : stems)
        for (int k = 0; k < 3; ++k) {
            // t runs from the stem's tip (0) to the common foot (1), with leaf pairs at 0.2, 0.48
            // and 0.76. On the left stem the first pair is centred at (34, 34.4).
            const double t = 0.2 + k * 0.28, x = s[0] + (50 - s[0]) * t, y = s[1] + (84 - s[1]) * t;
            for (int side = -1; side <= 1; side += 2) {
                cairo_save(cr);
                cairo_translate(cr, x + side * 6, y);
                // The sign of side mirrors the pair: both leaves droop outward from the stem.
                cairo_rotate(cr, side * 0.7);
                EllipsePath(cr, 0, 0, 9, 5);
                // cairo keeps the path through a restore, so the leaf stays turned while the light
                // box and line width of Lit are in icon units again.
                cairo_restore(cr);
                Lit(cr, Tone(kLeaf, 1.0 + 0.1 * k));
            }
        }
    // The tie goes over stems and leaves.
    RoundedRect(cr, 42, 62, 16, 8, 2);
    Lit(cr, {200, 150, 90});
}

void Relic(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 30, 6);
    cairo_arc(cr, 50, 18, 8, 0, 2 * M_PI);
    // Running the inner circle the other way cancels the winding of the outer one under cairo's
    // default fill rule, which leaves the ring's hole open.
    cairo_arc_negative(cr, 50, 18, 3.5, 2 * M_PI, 0);
    Lit(cr, kGold);
    // A gold amulet with a purple stone.
    cairo_move_to(cr, 50, 24);
    for (int k = 1; k <= 8; ++k) {
        // Eight corners, an eighth of a turn apart, starting from the top. Odd ones lie on the
        // diagonals at radius 34, even ones on the axes at 30: k = 1 gives about (74, 32).
        const double a = -M_PI / 2 + k * M_PI / 4, r = k % 2 ? 34 : 30;
        cairo_line_to(cr, 50 + r * std::cos(a), 56 + r * std::sin(a));
    }
    cairo_close_path(cr);
    Lit(cr, kGold);
    cairo_arc(cr, 50, 56, 22, 0, 2 * M_PI);
    Outline(cr, 2, 0.5);
    cairo_move_to(cr, 50, 40);
    cairo_line_to(cr, 64, 56);
    cairo_line_to(cr, 50, 72);
    cairo_line_to(cr, 36, 56);
    cairo_close_path(cr);
    Lit(cr, {140, 70, 170});
    Gleam(cr, 46, 50, 5, 4, 0.85);
}

// y is the log's middle line, r its half thickness, and w reaches to the centre of the cut face,
// which sticks out a further 0.62 * r. For (8, 70, 62, 14) the log spans y 56 to 84 and ends at
// about x 78.7.
void Log(cairo_t* cr, double x, double y, double w, double r) {
    RoundedRect(cr, x, y - r, w, 2 * r, 3);
    Lit(cr, {132, 84, 46});
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, x + 8 + k * 16, y - r * 0.4 + k * 6);
        cairo_line_to(cr, x + 22 + k * 16, y - r * 0.4 + k * 6);
        Outline(cr, 2, 0.45);
    }
    // The face is narrower than high, as if seen at a slant, and covers the bark's square end.
    EllipsePath(cr, x + w, y, r * 0.62, r);
    LitShape(cr, {232, 190, 124}, x + w - r, y - r, x + w + r, y + r, kLine);
    EllipsePath(cr, x + w, y, r * 0.3, r * 0.5);
    Outline(cr, 1.8, 0.5);
}

void Wood(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 42, 7);
    Log(cr, 8, 70, 62, 14);
    // The upper log must come second: its underside at 44 + 14 = 58 overlaps the lower one's top
    // at 56.
    Log(cr, 22, 44, 58, 14);
}

void Planks(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 42, 7);
    for (int k = 0; k < 3; ++k) {
        // The pile grows from the bottom. A plank reaches from y - 10 to y + 16 and the next lies
        // 17 higher, so it covers the back of the one below; the opposite order would bury the
        // upper planks.
        const double y = 70 - k * 17, x = 8 + k * 5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 70, y - 10);
        cairo_line_to(cr, x + 78, y - 4);
        cairo_line_to(cr, x + 78, y + 6);
        cairo_line_to(cr, x + 8, y + 16);
        cairo_line_to(cr, x, y + 10);
        cairo_close_path(cr);
        Lit(cr, {214, 164, 100});
        // This line ends at the corner (x + 78, y - 4) and parts the plank's top from its front
        // edge.
        cairo_move_to(cr, x + 8, y + 6);
        cairo_line_to(cr, x + 78, y - 4);
        Outline(cr, 2, 0.5);
        cairo_move_to(cr, x + 22, y + 1);
        cairo_line_to(cr, x + 56, y - 4);
        Outline(cr, 1.5, 0.3);
    }
}

// The pale strip along the top is inset by 4 on each side, so w has to be more than 8; the
// narrowest block used is 28.
void Block(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    RoundedRect(cr, x, y, w, h, 5);
    Lit(cr, c);
    RoundedRect(cr, x + 4, y + 3, w - 8, 4, 2);
    Set(cr, {255, 255, 255}, 0.35);
    cairo_fill(cr);
}

void Stone(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 42, 7);
    Block(cr, 8, 60, 42, 26, kStone);
    Block(cr, 50, 60, 42, 26, Tone(kStone, 0.9));
    // The upper block ends at y 62, two units into the row that starts at 60, and must be painted
    // after it. The differing tones keep the three stones apart.
    Block(cr, 26, 34, 44, 28, Tone(kStone, 1.08));
    cairo_move_to(cr, 36, 50);
    cairo_line_to(cr, 44, 46);
    cairo_line_to(cr, 48, 52);
    Outline(cr, 1.8, 0.5);
}

void Bricks(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 42, 7);
    const Rgb brick{184, 84, 56};
    Block(cr, 6, 68, 30, 17, brick);
    Block(cr, 36, 68, 30, 17, Tone(brick, 0.92));
    // The last brick is 28 wide instead of 30, which ends the row at 94. In the row above, the
    // joint at 50 falls between the joints at 36 and 66, as in a real bond.
    Block(cr, 66, 68, 28, 17, brick);
    Block(cr, 20, 51, 30, 17, Tone(brick, 1.06));
    Block(cr, 50, 51, 30, 17, brick);
    Block(cr, 34, 34, 30, 17, Tone(brick, 1.1));
}

// Centre and radii describe the upper face; the rim hangs 6 units below it. The order is side,
// side outline, then the face, which covers the upper part of the side.
void Coin(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_rectangle(cr, cx - rx, cy, 2 * rx, 6);
    EllipsePath(cr, cx, cy + 6, rx, ry);
    Set(cr, kGoldDark);
    cairo_fill(cr);
    cairo_move_to(cr, cx - rx, cy);
    cairo_line_to(cr, cx - rx, cy + 6);
    cairo_move_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx + rx, cy + 6);
    Outline(cr, 3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 6);
    cairo_scale(cr, rx, ry);
    // With y pointing down, angles 0 to pi give the lower half, the only part of the bottom edge
    // that shows.
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    // The scale must be gone before the outline: cairo shapes the pen by the scale in force when
    // it strokes, so at radii 24 and 9 a line of 3 would be 72 wide and 27 high.
    cairo_restore(cr);
    Outline(cr, 3);
    EllipsePath(cr, cx, cy, rx, ry);
    LitShape(cr, kGold, cx - rx, cy - ry, cx + rx, cy + ry, 3);
    EllipsePath(cr, cx, cy, rx * 0.65, ry * 0.65);
    Set(cr, kGoldDark, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void Gold(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 40, 7);
    // Stacked from the bottom at y 74, 66, 58 and 50. The step of 8 is more than the rim's 6, so a
    // sliver of each lower face stays visible.
    for (int k = 0; k < 4; ++k) Coin(cr, 36, 74 - k * 8, 24, 9);
    Coin(cr, 66, 76, 22, 8.5);
    Coin(cr, 66, 68, 22, 8.5);
    // One coin stands in front, face on.
    cairo_arc(cr, 62, 50, 18, 0, 2 * M_PI);
    LitShape(cr, kGold, 44, 32, 80, 68, kLine);
    cairo_arc(cr, 62, 50, 12, 0, 2 * M_PI);
    Set(cr, kGoldDark, 0.55);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Gleam(cr, 56, 43, 6, 4, 0.8);
}

void Food(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 30, 6);
    // A sheaf of grain: stalks fanning from a band, ears at their tops.
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, 50 + k * 3, 86);
        // The stalks are 3 apart at the foot and 11 at the top, so they fan from x 41 to 59 below
        // to x 17 to 83 above.
        cairo_line_to(cr, 50 + k * 11, 30);
        cairo_set_line_width(cr, 5);
        Set(cr, kInk, 0.8);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        Set(cr, {214, 172, 80});
        cairo_stroke(cr);
    }
    for (int k = -3; k <= 3; ++k) {
        cairo_save(cr);
        // The ears follow the fan and sink by 3 for each step from the middle: k = 3 puts one at
        // (84.5, 33), leaning outward by 0.48 radians. They wait for a second loop so that no
        // stalk crosses them.
        cairo_translate(cr, 50 + k * 11.5, 24 + std::abs(k) * 3);
        cairo_rotate(cr, k * 0.16);
        EllipsePath(cr, 0, 0, 5.5, 13);
        cairo_restore(cr);
        LitShape(cr, {236, 190, 84}, 40 + k * 11, 10, 60 + k * 11, 40, 3);
    }
    RoundedRect(cr, 36, 58, 28, 9, 3);
    Lit(cr, {170, 96, 50});
}

void ManaDrop(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 28, 6);
    cairo_pattern_t* halo = cairo_pattern_create_radial(50, 58, 10, 50, 58, 46);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.5, 0.8, 1.0, 0.5);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.5, 0.8, 1.0, 0.0);
    cairo_set_source(cr, halo);
    // Paints everywhere the clip allows, not just a shape. The glow is fully clear at radius 46
    // and a cairo gradient keeps its last colour beyond, so nothing is added further out.
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    cairo_move_to(cr, 50, 8);
    cairo_curve_to(cr, 60, 30, 78, 44, 78, 62);
    cairo_curve_to(cr, 78, 78, 66, 88, 50, 88);
    cairo_curve_to(cr, 34, 88, 22, 78, 22, 62);
    cairo_curve_to(cr, 22, 44, 40, 30, 50, 8);
    cairo_close_path(cr);
    // The brightest spot sits at (40, 52), up and left of the outer circle's centre, which makes
    // the drop look round and lit from that side.
    cairo_pattern_t* body = cairo_pattern_create_radial(40, 52, 4, 50, 64, 36);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.85, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(body, 0.45, 0.30, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.12, 0.22, 0.62);
    cairo_set_source(cr, body);
    // The drop's path is kept for the outline that follows.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    Outline(cr, kLine);
    Gleam(cr, 38, 56, 5, 11, 0.9);
    // A little star of light.
    cairo_move_to(cr, 66, 34);
    for (int k = 0; k < 8; ++k) {
        // Angles count clockwise from straight up, hence the sine for x and the minus cosine for
        // y. Even steps reach out 9 and odd ones 2.5, which gives four points: k = 2 lands at (75,
        // 34).
        const double a = k * M_PI / 4, r = k % 2 ? 2.5 : 9;
        cairo_line_to(cr, 66 + r * std::sin(a), 34 - r * std::cos(a));
    }
    cairo_close_path(cr);
    Set(cr, {255, 255, 240});
    cairo_fill(cr);
}

void Flask(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 30, 6);
    cairo_move_to(cr, 42, 14);
    cairo_line_to(cr, 42, 40);
    cairo_curve_to(cr, 22, 46, 18, 72, 30, 82);
    cairo_curve_to(cr, 40, 90, 60, 90, 70, 82);
    cairo_curve_to(cr, 82, 72, 78, 46, 58, 40);
    cairo_line_to(cr, 58, 14);
    cairo_close_path(cr);
    // The glass outline is needed three times, for the fill, the clip and the final line, and the
    // first two use up the path. The copy belongs to this function and is destroyed after its last
    // use.
    cairo_path_t* shape = cairo_copy_path(cr);
    Set(cr, {220, 236, 240}, 0.85);
    cairo_fill(cr);
    // The liquid fills the bulb below a level.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    // Clipping lets the liquid be a plain rectangle from y 58 down, cut to the bulb's shape. It
    // can only be undone by the restore below, so it has to stay between save and restore.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 58, 100, 42);
    LitShape(cr, {70, 170, 150}, 20, 58, 80, 90, 0);
    const double bubbles[3][3] = {{42, 70, 4}, {56, 76, 3}, {50, 64, 2.5}};
    for (const auto& b : bubbles) {
        cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI);
        Set(cr, {220, 255, 240}, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The line is drawn once the clip is gone; under it only the inner half of the stroke would
    // show. It also covers the liquid's edge.
    cairo_append_path(cr, shape);
    Outline(cr, kLine);
    cairo_path_destroy(shape);
    RoundedRect(cr, 38, 8, 24, 9, 3);
    Lit(cr, {168, 112, 62});
    Gleam(cr, 36, 62, 4, 10, 0.8);
}

void Unknown(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 34, 6);
    cairo_arc(cr, 50, 50, 36, 0, 2 * M_PI);
    Lit(cr, {150, 146, 138});
    // The hook runs clockwise over the top from the left, 216 degrees in all, and ends near (60.5,
    // 47.6), from where the curve leads down to the stem's end at (50, 62).
    cairo_arc(cr, 50, 40, 13, M_PI, 2.2 * M_PI);
    cairo_curve_to(cr, 62, 50, 50, 52, 50, 62);
    cairo_set_line_width(cr, 12);
    Set(cr, kInk, 0.85);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    Set(cr, kCream);
    cairo_stroke(cr);
    cairo_arc(cr, 50, 74, 5.5, 0, 2 * M_PI);
    Set(cr, kCream);
    cairo_fill_preserve(cr);
    Outline(cr, 2.5);
}

// Two villagers side by side, a hooded one behind.
void Population(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 40, 6);
    auto person = [cr](double cx, double top, double s, Rgb robe, Rgb hair) {
        // s scales the coordinates only, so both people have the same outline width although one
        // is a little smaller.
        cairo_move_to(cr, cx - 22 * s, top + 70 * s);
        cairo_curve_to(cr, cx - 22 * s, top + 38 * s, cx + 22 * s, top + 38 * s, cx + 22 * s, top + 70 * s);
        cairo_close_path(cr);
        LitShape(cr, robe, cx - 22 * s, top + 36 * s, cx + 22 * s, top + 70 * s, kLine);
        cairo_arc(cr, cx, top + 22 * s, 14 * s, 0, 2 * M_PI);
        LitShape(cr, kSkin, cx - 14 * s, top + 8 * s, cx + 14 * s, top + 36 * s, kLine);
        // The hair uses the head's radius with its centre 2 * s higher. The arc goes over the
        // crown, and closing it draws the straight fringe.
        cairo_arc(cr, cx, top + 20 * s, 14 * s, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(cr);
        LitShape(cr, hair, cx - 14 * s, top + 6 * s, cx + 14 * s, top + 22 * s, 2.5);
    };
    // The one behind goes first: its robe starts at x 43.1 and the front one's reaches 60, so the
    // two overlap.
    person(64, 16, 0.95, kRobeGreen, {120, 78, 40});
    person(38, 20, 1.0, kRobeBrown, {70, 46, 26});
}

}  // namespace

// The numbers 0 to 16 are the contract with callers; a new kind needs its case here. Any other
// value, negative ones included, gets the question mark instead of an empty picture. The current
// path is not saved with the context, so it should be empty on entry. The HUD's Science and People
// signs call this inside their own scaled square, and the two mappings multiply.
void PaintResourceIcon(cairo_t* cr, int32_t kind, double x, double y, double side) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side / 100.0, side / 100.0);
    switch (kind) {
        case 0:
            Fish(cr);
            break;
        case 1:
            Milk(cr);
            break;
        case 2:
            Clay(cr);
            break;
        case 3:
            Bread(cr);
            break;
        case 4:
            Cloth(cr);
            break;
        case 5:
            Tools(cr);
            break;
        case 6:
            Meat(cr);
            break;
        case 7:
            Herbs(cr);
            break;
        case 8:
            Relic(cr);
            break;
        case 9:
            Wood(cr);
            break;
        case 10:
            Planks(cr);
            break;
        case 11:
            Stone(cr);
            break;
        case 12:
            Bricks(cr);
            break;
        case 13:
            Gold(cr);
            break;
        case 14:
            Food(cr);
            break;
        case 15:
            ManaDrop(cr);
            break;
        case 16:
            Flask(cr);
            break;
        case kPopulationIcon:
            Population(cr);
            break;
        default:
            Unknown(cr);
            break;
    }
    cairo_restore(cr);
}

// The picture is square and the icon fills it from corner to corner, so a unit of the drawing is
// side / 100 pixels: at side 50 the 4-unit outline is 2 pixels wide.
Canvas ResourceIcon(int32_t kind, int32_t side) {
    VectorPicture pic(side, side);
    PaintResourceIcon(pic.Cr(), kind, 0, 0, side);
    return pic.ToCanvas();
}

}  // namespace datagen
