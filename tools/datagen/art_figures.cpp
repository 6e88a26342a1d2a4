/*
 * Paints one small person into a cairo context, with body sizes given in units of a twentieth of
 * the height. ArtFigure moves the origin to the feet and works from back to front, from the shadow
 * and legs through the body and head to the near arm, so that later parts cover the joints of
 * earlier ones. FigFill and FigLimb give shapes a dark edge mixed from their own colour, and
 * FigTool hangs the tool on the hand position that ArtFigure has worked out. The context's state
 * is saved at the start and restored at the end.
 */
#include "tools/datagen/art_figures.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette.h"
#include "tools/datagen/art_props.h"

namespace datagen {

namespace {
constexpr double kFigPi = 3.14159265358979323846;

// Colours run from 0 to 255 and cairo wants 0 to 1. The clamp holds a channel that shading has
// pushed out of range, so 270 becomes 1.0.
void FigRgb(cairo_t* cr, IsoRgb c, double a = 1.0) {
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.0, 255.0) / 255.0, std::clamp(c.g, 0.0, 255.0) / 255.0,
                          std::clamp(c.b, 0.0, 255.0) / 255.0, a);
}

// Needs a finished path and uses it up: the fill keeps it for the edge, and the stroke clears it.
void FigFill(cairo_t* cr, IsoRgb c, double line) {
    FigRgb(cr, c);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    FigRgb(cr, IsoMix(IsoShade(c, 0.35), art::kOutline, 0.6), 0.95);
    cairo_stroke(cr);
}

// A limb: a dark stroke under a coloured one, so it keeps its outline.
void FigLimb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, IsoRgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The wider stroke leaves an edge of 0.5 on each side, which doesn't grow with the figure.
    cairo_set_line_width(cr, w + 1.0);
    FigRgb(cr, IsoMix(IsoShade(c, 0.35), art::kOutline, 0.6));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w);
    FigRgb(cr, c);
    cairo_stroke(cr);
}

// `hx` and `hy` are the hand, `u` the figure's unit. The sign of `lean` is the side the tool tips
// to, so a negative one mirrors the hammer, axe and staff.
void FigTool(cairo_t* cr, ArtTool tool, double hx, double hy, double u, double lean) {
    const IsoRgb wood = art::kTimberDark;
    switch (tool) {
        case ArtTool::kStaff:
            FigLimb(cr, hx + lean * u, hy - 9 * u, hx - lean * 0.3 * u, hy + 8 * u, 1.0 * u, {140, 100, 60});
            cairo_new_path(cr);
            cairo_arc(cr, hx + lean * u, hy - 9.5 * u, 1.3 * u, 0, 2 * kFigPi);
            FigFill(cr, {140, 100, 60}, 0.6);
            break;
        case ArtTool::kSpear:
            FigLimb(cr, hx, hy - 12 * u, hx, hy + 8 * u, 0.8 * u, wood);
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 1.2 * u, hy - 11 * u);
            cairo_line_to(cr, hx, hy - 15 * u);
            cairo_line_to(cr, hx + 1.2 * u, hy - 11 * u);
            cairo_close_path(cr);
            FigFill(cr, {200, 204, 210}, 0.5);
            break;
        case ArtTool::kHammer:
        case ArtTool::kAxe: {
            // With a lean of 1 the head sits 4u aside and 4u up, a shaft at 45 degrees; 0.6 holds
            // it steeper.
            const double tx = hx + lean * 4 * u, ty = hy - 4 * u;
            FigLimb(cr, hx, hy + 1 * u, tx, ty, 0.8 * u, wood);
            cairo_new_path(cr);
            if (tool == ArtTool::kHammer) {
                cairo_rectangle(cr, tx - 1.6 * u, ty - 1.2 * u, 3.2 * u, 2.4 * u);
            } else {
                cairo_move_to(cr, tx, ty - 1.5 * u);
                cairo_line_to(cr, tx + lean * 2.6 * u, ty - 2.4 * u);
                cairo_line_to(cr, tx + lean * 2.6 * u, ty + 1.8 * u);
                cairo_line_to(cr, tx, ty + 1.0 * u);
                cairo_close_path(cr);
            }
            FigFill(cr, art::kIron, 0.5);
            break;
        }
        case ArtTool::kBasket:
            cairo_new_path(cr);
            cairo_rectangle(cr, hx - 2 * u, hy - 0.5 * u, 4 * u, 3 * u);
            FigFill(cr, art::kStraw, 0.5);
            break;
        case ArtTool::kBook:
            cairo_new_path(cr);
            cairo_rectangle(cr, hx - 1.8 * u, hy - 2.5 * u, 3.6 * u, 3 * u);
            FigFill(cr, {150, 40, 40}, 0.5);
            break;
        default:
            break;
    }
}
}  // namespace

void ArtFigure(cairo_t* cr, double fx, double fy, double height, const ArtFigureLook& f) {
    // A height of 96 gives a unit of 4.8 and a line held at 1.0; a height of 26 gives 1.3 and
    // about 0.72. The limits keep edges visible on small figures and thin on large ones.
    const double u = height / 20.0, line = std::clamp(u * 0.55, 0.5, 1.0);
    // Front and back views count as facing right here, so their tool is at the viewer's right.
    const int32_t dir = f.facing == -1 ? -1 : 1;
    const bool side = f.facing == -1 || f.facing == 1, back = f.facing == 2;
    cairo_save(cr);
    cairo_translate(cr, fx, fy - f.bob);
    // A soft shadow under the feet.
    cairo_save(cr);
    // Adding the bob back cancels the lift applied above, so the shadow stays on the ground while
    // the figure jumps.
    cairo_translate(cr, 1.0 * u, f.bob + 0.3 * u);
    cairo_scale(cr, 4.5 * u, 1.4 * u);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kFigPi);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.08, 0.1, 0.04, 0.28);
    cairo_fill(cr);

    // The legs step forward and back seen from the side, lift in turn seen from the front.
    const double legTop = f.longRobe ? -4.0 : -8.0;
    for (int32_t k = -1; k <= 1; k += 2) {
        const double phase = f.step * k;
        const double x0 = k * 1.1 * u, x1 = side ? x0 + phase * 2.4 * u * dir : x0 + k * 0.3 * u;
        // The two legs have opposite phases, so from the front just the one with a positive phase
        // lifts. From the side, a step of 0.8 to the right moves the feet from 1.1u to 3.02u
        // either way.
        const double y1 = side ? 0 : -std::max(0.0, phase) * 1.6 * u;
        FigLimb(cr, x0, legTop * u, x1, y1, 1.7 * u, f.legs);
        // From the front the foot is a line of no length, which cairo shows as a dot with round
        // caps and not at all with butt caps.
        FigLimb(cr, x1, y1, x1 + (side ? dir * 0.9 * u : 0), y1, 1.5 * u, {70, 50, 36});
    }
    // The load behind the body when walking away or to the side.
    const double loadX = side ? -dir * 2.6 * u : 2.8 * u, loadY = -14.5 * u;
    // A negative `carry` means no load. Seen from behind, the load is painted at the very end
    // instead, since it then lies nearest the viewer.
    if (f.carry >= 0 && !back) ArtGoodsGlyph(cr, f.carry, loadX, loadY, 8.5 * u);
    // The far arm behind the body.
    const double swing = side ? f.step * 2.2 * u : 0;
    // From the front or back a long robe goes without the far arm. Where it is drawn, it swings
    // against the near one, as the swing is subtracted here and added there.
    if (!f.longRobe || side)
        FigLimb(cr, -dir * 2.4 * u, -14 * u, -dir * 2.8 * u - swing * dir, -8.5 * u, 1.4 * u, IsoShade(f.robe, 0.8));
    // The body: a tunic, or a robe down to the feet.
    cairo_new_path(cr);
    // The hem covers the tops of the legs: a tunic ends at 7u, over legs that start at 8u, and a
    // robe at 0.6u, over legs from 4u.
    const double hem = f.longRobe ? -0.6 : -7.0, flare = f.longRobe ? 3.8 : 2.9;
    cairo_move_to(cr, -2.9 * u, -15 * u);
    cairo_line_to(cr, 2.9 * u, -15 * u);
    cairo_curve_to(cr, 3.4 * u, -12 * u, flare * u, (hem - 3) * u, flare * u, hem * u);
    cairo_line_to(cr, -flare * u, hem * u);
    cairo_curve_to(cr, -flare * u, (hem - 3) * u, -3.4 * u, -12 * u, -2.9 * u, -15 * u);
    cairo_close_path(cr);
    FigFill(cr, f.robe, line);
    // A belt and a light down the body's left side.
    cairo_new_path(cr);
    cairo_move_to(cr, -2.9 * u, -9.2 * u);
    cairo_line_to(cr, 2.9 * u, -9.2 * u);
    cairo_set_line_width(cr, 0.9 * u);
    FigRgb(cr, IsoShade(f.robe, 0.55));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -1.8 * u, -14 * u);
    cairo_line_to(cr, -2.2 * u, (hem + 1) * u);
    cairo_set_line_width(cr, 0.8 * u);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.22);
    cairo_stroke(cr);
    // The head: hair, a hood or a helmet, and a face toward the facing.
    const double hx = side ? dir * 0.3 * u : 0, hy = -17.6 * u, hr = 2.7 * u;
    if (f.hood) {
        cairo_new_path(cr);
        // Angles grow clockwise as y points down, so this arc passes over the top of the head. The
        // hood is painted before the face, which leaves its rim showing around it.
        cairo_arc(cr, hx, hy, hr + 1.1 * u, kFigPi * 0.95, kFigPi * 2.05);
        cairo_line_to(cr, hx + 3.4 * u, -14.5 * u);
        cairo_line_to(cr, hx - 3.4 * u, -14.5 * u);
        cairo_close_path(cr);
        FigFill(cr, IsoShade(f.robe, 0.85), line);
    }
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, hr, 0, 2 * kFigPi);
    FigFill(cr, back ? f.hair : f.skin, line);
    if (!f.hood && !back) {
        cairo_new_path(cr);
        if (side)
            cairo_arc(cr, hx - dir * 0.6 * u, hy - 0.4 * u, hr * 0.95, dir > 0 ? kFigPi * 0.75 : kFigPi * 1.25,
                      dir > 0 ? kFigPi * 2.0 : kFigPi * 2.25);
        else
            cairo_arc(cr, hx, hy - 0.2 * u, hr * 1.02, kFigPi * 1.0, kFigPi * 2.0);
        cairo_close_path(cr);
        FigFill(cr, f.hair, line * 0.8);
    }
    if (f.helmet) {
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy - 0.3 * u, hr * 1.1, kFigPi, 2 * kFigPi);
        cairo_close_path(cr);
        FigFill(cr, {170, 174, 182}, line);
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 2 * u, hy - 3.2 * u);
        cairo_curve_to(cr, hx - 1 * u, hy - 6 * u, hx + 2 * u, hy - 6 * u, hx + 3 * u, hy - 3 * u);
        cairo_set_line_width(cr, 1.3 * u);
        FigRgb(cr, art::kCloth);
        cairo_stroke(cr);
    }
    if (f.beard && !back) {
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 1.8 * u + (side ? dir * 0.8 * u : 0), hy + 0.8 * u);
        cairo_curve_to(cr, hx - 1 * u, hy + 5 * u, hx + 1 * u, hy + 5 * u, hx + 1.8 * u + (side ? dir * 0.8 * u : 0),
                       hy + 0.8 * u);
        cairo_close_path(cr);
        FigFill(cr, {232, 230, 222}, line * 0.8);
    }
    if (!back) {
        FigRgb(cr, art::kOutline);
        const double ex = side ? hx + dir * 1.3 * u : hx;
        // From the side the loop runs once with k = 0 and gives one eye; from the front it runs
        // for -1 and 1.
        for (int32_t k = side ? 0 : -1; k <= (side ? 0 : 1); k += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, ex + (side ? 0 : k * 1.0 * u), hy - 0.1 * u, 0.45 * u, 0, 2 * kFigPi);
            cairo_fill(cr);
        }
    }
    // The near arm, swinging or raised with the tool at work.
    const double sx = dir * 2.5 * u, sy = -14 * u;
    const double handX = side ? sx + swing * dir * 0.8 + f.arm * dir * 2.5 * u : sx + 0.6 * u * dir + f.arm * 0.5 * u;
    // An `arm` of 0 hangs the hand at 8.5u above the feet and 1 raises it to 16u; above 0.3 the
    // tool also tips fully over.
    const double handY = -8.5 * u - f.arm * 7.5 * u;
    FigLimb(cr, sx, sy, handX, handY, 1.4 * u, f.robe);
    cairo_new_path(cr);
    cairo_arc(cr, handX, handY, 0.8 * u, 0, 2 * kFigPi);
    FigFill(cr, f.skin, line * 0.6);
    FigTool(cr, f.tool, handX, handY, u, dir * (f.arm > 0.3 ? 1.0 : 0.6));
    if (f.carry >= 0 && back) ArtGoodsGlyph(cr, f.carry, 0.5 * u, -15 * u, 8.5 * u);
    cairo_restore(cr);
    // The path isn't part of the state that a restore brings back, so it is cleared for the
    // caller's next shape.
    cairo_new_path(cr);
}

}  // namespace datagen
