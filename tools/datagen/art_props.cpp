/*
 * Draws small props with cairo: flat goods glyphs and a shop sign, and the piles, containers,
 * plants, fences, fire and paving of an isometric scene. Most scene props take grid positions i, j
 * and a height z, turn them into picture points with p.At and paint there through ArtIso or
 * straight on its cairo context. Nothing is sorted by depth, so what is drawn later covers what
 * came before, both inside a prop and between props. No state is kept between calls; scattered
 * props get their variety from the seed passed in.
 */
#include "tools/datagen/art_props.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette.h"

namespace datagen {

namespace {
constexpr double kPropsPi = 3.14159265358979323846;

// Components run from 0 to 255 and may be fractions. They are clamped first because a lightened
// colour can pass the top: 271 is painted as 255.
void PropsRgb(cairo_t* cr, IsoRgb c, double a = 1.0) {
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.0, 255.0) / 255.0, std::clamp(c.g, 0.0, 255.0) / 255.0,
                          std::clamp(c.b, 0.0, 255.0) / 255.0, a);
}

// Fills the current path and strokes its outline in the set's soft dark line.
void PropsFill(cairo_t* cr, IsoRgb c, double line) {
    PropsRgb(cr, c);
    // The fill must keep the path for the stroke below, which then clears it.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    // The line is half the fill's own dark shade and half the common outline colour, so it suits
    // each material and still looks like one set.
    PropsRgb(cr, IsoMix(IsoShade(c, 0.4), art::kOutline, 0.5), 0.9);
    cairo_stroke(cr);
}

// Adds a unit circle under a scale, then restores before anyone strokes it; with the scale still
// on, the outline would be thicker along the longer axis. Neither radius may be zero, which cairo
// rejects as a scale.
void PropsEllipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPropsPi);
    cairo_restore(cr);
}

// Runs round from the top right corner; cairo_arc joins each arc to the last with a straight line,
// and those lines are the sides. r should be at most half the shorter side, or the corners
// overlap.
void PropsRound(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPropsPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPropsPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPropsPi / 2, kPropsPi);
    cairo_arc(cr, x + r, y + r, r, kPropsPi, 1.5 * kPropsPi);
    cairo_close_path(cr);
}

// Mixes the bits with wrapping 32-bit arithmetic, so the same input gives the same value on every
// machine. Zero maps to zero, which is why the callers add a constant before each step.
uint32_t PropsHash(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    return h ^ (h >> 16);
}
}  // namespace

// Draws around (cx, cy) in units of a sixteenth of size. A kind outside 0 to 15, negative ones
// included, gets the scroll.
void ArtGoodsGlyph(cairo_t* cr, int32_t kind, double cx, double cy, double size) {
    // The outline grows with the glyph but never gets thinner than 0.6: size 32 gives u = 2 and a
    // line of 1.6, while size 8.5 would give 0.425 and is raised to 0.6.
    const double u = size / 16.0, line = std::max(0.6, u * 0.8);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The path is not part of what cairo_save stores, so one left by the caller would otherwise be
    // filled along with the glyph.
    cairo_new_path(cr);
    switch (kind) {
        case 0: {  // a fish
            cairo_move_to(cr, -7 * u, 0);
            cairo_curve_to(cr, -3 * u, -5 * u, 3 * u, -5 * u, 5 * u, 0);
            cairo_curve_to(cr, 3 * u, 5 * u, -3 * u, 5 * u, -7 * u, 0);
            cairo_close_path(cr);
            // The tail is a second sub-path of the same path, so one call fills and outlines both.
            // Both run the same way round, which keeps their overlap filled under cairo's default
            // winding rule.
            cairo_move_to(cr, 4 * u, 0);
            cairo_line_to(cr, 8 * u, -3.5 * u);
            cairo_line_to(cr, 8 * u, 3.5 * u);
            cairo_close_path(cr);
            PropsFill(cr, art::kFish, line);
            cairo_new_path(cr);
            cairo_arc(cr, -4 * u, -0.8 * u, 0.9 * u, 0, 2 * kPropsPi);
            PropsRgb(cr, art::kOutline);
            cairo_fill(cr);
            break;
        }
        case 1:  // a milk jug
            cairo_move_to(cr, -4 * u, -5 * u);
            cairo_line_to(cr, 4 * u, -5 * u);
            cairo_line_to(cr, 3 * u, -3 * u);
            cairo_curve_to(cr, 6 * u, 0, 6 * u, 6 * u, 3 * u, 7 * u);
            cairo_line_to(cr, -3 * u, 7 * u);
            cairo_curve_to(cr, -6 * u, 6 * u, -6 * u, 0, -3 * u, -3 * u);
            cairo_close_path(cr);
            PropsFill(cr, art::kMilk, line);
            cairo_new_path(cr);
            cairo_rectangle(cr, -4.5 * u, 1 * u, 9 * u, 2 * u);
            PropsRgb(cr, art::kClothBlue);
            cairo_fill(cr);
            break;
        case 2:  // a clay pot
            cairo_move_to(cr, -3 * u, -6 * u);
            cairo_line_to(cr, 3 * u, -6 * u);
            cairo_curve_to(cr, 8 * u, -2 * u, 7 * u, 6 * u, 2 * u, 7 * u);
            cairo_line_to(cr, -2 * u, 7 * u);
            cairo_curve_to(cr, -7 * u, 6 * u, -8 * u, -2 * u, -3 * u, -6 * u);
            cairo_close_path(cr);
            PropsFill(cr, art::kClay, line);
            break;
        case 3:
        case 14:  // a loaf
            PropsEllipse(cr, 0, 1 * u, 7.5 * u, 5 * u);
            PropsFill(cr, art::kBread, line);
            for (int k = -1; k <= 1; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, (k * 3 - 1.5) * u, -1.5 * u);
                cairo_line_to(cr, (k * 3 + 1.5) * u, 1.5 * u);
                cairo_set_line_width(cr, line);
                PropsRgb(cr, IsoShade(art::kBread, 0.6));
                cairo_stroke(cr);
            }
            break;
        case 4:  // a bolt of cloth
            cairo_rectangle(cr, -6 * u, -4 * u, 10 * u, 9 * u);
            PropsFill(cr, art::kCloth, line);
            cairo_new_path(cr);
            // Centred on the rectangle's right edge, x = 4, so it reads as the round end of the
            // roll; the log in case 9 is built the same way.
            PropsEllipse(cr, 4 * u, 0.5 * u, 2.5 * u, 4.5 * u);
            PropsFill(cr, IsoShade(art::kCloth, 1.2), line);
            break;
        case 5:  // a hammer
            // The handle goes first because the head, reaching down to -2.5, has to cover its top
            // at -3.
            cairo_rectangle(cr, -1 * u, -3 * u, 2 * u, 10 * u);
            PropsFill(cr, art::kTimber, line);
            cairo_new_path(cr);
            cairo_rectangle(cr, -6 * u, -7 * u, 12 * u, 4.5 * u);
            PropsFill(cr, art::kIron, line);
            break;
        case 6:  // a ham
            cairo_move_to(cr, -6 * u, -2 * u);
            cairo_curve_to(cr, -6 * u, -8 * u, 6 * u, -6 * u, 5 * u, 2 * u);
            cairo_curve_to(cr, 4 * u, 6 * u, -6 * u, 6 * u, -6 * u, -2 * u);
            cairo_close_path(cr);
            PropsFill(cr, art::kMeat, line);
            cairo_new_path(cr);
            cairo_arc(cr, 5 * u, 4 * u, 1.8 * u, 0, 2 * kPropsPi);
            PropsFill(cr, art::kMilk, line);
            break;
        case 7:  // a sprig of herbs
            for (int k = -1; k <= 1; ++k) {
                cairo_new_path(cr);
                // The middle leaf is centred at -4 and the outer two at -2, so it stands above
                // them.
                PropsEllipse(cr, k * 3.5 * u, -2 * u - (k == 0 ? 2 * u : 0), 2.3 * u, 4 * u);
                PropsFill(cr, k == 0 ? art::kHerb : IsoShade(art::kHerb, 0.85), line);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 7 * u);
            cairo_line_to(cr, 0, -1 * u);
            cairo_set_line_width(cr, line * 1.2);
            PropsRgb(cr, art::kLeafDark);
            cairo_stroke(cr);
            break;
        case 8:  // a relic: a gold amulet with a gem
            cairo_arc(cr, 0, 0, 6 * u, 0, 2 * kPropsPi);
            PropsFill(cr, art::kGold, line);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -3.5 * u);
            cairo_line_to(cr, 3 * u, 0);
            cairo_line_to(cr, 0, 3.5 * u);
            cairo_line_to(cr, -3 * u, 0);
            cairo_close_path(cr);
            PropsFill(cr, art::kCrystal, line);
            break;
        case 9:  // a log
            cairo_rectangle(cr, -6 * u, -3.5 * u, 11 * u, 7 * u);
            PropsFill(cr, art::kLog, line);
            cairo_new_path(cr);
            PropsEllipse(cr, 5 * u, 0, 2.5 * u, 3.5 * u);
            PropsFill(cr, {222, 182, 128}, line);
            break;
        case 10:  // planks
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                // The boards start at -5, -1.5 and 2 and are 3 high, which leaves gaps of half a
                // unit. Each one lies a unit further right and a little darker than the one above.
                cairo_rectangle(cr, -7 * u + k * u, (-5 + k * 3.5) * u, 14 * u, 3 * u);
                PropsFill(cr, IsoShade({214, 170, 112}, 1.0 - 0.08 * k), line);
            }
            break;
        case 11:  // a rough stone
            cairo_move_to(cr, -6 * u, 4 * u);
            cairo_line_to(cr, -5 * u, -2 * u);
            cairo_line_to(cr, -1 * u, -5 * u);
            cairo_line_to(cr, 5 * u, -3 * u);
            cairo_line_to(cr, 7 * u, 3 * u);
            cairo_line_to(cr, 3 * u, 6 * u);
            cairo_close_path(cr);
            PropsFill(cr, art::kStone, line);
            break;
        case 12:  // bricks
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                cairo_rectangle(cr, (k == 1 ? -3 : -7) * u + (k == 2 ? 4 * u : 0), (-5 + 3.5 * k) * u, 7 * u, 3 * u);
                PropsFill(cr, art::kBrick, line);
                cairo_new_path(cr);
                cairo_rectangle(cr, (k == 1 ? 4 : 0) * u - (k == 2 ? 7 * u : 0), (-5 + 3.5 * k) * u, 7 * u, 3 * u);
                PropsFill(cr, IsoShade(art::kBrick, 0.9), line);
            }
            break;
        case 13:  // gold coins
            for (int k = 0; k < 2; ++k) {
                cairo_new_path(cr);
                PropsEllipse(cr, (k ? 2.5 : -2.5) * u, (k ? 1 : -1) * u, 5 * u, 5 * u);
                PropsFill(cr, k ? art::kGold : IsoShade(art::kGold, 0.9), line);
            }
            break;
        case 15:  // a drop of mana
            cairo_move_to(cr, 0, -8 * u);
            cairo_curve_to(cr, 5 * u, -1 * u, 6 * u, 7 * u, 0, 7 * u);
            cairo_curve_to(cr, -6 * u, 7 * u, -5 * u, -1 * u, 0, -8 * u);
            cairo_close_path(cr);
            PropsFill(cr, art::kMana, line);
            break;
        default:  // a scroll of learning
            cairo_rectangle(cr, -5 * u, -6 * u, 10 * u, 12 * u);
            PropsFill(cr, {240, 226, 190}, line);
            for (int k = 0; k < 3; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, -3 * u, (-3 + 3 * k) * u);
                cairo_line_to(cr, 3 * u, (-3 + 3 * k) * u);
                cairo_set_line_width(cr, line);
                PropsRgb(cr, {120, 96, 70});
                cairo_stroke(cr);
            }
            break;
    }
    // The restore brings back the caller's origin, colour and line width but not the path, so the
    // path is cleared separately.
    cairo_restore(cr);
    cairo_new_path(cr);
}

// Takes j before i, unlike the other props here and unlike p.At; swapping them puts the sign in
// another place without any error.
void ArtSign(ArtIso& p, double j, double i, double z, int32_t kind) {
    const IsoPoint top = p.At(i, j + 0.02, z);
    // A bracket sticking out of the wall, and the board hanging from it.
    const IsoPoint out = p.At(i, j + 0.22, z);
    p.Line(top, out, 1.2, art::kTimberDark);
    const double w = 11, h = 10;
    cairo_t* cr = p.Cr();
    cairo_new_path(cr);
    // The board is 11 by 10 picture units, centred under the bracket's outer end and one unit
    // below it. The glyph's centre is therefore 6 below that end.
    PropsRound(cr, out.x - w / 2, out.y + 1, w, h, 1.5);
    PropsFill(cr, {226, 200, 150}, 0.8);
    ArtGoodsGlyph(cr, kind, out.x, out.y + 1 + h / 2, 8.5);
}

void ArtLogPile(ArtIso& p, double i, double j, double length, int32_t logs) {
    const double r = 2.8;
    // A pile stands three logs at the bottom, two above and one on top: six at most.
    logs = std::min(logs, 6);
    int32_t k = 0;
    // Rows hold 3, 2 and 1 logs, and from the fourth row on the inner loop adds none. The limit of
    // six is thus what ends this loop: with 7 logs, k would stay at 6 for ever. Zero or fewer
    // draws nothing.
    for (int32_t row = 0; k < logs; ++row)
        for (int32_t n = 0; n < 3 - row && k < logs; ++n, ++k) {
            // Each row shifts by 0.055, half the spacing, so a log lies over the gap between two
            // below. Rows rise by 1.6 radii, less than a full log, so they nest: the heights are
            // 2.8, 7.28 and 11.76.
            const double jj = j + n * 0.11 + row * 0.055, z = r + row * r * 1.6;
            const IsoPoint a = p.At(i, jj, z), b = p.At(i + length, jj, z);
            // A wider dark line under the log leaves a rim of 0.6 along each side. The highlight
            // and the cut end come after the log so that they lie on top.
            p.Line(a, b, r * 2 + 1.2, IsoShade(art::kOutline, 1.2), 0.8);
            p.Line(a, b, r * 2, art::kLog);
            p.Line({a.x, a.y - r * 0.5}, {b.x, b.y - r * 0.5}, 0.8, IsoMix(art::kLog, {255, 230, 190}, 0.3), 0.8);
            p.Ellipse(b, r * 0.8, r, {222, 182, 128}, 1.0, 0.6);
            p.Ellipse(b, r * 0.3, r * 0.4, {170, 120, 70});
        }
}

// Stacks from the ground up, each layer 2 high and resting on the last, so three layers reach 6.
// Every second layer is slightly darker, which keeps the boards apart to the eye.
void ArtPlanks(ArtIso& p, double i, double j, double length, int32_t layers) {
    for (int32_t k = 0; k < layers; ++k) {
        const IsoRgb wood = IsoShade({216, 172, 114}, 1.0 - 0.05 * (k % 2));
        p.Box(i, j, i + length, j + 0.3, k * 2.0, k * 2.0 + 2.0, wood, wood, ArtWall::kPlain);
    }
}

void ArtStoneBlocks(ArtIso& p, double i, double j, int32_t count, IsoRgb c) {
    // Three blocks at the bottom, two above and one on top: six at most.
    count = std::min(count, 6);
    int32_t k = 0;
    // Ends only because count is held to six, as in the log pile; five blocks give a row of three
    // and a row of two.
    for (int32_t row = 0; k < count; ++row)
        for (int32_t n = 0; n < 3 - row && k < count; ++n, ++k) {
            // The pitch is 0.2 and a block is 0.18 long, which leaves a narrow joint. Each row
            // moves along by half a pitch to bridge the joints below.
            const double ii = i + n * 0.2 + row * 0.1, z = row * 5.0;
            p.Box(ii, j + row * 0.05, ii + 0.18, j + 0.2 + row * 0.05, z, z + 5.0, IsoShade(c, 1.0 - 0.04 * (k % 3)),
                  c);
        }
}

void ArtRocks(ArtIso& p, double i, double j, int32_t count, uint32_t seed) {
    for (int32_t k = 0; k < count; ++k) {
        // Each hash is the seed of the next rock, so raising count adds rocks without moving the
        // earlier ones.
        seed = PropsHash(seed + 0x9e37u);
        const double di = (seed % 100) / 100.0 * 0.5, dj = ((seed >> 8) % 100) / 100.0 * 0.5;
        // Gives a radius of 2.5, 3.5 or 4.5 from the high bits, while the two offsets, each below
        // 0.5, use lower parts of the same number.
        const double r = 2.5 + (seed >> 16) % 3;
        const IsoPoint c = p.At(i + di, j + dj, r * 0.6);
        p.Ellipse({c.x + 1, c.y + r * 0.6}, r * 1.1, r * 0.5, {20, 20, 10}, 0.2);
        p.Ball(c, r, IsoShade(art::kStone, 0.85 + 0.05 * (k % 3)));
    }
}

// size is in grid units, and the height follows from it: a crate of 0.3 stands 7.8 high.
void ArtCrate(ArtIso& p, double i, double j, double size) {
    const double h = size * 26;
    const IsoRgb wood{196, 150, 96};
    p.Box(i, j, i + size, j + size, 0, h, wood, IsoShade(wood, 1.05), ArtWall::kPlanks);
    // The two braces lie on the faces at j + size and i + size and meet at the top corner those
    // faces share. They must follow the box, which would paint over them.
    p.Line(p.At(i, j + size, 0), p.At(i + size, j + size, h), 0.9, art::kTimberDark, 0.8);
    p.Line(p.At(i + size, j, 0), p.At(i + size, j + size, h), 0.9, art::kTimberDark, 0.8);
}

void ArtBarrel(ArtIso& p, double i, double j, double r, double h) {
    p.Cylinder(i, j, r, 0, h, {160, 108, 62}, {190, 140, 90});
    // Turns the radius from grid units into a half-width in the picture: r = 0.2 with cells 50
    // wide gives about 7.1. Each hoop runs that far to both sides of the axis.
    const double rx = r * p.CellW() / 1.41421356;
    for (double z : {h * 0.25, h * 0.75}) {
        const IsoPoint c = p.At(i, j, z);
        p.Line({c.x - rx, c.y}, {c.x + rx, c.y}, 1.0, art::kIron, 0.9);
    }
}

// i and j are grid positions, but size is the width in picture units, unlike the crate's. The
// outline starts at the bottom left and closes in to a neck 0.24 of the width; the tie is drawn
// across just below it.
void ArtSack(ArtIso& p, double i, double j, double size, IsoRgb c) {
    const IsoPoint base = p.At(i, j, 0);
    cairo_t* cr = p.Cr();
    const double w = size, h = size * 1.2;
    cairo_new_path(cr);
    cairo_move_to(cr, base.x - w * 0.5, base.y);
    cairo_curve_to(cr, base.x - w * 0.7, base.y - h * 0.6, base.x - w * 0.3, base.y - h * 0.9, base.x - w * 0.12,
                   base.y - h);
    cairo_line_to(cr, base.x + w * 0.12, base.y - h);
    cairo_curve_to(cr, base.x + w * 0.3, base.y - h * 0.9, base.x + w * 0.7, base.y - h * 0.6, base.x + w * 0.5,
                   base.y);
    cairo_close_path(cr);
    PropsFill(cr, c, 0.8);
    p.Line({base.x - w * 0.2, base.y - h * 0.85}, {base.x + w * 0.2, base.y - h * 0.85}, 1.0, IsoShade(c, 0.5));
}

// Expects i0 < i1 and j0 < j1; the other way round, the loops do not run and only the soil is
// painted. A height of zero or less gives a ploughed field with furrows and no crop.
void ArtField(ArtIso& p, double i0, double j0, double i1, double j1, IsoRgb crop, double height) {
    p.Poly({p.At(i0, j0, 0), p.At(i1, j0, 0), p.At(i1, j1, 0), p.At(i0, j1, 0)}, art::kSoil, 0.8);
    // Rows are 0.2 apart and keep clear of the edges: from 0 to 1 they lie at 0.12, 0.32, 0.52,
    // 0.72 and 0.92. Each furrow is drawn before its own stalks, and later rows cover earlier
    // ones.
    for (double j = j0 + 0.12; j < j1 - 0.05; j += 0.2) {
        p.Line(p.At(i0 + 0.06, j + 0.04, 0), p.At(i1 - 0.06, j + 0.04, 0), 1.5, IsoShade(art::kSoil, 0.75));
        if (height <= 0) continue;
        for (double i = i0 + 0.1; i < i1 - 0.05; i += 0.12) {
            const IsoPoint b = p.At(i, j, 0);
            p.Line(b, {b.x - 0.8, b.y - height}, 1.4, crop);
            p.Ball({b.x - 0.8, b.y - height}, 1.3, IsoShade(crop, 1.12));
        }
    }
}

// Fences just two edges, the ones at j1 and i1, which meet at the corner (i1, j1); the other two
// stay open.
void ArtFence(ArtIso& p, double i0, double j0, double i1, double j1) {
    const IsoRgb wood{170, 124, 78};
    const auto side = [&](double ai, double aj, double bi, double bj) {
        const double len = std::hypot(bi - ai, bj - aj);
        // Counts the gaps, so one more post than this is drawn: a side of length 1 gives 4 gaps
        // and 5 posts. The minimum of 2 also keeps the division below from being by zero on a side
        // without length.
        const int posts = std::max(2, static_cast<int>(len / 0.22));
        for (int k = 0; k <= posts; ++k) {
            const double t = static_cast<double>(k) / posts;
            const IsoPoint b = p.At(ai + (bi - ai) * t, aj + (bj - aj) * t, 0);
            p.Line(b, {b.x, b.y - 6}, 1.4, IsoShade(wood, 0.8));
        }
        for (double z : {2.5, 5.0}) p.Line(p.At(ai, aj, z), p.At(bi, bj, z), 1.0, wood);
    };
    side(i0, j1, i1, j1);
    side(i1, j0, i1, j1);
}

// size is in picture units. The shadow and the two darker side balls come first, so the brighter
// ball above them overlaps both and gives the bush its lit top.
void ArtBush(ArtIso& p, double i, double j, double size, IsoRgb leaf) {
    const IsoPoint c = p.At(i, j, size * 0.7);
    p.Ellipse({c.x + size * 0.3, c.y + size * 0.75}, size * 1.1, size * 0.45, {20, 30, 10}, 0.22);
    p.Ball({c.x - size * 0.45, c.y + size * 0.15}, size * 0.65, IsoShade(leaf, 0.9));
    p.Ball({c.x + size * 0.45, c.y + size * 0.2}, size * 0.6, IsoShade(leaf, 0.8));
    p.Ball({c.x, c.y - size * 0.25}, size * 0.7, leaf);
}

// height is in picture units, and the crown goes slightly past it: its centre at 0.75 plus a
// radius of 0.3 makes 1.05, so a tree of 40 tops out at 42. The lower balls hide the end of the
// trunk at half height.
void ArtTree(ArtIso& p, double i, double j, double height) {
    const IsoPoint b = p.At(i, j, 0);
    p.Ellipse({b.x + height * 0.2, b.y}, height * 0.35, height * 0.14, {20, 30, 10}, 0.25);
    p.Line(b, {b.x, b.y - height * 0.5}, std::max(2.0, height * 0.1), {110, 76, 46});
    const double r = height * 0.3;
    p.Ball({b.x - r * 0.5, b.y - height * 0.55}, r * 0.8, art::kLeafDark);
    p.Ball({b.x + r * 0.5, b.y - height * 0.55}, r * 0.75, IsoShade(art::kLeaf, 0.85));
    p.Ball({b.x, b.y - height * 0.75}, r, art::kLeaf);
}

// Places nine flowers, with offsets from 0 to just under spread on both axes; a spread of zero
// puts them all on one spot. One hash gives both the position and the petal colour, so a seed
// repeats the same bed.
void ArtFlowers(ArtIso& p, double i, double j, double spread, uint32_t seed) {
    constexpr IsoRgb petals[4] = {{236, 92, 88}, {246, 214, 86}, {236, 236, 240}, {178, 110, 210}};
    for (int32_t k = 0; k < 9; ++k) {
        seed = PropsHash(seed + 77u);
        const IsoPoint c = p.At(i + (seed % 100) / 100.0 * spread, j + ((seed >> 8) % 100) / 100.0 * spread, 2.5);
        p.Line({c.x, c.y + 2.5}, c, 0.8, art::kLeafDark);
        p.Ball(c, 1.4, petals[(seed >> 16) % 4]);
    }
}

// b is a point in the picture, not on the grid, so a caller must project it first. It marks the
// middle of the flame's foot.
void ArtFlame(ArtIso& p, IsoPoint b, double h) {
    cairo_t* cr = p.Cr();
    const auto tongue = [&](double w, double hh, IsoRgb c) {
        cairo_new_path(cr);
        cairo_move_to(cr, b.x - w, b.y);
        cairo_curve_to(cr, b.x - w, b.y - hh * 0.5, b.x - w * 0.2, b.y - hh * 0.6, b.x, b.y - hh);
        cairo_curve_to(cr, b.x + w * 0.3, b.y - hh * 0.6, b.x + w, b.y - hh * 0.5, b.x + w, b.y);
        cairo_close_path(cr);
        PropsRgb(cr, c);
        cairo_fill(cr);
    };
    // The large outer tongue must come first; the inner one shares its foot and reaches 0.65 of
    // its height, so the outer colour stays visible around it.
    tongue(h * 0.32, h, art::kFire);
    tongue(h * 0.18, h * 0.65, art::kFlame);
}

void ArtPaving(ArtIso& p, double i0, double j0, double i1, double j1, IsoRgb c) {
    p.Poly({p.At(i0, j0, 0), p.At(i1, j0, 0), p.At(i1, j1, 0), p.At(i0, j1, 0)}, c, 0.8);
    // Joints start one step in and stop before the far edge: from 0 to 1 they fall at 0.25, 0.5
    // and 0.75. An area no more than 0.25 across gets none in that direction.
    for (double i = i0 + 0.25; i < i1; i += 0.25) p.Line(p.At(i, j0, 0), p.At(i, j1, 0), 0.6, IsoShade(c, 0.8), 0.7);
    for (double j = j0 + 0.25; j < j1; j += 0.25) p.Line(p.At(i0, j, 0), p.At(i1, j, 0), 0.6, IsoShade(c, 0.8), 0.7);
}

}  // namespace datagen
