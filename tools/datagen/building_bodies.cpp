// What all building pictures share: growth by level, the scaffolding of a building site, the
// cracks of a damaged building and the site plate.
#include "tools/datagen/building_bodies.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

// Draws a building's looks other than the finished one: walls rising inside scaffolding, a
// clearing's pennant, the earth plate of a site, and damage laid over a painted picture. The
// painting functions give positions in cells over the ground and pixels upward, and the painter
// projects them. Cracking edits pixels instead, so it has to run after the painting is done. The
// stages take their size from the same growth and inset by level that the finished bodies use, so
// a site keeps the footprint of its building. The damage is drawn from a chained hash, so the same
// seed on the same picture repeats it.
uint32_t BodiesHash(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    return h ^ (h >> 16);
}
}  // namespace

// Levels outside 0 to 2 are clamped, so the share is 0.6, 0.8 or 1.0, and level 5 looks like level
// 2.
double BuildingGrowth(int32_t level) { return 0.6 + 0.2 * std::clamp(level, 0, 2); }
// Shrinks by the same steps as the growth rises: 0.3, 0.2, then 0.1 cells on each side, so a core
// 2 cells wide holds a body of 1.4, 1.6 or 1.8 cells.
double BuildingInset(int32_t level) { return 0.3 - 0.1 * std::clamp(level, 0, 2); }

void PaintBuildingStage(IsoPainter& p, const BuildingShape& s, int32_t stage) {
    const double m = BuildingInset(s.level), i0 = m, j0 = m, i1 = s.coreW - m, j1 = s.coreH - m;
    const double top = s.headroom * BuildingGrowth(s.level) * 0.55;
    const IsoRgb timber{186, 146, 96}, pole{110, 76, 44}, stone{160, 156, 150};
    // Footings of stone under every stage.
    p.Block(i0, j0, i1, j1, 0, 3, stone, IsoShade(stone, 1.1));
    // Stages other than 1 and 2 get full walls. With a headroom of 100 at level 1, top is 100 *
    // 0.8 * 0.55 = 44, so stage 2 stops at 22 and stage 3 at 44.
    const double wallTop = stage == 1 ? 0.0 : stage == 2 ? top * 0.5 : top;
    if (wallTop > 0) {
        p.Block(i0, j0, i1, j1, 3, wallTop, timber, IsoShade(timber, 0.9));
        // Courses of planks.
        for (double z = 8; z < wallTop; z += 7) {
            p.Line(p.At(i0, j1, z), p.At(i1, j1, z), 1.0, IsoShade(timber, 0.7));
            p.Line(p.At(i1, j0, z), p.At(i1, j1, z), 1.0, IsoShade(timber, 0.75));
        }
    }
    if (stage == 3) {
        // The roof's frame: rafters from the eaves to the ridge.
        const double rise = s.headroom * BuildingGrowth(s.level) * 0.4, jm = (j0 + j1) / 2.0;
        for (int32_t k = 0; k <= 4; ++k) {
            const double i = i0 + (i1 - i0) * k / 4.0;
            p.Line(p.At(i, j1, wallTop), p.At(i, jm, wallTop + rise), 1.5, pole);
            p.Line(p.At(i, j0, wallTop), p.At(i, jm, wallTop + rise), 1.0, IsoShade(pole, 0.8));
        }
        p.Line(p.At(i0, jm, wallTop + rise), p.At(i1, jm, wallTop + rise), 2.0, pole);
    }
    // Scaffolding poles a little outside the walls, with braces and a plank walk.
    const double reach = stage == 1 ? top * 0.35 : stage == 2 ? top * 0.75 : top + 4;
    const double o = 0.08;
    // The fourth entry is no corner but a pole midway along the left front wall; the back corner
    // gets none.
    const double corners[4][2] = {{i0 - o, j1 + o}, {i1 + o, j1 + o}, {i1 + o, j0 - o}, {(i0 + i1) / 2.0, j1 + o}};
    for (const auto& cn : corners) p.Line(p.At(cn[0], cn[1], 0), p.At(cn[0], cn[1], reach), 2.0, pole);
    p.Line(p.At(i0 - o, j1 + o, reach * 0.2), p.At(i1 + o, j1 + o, reach * 0.9), 1.2, pole);
    p.Line(p.At(i1 + o, j1 + o, reach * 0.2), p.At(i1 + o, j0 - o, reach * 0.9), 1.2, pole);
    for (double z : {reach * 0.5, reach}) {
        p.Line(p.At(i0 - o, j1 + o, z), p.At(i1 + o, j1 + o, z), 2.0, timber);
        p.Line(p.At(i1 + o, j1 + o, z), p.At(i1 + o, j0 - o, z), 2.0, IsoShade(timber, 0.9));
    }
    // A heap of planks in the yard's corner.
    if (stage < 3) p.Block(i1 + 0.05, j1 - 0.35, i1 + 0.3, j1 - 0.05, 0, 4, timber, IsoShade(timber, 1.1));
}

void PaintClearingPennant(IsoPainter& p, const BuildingShape& s) {
    // Picture y grows downward, so the mast's top is the foot's y minus its length. The length
    // ignores the level's growth.
    const IsoPoint foot = p.At(s.coreW - 0.2, s.coreH - 0.2, 0), top{foot.x, foot.y - s.headroom * 0.9};
    p.Line(foot, top, 1.5, IsoRgb{110, 76, 44});
    p.Fill({top, {top.x + 12, top.y + 4}, {top.x, top.y + 8}}, IsoRgb{220, 60, 40});
}

void CrackBuildingPicture(Canvas& c, uint32_t seed) {
    // Soot and dust: darker and greyer.
    for (size_t k = 0; k < c.px.size(); k += 4) {
        // Fully transparent pixels are the surroundings of the body and stay as they are.
        if (c.px[k + 3] == 0) continue;
        const double grey = (c.px[k] + c.px[k + 1] + c.px[k + 2]) / 3.0;
        // Halfway to grey, then darkened: 200, 100, 60 has a grey of 120 and ends near 99, 68, 56.
        // Alpha is kept, so the outline does not change.
        for (size_t ch = 0; ch < 3; ++ch) c.px[k + ch] = ClampByte((c.px[k + ch] * 0.5 + grey * 0.5) * 0.62);
    }
    // Cracks: jagged dark lines wandering down the body from random points of it.
    uint32_t h = BodiesHash(seed + 1);
    // Wider pictures get more cracks: 160 pixels across gives 4 + 4 = 8.
    const int32_t cracks = 4 + static_cast<int32_t>(c.w / 40);
    for (int32_t n = 0; n < cracks; ++n) {
        h = BodiesHash(h);
        double x = static_cast<double>(h % static_cast<uint32_t>(c.w));
        h = BodiesHash(h);
        double y = static_cast<double>(h % static_cast<uint32_t>(std::max(1, c.h * 2 / 3)));
        for (int32_t step = 0; step < c.h / 2; ++step) {
            h = BodiesHash(h);
            // Each row down shifts the crack by -2 to 2 pixels, which makes it jagged.
            x += static_cast<double>(h % 5) - 2.0;
            y += 1.0;
            const int32_t ix = static_cast<int32_t>(x), iy = static_cast<int32_t>(y);
            // The line is two pixels wide, so it must end one column early; otherwise ix + 1 would
            // spill into the next row.
            if (ix < 1 || iy < 0 || ix >= c.w - 1 || iy >= c.h) break;
            for (int32_t dx = 0; dx <= 1; ++dx) {
                uint8_t* px = &c.px[static_cast<size_t>((iy * c.w + ix + dx) * 4)];
                // Only pixels with some body in them are darkened, so a crack crossing a gap
                // leaves no mark in the air.
                if (px[3] > 10) px[0] = px[1] = px[2] = 24;
            }
        }
    }
    // Broken patches: holes that show the dark inside.
    for (int32_t n = 0; n < 3; ++n) {
        // One hash value supplies all three numbers from different shifts: the column, a row in
        // the upper half, and a radius of 2 to 5.
        h = BodiesHash(h + 7);
        const int32_t cx = static_cast<int32_t>(h % static_cast<uint32_t>(c.w)),
                      cy = static_cast<int32_t>((h >> 12) % static_cast<uint32_t>(std::max(1, c.h / 2)));
        const int32_t r = 2 + static_cast<int32_t>((h >> 24) % 4);
        for (int32_t y = cy - r; y <= cy + r; ++y)
            for (int32_t x = cx - r; x <= cx + r; ++x) {
                if (x < 0 || y < 0 || x >= c.w || y >= c.h || (x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r)
                    continue;
                uint8_t* px = &c.px[static_cast<size_t>((y * c.w + x) * 4)];
                if (px[3] > 10) px[0] = 20, px[1] = 22, px[2] = 30;
            }
    }
}

void PaintSitePlate(IsoPainter& p, int32_t plotW, int32_t plotH) {
    const IsoRgb earth{150, 118, 80}, rim{112, 86, 58}, peg{200, 190, 160};
    p.Fill({p.At(0, 0, 0), p.At(plotW, 0, 0), p.At(plotW, plotH, 0), p.At(0, plotH, 0)}, rim);
    const double e = 0.06;
    p.Fill({p.At(e, e, 0), p.At(plotW - e, e, 0), p.At(plotW - e, plotH - e, 0), p.At(e, plotH - e, 0)}, earth);
    // Ruts of the carts across the ground.
    for (int32_t k = 1; k < 2 * (plotW + plotH); ++k) {
        // A plot of 2 x 2 cells gives k from 1 to 7 and t in eighths, so the ruts lie 0.25 cells
        // apart and none falls on the edge.
        const double t = k / (2.0 * (plotW + plotH));
        p.Line(p.At(plotW * t, 0.15, 0), p.At(plotW * t, plotH - 0.15, 0), 0.8, IsoShade(earth, 0.9));
    }
    // Strings between pegs along the edges.
    const double q = 0.12;
    const IsoPoint a = p.At(q, q, 2), b = p.At(plotW - q, q, 2), c = p.At(plotW - q, plotH - q, 2),
                   d = p.At(q, plotH - q, 2);
    for (const auto& [u, v] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}, std::pair{d, a}})
        p.Line(u, v, 0.8, peg);
    for (const IsoPoint& pt : {a, b, c, d}) p.Ball(pt, 1.8, peg);
}

}  // namespace datagen
