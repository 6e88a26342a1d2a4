// Temples, schools, the market, wells, decorations, roads, the theatre, junk, the obelisk, the
// harbour and the port, the wonders, the gateway and the trophies; and the body dispatch.
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/datagen/art_buildings.h"
#include "tools/datagen/art_palette.h"
#include "tools/datagen/art_props.h"

namespace datagen {

using namespace art;

namespace {

// A column of radius r cells from z0 to z1 with a base and a capital.
void LandColumn(ArtIso& p, double i, double j, double r, double z0, double z1, IsoRgb c) {
    p.Cylinder(i, j, r * 1.4, z0, z0 + 2, c, c);
    p.Cylinder(i, j, r, z0 + 2, z1 - 2, c, c);
    p.Cylinder(i, j, r * 1.4, z1 - 2, z1, c, c);
}

void LandWell(ArtIso& p, const ArtFrame& f, bool deep) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2, h = f.height, r = 0.22 + 0.03 * f.level;
    p.Shadow(mi - r, mj - r, mi + r, mj + r, h * 0.6);
    p.Cylinder(mi, mj, r, 0, h * 0.22, kStone, kStone);
    p.Ellipse(p.At(mi, mj, h * 0.22), r * 0.8 * p.CellW() / 1.414, r * 0.8 * 22 / 1.414, kWater, 1.0, 0.6);
    const double rx = r * p.CellW() / 1.414;
    const IsoPoint c = p.At(mi, mj, 0);
    for (double side : {-1.0, 1.0})
        p.Line({c.x + side * rx * 0.85, c.y}, {c.x + side * rx * 0.85, c.y - h * 0.62}, 2.0, kTimberDark);
    p.Line({c.x - rx * 0.9, c.y - h * 0.5}, {c.x + rx * 0.9, c.y - h * 0.5}, 1.5, kTimber);
    p.Line({c.x, c.y - h * 0.5}, {c.x, c.y - h * 0.33}, 0.7, kOutline);
    p.Box(mi - 0.04, mj - 0.04, mi + 0.04, mj + 0.04, h * 0.26, h * 0.33, {150, 104, 60}, {120, 84, 50});
    if (deep) p.Ellipse({c.x + rx * 0.85, c.y - h * 0.5}, 4, 4, kTimber, 1.0, 0.8);
    p.Hip(mi - r * 1.1, mj - r * 1.1, mi + r * 1.1, mj + r * 1.1, h * 0.62, h * 0.28, deep ? kTileRed : kShingle,
          deep ? ArtRoof::kTiles : ArtRoof::kShingles);
}

void LandAltar(ArtIso& p, const ArtFrame& f, bool great) {
    const double h = f.height, steps = great ? 3 : 2;
    p.Shadow(f.i0, f.j0, f.i1, f.j1, h * 0.4);
    for (int k = 0; k < steps; ++k) {
        const double in = 0.13 * k;
        p.Box(f.i0 + in, f.j0 + in, f.i1 - in, f.j1 - in, k * 4.0, k * 4.0 + 4.0, kMarble, kMarble, ArtWall::kStones);
    }
    const double top = steps * 4.0, in = 0.13 * steps;
    const double i0 = f.i0 + in, j0 = f.j0 + in, i1 = f.i1 - in, j1 = f.j1 - in;
    if (great) {
        for (double t : {0.0, 1.0})
            for (double u : {0.0, 1.0})
                LandColumn(p, i0 + 0.1 + (i1 - i0 - 0.2) * t, j0 + 0.1 + (j1 - j0 - 0.2) * u, 0.05, top, h * 0.72,
                           kMarble);
        p.Box(i0, j0, i1, j1, h * 0.72, h * 0.78, kMarble, kMarble);
        p.Hip(i0, j0, i1, j1, h * 0.78, h * 0.2, kRoofPurple, ArtRoof::kTiles);
    } else {
        // Standing stones round the fire.
        for (double t : {0.1, 0.9})
            for (double u : {0.1, 0.9})
                if (!(t > 0.5 && u > 0.5))
                    p.Box(i0 + (i1 - i0) * t - 0.05, j0 + (j1 - j0) * u - 0.05, i0 + (i1 - i0) * t + 0.05,
                          j0 + (j1 - j0) * u + 0.05, top, h * (0.45 + 0.1 * f.level), kStone, kStone);
    }
    const IsoPoint c = p.At((i0 + i1) / 2, (j0 + j1) / 2, top);
    p.Cylinder((i0 + i1) / 2, (j0 + j1) / 2, 0.12, top, top + 5, kGold, {60, 40, 30});
    ArtFlame(p, {c.x, c.y - 5}, 12 + 3 * f.level);
    if (!great && f.level >= 2) ArtFlowers(p, f.i0, f.j1 - 0.2, 0.3, 31);
}

void LandMarket(ArtIso& p, const ArtFrame& f) {
    const int32_t stalls = 2 + std::min(f.level, 1);
    ArtPaving(p, f.i0 - 0.1, f.j0 - 0.1, f.s->plotW - 0.05, f.j1 + 0.1, {196, 178, 146});
    constexpr int32_t goods[] = {3, 0, 4, 2, 6, 7};
    for (int32_t k = 0; k < stalls + (f.level >= 2 ? 1 : 0); ++k) {
        const double i0 = f.i0 + 0.1 + (k % 3) * 0.8, j0 = k < 3 ? f.j0 + 0.2 : f.j1 - 0.5, i1 = i0 + 0.55,
                     j1 = j0 + 0.4;
        p.Box(i0, j0, i1, j1, 0, 7, kTimber, {206, 170, 120}, ArtWall::kPlanks);
        for (int g = 0; g < 2; ++g) {
            const IsoPoint c = p.At(i0 + 0.15 + g * 0.25, (j0 + j1) / 2, 10);
            ArtGoodsGlyph(p.Cr(), goods[(k * 2 + g) % 6], c.x, c.y, 8);
        }
        for (double i : {i0, i1}) p.Line(p.At(i, j1, 0), p.At(i, j1, 20), 1.3, kTimberDark);
        const IsoRgb cloth = k % 2 == 0 ? kCloth : kClothBlue;
        const std::vector<IsoPoint> awning = {p.At(i0 - 0.05, j1 + 0.1, 18), p.At(i1 + 0.05, j1 + 0.1, 18),
                                              p.At(i1 + 0.05, j0, 24), p.At(i0 - 0.05, j0, 24)};
        p.Poly(awning, cloth);
        for (int s = 1; s < 6; s += 2) {
            const double t0 = s / 6.0, t1 = (s + 1) / 6.0;
            const double a0 = i0 - 0.05 + (i1 - i0 + 0.1) * t0, a1 = i0 - 0.05 + (i1 - i0 + 0.1) * t1;
            p.Poly({p.At(a0, j1 + 0.1, 18), p.At(a1, j1 + 0.1, 18), p.At(a1, j0, 24), p.At(a0, j0, 24)},
                   {246, 240, 226}, 0);
        }
    }
}

void LandSchool(ArtIso& p, const ArtFrame& f, bool academy) {
    const double h = f.height;
    ArtHouseLook s;
    s.wall = academy ? kMarble : kStoneWarm, s.wallLook = ArtWall::kStones, s.roof = academy ? kCopper : kTileBrown;
    s.wallH = h * 0.48, s.rise = h * 0.22, s.hip = academy, s.lit = true, s.sign = academy ? -1 : 16;
    ArtHouse(p, f.i0, f.j0, f.i1, f.j1, s);
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2;
    if (academy) {
        for (int k = 0; k < 4; ++k)
            LandColumn(p, f.i0 + 0.15 + (f.i1 - f.i0 - 0.3) * k / 3.0, f.j1 + 0.12, 0.04, 0, s.wallH, kMarble);
        p.Cylinder(mi, mj, 0.3, s.wallH + s.rise * 0.5, s.wallH + s.rise + 4, kMarble, kMarble);
        p.Dome(mi, mj, 0.3, s.wallH + s.rise + 4, h * 0.25, kCopper);
    } else {
        // A bell under a small roof over the ridge.
        const double z = s.wallH + s.rise;
        p.Box(mi - 0.1, mj - 0.1, mi + 0.1, mj + 0.1, z - 4, z + 10, kPlaster, kPlaster);
        p.Ball(p.At(mi + 0.1, mj + 0.1, z + 4), 2.5, kGold);
        p.Hip(mi - 0.13, mj - 0.13, mi + 0.13, mj + 0.13, z + 10, 8, kTileBrown);
    }
}

void LandDecor(ArtIso& p, const ArtFrame& f, int32_t t) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2, h = f.height;
    const IsoPoint c = p.At(mi, mj, 0);
    switch (t) {
        case 14: {  // the lodge: a long log house
            ArtHouseLook s;
            s.wall = kLog, s.wallLook = ArtWall::kLogs, s.roof = kThatch, s.roofLook = ArtRoof::kThatch;
            s.wallH = h * 0.42, s.rise = h * 0.4, s.chimney = f.level >= 1, s.lit = f.level >= 1;
            ArtHouse(p, f.i0 - 0.05, f.j0 + 0.1, f.i1 + 0.05, f.j1 - 0.05, s);
            return;
        }
        case 32:    // a statue of the founder on a plinth
        case 45: {  // a monument: a column with a gold crown
            p.Shadow(mi - 0.25, mj - 0.25, mi + 0.25, mj + 0.25, h);
            p.Box(mi - 0.25, mj - 0.25, mi + 0.25, mj + 0.25, 0, 5, kStone, kStone, ArtWall::kStones);
            p.Box(mi - 0.16, mj - 0.16, mi + 0.16, mj + 0.16, 5, h * 0.3, kMarble, kMarble);
            if (t == 45) {
                LandColumn(p, mi, mj, 0.08, h * 0.3, h * 0.85, kMarble);
                p.Ball(p.At(mi, mj, h * 0.9), 4 + f.level, kGold);
            } else {
                const IsoPoint b = p.At(mi, mj, h * 0.3);
                p.Poly({{b.x - 5, b.y}, {b.x + 5, b.y}, {b.x + 3, b.y - h * 0.35}, {b.x - 3, b.y - h * 0.35}},
                       {176, 170, 160});
                p.Ball({b.x, b.y - h * 0.42}, 4, {186, 180, 170});
                p.Line({b.x + 3, b.y - h * 0.3}, {b.x + 8, b.y - h * 0.55}, 2, {176, 170, 160});
            }
            return;
        }
        case 41:  // a fountain
            p.Shadow(mi - 0.35, mj - 0.35, mi + 0.35, mj + 0.35, 8);
            p.Cylinder(mi, mj, 0.38, 0, 6, kStone, kWater);
            p.Ellipse(p.At(mi, mj, 6), 18, 8, kWaterLight, 0.5);
            p.Cylinder(mi, mj, 0.06, 6, h * 0.45, kStone, kStone);
            p.Cylinder(mi, mj, 0.16, h * 0.45, h * 0.5, kStone, kWater);
            for (double side : {-1.0, 1.0}) {
                cairo_t* cr = p.Cr();
                const IsoPoint top = p.At(mi, mj, h * 0.62);
                cairo_new_path(cr);
                cairo_move_to(cr, top.x, top.y);
                cairo_curve_to(cr, top.x + side * 8, top.y - 3, top.x + side * 12, top.y + 6, top.x + side * 13,
                               c.y - 8);
                cairo_set_line_width(cr, 1.6);
                cairo_set_source_rgba(cr, 0.75, 0.88, 0.96, 0.85);
                cairo_stroke(cr);
            }
            return;
        case 42:  // a round flower bed
            p.Cylinder(mi, mj, 0.38, 0, 4, kStoneWarm, kSoil);
            ArtFlowers(p, mi - 0.3, mj - 0.3, 0.6, 3);
            ArtBush(p, mi, mj, 5 + f.level, kLeaf);
            return;
        case 43:  // a lantern on a post
            p.Cylinder(mi, mj, 0.1, 0, 4, kStone, kStone);
            p.Line(p.At(mi, mj, 4), p.At(mi, mj, h * 0.75), 2.2, kIron);
            p.Ellipse(p.At(mi, mj, h * 0.78), 8, 8, kGlassLit, 0.3);
            p.Box(mi - 0.06, mj - 0.06, mi + 0.06, mj + 0.06, h * 0.7, h * 0.85, kGlassLit, kIron);
            p.Hip(mi - 0.08, mj - 0.08, mi + 0.08, mj + 0.08, h * 0.85, 5, kIron, ArtRoof::kPlain);
            return;
        case 44:  // an arch
            p.Shadow(f.i0, mj - 0.1, f.i1, mj + 0.1, h);
            p.Box(f.i0, mj - 0.1, f.i0 + 0.18, mj + 0.1, 0, h * 0.65, kStoneWarm, kStoneWarm, ArtWall::kStones);
            p.Box(f.i1 - 0.18, mj - 0.1, f.i1, mj + 0.1, 0, h * 0.65, kStoneWarm, kStoneWarm, ArtWall::kStones);
            p.Box(f.i0, mj - 0.1, f.i1, mj + 0.1, h * 0.65, h * 0.8, kStoneWarm, kStoneWarm, ArtWall::kStones);
            p.Ball(p.At((f.i0 + f.i1) / 2, mj + 0.1, h * 0.72), 3, kGold);
            return;
        default:
            return;
    }
}

void LandRoad(ArtIso& p, const ArtFrame& f, int32_t t) {
    const auto& s = *f.s;
    if (t == 33) {
        p.Poly({p.At(0.05, 0.05, 0), p.At(s.plotW - 0.05, 0.05, 0), p.At(s.plotW - 0.05, s.plotH - 0.05, 0),
                p.At(0.05, s.plotH - 0.05, 0)},
               {176, 132, 84});
        for (double i = 0.2; i < s.plotW; i += 0.2)
            p.Line(p.At(i, 0.05, 0), p.At(i, s.plotH - 0.05, 0), 0.8, {120, 84, 50});
    } else {
        ArtPaving(p, 0.05, 0.05, s.plotW - 0.05, s.plotH - 0.05,
                  t == 34 ? IsoRgb{170, 164, 154} : IsoRgb{200, 180, 140});
    }
}

void LandTheatre(ArtIso& p, const ArtFrame& f) {
    const double h = f.height;
    // Rows of seats stepping up toward the back, the stage in front with its curtain.
    for (int k = 0; k < 3 + f.level; ++k) {
        const double d = 0.18 * k;
        p.Box(f.i0, f.j0 + d * 0.5, f.i1, f.j0 + d * 0.5 + 0.3, 0, h * 0.1 * (3 + f.level - k), kStoneWarm, kMarble,
              ArtWall::kStones);
    }
    const double si = f.s->coreW + 0.1;
    p.Box(f.i0 + 0.2, f.j1 - 0.2, si + 0.6, f.j1 + 0.45, 0, 6, kTimber, {200, 160, 110}, ArtWall::kPlanks);
    for (double i : {f.i0 + 0.3, si + 0.5})
        p.Line(p.At(i, f.j1 + 0.05, 6), p.At(i, f.j1 + 0.05, h * 0.7), 2.2, kTimberDark);
    p.LeftRect(f.j1 + 0.05, f.i0 + 0.32, si + 0.48, h * 0.35, h * 0.68, kCloth);
    for (double i = f.i0 + 0.45; i < si + 0.45; i += 0.18)
        p.Line(p.At(i, f.j1 + 0.05, h * 0.35), p.At(i, f.j1 + 0.05, h * 0.68), 0.7, IsoShade(kCloth, 0.7));
    p.Flag(p.At(f.i0 + 0.3, f.j1 + 0.05, h * 0.7), h * 0.2, kGold);
}

// A fallen star's crater (kind 138): a scorched hollow in a ring of thrown-up earth, with a
// glowing blue crystal at its heart and sparks over it; once cleared, the empty hollow.
constexpr int32_t kMeteorCraterKind = 138;

void LandCrater(ArtIso& p, const ArtFrame& f) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2;
    const IsoPoint c = p.At(mi, mj, 0);
    const double rx = 28, ry = 14;  // the same hollow at both levels, most of the cell wide
    p.Ellipse(c, rx * 1.08, ry * 1.08, {110, 84, 56}, 1.0, 1.0);  // the ring of thrown-up earth
    p.Ellipse(c, rx * 0.86, ry * 0.86, {52, 42, 38}, 1.0, 0.8);   // the scorched hollow
    p.Ellipse({c.x, c.y + ry * 0.12}, rx * 0.6, ry * 0.55, {30, 26, 28}, 1.0, 0);
    for (int32_t k = 0; k < 8; ++k) {  // clods on the rim
        const double a = k * 0.785 + 0.3;
        p.Ellipse({c.x + rx * std::cos(a), c.y + ry * std::sin(a)}, 3.0, 1.8, {140, 108, 72}, 1.0, 0.6);
    }
    if (f.level >= 1) return;
    // The crystal: a tall blue shard and two small ones, in a glow.
    p.Ellipse({c.x, c.y - 2}, rx * 0.5, ry * 0.6, {120, 220, 255}, 0.35, 0);
    const IsoRgb ice{110, 200, 245}, deep{50, 120, 200};
    p.Poly({{c.x - 5, c.y}, {c.x - 3, c.y - 18}, {c.x, c.y - 26}, {c.x + 3, c.y - 18}, {c.x + 5, c.y}}, ice, 0.9);
    p.Poly({{c.x, c.y - 26}, {c.x + 3, c.y - 18}, {c.x + 5, c.y}, {c.x, c.y + 1}}, deep, 0.5, 0.6);
    p.Poly({{c.x - 11, c.y + 1}, {c.x - 10, c.y - 9}, {c.x - 6, c.y - 3}, {c.x - 6, c.y + 1}}, ice, 0.8);
    p.Poly({{c.x + 7, c.y + 1}, {c.x + 9, c.y - 11}, {c.x + 12, c.y - 2}, {c.x + 11, c.y + 1}}, ice, 0.8);
    for (const IsoPoint spark :
         {IsoPoint{c.x - 9, c.y - 22}, IsoPoint{c.x + 10, c.y - 28}, IsoPoint{c.x + 2, c.y - 34}})
        p.Ellipse(spark, 1.6, 1.6, {250, 250, 210}, 0.9, 0);
}

void LandJunk(ArtIso& p, const ArtFrame& f) {
    if (f.s && f.s->kindIndex == kMeteorCraterKind) {
        LandCrater(p, f);
        return;
    }
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2;
    if (f.level >= 1) {  // cleared: a few stones left
        ArtRocks(p, mi - 0.2, mj - 0.2, 3, 41);
        return;
    }
    ArtRocks(p, f.i0, f.j0 + 0.1, 4, 17);
    p.Line(p.At(f.i0 + 0.1, mj, 2), p.At(f.i1, mj - 0.3, 9), 3.0, {140, 100, 64});
    p.Line(p.At(f.i0 + 0.3, f.j1, 2), p.At(f.i1 - 0.1, mj, 6), 2.5, {120, 88, 56});
    ArtBarrel(p, mi + 0.15, mj + 0.2, 0.09, 7);
    ArtRocks(p, mi, mj + 0.1, 2, 23);
}

// The old altar, fallen to ruin: a cracked two-step plinth with a broken corner, two pillar
// stumps with jagged tops, the cold altar stone split in two, a pillar lying toppled across the
// front, loose stones and moss. Drawn over the whole cell, whatever the level's inset.
void LandRuin(ArtIso& p, const ArtFrame& f) {
    const double h = f.height;
    const IsoRgb worn{178, 172, 162}, dark{112, 106, 100}, moss{92, 120, 64};
    p.Shadow(0.12, 0.12, 0.88, 0.88, h * 0.5);
    p.Box(0.12, 0.12, 0.88, 0.88, 0, 4, worn, IsoShade(worn, 1.02), ArtWall::kStones);
    p.Box(0.26, 0.26, 0.74, 0.74, 4, 8, IsoShade(worn, 1.05), worn, ArtWall::kStones);
    // The broken corner of the upper step, and cracks down the front of both.
    p.Poly({p.At(0.74, 0.58, 8), p.At(0.74, 0.74, 8), p.At(0.58, 0.74, 8), p.At(0.74, 0.74, 4)}, dark, 0.6);
    p.Line(p.At(0.4, 0.88, 4), p.At(0.46, 0.88, 0), 1.0, {40, 36, 34});
    p.Line(p.At(0.88, 0.3, 4), p.At(0.88, 0.36, 1.5), 1.0, {40, 36, 34});
    p.Line(p.At(0.5, 0.74, 8), p.At(0.44, 0.74, 4.5), 0.9, {40, 36, 34});
    // Two pillar stumps at the back, their tops snapped off at a slant.
    const struct { double i, j, top; } stumps[2] = {{0.34, 0.34, h * 0.78}, {0.66, 0.32, h * 0.44}};
    for (const auto& st : stumps) {
        p.Cylinder(st.i, st.j, 0.075, 8, st.top, kMarble, kMarble);
        const IsoPoint a = p.At(st.i, st.j, st.top);
        p.Poly({{a.x - 4.5, a.y},
                {a.x - 1.5, a.y - 4},
                {a.x + 1, a.y - 1},
                {a.x + 4.5, a.y - 3},
                {a.x + 4.5, a.y + 1},
                {a.x - 4.5, a.y + 2}},
               kMarble, 0.7);
        p.Line(p.At(st.i - 0.03, st.j + 0.05, st.top - 2), p.At(st.i, st.j + 0.06, st.top * 0.55), 0.8, dark);
    }
    // The altar stone, cold, split down the middle.
    p.Box(0.4, 0.42, 0.6, 0.6, 8, 13, IsoShade(worn, 0.95), IsoShade(worn, 1.1));
    p.Line(p.At(0.5, 0.6, 13), p.At(0.47, 0.6, 8), 1.2, {40, 36, 34});
    p.Line(p.At(0.5, 0.6, 13), p.At(0.52, 0.42, 13), 1.0, {40, 36, 34});
    // The toppled pillar across the front, in three drums, its capital at the end.
    p.Box(0.1, 0.8, 0.72, 0.93, 0, 5.5, kMarble, IsoShade(kMarble, 1.05));
    for (const double i : {0.3, 0.5}) p.Line(p.At(i, 0.93, 0), p.At(i, 0.93, 5.5), 0.9, dark);
    p.Box(0.72, 0.78, 0.86, 0.95, 0, 7, IsoShade(kMarble, 0.92), kMarble);
    ArtRocks(p, 0.62, 0.1, 2, 53);
    ArtRocks(p, 0.08, 0.45, 2, 71);
    for (const auto& tuft : {std::pair{0.16, 0.7}, std::pair{0.78, 0.2}, std::pair{0.3, 0.16}})
        p.Ellipse(p.At(tuft.first, tuft.second, 4.5), 4.0, 1.8, moss, 0.9);
}

void LandObelisk(ArtIso& p, const ArtFrame& f) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2, h = f.height, w = 0.12;
    p.Shadow(mi - 0.3, mj - 0.3, mi + 0.3, mj + 0.3, h);
    p.Box(mi - 0.3, mj - 0.3, mi + 0.3, mj + 0.3, 0, 5, kStone, kStone, ArtWall::kStones);
    p.Box(mi - w, mj - w, mi + w, mj + w, 5, h * 0.82, {130, 126, 138}, {150, 146, 156});
    p.Hip(mi - w, mj - w, mi + w, mj + w, h * 0.82, h * 0.14, f.level >= 1 ? kGold : IsoRgb{150, 146, 156},
          ArtRoof::kPlain);
    const IsoRgb rune = f.level >= 1 ? kCrystal : IsoRgb{90, 120, 150};
    for (double z = h * 0.25; z < h * 0.75; z += 10) p.LeftRect(mj + w, mi - w * 0.4, mi + w * 0.4, z, z + 4, rune, 0);
    if (f.level >= 1) p.Ellipse(p.At(mi, mj, h * 0.9), 9, 9, kCrystal, 0.35);
}

void LandPort(ArtIso& p, const ArtFrame& f, bool big) {
    const auto& s = *f.s;
    const double h = f.height;
    // The pier over the whole plot on posts, a store at the back and a boat or a ship at the front.
    for (double i = 0.2; i < s.plotW; i += 0.5)
        p.Line(p.At(i, s.plotH - 0.05, 0), p.At(i, s.plotH - 0.05, 6), 2.0, kTimberDark);
    p.Box(0.05, 0.05, s.plotW - 0.05, s.plotH - 0.05, 4, 6, kTimber, {196, 152, 100}, ArtWall::kPlanks);
    for (double i = 0.15; i < s.plotW; i += 0.15)
        p.Line(p.At(i, 0.05, 6), p.At(i, s.plotH - 0.05, 6), 0.6, {150, 110, 70}, 0.8);
    ArtHouseLook st;
    st.wall = kTimber, st.wallLook = ArtWall::kPlanks, st.roof = big ? kTileRed : kThatch;
    st.roofLook = big ? ArtRoof::kTiles : ArtRoof::kThatch, st.wallH = h * 0.4, st.rise = h * 0.3;
    cairo_save(p.Cr());
    cairo_translate(p.Cr(), 0, -6);
    ArtHouse(p, f.i0, f.j0, f.i1 - 0.3, f.j1 - 0.3, st);
    ArtBarrel(p, f.s->coreW + 0.1, 0.4, 0.1, 8);
    ArtCrate(p, f.s->coreW + 0.3, 0.7, 0.2);
    // The boat moored along the front edge.
    const IsoPoint a = p.At(0.4, s.plotH + 0.05, 0), b = p.At(s.plotW - 0.4, s.plotH + 0.05, 0);
    cairo_restore(p.Cr());
    p.Poly({{a.x, a.y - 6}, {b.x, b.y - 6}, {b.x - 6, b.y + 2}, {a.x + 8, a.y + 2}}, {120, 80, 46});
    if (big) {
        const IsoPoint m{(a.x + b.x) / 2, (a.y + b.y) / 2 - 6};
        p.Line(m, {m.x, m.y - h * 0.7}, 2.0, kTimberDark);
        p.Poly({{m.x + 2, m.y - h * 0.65}, {m.x + 2, m.y - h * 0.2}, {m.x + h * 0.3, m.y - h * 0.25}}, {240, 234, 220});
        p.Flag({m.x, m.y - h * 0.7}, 6, kCloth);
    }
}

void LandWonder(ArtIso& p, const ArtFrame& f, int32_t t) {
    const double h = f.height, mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2;
    const bool done = f.level >= 1;
    p.Shadow(f.i0, f.j0, f.i1, f.j1, h * 0.5);
    for (int k = 0; k < 2; ++k) {
        const double in = 0.15 * k;
        p.Box(f.i0 + in, f.j0 + in, f.i1 - in, f.j1 - in, k * 5.0, k * 5.0 + 5.0, kMarble, kMarble, ArtWall::kStones);
    }
    const double base = 10;
    switch (t) {
        case 48:    // the sun gate: two pillars and a gold disc
        case 49: {  // the moon gate: the same with a silver crescent
            for (double j : {f.j0 + 0.5, f.j1 - 0.5})
                p.Box(mi - 0.15, j - 0.15, mi + 0.15, j + 0.15, base, h * 0.7, kMarble, kMarble, ArtWall::kStones);
            p.Box(mi - 0.18, f.j0 + 0.3, mi + 0.18, f.j1 - 0.3, h * 0.7, h * 0.78, kMarble, kMarble);
            const IsoPoint c = p.At(mi, mj, h * 0.5);
            if (t == 48) {
                p.Ellipse(c, 22 + (done ? 8 : 0), 22 + (done ? 8 : 0), kGold, done ? 0.3 : 0.0);
                p.Ball(c, 16, kGold);
            } else {
                p.Ball(c, 15, {220, 226, 240});
                p.Ellipse({c.x + 7, c.y - 4}, 13, 13, {60, 70, 110}, done ? 0.0 : 0.6);
            }
            return;
        }
        case 50:  // the star tower
            p.Cylinder(mi, mj, 0.45, base, h * 0.55, kMarble, kMarble);
            p.Cylinder(mi, mj, 0.32, h * 0.55, h * (done ? 0.78 : 0.62), kMarble, kMarble);
            if (done) {
                p.Cone(mi, mj, 0.36, h * 0.78, h * 0.2, kRoofBlue, ArtRoof::kShingles);
                p.Ball(p.At(mi, mj, h), 5, kGold);
            }
            return;
        case 51: {  // the great tree
            const IsoPoint b = p.At(mi, mj, base);
            p.Poly({{b.x - 12, b.y}, {b.x + 12, b.y}, {b.x + 6, b.y - h * 0.45}, {b.x - 6, b.y - h * 0.45}},
                   {120, 84, 52});
            const double r = h * (done ? 0.24 : 0.16);
            p.Ball({b.x - r * 0.7, b.y - h * 0.5}, r * 0.8, kLeafDark);
            p.Ball({b.x + r * 0.7, b.y - h * 0.52}, r * 0.8, IsoShade(kLeaf, 0.85));
            p.Ball({b.x, b.y - h * 0.5 - r * 0.6}, r, kLeaf);
            if (done)
                for (int k = 0; k < 6; ++k)
                    p.Ball({b.x - r + k * r * 0.4, b.y - h * 0.45 - (k % 2) * r * 0.8}, 2.5, kGold);
            return;
        }
        case 52:  // the stone circle
            for (int k = 0; k < 8; ++k) {
                const double a = k * 0.785398 + 0.3, i = mi + std::cos(a) * 0.9, j = mj + std::sin(a) * 0.9;
                p.Box(i - 0.1, j - 0.1, i + 0.1, j + 0.1, base, base + h * (done ? 0.4 : 0.28), kStone, kStone);
            }
            p.Cylinder(mi, mj, 0.2, base, base + 4, kStone, kMana);
            if (done) p.Ellipse(p.At(mi, mj, base + 14), 14, 14, kMana, 0.35);
            return;
        default:  // the sky bridge: towers and a span
            for (double i : {f.i0 + 0.4, f.i1 - 0.4})
                p.Box(i - 0.18, mj - 0.18, i + 0.18, mj + 0.18, base, h * 0.6, kMarble, kMarble, ArtWall::kStones);
            if (done) {
                p.Box(f.i0 + 0.3, mj - 0.12, f.i1 - 0.3, mj + 0.12, h * 0.6, h * 0.66, kMarble, kGold);
                p.Ellipse(p.At(mi, mj, h * 0.75), 20, 6, kCrystal, 0.4);
            }
            return;
    }
}

void LandGate(ArtIso& p, const ArtFrame& f) {
    const double h = f.height, mj = (f.j0 + f.j1) / 2;
    p.Shadow(f.i0, mj - 0.2, f.i1, mj + 0.2, h);
    for (double i : {f.i0 + 0.2, f.i1 - 0.2}) {
        p.Cylinder(i, mj, 0.2, 0, h * 0.7, kStoneWarm, kStoneWarm);
        p.Cone(i, mj, 0.25, h * 0.7, h * 0.25, kTileRed, ArtRoof::kTiles);
    }
    p.Box(f.i0 + 0.3, mj - 0.12, f.i1 - 0.3, mj + 0.12, h * 0.4, h * 0.55, kStoneWarm, kStoneWarm, ArtWall::kStones);
    p.LeftRect(mj + 0.12, f.i0 + 0.35, f.i1 - 0.35, 0, h * 0.4, {120, 80, 46});
    p.Flag(p.At(f.i1 - 0.2, mj, h * 0.95), h * 0.15, kCloth);
}

void LandTrophy(ArtIso& p, const ArtFrame& f) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2, h = f.height;
    p.Shadow(mi - 0.22, mj - 0.22, mi + 0.22, mj + 0.22, h * 0.6);
    // Each trophy its own plinth colour and prize: five prizes (a cup, a shield, a horn, a crown, a
    // star) and four plinths (red, blue, green, purple), so that twenty kinds in a row all differ.
    static const IsoRgb kPlinths[4] = {{200, 60, 60}, {60, 100, 190}, {60, 150, 80}, {140, 70, 160}};
    const int32_t kind = std::max(f.s->kindIndex, 0);
    p.Box(mi - 0.22, mj - 0.22, mi + 0.22, mj + 0.22, 0, h * 0.3, kMarble, kPlinths[kind % 4], ArtWall::kStones);
    const IsoPoint b = p.At(mi, mj, h * 0.3);
    switch (kind % 5) {
        case 0:
            p.Poly({{b.x - 3, b.y},
                    {b.x + 3, b.y},
                    {b.x + 1, b.y - 6},
                    {b.x + 7, b.y - 16},
                    {b.x - 7, b.y - 16},
                    {b.x - 1, b.y - 6}},
                   kGold);
            break;
        case 1:
            p.Poly({{b.x - 7, b.y - 18}, {b.x + 7, b.y - 18}, {b.x + 7, b.y - 8}, {b.x, b.y - 1}, {b.x - 7, b.y - 8}},
                   kClothBlue);
            p.Line({b.x, b.y - 17}, {b.x, b.y - 3}, 2, kGold);
            break;
        case 2:
            p.Line({b.x - 6, b.y - 4}, {b.x + 5, b.y - 16}, 4, {236, 220, 180});
            p.Ball({b.x + 5, b.y - 16}, 2.5, kGold);
            break;
        case 3:
            p.Poly({{b.x - 7, b.y - 3},
                    {b.x + 7, b.y - 3},
                    {b.x + 8, b.y - 14},
                    {b.x + 4, b.y - 9},
                    {b.x, b.y - 16},
                    {b.x - 4, b.y - 9},
                    {b.x - 8, b.y - 14}},
                   kGold);
            break;
        default:
            for (int k = 0; k < 5; ++k) {
                const double a = -1.5707963 + k * 1.2566371;
                p.Line({b.x, b.y - 9}, {b.x + std::cos(a) * 8, b.y - 9 + std::sin(a) * 8}, 3, kGold);
            }
            break;
    }
}

void LandClearing(ArtIso& p, const ArtFrame& f) {
    ArtLogPile(p, f.i0 + 0.1, f.j0 + 0.1, 0.8, 6);
    for (int k = 0; k < 3; ++k) p.Cylinder(f.i0 + 0.3 + 0.4 * k, f.j1 - 0.2, 0.07, 0, 4, kLog, {222, 182, 128});
}

}  // namespace

bool PaintArtLandmark(ArtIso& p, const ArtFrame& f, int32_t t) {
    switch (t) {
        case 9:
            LandClearing(p, f);
            return true;
        case 14:
        case 32:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
            LandDecor(p, f, t);
            return true;
        case 15:
        case 16:
            LandWell(p, f, t == 16);
            return true;
        case 17:
        case 18:
            LandAltar(p, f, t == 18);
            return true;
        case 19:
            LandMarket(p, f);
            return true;
        case 23:
        case 24:
            LandSchool(p, f, t == 24);
            return true;
        case 33:
        case 34:
        case 35:
            LandRoad(p, f, t);
            return true;
        case 37:
            LandTheatre(p, f);
            return true;
        case 38:
            LandJunk(p, f);
            return true;
        case 39:
            PaintArtQuestPlace(p, f);
            return true;
        case 40:
            LandObelisk(p, f);
            return true;
        case 25:
            LandRuin(p, f);
            return true;
        case 46:
        case 47:
            LandPort(p, f, t == 47);
            return true;
        case 54:
            LandGate(p, f);
            return true;
        case 55:
            LandTrophy(p, f);
            return true;
        default:
            break;
    }
    if (t >= 48 && t <= 53) {
        LandWonder(p, f, t);
        return true;
    }
    return false;
}

void PaintArtBody(ArtIso& p, const BuildingShape& s) {
    const ArtFrame f = ArtFrameOf(s);
    if (PaintArtDwellingOrWork(p, f, s.typeCode)) return;
    if (PaintArtLandmark(p, f, s.typeCode)) return;
    ArtHouseLook h;
    h.wall = kPlaster, h.roof = kTileRed, h.wallH = f.height * 0.5, h.rise = f.height * 0.4;
    ArtHouse(p, f.i0, f.j0, f.i1, f.j1, h);
}

}  // namespace datagen
