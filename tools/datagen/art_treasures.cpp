// The treasures of the artifacts screen and the achievements screen's markers, drawn in a 100 x 100
// box lit from the upper left.
#include "tools/datagen/art_treasures.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

using namespace uiart;

constexpr double kTau = 6.283185307179586;
constexpr Rgb kRuby{196, 40, 48}, kSea{40, 150, 180}, kEmerald{50, 160, 90}, kPearl{244, 236, 222};
constexpr Rgb kIron{150, 156, 166}, kClay{196, 112, 62}, kAshClay{104, 88, 86};

// A cut stone: a lit disc with a spark of light.
void Jewel(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    EllipsePath(cr, cx, cy, r, r);
    // The last argument follows the radius but does not drop below 1.2: a radius of 10 gives 3,
    // while 2.2 would give 0.66 and gets 1.2 instead. The two meet at a radius of 4.
    LitShape(cr, c, cx - r, cy - r, cx + r, cy + r, std::max(1.2, r * 0.3));
    Gleam(cr, cx - r * 0.35, cy - r * 0.4, r * 0.45, r * 0.35, 0.85);
}

// Paints from back to front: the gold body, the line of the band, the stones, then the rays and
// the dawn stone. The pearls at x = 24 and 76 sit just under the side tips, so they must move
// along with the body's outline.
void SunDiadem(cairo_t* cr) {
    SoftShadow(cr, 52, 86, 38, 7);
    cairo_move_to(cr, 12, 80);
    cairo_line_to(cr, 12, 56);
    cairo_line_to(cr, 24, 34);
    cairo_line_to(cr, 36, 54);
    cairo_line_to(cr, 50, 10);
    cairo_line_to(cr, 64, 54);
    cairo_line_to(cr, 76, 34);
    cairo_line_to(cr, 88, 56);
    cairo_line_to(cr, 88, 80);
    cairo_curve_to(cr, 70, 88, 30, 88, 12, 80);
    cairo_close_path(cr);
    LitShape(cr, kGold, 12, 10, 88, 88, 3.0);
    // The band's upper edge and its stones.
    cairo_move_to(cr, 13, 64);
    cairo_curve_to(cr, 30, 71, 70, 71, 87, 64);
    Set(cr, kGoldDark, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Jewel(cr, 28, 74, 4.5, kSea);
    Jewel(cr, 72, 74, 4.5, kSea);
    Jewel(cr, 50, 77, 5, kEmerald);
    Jewel(cr, 24, 36, 4, kPearl);
    Jewel(cr, 76, 36, 4, kPearl);
    // The dawn: a red-orange stone with short rays around it.
    Set(cr, Rgb{255, 226, 120});
    for (int k = 0; k < 8; ++k) {
        // The rays stand 45 degrees apart and run from radius 8 to 12 around (50, 43), just
        // outside the stone of radius 7. Each one is a separate piece of a single path, which the
        // stroke after the loop draws in the colour set before it.
        const double a = k * kTau / 8;
        cairo_move_to(cr, 50 + 8 * std::cos(a), 43 + 8 * std::sin(a));
        cairo_line_to(cr, 50 + 12 * std::cos(a), 43 + 12 * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Jewel(cr, 50, 43, 7, Rgb{232, 96, 40});
    Gleam(cr, 30, 58, 10, 4, 0.4);
}

void SeaNecklace(cairo_t* cr) {
    // Pearls along a drooping string, largest at the front.
    for (int k = 0; k <= 16; ++k) {
        // Seventeen pearls follow the lower half of an ellipse as the angle goes from 0 to pi. The
        // first is at (14, 14) with radius 4.2, the middle one at (50, 58) with radius 5.8, and
        // the last at (86, 14). Near the front they overlap, with later pearls on top.
        const double t = k / 16.0, a = M_PI * t;
        const double x = 50 - 36 * std::cos(a), y = 14 + 44 * std::sin(a);
        Jewel(cr, x, y, 4.2 + 1.6 * std::sin(a), kPearl);
    }
    // The drop in its gold cup.
    cairo_move_to(cr, 50, 62);
    cairo_curve_to(cr, 62, 74, 62, 90, 50, 92);
    cairo_curve_to(cr, 38, 90, 38, 74, 50, 62);
    cairo_close_path(cr);
    LitShape(cr, kSea, 38, 62, 62, 92, 2.5);
    Gleam(cr, 46, 78, 4, 7, 0.7);
    // The cup is painted after the drop to cover its pointed top at (50, 62), where it hangs from
    // the middle pearl.
    cairo_move_to(cr, 40, 64);
    cairo_curve_to(cr, 44, 70, 56, 70, 60, 64);
    cairo_line_to(cr, 56, 60);
    cairo_line_to(cr, 44, 60);
    cairo_close_path(cr);
    LitShape(cr, kGold, 40, 58, 60, 70, 2.0);
}

void RainFlask(cairo_t* cr) {
    SoftShadow(cr, 52, 92, 28, 5);
    // The glass: a round belly under a neck.
    cairo_move_to(cr, 42, 16);
    // This outline is built three times with the same numbers: to fill the glass, to clip the
    // water and to draw the rim over both. A change to one must be made to all three, or the water
    // and the rim part from the glass.
    cairo_line_to(cr, 58, 16);
    cairo_line_to(cr, 58, 36);
    cairo_curve_to(cr, 90, 44, 88, 92, 50, 92);
    cairo_curve_to(cr, 12, 92, 10, 44, 42, 36);
    cairo_close_path(cr);
    FillLit(cr, Rgb{200, 226, 236}, 14, 16, 86, 92);
    // Empties the path before the clip shape is begun, as anything still in it would become part
    // of the clip.
    cairo_new_path(cr);
    // The rain water in its lower half.
    cairo_save(cr);
    cairo_move_to(cr, 42, 16);
    cairo_line_to(cr, 58, 16);
    cairo_line_to(cr, 58, 36);
    cairo_curve_to(cr, 90, 44, 88, 92, 50, 92);
    cairo_curve_to(cr, 12, 92, 10, 44, 42, 36);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 10, 60);
    // The water's wavy surface starts at y = 60 on the left and ends at 58 on the right. The shape
    // is drawn wider than the belly on purpose, because the clip cuts it to the glass.
    cairo_curve_to(cr, 30, 54, 60, 66, 90, 58);
    cairo_line_to(cr, 90, 96);
    cairo_line_to(cr, 10, 96);
    cairo_close_path(cr);
    FillLit(cr, kWater, 10, 54, 90, 96);
    // cairo_restore brings back the old clip but not the old path, so the water's path has to be
    // cleared by hand before the rim is built.
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 42, 16);
    cairo_line_to(cr, 58, 16);
    cairo_line_to(cr, 58, 36);
    cairo_curve_to(cr, 90, 44, 88, 92, 50, 92);
    cairo_curve_to(cr, 12, 92, 10, 44, 42, 36);
    cairo_close_path(cr);
    Outline(cr, 3.0);
    // A raindrop shown on the glass, the cork and the glass's shine.
    cairo_move_to(cr, 50, 62);
    cairo_curve_to(cr, 58, 72, 58, 80, 50, 80);
    cairo_curve_to(cr, 42, 80, 42, 72, 50, 62);
    cairo_close_path(cr);
    LitShape(cr, Rgb{190, 230, 250}, 42, 62, 58, 80, 1.5);
    cairo_rectangle(cr, 40, 6, 20, 13);
    LitShape(cr, kWood, 40, 6, 60, 19, 2.5);
    Gleam(cr, 32, 56, 6, 12, 0.75);
}

void StoneGauntlet(cairo_t* cr) {
    SoftShadow(cr, 50, 94, 26, 5);
    const Rgb stone = Tone(kStone, 0.95);
    // Fingers, the back of the hand, the thumb and the cuff.
    const double fingers[4][3] = {{30, 26, 40}, {41, 16, 38}, {52, 14, 40}, {63, 22, 36}};
    for (const auto& f : fingers) {
        // Each row holds a finger's left edge, top and length; the width is 10 and the step 11,
        // which leaves a gap of 1. The fingers end between y = 54 and 66, below the upper edge of
        // the hand's back, which is painted later and hides their lower ends.
        RoundedRect(cr, f[0], f[1], 10, f[2], 5);
        LitShape(cr, stone, f[0], f[1], f[0] + 10, f[1] + f[2], 2.5);
        // The joint lies 45 percent of the way down the finger: for the first one at 26 + 40 *
        // 0.45 = 44, still above the back of the hand.
        cairo_move_to(cr, f[0] + 2, f[1] + f[2] * 0.45);
        cairo_line_to(cr, f[0] + 8, f[1] + f[2] * 0.45);
        Outline(cr, 1.5, 0.6);
    }
    cairo_move_to(cr, 28, 50);
    cairo_line_to(cr, 74, 48);
    cairo_curve_to(cr, 76, 60, 74, 70, 70, 74);
    cairo_line_to(cr, 32, 74);
    cairo_curve_to(cr, 28, 66, 27, 58, 28, 50);
    cairo_close_path(cr);
    LitShape(cr, stone, 27, 48, 76, 74, 3.0);
    cairo_move_to(cr, 72, 56);
    cairo_curve_to(cr, 84, 50, 90, 40, 88, 34);
    cairo_curve_to(cr, 84, 32, 80, 36, 76, 42);
    cairo_line_to(cr, 70, 50);
    cairo_close_path(cr);
    LitShape(cr, stone, 70, 32, 90, 56, 2.5);
    cairo_move_to(cr, 28, 72);
    cairo_line_to(cr, 74, 72);
    cairo_line_to(cr, 78, 92);
    cairo_line_to(cr, 24, 92);
    cairo_close_path(cr);
    LitShape(cr, Tone(stone, 0.85), 24, 72, 78, 92, 3.0);
    // Cracks and a gold rivet band.
    cairo_move_to(cr, 40, 54);
    cairo_line_to(cr, 46, 62);
    cairo_line_to(cr, 44, 68);
    cairo_move_to(cr, 60, 56);
    cairo_line_to(cr, 56, 64);
    // Both cracks are gathered in one path, so this single call draws them together.
    Outline(cr, 1.4, 0.7);
    cairo_rectangle(cr, 26, 76, 50, 5);
    LitShape(cr, kGold, 26, 76, 76, 81, 1.5);
    for (int k = 0; k < 4; ++k) Jewel(cr, 33 + 12 * k, 86, 2.2, kGoldDark);
}

// An urn's body, foot and neck, with two loop handles.
void UrnPath(cairo_t* cr, double neckHalf) {
    // Only builds the path and leaves filling or clipping to the caller. neckHalf moves the mouth
    // alone: 12 puts it at 38 to 62 and 9 at 41 to 59, while the foot stays at 34 to 66. No new
    // path is begun here, so the caller must start with an empty one.
    cairo_move_to(cr, 50 - neckHalf, 22);
    cairo_line_to(cr, 50 + neckHalf, 22);
    cairo_curve_to(cr, 50 + neckHalf, 32, 82, 40, 80, 60);
    cairo_curve_to(cr, 78, 76, 64, 82, 60, 84);
    cairo_line_to(cr, 66, 92);
    cairo_line_to(cr, 34, 92);
    cairo_line_to(cr, 40, 84);
    cairo_curve_to(cr, 36, 82, 22, 76, 20, 60);
    cairo_curve_to(cr, 18, 40, 50 - neckHalf, 32, 50 - neckHalf, 22);
    cairo_close_path(cr);
}

// Draws one loop per side by mirroring x about 50. The 7.5 wide ink stroke under the 4 wide
// coloured one leaves a rim of 1.75 along each edge. BandedUrn calls this before it paints the
// body, so that the body overlaps the loops' ends.
void UrnHandles(cairo_t* cr, Rgb c, double top) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50 + side * 10, top);
        cairo_curve_to(cr, 50 + side * 34, top - 4, 50 + side * 36, top + 16, 50 + side * 26, top + 20);
        cairo_set_line_width(cr, 7.5);
        Set(cr, kInk, 0.9);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 4);
        Set(cr, c);
        cairo_stroke(cr);
    }
}

// An urn of the clay on its shadow, with its handles and a band of colour about its belly from
// bandY over bandH; pattern draws on the band, clipped to the urn.
template <typename Pattern>
void BandedUrn(cairo_t* cr, Rgb clay, double handleTop, double neckHalf, double bandY, double bandH, Rgb band,
               Pattern pattern) {
    SoftShadow(cr, 50, 93, 30, 5);
    UrnHandles(cr, clay, handleTop);
    UrnPath(cr, neckHalf);
    LitShape(cr, clay, 18, 22, 82, 92, 3.0);
    cairo_save(cr);
    UrnPath(cr, neckHalf);
    cairo_clip(cr);
    // The band is a plain rectangle across the whole box; the clip gives it the curved sides of
    // the urn.
    cairo_rectangle(cr, 0, bandY, 100, bandH);
    Set(cr, band);
    cairo_fill(cr);
    // The pattern runs inside the save, so the clip and any line width or colour it sets end with
    // the restore. It has to use up its path by a stroke or fill, since the restore would leave
    // that path for the next shape.
    pattern();
    cairo_restore(cr);
}

void AshUrn(cairo_t* cr) {
    // A band of embers about the belly.
    BandedUrn(cr, kAshClay, 30, 12, 52, 12, Rgb{60, 44, 40}, [cr] {
        for (int k = 0; k < 7; ++k) {
            // Seven teeth, each 10 wide, run from x = 18 to 88 with their feet at y = 62 and tips
            // at 54, inside the band from 52 to 64. They pass the belly's sides at 20 and 80 so
            // that the clip ends the row at the urn's edge.
            const double x = 18 + 10 * k;
            cairo_move_to(cr, x, 62);
            cairo_line_to(cr, x + 5, 54);
            cairo_line_to(cr, x + 10, 62);
        }
        Set(cr, Rgb{240, 130, 40});
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    });
    // The lid with its knob.
    EllipsePath(cr, 50, 22, 17, 6);
    // The lid reaches from 33 to 67 and so covers the whole mouth, which spans 38 to 62 for this
    // urn's neckHalf of 12.
    LitShape(cr, Tone(kAshClay, 1.1), 33, 16, 67, 28, 2.5);
    cairo_move_to(cr, 44, 18);
    cairo_curve_to(cr, 44, 8, 56, 8, 56, 18);
    cairo_close_path(cr);
    LitShape(cr, kGold, 44, 8, 56, 18, 2.0);
    Gleam(cr, 34, 44, 5, 9, 0.35);
}

void RiverUrn(cairo_t* cr) {
    // A light band with two rows of waves.
    BandedUrn(cr, kClay, 24, 9, 50, 16, Rgb{236, 214, 170}, [cr] {
        for (int row = 0; row < 2; ++row) {
            cairo_move_to(cr, 14, 55 + 6 * row);
            // Each wave is relative to the end of the one before and returns to the same height,
            // so eight steps of 9 lead from x = 14 to 86. The controls lie 4 higher, which lifts
            // the crest by 3: from 55 to 52 in the upper row.
            for (int k = 0; k < 8; ++k) cairo_rel_curve_to(cr, 3, -4, 6, -4, 9, 0);
        }
        Set(cr, kWater);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    });
    // The rim.
    EllipsePath(cr, 50, 22, 13, 4.5);
    LitShape(cr, Tone(kClay, 0.8), 37, 17, 63, 27, 2.5);
    // The dark opening is smaller than the rim, 8 against 13 in half width, and goes on top of it,
    // leaving a ring of clay in sight.
    EllipsePath(cr, 50, 22, 8, 2.5);
    Set(cr, Rgb{50, 30, 20});
    cairo_fill(cr);
    Gleam(cr, 34, 44, 5, 9, 0.45);
}

void ChiefSword(cairo_t* cr) {
    SoftShadow(cr, 50, 92, 34, 5);
    cairo_save(cr);
    // These three steps turn the drawing about the box's centre, so the sword can be laid out
    // upright. The tip at (50, -4) lies outside the box before the turn and lands near (88, 12)
    // after it. The shadow is painted before the save and stays level.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4);
    cairo_translate(cr, -50, -50);
    // The blade, its ridge, the guard, the grip and the pommel.
    cairo_move_to(cr, 50, -4);
    cairo_line_to(cr, 57, 8);
    cairo_line_to(cr, 57, 66);
    cairo_line_to(cr, 43, 66);
    cairo_line_to(cr, 43, 8);
    cairo_close_path(cr);
    LitShape(cr, Tone(kIron, 1.1), 43, -4, 57, 66, 2.5);
    cairo_move_to(cr, 50, 4);
    cairo_line_to(cr, 50, 64);
    Set(cr, Rgb{110, 116, 128}, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundedRect(cr, 30, 65, 40, 8, 4);
    LitShape(cr, kGold, 30, 65, 70, 73, 2.5);
    cairo_rectangle(cr, 45.5, 73, 9, 18);
    LitShape(cr, kRobeBrown, 45, 73, 55, 91, 2.5);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 46, 77 + 5 * k);
        cairo_line_to(cr, 54, 75 + 5 * k);
    }
    Outline(cr, 1.2, 0.6);
    // The pommel starts at y = 90.5 and hides the grip's lower end at 91, so it has to come after
    // the grip.
    Jewel(cr, 50, 96, 5.5, kGold);
    Jewel(cr, 50, 69, 3, kRuby);
    cairo_restore(cr);
}

void DeepPick(cairo_t* cr) {
    SoftShadow(cr, 46, 92, 30, 5);
    // The haft across the box, then the iron head across its top.
    cairo_move_to(cr, 18, 88);
    cairo_line_to(cr, 66, 30);
    cairo_set_line_width(cr, 11);
    Set(cr, kInk, 0.9);
    // The ink at 11 wide under the wood at 7 leaves a rim of 2 on each side. The haft's upper end
    // at (66, 30) is then covered by the iron head and the crystal.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    Set(cr, kWood);
    cairo_stroke(cr);
    cairo_move_to(cr, 30, 10);
    cairo_curve_to(cr, 50, 12, 66, 20, 72, 26);
    cairo_curve_to(cr, 80, 34, 88, 50, 92, 70);
    cairo_curve_to(cr, 82, 56, 72, 44, 62, 36);
    cairo_curve_to(cr, 54, 28, 44, 20, 30, 10);
    cairo_close_path(cr);
    LitShape(cr, kIron, 30, 10, 92, 70, 2.5);
    // The crystal of the deep, set where the haft meets the head.
    cairo_move_to(cr, 66, 18);
    cairo_line_to(cr, 74, 26);
    cairo_line_to(cr, 68, 40);
    cairo_line_to(cr, 60, 30);
    cairo_close_path(cr);
    LitShape(cr, Rgb{130, 90, 220}, 60, 18, 74, 40, 2.0);
    Gleam(cr, 66, 25, 6, 6, 0.8);
}

void OathRing(cairo_t* cr) {
    SoftShadow(cr, 50, 88, 34, 6);
    // With the even-odd rule the area inside both ellipses counts as outside, which makes the
    // ring's hole; the plain winding rule would fill it if both run the same way round. The inner
    // centre is 2 lower, so the gold is 13 thick at the top and 9 at the bottom.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    EllipsePath(cr, 50, 62, 34, 24);
    EllipsePath(cr, 50, 64, 22, 13);
    LitShape(cr, kGold, 16, 38, 84, 86, 3.0);
    // The fill rule stays set on the context until changed, so it is put back for the shapes that
    // follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The setting and its stone.
    cairo_move_to(cr, 36, 44);
    cairo_line_to(cr, 64, 44);
    cairo_line_to(cr, 58, 30);
    cairo_line_to(cr, 42, 30);
    cairo_close_path(cr);
    LitShape(cr, kGold, 36, 28, 64, 44, 2.5);
    cairo_move_to(cr, 50, 8);
    cairo_line_to(cr, 64, 20);
    cairo_line_to(cr, 50, 36);
    cairo_line_to(cr, 36, 20);
    cairo_close_path(cr);
    LitShape(cr, kRuby, 36, 8, 64, 36, 2.5);
    cairo_move_to(cr, 36, 20);
    cairo_line_to(cr, 64, 20);
    Outline(cr, 1.2, 0.5);
    Gleam(cr, 45, 16, 5, 4, 0.9);
    Gleam(cr, 28, 58, 5, 8, 0.5);
}

void HillScepter(cairo_t* cr) {
    SoftShadow(cr, 54, 94, 20, 4);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    // The scepter is laid out upright and leans about 17 degrees to the right: the top hill at
    // (50, 14) ends up near (61, 16). The restore at the end takes the lean off again.
    cairo_rotate(cr, 0.3);
    cairo_translate(cr, -50, -50);
    RoundedRect(cr, 45, 40, 10, 56, 4);
    LitShape(cr, Rgb{120, 70, 110}, 45, 40, 55, 96, 2.5);
    for (int k = 0; k < 3; ++k) {
        // The bands lie at y = 50, 66 and 82 and stand out 2 beyond the shaft on each side. The
        // head's lower edge, at about 48.5 in the middle, ends just above the first.
        cairo_rectangle(cr, 43, 50 + 16 * k, 14, 4);
        LitShape(cr, kGold, 43, 50 + 16 * k, 57, 54 + 16 * k, 1.5);
    }
    // Three gold hills cupping a green orb.
    cairo_move_to(cr, 28, 44);
    cairo_line_to(cr, 28, 26);
    cairo_line_to(cr, 36, 32);
    cairo_line_to(cr, 50, 14);
    cairo_line_to(cr, 64, 32);
    cairo_line_to(cr, 72, 26);
    cairo_line_to(cr, 72, 44);
    cairo_curve_to(cr, 60, 50, 40, 50, 28, 44);
    cairo_close_path(cr);
    LitShape(cr, kGold, 28, 14, 72, 50, 2.5);
    Jewel(cr, 50, 32, 10, kEmerald);
    cairo_restore(cr);
}

void SpringWreath(cairo_t* cr) {
    // Leaves in pairs around the ring, then flowers, then the ribbon's ends.
    constexpr int kLeaves = 14;
    for (int k = 0; k < kLeaves; ++k) {
        const double a = k * kTau / kLeaves;
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, 50 + 32 * std::cos(a), 46 + 32 * std::sin(a));
            // The turn points the leaf's long axis along the ring's radius, so side = 1 sets a
            // leaf inward and side = -1 one outward. The added half radian, with its sign
            // following side, makes both lean the same way round the wreath.
            cairo_rotate(cr, a + M_PI / 2 + side * 0.5);
            EllipsePath(cr, 0, side * 7, 5, 10);
            // Cairo stores path points already transformed, so the leaf keeps its place after the
            // restore. Restoring first lets the bounds below be given in box units: they span the
            // whole wreath, 40 to each side of (50, 46), and not the single leaf.
            cairo_restore(cr);
            LitShape(cr, k % 2 ? kLeaf : Tone(kLeaf, 1.15), 10, 6, 90, 86, 2.0);
        }
    }
    const Rgb blooms[3] = {{236, 120, 150}, {250, 220, 90}, {250, 246, 240}};
    for (int k = 0; k < 6; ++k) {
        // The flowers stand 60 degrees apart, starting 0.3 radians past the top. With three
        // colours taken in turn, flowers facing each other across the ring match.
        const double a = -M_PI / 2 + k * kTau / 6 + 0.3;
        const double cx = 50 + 32 * std::cos(a), cy = 46 + 32 * std::sin(a);
        for (int p = 0; p < 5; ++p) {
            const double pa = p * kTau / 5;
            // The five petals collect in one path and are painted by one call after the loop. They
            // reach 4 + 3.6 = 7.6 from the flower's centre, within the 8 used for its bounds.
            EllipsePath(cr, cx + 4 * std::cos(pa), cy + 4 * std::sin(pa), 3.6, 3.6);
        }
        LitShape(cr, blooms[k % 3], cx - 8, cy - 8, cx + 8, cy + 8, 1.5);
        Jewel(cr, cx, cy, 2.2, kGold);
    }
    cairo_move_to(cr, 46, 78);
    cairo_line_to(cr, 36, 96);
    cairo_line_to(cr, 42, 94);
    cairo_line_to(cr, 50, 82);
    cairo_line_to(cr, 58, 94);
    cairo_line_to(cr, 64, 96);
    cairo_line_to(cr, 54, 78);
    cairo_close_path(cr);
    LitShape(cr, Rgb{200, 70, 90}, 36, 78, 64, 96, 2.0);
    // The knot sits at the bottom of the ring, where 46 + 32 = 78, and is painted last to hide the
    // place where the two tails meet.
    EllipsePath(cr, 50, 79, 6, 5);
    LitShape(cr, Rgb{200, 70, 90}, 44, 74, 56, 84, 2.0);
}

// Expects a context already scaled to the 100 x 100 box. There is no default case, so a value
// without a case paints nothing and its picture stays clear; a new treasure needs its painter and
// a case here.
void PaintTreasure(cairo_t* cr, Treasure t) {
    switch (t) {
        case Treasure::SunDiadem:
            SunDiadem(cr);
            break;
        case Treasure::SeaNecklace:
            SeaNecklace(cr);
            break;
        case Treasure::RainFlask:
            RainFlask(cr);
            break;
        case Treasure::StoneGauntlet:
            StoneGauntlet(cr);
            break;
        case Treasure::AshUrn:
            AshUrn(cr);
            break;
        case Treasure::ChiefSword:
            ChiefSword(cr);
            break;
        case Treasure::DeepPick:
            DeepPick(cr);
            break;
        case Treasure::OathRing:
            OathRing(cr);
            break;
        case Treasure::HillScepter:
            HillScepter(cr);
            break;
        case Treasure::RiverUrn:
            RiverUrn(cr);
            break;
        case Treasure::SpringWreath:
            SpringWreath(cr);
            break;
    }
}

// A gold medal with a raised star, filling the 100 x 100 box.
void Medal(cairo_t* cr, double cx, double cy, double r) {
    EllipsePath(cr, cx, cy, r, r);
    LitShape(cr, kGold, cx - r, cy - r, cx + r, cy + r, r * 0.08);
    EllipsePath(cr, cx, cy, r * 0.78, r * 0.78);
    // The corners are passed in reverse, lower right first, so the light falls the opposite way
    // from the rim's and the field looks sunk between the rim and the star. All sizes are
    // fractions of r, which lets the medal and the seal share this painter.
    LitShape(cr, Tone(kGold, 0.85), cx + r, cy + r, cx - r, cy - r, r * 0.04);
    StarPath(cr, cx, cy, r * 0.6, r * 0.26, 5);
    LitShape(cr, Tone(kGold, 1.15), cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6, r * 0.05);
    Gleam(cr, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.22, 0.7);
}

}  // namespace

Canvas TreasurePicture(Treasure t, bool locked, int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, side / 100.0, side / 100.0);
    PaintTreasure(cr, t);
    Canvas c = pic.ToCanvas();
    if (locked) {
        // A dull stone-grey likeness: its light and shade kept, its colour and shine gone.
        for (size_t i = 0; i + 3 < c.px.size(); i += 4) {
            const double lum = 0.3 * c.px[i] + 0.59 * c.px[i + 1] + 0.11 * c.px[i + 2];
            // Squeezes brightness from 0 to 255 into 46 to 137.8, so black turns dark grey and
            // white a middle grey. The factors below tint it slightly warm: white becomes about
            // 132, 130 and 124. The fourth byte of each pixel is left alone, which keeps the
            // treasure's silhouette.
            const double v = 46 + lum * 0.36;
            c.px[i] = ClampByte(v * 0.96);
            c.px[i + 1] = ClampByte(v * 0.94);
            c.px[i + 2] = ClampByte(v * 0.9);
        }
    }
    return c;
}

Canvas AchievementSocket(int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, side / 100.0, side / 100.0);
    EllipsePath(cr, 50, 50, 46, 46);
    // The rim has the same radius, colour and bounds as the one in AchievementMedal, so the two
    // pictures line up when one takes the other's place.
    LitShape(cr, kGoldDark, 4, 4, 96, 96, 4);
    // The hollow, shaded from above, where the medal will sit.
    EllipsePath(cr, 50, 50, 36, 36);
    // The reversed corners turn the light round to make the disc look hollow. The path is still
    // needed afterwards, as the Outline call draws the edge of this same ellipse.
    FillLit(cr, Rgb{70, 52, 38}, 86, 86, 14, 14);
    Outline(cr, 3, 0.8);
    StarPath(cr, 50, 52, 22, 9.5, 5);
    Set(cr, Rgb{40, 28, 20}, 0.45);
    cairo_fill(cr);
    return pic.ToCanvas();
}

Canvas AchievementMedal(int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, side / 100.0, side / 100.0);
    EllipsePath(cr, 50, 50, 46, 46);
    LitShape(cr, kGoldDark, 4, 4, 96, 96, 4);
    Medal(cr, 50, 50, 40);
    return pic.ToCanvas();
}

// Works in pixels and not in the 100-unit box, so the wooden border stays 5 wide at any size; w
// and h must exceed 14 to leave room for the gold plate. For 30 x 60 the plate is 16 x 46 and the
// ridges lie at y = 23, 30 and 37.
Canvas AchievementSlider(int32_t w, int32_t h) {
    VectorPicture pic(w, h);
    cairo_t* cr = pic.Cr();
    RoundedRect(cr, 2, 2, w - 4, h - 4, w * 0.3);
    LitShape(cr, kWood, 2, 2, w - 2, h - 2, 2.5);
    RoundedRect(cr, 7, 7, w - 14, h - 14, w * 0.2);
    LitShape(cr, kGold, 7, 7, w - 7, h - 7, 1.5);
    // Grip ridges.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, w * 0.3, h / 2.0 + k * 7);
        cairo_line_to(cr, w * 0.7, h / 2.0 + k * 7);
    }
    Outline(cr, 2.2, 0.7);
    return pic.ToCanvas();
}

Canvas AchievementSeal(int32_t side) {
    VectorPicture pic(side, side);
    cairo_t* cr = pic.Cr();
    cairo_scale(cr, side / 100.0, side / 100.0);
    SoftShadow(cr, 52, 54, 48, 48, 0.35);
    // Two ribbon tails behind a red seal, a medal on it.
    for (int s = -1; s <= 1; s += 2) {
        // s mirrors the tail about x = 50, and the point at y = 92 between the two lower tips cuts
        // the notch. The upper ends lie beneath the seal, which reaches down to y = 88 and is
        // painted afterwards, so only the tips show.
        cairo_move_to(cr, 50 + s * 8, 60);
        cairo_line_to(cr, 50 + s * 30, 98);
        cairo_line_to(cr, 50 + s * 20, 92);
        cairo_line_to(cr, 50 + s * 12, 99);
        cairo_line_to(cr, 50 - s * 6, 64);
        cairo_close_path(cr);
        LitShape(cr, Rgb{170, 40, 48}, 20, 60, 80, 99, 2.0);
    }
    EllipsePath(cr, 50, 46, 42, 42);
    LitShape(cr, Rgb{170, 40, 48}, 8, 4, 92, 88, 3.0);
    // A medal of radius 30 on a seal of radius 42 leaves a red ring 12 wide; both share the centre
    // (50, 46) and have to move together.
    Medal(cr, 50, 46, 30);
    return pic.ToCanvas();
}

}  // namespace datagen
