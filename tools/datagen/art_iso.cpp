/*
 * Draws isometric solids, roofs and small fittings by projecting cell coordinates to pixels with
 * At and painting Cairo paths in the result. There is no depth test: later paint covers earlier
 * paint, so each method paints its far faces before its near ones, and a caller has to lay down
 * shadow, body, openings and roof in that order. Larger shapes are built from Poly, Line, Ball and
 * Ellipse, while round bodies trace their own paths. All of them share one Cairo context and
 * freely replace its current path, source and line width. Changes of clip or matrix are bracketed
 * by save and restore, so they do not leak into the next shape.
 */
#include "tools/datagen/art_iso.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette.h"

namespace datagen {

namespace {
constexpr double kArtPi = 3.14159265358979323846;

// Colour channels run from 0 to 255 and are clamped here, because shading with a factor above 1
// can push a bright channel past the top. Alpha is passed on as given.
void ArtSource(cairo_t* cr, IsoRgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.0, 255.0) / 255.0, std::clamp(c.g, 0.0, 255.0) / 255.0,
                          std::clamp(c.b, 0.0, 255.0) / 255.0, alpha);
}

// t is not limited to [0, 1]: 0 gives a, 1 gives b, and larger values run on past b, which the
// thatch strokes in RoofRows make use of.
IsoPoint ArtLerp(IsoPoint a, IsoPoint b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Leaves the closed outline as the current path and paints nothing, so the caller can fill, stroke
// or clip with it. Those calls consume the path unless their preserve form is used, which is why
// callers often build the same face more than once.
void ArtPath(cairo_t* cr, const std::vector<IsoPoint>& pts) {
    cairo_new_path(cr);
    for (size_t k = 0; k < pts.size(); ++k) {
        if (k == 0)
            cairo_move_to(cr, pts[k].x, pts[k].y);
        else
            cairo_line_to(cr, pts[k].x, pts[k].y);
    }
    cairo_close_path(cr);
}

// The outline is derived from the fill's own colour and then pulled halfway to the shared outline
// colour, so edges keep a hint of the material.
IsoRgb ArtEdge(IsoRgb c) { return IsoMix(IsoShade(c, 0.4), art::kOutline, 0.5); }
}  // namespace

// Only the pointer is stored, with no reference taken, so the context must outlive this object.
ArtIso::ArtIso(cairo_t* cr, double cellW, double cellH, double originX, double originY)
    : cr_(cr), cellW_(cellW), cellH_(cellH), originX_(originX), originY_(originY) {
    // Join and cap are set once and hold for each later stroke on this context. Round joins keep
    // sharp roof corners from growing long spikes.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// One step in i moves half a cell right and down, one step in j half a cell left and down; z is in
// pixels and is simply subtracted, since y grows downward. With 64 x 32 cells and origin (0, 0),
// At(1, 0, 0) is (32, 16), At(0, 1, 0) is (-32, 16) and At(1, 1, 10) is (0, 22).
IsoPoint ArtIso::At(double i, double j, double z) const {
    return {originX_ + (i - j) * cellW_ / 2.0, originY_ + (i + j) * cellH_ / 2.0 - z};
}

void ArtIso::Poly(const std::vector<IsoPoint>& pts, IsoRgb c, double outline, double alpha) {
    // Fewer than three points enclose no area, so nothing is drawn, not even an outline.
    if (pts.size() < 3) return;
    ArtPath(cr_, pts);
    ArtSource(cr_, c, alpha);
    if (outline > 0) {
        // A plain fill would discard the path that the stroke below still needs. The stroke is
        // centred on the edge, so half of its width falls outside the polygon.
        cairo_fill_preserve(cr_);
        cairo_set_line_width(cr_, outline);
        ArtSource(cr_, ArtEdge(c), 0.85 * alpha);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

// Starts a new path and replaces source and width, so a caller must not have an unpainted path
// pending when it calls this.
void ArtIso::Line(IsoPoint a, IsoPoint b, double width, IsoRgb c, double alpha) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, a.x, a.y);
    cairo_line_to(cr_, b.x, b.y);
    cairo_set_line_width(cr_, width);
    ArtSource(cr_, c, alpha);
    cairo_stroke(cr_);
}

void ArtIso::Ball(IsoPoint centre, double r, IsoRgb c) {
    // The small inner circle sits up and to the left of the centre, which puts the highlight on
    // the side the light comes from. Its offset of about 0.53 r plus its radius of 0.1 r keeps it
    // inside the outer circle.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(centre.x - r * 0.35, centre.y - r * 0.4, r * 0.1, centre.x, centre.y, r);
    const IsoRgb hi = IsoMix(c, {255, 255, 240}, 0.35), lo = IsoShade(c, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, std::min(lo.r, 255.0) / 255.0, std::min(lo.g, 255.0) / 255.0,
                                     std::min(lo.b, 255.0) / 255.0);
    cairo_new_path(cr_);
    cairo_arc(cr_, centre.x, centre.y, r, 0, 2 * kArtPi);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern while it is the source, so this one can
    // be released before the stroke.
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr_, 0.8);
    ArtSource(cr_, ArtEdge(c), 0.8);
    cairo_stroke(cr_);
}

void ArtIso::Ellipse(IsoPoint centre, double rx, double ry, IsoRgb c, double alpha, double outline) {
    // Scaling by zero would put the Cairo context into an error state, after which it ignores all
    // further drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_translate(cr_, centre.x, centre.y);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kArtPi);
    // The path keeps its shape when the matrix is restored. Restoring before the stroke matters,
    // as a pen under the scaled matrix would be stretched by rx and ry.
    cairo_restore(cr_);
    ArtSource(cr_, c, alpha);
    if (outline > 0) {
        cairo_fill_preserve(cr_);
        cairo_set_line_width(cr_, outline);
        ArtSource(cr_, ArtEdge(c), 0.8 * alpha);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
}

// The six corners trace the footprint together with a copy of it shifted by (a, b), as a single
// polygon, so the translucent paint does not double up where the two overlap. A height of 21
// shifts by 0.3 and 0.075 cells; from 42 upward the shift stays at 0.6 and 0.15. The area under
// the body is covered too, so draw the shadow first.
void ArtIso::Shadow(double i0, double j0, double i1, double j1, double height) {
    const double a = std::min(0.6, height / 70.0), b = a * 0.25;
    Poly({At(i0, j0, 0), At(i1, j0, 0), At(i1 + a, j0 + b, 0), At(i1 + a, j1 + b, 0), At(i0 + a, j1 + b, 0),
          At(i0, j1, 0)},
         {20, 24, 10}, 0, 0.22);
}

void ArtIso::Box(double i0, double j0, double i1, double j1, double z0, double z1, IsoRgb wall, IsoRgb top,
                 ArtWall look) {
    const IsoRgb left = IsoShade(wall, art::kLitLeft), right = IsoShade(wall, art::kLitRight);
    // The visible walls are those at j1 and i1, because larger i and j project lower on the
    // screen, nearer the viewer. Both lists go around the face in order, as ArtPath joins
    // neighbouring points.
    const std::vector<IsoPoint> lf = {At(i0, j1, z0), At(i1, j1, z0), At(i1, j1, z1), At(i0, j1, z1)};
    const std::vector<IsoPoint> rf = {At(i1, j0, z0), At(i1, j1, z0), At(i1, j1, z1), At(i1, j0, z1)};
    Poly(lf, left, 0);
    Poly(rf, right, 0);
    // The wall's material: courses along both faces, clipped to each face.
    const double h = z1 - z0;
    // Paints the material on one wall under a clip, so courses and joints may run past the edges
    // without spilling onto the other wall or the background. The base colour arrives already
    // shaded for its side.
    const auto courses = [&](const std::vector<IsoPoint>& face, bool onLeft, IsoRgb base) {
        cairo_save(cr_);
        ArtPath(cr_, face);
        cairo_clip(cr_);
        const IsoRgb line = IsoShade(base, 0.72);
        // Maps fractions along the wall to screen points at height z. On the left wall t grows
        // with i, toward the right of the screen; on the right wall it grows with j, toward the
        // left. Equal fractions give the same point twice, which the joints and posts use as the
        // foot of an upright.
        const auto along = [&](double z, double t0, double t1) {
            if (onLeft) return std::pair{At(i0 + (i1 - i0) * t0, j1, z), At(i0 + (i1 - i0) * t1, j1, z)};
            return std::pair{At(i1, j0 + (j1 - j0) * t0, z), At(i1, j0 + (j1 - j0) * t1, z)};
        };
        const double len = onLeft ? (i1 - i0) : (j1 - j0);
        if (look == ArtWall::kPlanks || look == ArtWall::kLogs) {
            const double step = look == ArtWall::kLogs ? 4.5 : 3.5;
            // Starts one step up, since the wall's own edge already marks the bottom. A wall from
            // 0 to 12 gets plank lines at 3.5, 7 and 10.5, or log lines at 4.5 and 9.
            for (double z = z0 + step; z < z1; z += step) {
                const auto [a, b] = along(z, 0, 1);
                Line(a, b, look == ArtWall::kLogs ? 1.1 : 0.6, line, 0.8);
                if (look == ArtWall::kLogs)
                    Line({a.x, a.y - 1.3}, {b.x, b.y - 1.3}, 0.6, IsoMix(base, {255, 240, 210}, 0.3), 0.5);
            }
        } else if (look == ArtWall::kStones) {
            int row = 0;
            for (double z = z0; z < z1; z += 4.0, ++row) {
                const auto [a, b] = along(z, 0, 1);
                Line(a, b, 0.6, line, 0.7);
                // Joint spacing as a fraction of the wall, aiming at 9 pixels. With 64 x 48 cells
                // one cell of wall is 40 pixels long, so a wall of 0.9 cells is 36 pixels and the
                // fraction is 0.25. The lower bound of 9 keeps the fraction at 1 or less and
                // avoids dividing by zero on a wall of no length.
                const double joint = 9.0 / std::max(len * std::hypot(cellW_, cellH_) / 2.0, 9.0);
                // Odd rows start half a joint in, giving a staggered bond: with a fraction of
                // 0.25, even rows have joints at 0, 0.25, 0.5 and 0.75, odd rows at 0.125, 0.375
                // and so on.
                for (double t = (row % 2) * joint * 0.5; t < 1.0; t += joint) {
                    const auto [c, d] = along(z, t, t);
                    Line(c, {d.x, d.y - 4.0}, 0.6, line, 0.6);
                }
            }
        } else if (look == ArtWall::kTimberFrame) {
            const IsoRgb beam = art::kTimberDark;
            // The inset of 0.8 is half the beam's width, so the clip does not shave the sill and
            // head beams.
            for (double z : {z0 + 0.8, z1 - 0.8}) {
                const auto [a, b] = along(z, 0, 1);
                Line(a, b, 1.6, beam);
            }
            // This counts the bays, so there is one post more: a wall 2 cells long has 5 bays and
            // 6 posts. Short walls still get 2 bays.
            const int posts = std::max(2, static_cast<int>(len * 2.5));
            for (int k = 0; k <= posts; ++k) {
                const double t = static_cast<double>(k) / posts;
                const auto [a, b] = along(z0, t, t);
                Line(a, {b.x, b.y - h}, 1.4, beam);
                // Each even bay gets a brace from the foot of its left-hand post in t order to the
                // head of the next one; the last post has no bay after it.
                if (k < posts && k % 2 == 0) {
                    const auto [c, d] = along(z0, t + 1.0 / posts, t + 1.0 / posts);
                    Line(a, {d.x, d.y - h}, 1.0, beam, 0.9);
                    (void)c;
                }
            }
        }
        // A soft darkening toward the ground.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, At(i1, j1, z1).y, 0, At(i1, j1, z0).y);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.08);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.18);
        ArtPath(cr_, face);
        cairo_set_source(cr_, g);
        cairo_fill(cr_);
        cairo_pattern_destroy(g);
        // Drops the clip, so the edge strokes that follow keep their full width.
        cairo_restore(cr_);
    };
    courses(lf, true, left);
    courses(rf, false, right);
    ArtPath(cr_, lf);
    cairo_set_line_width(cr_, 0.9);
    ArtSource(cr_, ArtEdge(wall), 0.85);
    cairo_stroke(cr_);
    // Width and source are still those set for the left wall's edge.
    ArtPath(cr_, rf);
    cairo_stroke(cr_);
    // The top comes last, and its default outline goes over the upper edges of both walls.
    Poly({At(i0, j0, z1), At(i1, j0, z1), At(i1, j1, z1), At(i0, j1, z1)}, IsoShade(top, art::kLitTop));
}

// Paints on the plane of constant j without checking that a wall is there. To sit on a Box, j must
// equal its j1 and the call must come after the Box; RightRect needs i equal to i1 in the same
// way.
void ArtIso::LeftRect(double j, double i0, double i1, double z0, double z1, IsoRgb c, double outline) {
    Poly({At(i0, j, z0), At(i1, j, z0), At(i1, j, z1), At(i0, j, z1)}, c, outline);
}

void ArtIso::RightRect(double i, double j0, double j1, double z0, double z1, IsoRgb c, double outline) {
    Poly({At(i, j0, z0), At(i, j1, z0), At(i, j1, z1), At(i, j0, z1)}, c, outline);
}

// Position and half width are in cells, heights in pixels. The frame is a slightly larger
// rectangle under the glass, showing 0.02 cells at the sides and 1 pixel above and below; the bars
// and the sill then go on top.
void ArtIso::LeftWindow(double j, double i, double halfW, double z0, double z1, bool lit) {
    const IsoRgb frame{236, 226, 204};
    LeftRect(j, i - halfW - 0.02, i + halfW + 0.02, z0 - 1, z1 + 1, frame, 0.6);
    LeftRect(j, i - halfW, i + halfW, z0, z1, lit ? art::kGlassLit : art::kGlass, 0);
    Line(At(i, j, z0), At(i, j, z1), 0.7, frame);
    Line(At(i - halfW, j, (z0 + z1) / 2), At(i + halfW, j, (z0 + z1) / 2), 0.7, frame);
    Line(At(i - halfW - 0.04, j, z0 - 1.2), At(i + halfW + 0.04, j, z0 - 1.2), 1.2, art::kTimberDark);
}

void ArtIso::RightWindow(double i, double j, double halfW, double z0, double z1, bool lit) {
    // The frame is darker than on the left wall, and the glass is shaded as well, because this
    // wall faces away from the light.
    const IsoRgb frame{214, 204, 184};
    RightRect(i, j - halfW - 0.02, j + halfW + 0.02, z0 - 1, z1 + 1, frame, 0.6);
    RightRect(i, j - halfW, j + halfW, z0, z1, IsoShade(lit ? art::kGlassLit : art::kGlass, 0.85), 0);
    Line(At(i, j, z0), At(i, j, z1), 0.7, frame);
    Line(At(i, j - halfW, (z0 + z1) / 2), At(i, j + halfW, (z0 + z1) / 2), 0.7, frame);
    Line(At(i, j - halfW - 0.04, z0 - 1.2), At(i, j + halfW + 0.04, z0 - 1.2), 1.2, art::kTimberDark);
}

// The door starts at z = 0, so it suits a wall that stands on the ground. The dark surround goes
// first and stays visible as a rim at the sides and top.
void ArtIso::LeftDoor(double j, double i, double halfW, double height) {
    LeftRect(j, i - halfW - 0.03, i + halfW + 0.03, 0, height + 1.2, art::kTimberDark, 0.6);
    LeftRect(j, i - halfW, i + halfW, 0, height, art::kDoor, 0);
    Line(At(i, j, 0), At(i, j, height), 0.6, IsoShade(art::kDoor, 0.7));
    Ball(At(i + halfW * 0.6, j, height * 0.45), 0.6, art::kGold);
}

void ArtIso::RightDoor(double i, double j, double halfW, double height) {
    RightRect(i, j - halfW - 0.03, j + halfW + 0.03, 0, height + 1.2, art::kTimberDark, 0.6);
    RightRect(i, j - halfW, j + halfW, 0, height, IsoShade(art::kDoor, 0.85), 0);
    Line(At(i, j, 0), At(i, j, height), 0.6, IsoShade(art::kDoor, 0.6));
}

// Lays the covering over a face that is already filled. eaveA must lie below ridgeA and eaveB
// below ridgeB, or rows and columns would cross. The ridge points may coincide, as on the
// triangular ends of a hip, and then the pattern narrows to that point.
void ArtIso::RoofRows(const std::vector<IsoPoint>& face, IsoPoint eaveA, IsoPoint eaveB, IsoPoint ridgeA,
                      IsoPoint ridgeB, IsoRgb c, ArtRoof look) {
    // A plain roof keeps its flat fill, without the ridge light or the outline drawn at the end.
    if (look == ArtRoof::kPlain) return;
    cairo_save(cr_);
    ArtPath(cr_, face);
    cairo_clip(cr_);
    const double slope = std::hypot(ridgeA.x - eaveA.x, ridgeA.y - eaveA.y);
    const double eave = std::hypot(eaveB.x - eaveA.x, eaveB.y - eaveA.y);
    if (look == ArtRoof::kThatch) {
        // Straw strokes down the slope, a darker band at the eave.
        const int strokes = std::max(4, static_cast<int>(eave / 2.2));
        for (int k = 0; k <= strokes; ++k) {
            const double t = static_cast<double>(k) / strokes;
            const IsoPoint a = ArtLerp(eaveA, eaveB, t), b = ArtLerp(ridgeA, ridgeB, t);
            // Cycles through 0, 0.1, 0.2, 0.05 and 0.15 as k grows, a repeatable unevenness that
            // needs no random source. Strokes reach from 0.85 to 1.05 of the slope, and the clip
            // trims those that pass the ridge.
            const double shade = (k * 7 % 5) * 0.05;
            Line(a, ArtLerp(a, b, 0.85 + shade), 0.7, IsoShade(c, 0.78 + shade), 0.7);
        }
        Line(eaveA, eaveB, 2.0, IsoShade(c, 0.7), 0.8);
    } else {
        const double rowStep = look == ArtRoof::kTiles ? 4.0 : 3.2;
        // The row count is rounded down and the slope then divided evenly, so no partial row is
        // left at the ridge: a slope of 22 pixels gives 5 tile rows of 4.4 pixels.
        const int rows = std::max(2, static_cast<int>(slope / rowStep));
        const int cols = std::max(3, static_cast<int>(eave / (look == ArtRoof::kTiles ? 4.0 : 5.0)));
        for (int r = 0; r < rows; ++r) {
            const double t = static_cast<double>(r) / rows, t2 = static_cast<double>(r + 1) / rows;
            const IsoPoint a = ArtLerp(eaveA, ridgeA, t), b = ArtLerp(eaveB, ridgeB, t);
            Line(a, b, look == ArtRoof::kTiles ? 1.0 : 0.7, IsoShade(c, 0.7), 0.75);
            // k counts half columns, and odd rows start at 1, which shifts their joints by half a
            // tile. With 3 columns, even rows have joints at 0, 1/3 and 2/3, odd rows at 1/6, 1/2
            // and 5/6.
            for (int k = (r % 2); k < cols * 2; k += 2) {
                const double u = static_cast<double>(k) / (cols * 2);
                // Both ends use the same fraction u of their own row, so joints lean together
                // where the face narrows.
                const IsoPoint p0 = ArtLerp(a, b, u),
                               p1 = ArtLerp(ArtLerp(eaveA, ridgeA, t2), ArtLerp(eaveB, ridgeB, t2), u);
                Line(p0, p1, 0.6, IsoShade(c, 0.75), 0.55);
            }
        }
    }
    // Light toward the ridge.
    cairo_pattern_t* g = cairo_pattern_create_linear(eaveA.x, eaveA.y, ridgeA.x, ridgeA.y);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.9, 0.12);
    ArtPath(cr_, face);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    cairo_restore(cr_);
    // The outline waits until the clip is gone, which would otherwise cut off its outer half.
    ArtPath(cr_, face);
    cairo_set_line_width(cr_, 0.9);
    ArtSource(cr_, ArtEdge(c), 0.85);
    cairo_stroke(cr_);
}

// Paints the far slope, the one gable wall that faces the viewer, the near slope and then the
// ridge line. The slopes reach 0.1 cells past the footprint, while the gable triangle stays flush
// with the wall below, so the near slope overlaps its edge.
void ArtIso::Gable(double i0, double j0, double i1, double j1, double z, double rise, bool alongI, IsoRgb roof,
                   IsoRgb gable, ArtRoof look) {
    const double e = 0.1;
    if (alongI) {
        const double jm = (j0 + j1) / 2.0;
        const IsoPoint r0 = At(i0 - e, jm, z + rise), r1 = At(i1 + e, jm, z + rise);
        const IsoRgb back = IsoShade(roof, 0.8), front = IsoShade(roof, art::kLitLeft);
        // The order is eave, eave, far ridge end, near ridge end, which keeps the outline from
        // crossing itself. RoofRows gets the ridge ends as r0, r1 instead, each matched to the
        // eave corner below it.
        const std::vector<IsoPoint> bf = {At(i0 - e, j0 - e, z), At(i1 + e, j0 - e, z), r1, r0};
        Poly(bf, back, 0);
        RoofRows(bf, bf[0], bf[1], r0, r1, back, look);
        Poly({At(i1, j0, z), At(i1, j1, z), At(i1, jm, z + rise)}, IsoShade(gable, art::kLitRight));
        const std::vector<IsoPoint> ff = {At(i0 - e, j1 + e, z), At(i1 + e, j1 + e, z), r1, r0};
        Poly(ff, front, 0);
        RoofRows(ff, ff[0], ff[1], r0, r1, front, look);
        Line(r0, r1, 1.6, IsoShade(roof, 0.55));
    } else {
        const double im = (i0 + i1) / 2.0;
        // With the ridge along j, the visible gable is the one at j1, facing down-left, and the
        // near slope faces down-right and takes the right wall's shade.
        const IsoPoint r0 = At(im, j0 - e, z + rise), r1 = At(im, j1 + e, z + rise);
        const IsoRgb back = IsoShade(roof, 0.86), front = IsoShade(roof, art::kLitRight + 0.04);
        const std::vector<IsoPoint> bf = {At(i0 - e, j0 - e, z), At(i0 - e, j1 + e, z), r1, r0};
        Poly(bf, back, 0);
        RoofRows(bf, bf[0], bf[1], r0, r1, back, look);
        Poly({At(i0, j1, z), At(i1, j1, z), At(im, j1, z + rise)}, IsoShade(gable, art::kLitLeft));
        const std::vector<IsoPoint> ff = {At(i1 + e, j0 - e, z), At(i1 + e, j1 + e, z), r1, r0};
        Poly(ff, front, 0);
        RoofRows(ff, ff[0], ff[1], r0, r1, front, look);
        Line(r0, r1, 1.6, IsoShade(roof, 0.55));
    }
}

void ArtIso::Hip(double i0, double j0, double i1, double j1, double z, double rise, IsoRgb roof, ArtRoof look) {
    const double e = 0.08;
    // Widens the footprint for the overhang first, so the ridge below is computed from the
    // enlarged roof.
    i0 -= e, j0 -= e, i1 += e, j1 += e;
    const double di = i1 - i0, dj = j1 - j0;
    IsoPoint ra, rb;  // the ridge's ends (the same point on a square)
    // The ridge is inset at both ends by half the shorter side, which gives the ends the same
    // pitch as the long sides. A 4 x 2 roof has an inset of 1 and a ridge 2 cells long; on a
    // square both ends meet and the roof is a pyramid.
    if (di >= dj) {
        const double jm = (j0 + j1) / 2.0, d = dj / 2.0;
        ra = At(i0 + d, jm, z + rise), rb = At(i1 - d, jm, z + rise);
    } else {
        const double im = (i0 + i1) / 2.0, d = di / 2.0;
        ra = At(im, j0 + d, z + rise), rb = At(im, j1 - d, z + rise);
    }
    // On screen a is the back corner, b the right, c the front and d the left.
    const IsoPoint a = At(i0, j0, z), b = At(i1, j0, z), c = At(i1, j1, z), d = At(i0, j1, z);
    // Left end and front (down-left) faces, then the right end (down-right).
    if (di >= dj) {
        const std::vector<IsoPoint> front = {d, c, rb, ra}, right = {b, c, rb};
        Poly({a, b, rb, ra}, IsoShade(roof, 0.8), 0);
        Poly(front, IsoShade(roof, art::kLitLeft), 0);
        RoofRows(front, d, c, ra, rb, IsoShade(roof, art::kLitLeft), look);
        Poly(right, IsoShade(roof, art::kLitRight), 0);
        // The end face is a triangle, so its single top point is passed as both ridge ends.
        RoofRows(right, b, c, rb, rb, IsoShade(roof, art::kLitRight), look);
    } else {
        const std::vector<IsoPoint> front = {d, c, rb}, right = {b, c, rb, ra};
        Poly({a, d, rb, ra}, IsoShade(roof, 0.85), 0);
        Poly(front, IsoShade(roof, art::kLitLeft), 0);
        RoofRows(front, d, c, rb, rb, IsoShade(roof, art::kLitLeft), look);
        Poly(right, IsoShade(roof, art::kLitRight), 0);
        RoofRows(right, b, c, ra, rb, IsoShade(roof, art::kLitRight), look);
    }
    // On a square the ridge has no length, and a round-capped stroke would leave a dot at the
    // peak.
    if (di != dj) Line(ra, rb, 1.4, IsoShade(roof, 0.55));
}

void ArtIso::Cylinder(double i, double j, double r, double z0, double z1, IsoRgb wall, IsoRgb top) {
    const IsoPoint base = At(i, j, z0), head = At(i, j, z1);
    // A ground circle of radius r reaches furthest sideways along the diagonal, where i - j is r
    // times the square root of 2; half a cell per step then gives r * cellW / 1.414. With 64-pixel
    // cells, a radius of 0.5 becomes about 22.6 pixels.
    const double rx = r * cellW_ / 1.41421356, ry = r * cellH_ / 1.41421356;
    cairo_new_path(cr_);
    cairo_move_to(cr_, head.x - rx, head.y);
    cairo_line_to(cr_, base.x - rx, base.y);
    cairo_save(cr_);
    cairo_translate(cr_, base.x, base.y);
    cairo_scale(cr_, rx, ry);
    // Going down in angle from pi to 0 passes through pi / 2, which points down the screen, so
    // this traces the near half of the base.
    cairo_arc_negative(cr_, 0, 0, 1, kArtPi, 0);
    cairo_restore(cr_);
    cairo_line_to(cr_, head.x + rx, head.y);
    cairo_close_path(cr_);
    cairo_pattern_t* g = cairo_pattern_create_linear(base.x - rx, 0, base.x + rx, 0);
    const IsoRgb hi = IsoShade(wall, 1.05), mid = IsoShade(wall, 0.92), lo = IsoShade(wall, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0, std::min(hi.r, 255.0) / 255, std::min(hi.g, 255.0) / 255,
                                     std::min(hi.b, 255.0) / 255);
    cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r / 255, mid.g / 255, mid.b / 255);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255, lo.g / 255, lo.b / 255);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr_, 0.9);
    ArtSource(cr_, ArtEdge(wall), 0.85);
    cairo_stroke(cr_);
    // The lid hides the straight line that closed the body's path across its head, so it has to
    // come after the body.
    Ellipse(head, rx, ry, IsoShade(top, art::kLitTop), 1.0, 0.8);
}

void ArtIso::Cone(double i, double j, double r, double z, double rise, IsoRgb c, ArtRoof look) {
    const IsoPoint base = At(i, j, z), apex = At(i, j, z + rise);
    const double rx = r * cellW_ / 1.41421356, ry = r * cellH_ / 1.41421356;
    // Fill, clip and final stroke each need the silhouette, and the first two use it up, so it is
    // rebuilt for each.
    const auto path = [&]() {
        cairo_new_path(cr_);
        cairo_move_to(cr_, apex.x, apex.y);
        cairo_line_to(cr_, base.x - rx, base.y);
        cairo_save(cr_);
        cairo_translate(cr_, base.x, base.y);
        cairo_scale(cr_, rx, ry);
        cairo_arc_negative(cr_, 0, 0, 1, kArtPi, 0);
        cairo_restore(cr_);
        cairo_close_path(cr_);
    };
    path();
    cairo_pattern_t* g = cairo_pattern_create_linear(base.x - rx, 0, base.x + rx, 0);
    const IsoRgb hi = IsoShade(c, 1.06), lo = IsoShade(c, 0.62);
    cairo_pattern_add_color_stop_rgb(g, 0, std::min(hi.r, 255.0) / 255, std::min(hi.g, 255.0) / 255,
                                     std::min(hi.b, 255.0) / 255);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255, lo.g / 255, lo.b / 255);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    if (look != ArtRoof::kPlain) {
        cairo_save(cr_);
        path();
        cairo_clip(cr_);
        for (int k = -6; k <= 6; ++k) {
            const double u = k / 6.0;
            // The lines end on the near half of the base ellipse: u = 0 reaches its lowest point,
            // u = -1 and 1 its two sides. The lower bound of 0 guards the root against a rounding
            // error.
            Line(apex, {base.x + rx * u, base.y + ry * std::sqrt(std::max(0.0, 1 - u * u))}, 0.6, IsoShade(c, 0.72),
                 0.7);
        }
        // Rings at a quarter, half and three quarters of the way down. A cone widens evenly from
        // its apex, so the same t scales both the position and the radii.
        for (double t = 0.25; t < 1.0; t += 0.25) {
            const IsoPoint m{apex.x + (base.x - apex.x) * t, apex.y + (base.y - apex.y) * t};
            cairo_save(cr_);
            cairo_translate(cr_, m.x, m.y);
            cairo_scale(cr_, rx * t, ry * t);
            cairo_new_path(cr_);
            cairo_arc_negative(cr_, 0, 0, 1, kArtPi, 0);
            // Undoes only the inner save: the pen is round again for the stroke, while the cone's
            // clip stays in force.
            cairo_restore(cr_);
            cairo_set_line_width(cr_, 0.7);
            ArtSource(cr_, IsoShade(c, 0.7), 0.7);
            cairo_stroke(cr_);
        }
        cairo_restore(cr_);
    }
    path();
    cairo_set_line_width(cr_, 0.9);
    ArtSource(cr_, ArtEdge(c), 0.85);
    cairo_stroke(cr_);
}

void ArtIso::Dome(double i, double j, double r, double z, double rise, IsoRgb c) {
    const IsoPoint base = At(i, j, z);
    const double rx = r * cellW_ / 1.41421356, ry = r * cellH_ / 1.41421356;
    // The silhouette is two half ellipses of equal width: the upper one is rise pixels tall, the
    // lower one follows the near rim of the base. The first ends at the right side, where the
    // second begins, so they join without a gap.
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, base.x, base.y);
    cairo_scale(cr_, rx, rise);
    cairo_arc(cr_, 0, 0, 1, kArtPi, 2 * kArtPi);
    cairo_restore(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, base.x, base.y);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, kArtPi);
    cairo_restore(cr_);
    cairo_close_path(cr_);
    cairo_pattern_t* g = cairo_pattern_create_radial(base.x - rx * 0.4, base.y - rise * 0.6, rx * 0.1, base.x,
                                                     base.y - rise * 0.2, rx * 1.1);
    const IsoRgb hi = IsoMix(c, {255, 255, 240}, 0.4), lo = IsoShade(c, 0.65);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r / 255, hi.g / 255, hi.b / 255);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r / 255, lo.g / 255, lo.b / 255);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr_, 0.9);
    ArtSource(cr_, ArtEdge(c), 0.85);
    cairo_stroke(cr_);
}

// (i, j) is the back corner of the shaft, not its middle. The dark mouth is inset by 0.03 cells on
// each side, so size has to be more than 0.06.
void ArtIso::Chimney(double i, double j, double size, double z0, double z1, IsoRgb c) {
    Box(i, j, i + size, j + size, z0, z1, c, IsoShade(c, 0.9), ArtWall::kStones);
    Poly({At(i + 0.03, j + 0.03, z1), At(i + size - 0.03, j + 0.03, z1), At(i + size - 0.03, j + size - 0.03, z1),
          At(i + 0.03, j + size - 0.03, z1)},
         {40, 30, 26}, 0);
}

// foot is a screen point, so a caller standing the flag on a roof projects it with At first.
void ArtIso::Flag(IsoPoint foot, double height, IsoRgb cloth) {
    const IsoPoint top{foot.x, foot.y - height};
    Line(foot, top, 1.2, art::kTimberDark);
    // The cloth scales with the pole but has a minimum size: a height of 20 gives 9 x 5.6 pixels,
    // a height of 10 gives 6 x 4.
    const double w = std::max(6.0, height * 0.45), h = std::max(4.0, height * 0.28);
    cairo_new_path(cr_);
    cairo_move_to(cr_, top.x, top.y + 0.5);
    // The first curve runs along the upper edge to the free tip and the second returns along the
    // lower edge; their uneven control points make the cloth wave.
    cairo_curve_to(cr_, top.x + w * 0.4, top.y - 1.5, top.x + w * 0.7, top.y + 2.0, top.x + w, top.y + h * 0.35);
    cairo_curve_to(cr_, top.x + w * 0.7, top.y + h * 0.8, top.x + w * 0.4, top.y + h * 0.5, top.x, top.y + h);
    cairo_close_path(cr_);
    ArtSource(cr_, cloth);
    cairo_fill_preserve(cr_);
    cairo_set_line_width(cr_, 0.7);
    ArtSource(cr_, ArtEdge(cloth), 0.8);
    cairo_stroke(cr_);
    Ball(top, 1.2, art::kGold);
}

}  // namespace datagen
