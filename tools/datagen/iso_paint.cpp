/*
 * Paints buildings in a diamond projection straight onto a canvas it holds by reference. Solids
 * are broken into convex polygons whose corners come from At, and Fill tests pixel centres against
 * their edges; round bodies walk their own pixels instead. Both routes end in SetPixel, which
 * clips and blends. There is no depth buffer: later paint covers earlier paint, so callers must
 * draw far things before near ones, and a wall before its openings.
 */
#include "tools/datagen/iso_paint.h"

#include <algorithm>
#include <cmath>

namespace datagen {

IsoRgb IsoShade(IsoRgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

IsoRgb IsoMix(IsoRgb a, IsoRgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

IsoRgb IsoHue(double hue, double sat, double val) {
    // The double fmod brings negative hues into range: -30 becomes 330, so h is 5.5 and the last
    // branch is taken.
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double c = val * sat, x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0)), m = val - c;
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = c, g = x;
    else if (h < 2)
        r = x, g = c;
    else if (h < 3)
        g = c, b = x;
    else if (h < 4)
        g = x, b = c;
    else if (h < 5)
        r = x, b = c;
    else
        r = c, b = x;
    return {(r + m) * 255.0, (g + m) * 255.0, (b + m) * 255.0};
}

// The shift by plotH half cells puts the plot's left corner, At(0, plotH, 0), exactly on x = 0.
// The canvas must outlive the painter.
IsoPainter::IsoPainter(Canvas& c, int32_t cellW, int32_t cellH, int32_t plotH, int32_t headroom)
    : c_(c), cellW_(cellW), cellH_(cellH), originX_(plotH * cellW / 2.0), originY_(headroom) {}

// With 64 x 32 cells, one step in i moves 32 pixels right and 16 down, one step in j 32 left and
// 16 down. Height is subtracted because y grows downwards.
IsoPoint IsoPainter::At(double i, double j, double z) const {
    return {originX_ + (i - j) * cellW_ / 2.0, originY_ + (i + j) * cellH_ / 2.0 - z};
}

void IsoPainter::SetPixel(int32_t x, int32_t y, IsoRgb c, uint8_t alpha) {
    // Shapes may hang over the picture's edge; this clip is what keeps the direct access to px
    // below in bounds.
    if (x < 0 || y < 0 || x >= c_.w || y >= c_.h) return;
    if (alpha == 255) {
        c_.Set(x, y, ClampByte(c.r), ClampByte(c.g), ClampByte(c.b), 255);
        return;
    }
    // Over what is there already.
    uint8_t* p = &c_.px[static_cast<size_t>((y * c_.w + x) * 4)];
    // Colours are weighted by their alpha and divided by the combined one, so paint over an empty
    // pixel keeps its own colour instead of darkening.
    const double a = alpha / 255.0, under = p[3] / 255.0, out = a + under * (1.0 - a);
    if (out <= 0.0) return;
    const auto mix = [&](double top, uint8_t bottom) {
        return ClampByte((top * a + bottom * under * (1.0 - a)) / out);
    };
    // Stored pixels run blue, green, red, alpha, while Set takes red first, hence the reversed
    // indices.
    c_.Set(x, y, mix(c.r, p[2]), mix(c.g, p[1]), mix(c.b, p[0]), ClampByte(out * 255.0));
}

void IsoPainter::Fill(const std::vector<IsoPoint>& pts, IsoRgb c, uint8_t alpha) {
    if (pts.size() < 3) return;
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const IsoPoint& p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    // The winding of the outline decides which side of each edge is inside.
    double area = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        const IsoPoint& a = pts[k];
        const IsoPoint& b = pts[(k + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // Callers need not care about corner order: a roof's far slope turns its winding round once
    // the rise is steep enough.
    const double sign = area >= 0 ? 1.0 : -1.0;
    for (int32_t y = static_cast<int32_t>(std::floor(y0)); y <= static_cast<int32_t>(std::ceil(y1)); ++y)
        for (int32_t x = static_cast<int32_t>(std::floor(x0)); x <= static_cast<int32_t>(std::ceil(x1)); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            bool inside = true;
            for (size_t k = 0; k < pts.size() && inside; ++k) {
                const IsoPoint& a = pts[k];
                const IsoPoint& b = pts[(k + 1) % pts.size()];
                // The cross product tells the side of the edge. The small tolerance keeps centres
                // lying on an edge, so neighbouring faces leave no gap; a translucent fill may
                // blend twice there.
                inside = sign * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) >= -0.01;
            }
            if (inside) SetPixel(x, y, c, alpha);
        }
}

void IsoPainter::Line(IsoPoint a, IsoPoint b, double width, IsoRgb c) {
    // The floor on the length avoids dividing by zero when both ends coincide.
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(std::hypot(dx, dy), 0.001);
    const double nx = -dy / len * width / 2.0, ny = dx / len * width / 2.0;
    Fill({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

// Only the faces at j1 and i1 look towards the viewer, so i0 < i1 and j0 < j1 must hold.
void IsoPainter::Block(double i0, double j0, double i1, double j1, double z0, double z1, IsoRgb wall, IsoRgb top) {
    Fill({At(i0, j1, z0), At(i1, j1, z0), At(i1, j1, z1), At(i0, j1, z1)}, IsoShade(wall, 0.78));
    Fill({At(i1, j0, z0), At(i1, j1, z0), At(i1, j1, z1), At(i1, j0, z1)}, IsoShade(wall, 0.98));
    Fill({At(i0, j0, z1), At(i1, j0, z1), At(i1, j1, z1), At(i0, j1, z1)}, top);
    // A dark seam where the walls meet the ground.
    Line(At(i0, j1, z0), At(i1, j1, z0), 1.2, IsoShade(wall, 0.45));
    Line(At(i1, j0, z0), At(i1, j1, z0), 1.2, IsoShade(wall, 0.45));
}

void IsoPainter::GableRoof(double i0, double j0, double i1, double j1, double z, double rise, bool alongI, IsoRgb roof,
                           IsoRgb gable) {
    // The overhang is in cells, not pixels. The gable stays on the wall's plane, and the near
    // slope is painted after it to lap over its edge.
    const double eave = 0.08;
    if (alongI) {
        const double jm = (j0 + j1) / 2.0;
        const IsoPoint r0 = At(i0 - eave, jm, z + rise), r1 = At(i1 + eave, jm, z + rise);
        Fill({At(i0 - eave, j0 - eave, z), At(i1 + eave, j0 - eave, z), r1, r0}, IsoShade(roof, 0.85));
        Fill({At(i1, j0, z), At(i1, j1, z), At(i1, jm, z + rise)}, IsoShade(gable, 0.95));
        Fill({At(i0 - eave, j1 + eave, z), At(i1 + eave, j1 + eave, z), r1, r0}, roof);
        Line(r0, r1, 1.5, IsoShade(roof, 0.6));
    } else {
        const double im = (i0 + i1) / 2.0;
        const IsoPoint r0 = At(im, j0 - eave, z + rise), r1 = At(im, j1 + eave, z + rise);
        Fill({At(i0 - eave, j0 - eave, z), At(i0 - eave, j1 + eave, z), r1, r0}, IsoShade(roof, 0.85));
        Fill({At(i0, j1, z), At(i1, j1, z), At(im, j1, z + rise)}, IsoShade(gable, 0.8));
        Fill({At(i1 + eave, j0 - eave, z), At(i1 + eave, j1 + eave, z), r1, r0}, IsoShade(roof, 1.08));
        Line(r0, r1, 1.5, IsoShade(roof, 0.6));
    }
}

// The two far faces go first, so the near ones cover them wherever a high apex hides them.
void IsoPainter::Pyramid(double i0, double j0, double i1, double j1, double z, double rise, IsoRgb roof) {
    const IsoPoint apex = At((i0 + i1) / 2.0, (j0 + j1) / 2.0, z + rise);
    Fill({At(i0, j0, z), At(i1, j0, z), apex}, IsoShade(roof, 0.8));
    Fill({At(i0, j0, z), At(i0, j1, z), apex}, IsoShade(roof, 0.75));
    Fill({At(i0, j1, z), At(i1, j1, z), apex}, IsoShade(roof, 0.9));
    Fill({At(i1, j0, z), At(i1, j1, z), apex}, IsoShade(roof, 1.1));
}

void IsoPainter::Tower(double i, double j, double r, double z0, double z1, IsoRgb wall, IsoRgb top, double rise) {
    const IsoPoint base = At(i, j, z0), head = At(i, j, z1);
    // Flattens the circle like the ground: r = 10 on 64 x 32 cells gives ry = 5.
    const double ry = r * cellH_ / cellW_;
    for (int32_t y = static_cast<int32_t>(head.y - ry - rise - 1); y <= static_cast<int32_t>(base.y + ry + 1); ++y)
        for (int32_t x = static_cast<int32_t>(base.x - r - 1); x <= static_cast<int32_t>(base.x + r + 1); ++x) {
            const double u = (x + 0.5 - base.x) / r;
            if (std::fabs(u) > 1.0) continue;
            const double lip = ry * std::sqrt(1.0 - u * u);
            const double py = y + 0.5;
            // Brightness is 0.5 at the left rim, 0.875 in the middle and 0.85 at the right rim,
            // peaking right of centre.
            const double light = 0.7 + 0.35 * (0.5 + 0.5 * u) - 0.2 * u * u;
            if (std::fabs(py - head.y) <= lip) {
                SetPixel(x, y, top, 255);  // the top disc
            } else if (py > head.y && py <= base.y + lip) {
                // Adding lip to the base rounds the foot to match the disc.
                SetPixel(x, y, IsoShade(wall, light), 255);
            }
            if (rise > 0) {
                // The dome is a half ellipse standing on the disc's centre line, painted last to
                // cover the disc's far half.
                const double v = (head.y - py) / rise;
                if (v >= 0 && v <= 1.0 && u * u + v * v <= 1.0) SetPixel(x, y, IsoShade(top, light), 255);
            }
        }
}

// Nothing clips the opening to its wall; j must equal the j1 of the block already painted.
void IsoPainter::LeftOpening(double j, double i0, double i1, double z0, double z1, IsoRgb c) {
    Fill({At(i0, j, z0), At(i1, j, z0), At(i1, j, z1), At(i0, j, z1)}, c);
}

void IsoPainter::RightOpening(double i, double j0, double j1, double z0, double z1, IsoRgb c) {
    Fill({At(i, j0, z0), At(i, j1, z0), At(i, j1, z1), At(i, j0, z1)}, c);
}

void IsoPainter::Ball(IsoPoint centre, double r, IsoRgb c) {
    for (int32_t y = static_cast<int32_t>(centre.y - r - 1); y <= static_cast<int32_t>(centre.y + r + 1); ++y)
        for (int32_t x = static_cast<int32_t>(centre.x - r - 1); x <= static_cast<int32_t>(centre.x + r + 1); ++x) {
            const double dx = x + 0.5 - centre.x, dy = y + 0.5 - centre.y;
            if (dx * dx + dy * dy > r * r) continue;
            // Light falls from the upper left: the factor is 0.85 at the centre, about 1.06 at the
            // upper left rim and 0.64 opposite.
            SetPixel(x, y, IsoShade(c, 0.85 + 0.3 * (-dx - dy) / (2.0 * r)), 255);
        }
}

}  // namespace datagen
