// The built look of every family of buildings: a cottage with a gable roof, a hall with its tower,
// barns, workshops with chimneys, farms with their fields, wells, altars, market stalls, domed
// schools, mines, mills, statues, roads, a theatre, junk heaps, strange finds, obelisks, piers,
// wonders, gates, trophies and log piles. Each stands on the back part of its plot (the core),
// fills more of it and rises higher with every level, and takes its kind's hue and details.
#include <algorithm>
#include <cmath>

#include "tools/datagen/building_bodies.h"

namespace datagen {

namespace {
// Paints the finished body of a building by handing it to one painter per family.
// PaintBuildingBody first turns the shape into a frame: the footprint left after the level's
// inset, the height the level allows, the kind's detail number and its colours. The painters build
// from that frame with blocks, towers, pyramids and roofs, mostly from the ground up. Footprints
// are in cells, while heights and tower radii are in pixels, which is why some radii are scaled by
// the cell width. Nothing is kept between calls, and variety comes from the detail number rather
// than from chance.
struct FamiliesFrame {
    double i0, j0, i1, j1;  // the body's footprint inside the core
    double height;          // pixels the body may rise to
    int32_t detail;         // the kind's own variations
    BuildingColours col;
};

// At level 1 a core of 2 x 2 cells with a headroom of 100 gives a footprint from 0.2 to 1.8 and a
// height of 80. A negative kind index becomes 0, because the painters take remainders of detail
// and a negative one would miss their cases.
FamiliesFrame FamiliesFrameOf(const BuildingShape& s) {
    const double m = BuildingInset(s.level);
    return {m, m, s.coreW - m, s.coreH - m, s.headroom * BuildingGrowth(s.level), std::max(s.kindIndex, 0),
            BuildingColoursOf(s)};
}

const IsoRgb kFamiliesDark{40, 32, 28}, kFamiliesGlass{70, 90, 120}, kFamiliesGold{236, 196, 70},
    kFamiliesFire{255, 150, 40};

// Windows along both front walls, and a door on the left one.
void FamiliesOpenings(IsoPainter& p, const FamiliesFrame& f, double wallTop, int32_t windows) {
    // One more gap than windows keeps them evenly spaced and off the corners: 3 windows on a wall
    // 1.6 cells long stand 0.4 apart.
    const double w = (f.i1 - f.i0) / (windows + 1);
    for (int32_t k = 1; k <= windows; ++k) {
        const double i = f.i0 + w * k;
        // The middle slot becomes the door, the left of the two middle ones when the count is
        // even: slot 2 of 3, slot 1 of 2. With a count of 1 the left wall has a door and no
        // window.
        if (k == (windows + 1) / 2) p.LeftOpening(f.j1, i - 0.07, i + 0.07, 0, wallTop * 0.6, kFamiliesDark);
        else p.LeftOpening(f.j1, i - 0.06, i + 0.06, wallTop * 0.4, wallTop * 0.75, kFamiliesGlass);
    }
    // The right wall is spaced by its own length and gets windows in all its slots.
    const double h = (f.j1 - f.j0) / (windows + 1);
    for (int32_t k = 1; k <= windows; ++k)
        p.RightOpening(f.i1, f.j0 + h * k - 0.06, f.j0 + h * k + 0.06, wallTop * 0.4, wallTop * 0.75, kFamiliesGlass);
}

// Sizes the cloth from the pole: a height of 20 gives a triangle 7 pixels long, fixed to the top 5
// pixels of the pole.
void FamiliesFlag(IsoPainter& p, IsoPoint foot, double height, IsoRgb cloth) {
    const IsoPoint top{foot.x, foot.y - height};
    p.Line(foot, top, 1.2, kFamiliesDark);
    p.Fill({top, {top.x + height * 0.35, top.y + height * 0.12}, {top.x, top.y + height * 0.25}}, cloth);
}

void FamiliesHouse(IsoPainter& p, const FamiliesFrame& f, int32_t level) {
    // Walls and roof together reach 0.85 of the height.
    const double wall = f.height * 0.45, rise = f.height * 0.4;
    // The ridge follows i only on a footprint at least as long in i as in j, and then only for
    // even details; a body deeper than it is wide never gets it.
    const bool alongI = (f.i1 - f.i0) >= (f.j1 - f.j0) ? f.detail % 2 == 0 : false;
    p.Block(f.i0, f.j0, f.i1, f.j1, 0, wall, f.col.wall, f.col.wall);
    if (level >= 1) {
        // A timber band between the storeys.
        p.Line(p.At(f.i0, f.j1, wall * 0.5), p.At(f.i1, f.j1, wall * 0.5), 1.5, f.col.wood);
        p.Line(p.At(f.i1, f.j0, wall * 0.5), p.At(f.i1, f.j1, wall * 0.5), 1.5, f.col.wood);
    }
    // The remainder gives 1 to 3 openings per wall. From level 1 on this row is fitted into the
    // lower half of the wall.
    FamiliesOpenings(p, f, level >= 1 ? wall * 0.5 : wall, 1 + f.detail % 3);
    // Heights are measured from the ground, so passing the full wall puts these windows at 0.4 to
    // 0.75 of it, above the lower row's 0.2 to 0.375. The shifted remainder gives the two rows
    // different counts.
    if (level >= 1) FamiliesOpenings(p, f, wall, 1 + (f.detail + 1) % 3);
    // The chimney starts at the wall's top and ends at 1.1 times the roof's rise, so it shows just
    // above the ridge. It is painted before the roof, which can then cover its foot.
    if (f.detail % 2 == 0) p.Block(f.i0 + 0.15, f.j0 + 0.15, f.i0 + 0.3, f.j0 + 0.3, wall, wall + rise * 1.1, f.col.stone, kFamiliesDark);
    p.GableRoof(f.i0, f.j0, f.i1, f.j1, wall, rise, alongI, f.col.roof, f.col.wall);
    if (level >= 2) FamiliesFlag(p, p.At(f.i1, f.j1, wall + 2), f.height * 0.35, f.col.accent);
}

void FamiliesHall(IsoPainter& p, const FamiliesFrame& f) {
    const double wall = f.height * 0.4, mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    p.Block(f.i0, f.j0, f.i1, f.j1, 0, wall, f.col.wall, f.col.wall);
    FamiliesOpenings(p, f, wall, 3);
    p.GableRoof(f.i0, f.j0, f.i1, f.j1, wall, f.height * 0.22, true, f.col.roof, f.col.wall);
    const double r = p.CellW() * 0.16;
    // The tower starts halfway up the walls, at 0.2 of the height, and ends at 0.8, well clear of
    // the hall's ridge at 0.62. Its cap then fills the rest up to the full height.
    p.Tower(mi, mj, r, wall * 0.5, f.height * 0.8, f.col.stone, f.col.roof, 0);
    p.Pyramid(mi - 0.14, mj - 0.14, mi + 0.14, mj + 0.14, f.height * 0.8, f.height * 0.2, f.col.roof);
    FamiliesFlag(p, p.At(mi, mj, f.height * 0.98), f.height * 0.2, f.col.accent);
}

void FamiliesStore(IsoPainter& p, const FamiliesFrame& f) {
    const double wall = f.height * 0.5;
    p.Block(f.i0, f.j0, f.i1, f.j1, 0, wall, f.col.wall, f.col.wall);
    const double mi = (f.i0 + f.i1) / 2.0;
    p.LeftOpening(f.j1, mi - 0.2, mi + 0.2, 0, wall * 0.75, kFamiliesDark);
    // Two crossing planks from corner to corner of the doorway mark it as a barn door.
    p.Line(p.At(mi - 0.2, f.j1, 0), p.At(mi + 0.2, f.j1, wall * 0.75), 1.2, f.col.wood);
    p.Line(p.At(mi + 0.2, f.j1, 0), p.At(mi - 0.2, f.j1, wall * 0.75), 1.2, f.col.wood);
    p.GableRoof(f.i0, f.j0, f.i1, f.j1, wall, f.height * 0.45, true, f.col.roof, f.col.wall);
}

void FamiliesWorkshop(IsoPainter& p, const FamiliesFrame& f, const BuildingShape& s) {
    const double wall = f.height * 0.45;
    p.Block(f.i0, f.j0, f.i1, f.j1, 0, wall, f.col.wall, f.col.wall);
    FamiliesOpenings(p, f, wall, 1 + f.detail % 2);
    // The ridge turns the other way for each third kind: details 0, 3, 6 and so on.
    p.GableRoof(f.i0, f.j0, f.i1, f.j1, wall, f.height * 0.3, f.detail % 3 != 0, f.col.roof, f.col.wall);
    // The chimney of the work, taller for the bigger works.
    const double ci = f.i0 + (f.i1 - f.i0) * 0.25, cj = f.j0 + 0.2;
    // The chimney rises from the ground to 0.95 of the height, while the ridge ends at 0.75, so it
    // stays visible over the roof.
    p.Block(ci, cj, ci + 0.16, cj + 0.16, 0, f.height * 0.95, f.col.stone, kFamiliesDark);
    // Crates and barrels in the yard.
    if (s.plotW > s.coreW || s.plotH > s.coreH) {
        // Goods go beyond the core on whichever side the plot is larger, and otherwise stay near
        // the body's front edge. A level 0 core of 2 x 2 on a plot of 3 x 2 puts them at 2.2 and
        // 1.7 - 0.4 = 1.3.
        const double yi = s.plotW > s.coreW ? s.coreW + 0.2 : f.i1 - 0.4, yj = s.plotH > s.coreH ? s.coreH + 0.2 : f.j1 - 0.4;
        p.Block(yi, yj, yi + 0.25, yj + 0.25, 0, 7, f.col.wood, IsoShade(f.col.wood, 1.2));
        p.Tower(yi + 0.5, yj + 0.1, 4, 0, 8, f.col.wood, IsoShade(f.col.wood, 1.2), 0);
    }
}

// Unlike most bodies, the field fills the plot whatever the level; the level shows in the hut's
// height. The soil goes down first, then the rows, then the hut over the rows behind it.
void FamiliesFarm(IsoPainter& p, const FamiliesFrame& f, const BuildingShape& s) {
    // Rows of the field over the whole plot, the crop in the kind's hue.
    const IsoRgb soil{120, 86, 52}, crop = IsoMix(IsoRgb{90, 150, 50}, f.col.accent, 0.3);
    p.Fill({p.At(0.05, 0.05, 0), p.At(s.plotW - 0.05, 0.05, 0), p.At(s.plotW - 0.05, s.plotH - 0.05, 0), p.At(0.05, s.plotH - 0.05, 0)}, soil);
    // A plot 2 cells deep gets 7 rows, from 0.2 to 1.7; the next at 1.95 would pass the limit of
    // 1.9.
    for (double j = 0.2; j < s.plotH - 0.1; j += 0.25) p.Line(p.At(0.1, j, 1), p.At(s.plotW - 0.1, j, 1), 2.5, crop);
    // The farmer's hut in the back corner.
    const double hi = std::min(f.i1, 0.8), hj = std::min(f.j1, 0.8);
    p.Block(0.1, 0.1, hi, hj, 0, f.height * 0.35, f.col.wall, f.col.wall);
    p.LeftOpening(hj, 0.3, 0.45, 0, f.height * 0.22, kFamiliesDark);
    p.GableRoof(0.1, 0.1, hi, hj, f.height * 0.35, f.height * 0.3, true, f.col.roof, f.col.wall);
}

void FamiliesWell(IsoPainter& p, const FamiliesFrame& f) {
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0, r = p.CellW() * 0.2;
    p.Tower(mi, mj, r, 0, f.height * 0.25, f.col.stone, IsoRgb{40, 80, 130}, 0);
    for (double side : {-1.0, 1.0}) {
        const IsoPoint foot = p.At(mi, mj, 0);
        // The posts are shifted in picture pixels, not in cells, so they stand directly left and
        // right of the basin. They end at 0.6 of the height, where the roof begins.
        p.Line({foot.x + side * r * 0.8, foot.y}, {foot.x + side * r * 0.8, foot.y - f.height * 0.6}, 2.0, f.col.wood);
    }
    p.Pyramid(mi - 0.3, mj - 0.3, mi + 0.3, mj + 0.3, f.height * 0.6, f.height * 0.3, f.col.roof);
}

void FamiliesAltar(IsoPainter& p, const FamiliesFrame& f, int32_t level) {
    const double step = f.height * 0.1;
    // Two steps at level 0 and three from level 1 on, each 0.12 cells further in than the one
    // below.
    for (int32_t k = 0; k < 2 + std::min(level, 1); ++k) {
        const double in = 0.12 * k;
        p.Block(f.i0 + in, f.j0 + in, f.i1 - in, f.j1 - in, step * k, step * (k + 1), f.col.wall, IsoShade(f.col.wall, 1.05));
    }
    // Must use the same step count as the loop above, or the columns and the fire would float over
    // the steps or sink into them: 0.2 of the height for two steps, 0.3 for three.
    const double top = step * (2 + std::min(level, 1));
    const double in = 0.15;
    // Listed from the back corner to the front one, so nearer columns are painted over farther
    // ones.
    for (const auto& c : {std::pair{f.i0 + in, f.j0 + in}, std::pair{f.i1 - in, f.j0 + in}, std::pair{f.i0 + in, f.j1 - in}, std::pair{f.i1 - in, f.j1 - in}})
        p.Tower(c.first, c.second, 3.0, top, f.height * 0.8, f.col.wall, f.col.accent, 0);
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    p.Tower(mi, mj, 6.0, top, top + 6, f.col.stone, kFamiliesFire, 0);
    p.Ball(p.At(mi, mj, top + 10), 4.0, kFamiliesFire);
    // Painted last, and its base at 0.8 of the height meets the tops of the columns.
    p.Pyramid(f.i0, f.j0, f.i1, f.j1, f.height * 0.8, f.height * 0.18, f.col.roof);
}

void FamiliesMarket(IsoPainter& p, const FamiliesFrame& f) {
    const int32_t stalls = 2 + f.detail % 2;
    for (int32_t k = 0; k < stalls; ++k) {
        // The footprint is shared equally and 0.08 cells of each share stay free as a gap: 1.6
        // cells with 2 stalls gives stalls 0.72 wide.
        const double i0 = f.i0 + (f.i1 - f.i0) * k / stalls, i1 = i0 + (f.i1 - f.i0) / stalls - 0.08;
        p.Block(i0, f.j0 + 0.2, i1, f.j1 - 0.2, 0, f.height * 0.25, f.col.wood, IsoShade(f.col.wood, 1.2));
        const IsoRgb cloth = k % 2 == 0 ? f.col.roof : f.col.accent;
        // The awning reaches 0.1 cells past the counter at front and back and hangs at half the
        // height, leaving open space above the counter at 0.25. Its cloth alternates between the
        // two hues from stall to stall.
        p.GableRoof(i0, f.j0 + 0.1, i1, f.j1 - 0.1, f.height * 0.5, f.height * 0.15, false, cloth, IsoRgb{240, 236, 220});
        p.Line(p.At(i0, f.j1 - 0.1, 0), p.At(i0, f.j1 - 0.1, f.height * 0.5), 1.2, f.col.wood);
        p.Line(p.At(i1, f.j1 - 0.1, 0), p.At(i1, f.j1 - 0.1, f.height * 0.5), 1.2, f.col.wood);
    }
}

void FamiliesSchool(IsoPainter& p, const FamiliesFrame& f) {
    const double wall = f.height * 0.45, mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    p.Block(f.i0, f.j0, f.i1, f.j1, 0, wall, f.col.wall, f.col.wall);
    FamiliesOpenings(p, f, wall, 3);
    // The dome sits on a drum 3 pixels high. Its radius follows the shorter side, so on a long
    // building it does not overhang the narrow walls.
    p.Tower(mi, mj, p.CellW() * std::min(f.i1 - f.i0, f.j1 - f.j0) * 0.3, wall, wall + 3, f.col.wall, f.col.roof,
            f.height * 0.4);
}

void FamiliesMine(IsoPainter& p, const FamiliesFrame& f) {
    p.Pyramid(f.i0, f.j0, f.i1, f.j1, 0, f.height * 0.6, f.col.wall);
    const double mi = (f.i0 + f.i1) / 2.0;
    // The mouth lies 0.15 cells behind the hill's front edge and the timbers 0.1 behind it, so the
    // frame stands in front of the opening. The posts at 0.17 and the beam at 0.28 just enclose
    // the hole.
    p.LeftOpening(f.j1 - 0.15, mi - 0.15, mi + 0.15, 0, f.height * 0.25, kFamiliesDark);
    p.Line(p.At(mi - 0.17, f.j1 - 0.1, 0), p.At(mi - 0.17, f.j1 - 0.1, f.height * 0.28), 2.0, f.col.wood);
    p.Line(p.At(mi + 0.17, f.j1 - 0.1, 0), p.At(mi + 0.17, f.j1 - 0.1, f.height * 0.28), 2.0, f.col.wood);
    p.Line(p.At(mi - 0.2, f.j1 - 0.1, f.height * 0.28), p.At(mi + 0.2, f.j1 - 0.1, f.height * 0.28), 2.0, f.col.wood);
    p.Block(f.i1 - 0.3, f.j1 - 0.3, f.i1, f.j1, 0, 6, f.col.roof, IsoShade(f.col.roof, 1.2));  // ore cart
}

void FamiliesMill(IsoPainter& p, const FamiliesFrame& f) {
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    p.Tower(mi, mj, p.CellW() * 0.18, 0, f.height * 0.6, f.col.wall, f.col.roof, f.height * 0.2);
    // Moved 0.3 cells toward the viewer along j, so that the sails turn in front of the tower and
    // not inside it.
    const IsoPoint hub = p.At(mi, mj + 0.3, f.height * 0.6);
    for (int32_t k = 0; k < 4; ++k) {
        // Four sails a quarter turn apart. The detail tilts the whole cross by 0.3 radians per
        // kind, so detail 2 starts at 0.4 + 0.6 = 1.0.
        const double a = 0.4 + k * 1.5707963 + f.detail * 0.3;
        const IsoPoint tip{hub.x + std::cos(a) * f.height * 0.4, hub.y + std::sin(a) * f.height * 0.4};
        p.Line(hub, tip, 3.0, IsoRgb{230, 224, 210});
    }
    p.Ball(hub, 2.5, kFamiliesDark);
}

void FamiliesDecor(IsoPainter& p, const FamiliesFrame& f) {
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    // The plinth's top at 0.2 of the height is where each ornament below begins; change both
    // together.
    p.Block(f.i0 + 0.1, f.j0 + 0.1, f.i1 - 0.1, f.j1 - 0.1, 0, f.height * 0.2, f.col.stone, f.col.wall);
    switch (f.detail % 3) {
        case 0:  // a statue
            p.Tower(mi, mj, 4.0, f.height * 0.2, f.height * 0.75, f.col.wall, f.col.wall, 0);
            p.Ball(p.At(mi, mj, f.height * 0.85), 5.0, f.col.accent);
            break;
        case 1:  // a fountain
            p.Tower(mi, mj, p.CellW() * 0.25, f.height * 0.2, f.height * 0.3, f.col.wall, IsoRgb{80, 150, 210}, 0);
            p.Tower(mi, mj, 3.0, f.height * 0.3, f.height * 0.6, f.col.wall, IsoRgb{160, 210, 240}, 0);
            break;
        default:  // a flower bed round a lantern
            p.Tower(mi, mj, p.CellW() * 0.25, f.height * 0.2, f.height * 0.25, f.col.wall, IsoMix(IsoRgb{70, 140, 50}, f.col.accent, 0.5), 0);
            p.Line(p.At(mi, mj, f.height * 0.25), p.At(mi, mj, f.height * 0.9), 2.0, kFamiliesDark);
            p.Ball(p.At(mi, mj, f.height * 0.9), 4.0, kFamiliesGold);
            break;
    }
}

void FamiliesTheatre(IsoPainter& p, const FamiliesFrame& f) {
    for (int32_t k = 0; k < 3; ++k) {
        const double d = 0.25 * k;
        // The tiers step down toward the viewer, at 0.45, 0.32 and 0.19 of the height, so each one
        // behind shows over the one in front.
        p.Block(f.i0, f.j0 + d, f.i1, f.j0 + d + 0.25, 0, f.height * (0.45 - 0.13 * k), f.col.wall, IsoShade(f.col.wall, 1.1));
    }
    p.Block(f.i0, f.j1 - 0.3, f.i1, f.j1, 0, 4, f.col.wood, IsoShade(f.col.wood, 1.2));
    // The backcloth starts at 0.45, the top of the rear tier, so it hangs above the seats without
    // covering them.
    p.LeftOpening(f.j0 + 0.02, f.i0 + 0.1, f.i1 - 0.1, f.height * 0.45, f.height * 0.8, f.col.roof);
}

void FamiliesJunk(IsoPainter& p, const FamiliesFrame& f, int32_t level) {
    // Level 1 is the cleared pile: a few stones left.
    const int32_t pieces = level >= 1 ? 3 : 9;
    for (int32_t k = 0; k < pieces; ++k) {
        // Scatters the pieces by arithmetic instead of chance, so a kind's heap looks the same
        // each time. For detail 0, piece 1 lands at 0.7 and 0.3, piece 2 at 0.4 and 0.6. Both 37
        // and 53 share no factor with 10, so no two of the nine pieces get the same u or the same
        // v.
        const double u = ((k * 37 + f.detail * 11) % 10) / 10.0, v = ((k * 53 + f.detail * 7) % 10) / 10.0;
        const double i = f.i0 + (f.i1 - f.i0) * u, j = f.j0 + (f.j1 - f.j0) * v;
        // Pieces 0, 3 and 6 are slanting planks; the rest are stones of radius 4 or 5.
        if (k % 3 == 0) p.Line(p.At(i, j, 2), p.At(i + 0.3, j - 0.1, 10), 2.5, f.col.wood);
        else p.Ball(p.At(i, j, 4), 3.0 + k % 3, k % 2 ? f.col.wall : f.col.stone);
    }
}

void FamiliesFind(IsoPainter& p, const FamiliesFrame& f) {
    // The width is fixed and only the centre comes from the footprint, so a higher level makes the
    // find taller but not broader.
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0, w = 0.18;
    p.Pyramid(mi - w, mj - w, mi + w, mj + w, 0, f.height * 0.9, f.col.accent);
    // A smaller companion at 0.6 of the width, shifted 0.2 cells along i so the two overlap only
    // partly.
    p.Pyramid(mi - w * 0.6 + 0.2, mj - w * 0.6, mi + w * 0.6 + 0.2, mj + w * 0.6, 0, f.height * 0.5, f.col.roof);
}

void FamiliesObelisk(IsoPainter& p, const FamiliesFrame& f) {
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0, w = 0.14;
    p.Block(mi - w * 2, mj - w * 2, mi + w * 2, mj + w * 2, 0, 5, f.col.stone, f.col.wall);
    p.Block(mi - w, mj - w, mi + w, mj + w, 5, f.height * 0.85, f.col.wall, f.col.wall);
    p.Pyramid(mi - w, mj - w, mi + w, mj + w, f.height * 0.85, f.height * 0.15, kFamiliesGold);
    // Marks up the shaft every 9 pixels, so taller obelisks carry more: a height of 80 gives them
    // at 24, 33, 42, 51 and 60, below the limit of 64.
    for (double z = f.height * 0.3; z < f.height * 0.8; z += 9) p.LeftOpening(mj + w, mi - w * 0.5, mi + w * 0.5, z, z + 3, f.col.accent);
}

void FamiliesPort(IsoPainter& p, const FamiliesFrame& f, const BuildingShape& s) {
    // The deck covers almost the whole plot and is 4 pixels thick, which is why the hut and the
    // flag start at 4.
    p.Block(0.05, 0.05, s.plotW - 0.05, s.plotH - 0.05, 0, 4, f.col.wood, IsoShade(f.col.wood, 1.25));
    for (int32_t k = 0; k <= 4; ++k) p.Line(p.At(s.plotW * k / 4.0, s.plotH - 0.05, 0), p.At(s.plotW * k / 4.0, s.plotH - 0.05, 12), 2.0, kFamiliesDark);
    // The factor applies to the far edge's position, not to the width: a body from 0.2 to 1.8
    // gives a hut from 0.2 to 1.26, leaving the front of the deck free.
    p.Block(f.i0, f.j0, f.i1 * 0.7, f.j1 * 0.7, 4, f.height * 0.4, f.col.wall, f.col.wall);
    p.GableRoof(f.i0, f.j0, f.i1 * 0.7, f.j1 * 0.7, f.height * 0.4, f.height * 0.3, true, f.col.roof, f.col.wall);
    FamiliesFlag(p, p.At(f.i1, f.j0 + 0.2, 4), f.height * 0.7, f.col.accent);
}

void FamiliesWonder(IsoPainter& p, const FamiliesFrame& f, int32_t level) {
    const double step = f.height * 0.08;
    for (int32_t k = 0; k < 3; ++k) {
        const double in = 0.15 * k;
        p.Block(f.i0 + in, f.j0 + in, f.i1 - in, f.j1 - in, step * k, step * (k + 1), f.col.wall, IsoShade(f.col.wall, 1.06));
    }
    // The base is the top of the three steps, 0.24 of the height. The inset of 0.45 needs a body
    // more than 0.9 cells across each way, or the columns' order would turn round.
    const double in = 0.45, base = step * 3, mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    // Quarters are exact in binary, so t reaches 1.0 and each front side gets five columns. Both
    // rows end on the front corner, where they share a place.
    for (double t = 0; t <= 1.0; t += 0.25) {
        p.Tower(f.i0 + in + (f.i1 - f.i0 - 2 * in) * t, f.j1 - in, 3.0, base, f.height * 0.6, f.col.wall, f.col.wall, 0);
        p.Tower(f.i1 - in, f.j0 + in + (f.j1 - f.j0 - 2 * in) * t, 3.0, base, f.height * 0.6, f.col.wall, f.col.wall, 0);
    }
    // From level 1 on a golden dome replaces the plain pyramid roof; both rest at 0.6 of the
    // height, on the columns' tops.
    if (level >= 1) p.Tower(mi, mj, p.CellW() * 0.45, f.height * 0.6, f.height * 0.62, f.col.wall, kFamiliesGold, f.height * 0.35);
    else p.Pyramid(f.i0 + in, f.j0 + in, f.i1 - in, f.j1 - in, f.height * 0.6, f.height * 0.3, f.col.roof);
}

void FamiliesGate(IsoPainter& p, const FamiliesFrame& f) {
    const double mj = (f.j0 + f.j1) / 2.0, r = p.CellW() * 0.1;
    p.Tower(f.i0 + 0.15, mj, r, 0, f.height * 0.8, f.col.wall, f.col.roof, f.height * 0.15);
    p.Tower(f.i1 - 0.15, mj, r, 0, f.height * 0.8, f.col.wall, f.col.roof, f.height * 0.15);
    // The beam runs between the towers' centres and is painted over them. Its underside at 0.55 of
    // the height leaves the passage open below.
    p.Block(f.i0 + 0.15, mj - 0.1, f.i1 - 0.15, mj + 0.1, f.height * 0.55, f.height * 0.7, f.col.wall, f.col.accent);
}

void FamiliesTrophy(IsoPainter& p, const FamiliesFrame& f) {
    const double mi = (f.i0 + f.i1) / 2.0, mj = (f.j0 + f.j1) / 2.0;
    p.Block(mi - 0.2, mj - 0.2, mi + 0.2, mj + 0.2, 0, f.height * 0.35, f.col.wall, f.col.accent);
    p.Tower(mi, mj, 3.0, f.height * 0.35, f.height * 0.55, kFamiliesGold, kFamiliesGold, 0);
    // The ball's centre is at 0.7 of the height but its radius is fixed at 6 pixels, so the gap to
    // the stem's top at 0.55 varies with the height.
    p.Ball(p.At(mi, mj, f.height * 0.7), 6.0, kFamiliesGold);
}

void FamiliesClearing(IsoPainter& p, const FamiliesFrame& f) {
    for (int32_t k = 0; k < 4; ++k) {
        const double j = f.j0 + 0.15 + 0.12 * k;
        // Logs lie alternately 3 and 7 pixels up, which makes the row look like a stack.
        p.Line(p.At(f.i0 + 0.2, j, 3 + (k % 2) * 4), p.At(f.i1 - 0.2, j, 3 + (k % 2) * 4), 5.0, f.col.wood);
    }
    for (int32_t k = 0; k < 3; ++k) p.Tower(f.i0 + 0.3 + 0.4 * k, f.j1 - 0.2, 4.0, 0, 5, f.col.wood, IsoRgb{210, 180, 130}, 0);
}
}  // namespace

// The frame is worked out once here. Only painters that use the ground outside the core also get
// the shape, and only those that change form by level get the level. A family without its own
// case, including one added later, is drawn as a workshop.
void PaintBuildingBody(IsoPainter& p, const BuildingShape& s) {
    const FamiliesFrame f = FamiliesFrameOf(s);
    switch (BuildingFamilyOf(s.typeCode)) {
        case kFamilyDwelling: FamiliesHouse(p, f, s.level); break;
        case kFamilyHall: FamiliesHall(p, f); break;
        case kFamilyStore: FamiliesStore(p, f); break;
        case kFamilyFarm: FamiliesFarm(p, f, s); break;
        case kFamilyWell: FamiliesWell(p, f); break;
        case kFamilyAltar: FamiliesAltar(p, f, s.level); break;
        case kFamilyMarket: FamiliesMarket(p, f); break;
        case kFamilySchool: FamiliesSchool(p, f); break;
        case kFamilyMine: FamiliesMine(p, f); break;
        case kFamilyMill: FamiliesMill(p, f); break;
        case kFamilyDecor: FamiliesDecor(p, f); break;
        // A road is just a slab 2 pixels high, so its level shows only in how far it fills the
        // core.
        case kFamilyRoad:
            p.Block(f.i0, f.j0, f.i1, f.j1, 0, 2, f.col.wall, IsoShade(f.col.wall, 1.15));
            break;
        case kFamilyTheatre: FamiliesTheatre(p, f); break;
        case kFamilyJunk: FamiliesJunk(p, f, s.level); break;
        case kFamilySpecial: FamiliesFind(p, f); break;
        case kFamilyObelisk: FamiliesObelisk(p, f); break;
        case kFamilyPort: FamiliesPort(p, f, s); break;
        case kFamilyWonder: FamiliesWonder(p, f, s.level); break;
        case kFamilyGate: FamiliesGate(p, f); break;
        case kFamilyTrophy: FamiliesTrophy(p, f); break;
        case kFamilyClearing: FamiliesClearing(p, f); break;
        default: FamiliesWorkshop(p, f, s); break;
    }
}

}  // namespace datagen
