// Dwellings, the city hall, the storehouse and the workshops: each a house of its own materials
// with the tools and goods of its work in the yard and a sign showing what it makes.
#include "tools/datagen/art_buildings.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/art_palette.h"
#include "tools/datagen/art_props.h"
#include "tools/datagen/building_bodies.h"

namespace datagen {

using namespace art;

// Turns a type code and a level into cairo drawing of a dwelling, hall, store, mine, windmill or
// workshop. ArtFrameOf sets the footprint, the height and a level held to 0 to 2, and
// PaintArtDwellingOrWork picks the painter by code. Most painters fill an ArtHouseLook, let
// ArtHouse build the house and then add props over it. There is no depth test, so things nearer
// the viewer must be drawn later. The frame keeps a pointer to the shape, which must outlive it,
// because the yards read the core width through it.
ArtFrame ArtFrameOf(const BuildingShape& s) {
    const double m = BuildingInset(s.level);
    return {m, m, s.coreW - m, s.coreH - m, s.headroom * BuildingGrowth(s.level), std::clamp(s.level, 0, 2), &s};
}

// Builds the house from the ground up: shadow, storeys, openings, roof, chimney, sign. The
// openings sit on the j1 face (left) and the i1 face (right), the two the viewer sees. Footprints
// are in cells, heights in pixels.
void ArtHouse(ArtIso& p, double i0, double j0, double i1, double j1, const ArtHouseLook& h) {
    p.Shadow(i0, j0, i1, j1, h.wallH + h.rise);
    // At least one storey, or the wall height would be divided by zero below.
    const int32_t storeys = std::max(1, h.storeys);
    const double sh = h.wallH / storeys;
    for (int32_t k = 0; k < storeys; ++k) {
        p.Box(i0, j0, i1, j1, k * sh, (k + 1) * sh, h.wall, h.wall, h.wallLook);
        // A beam marks the seam between two storeys: walls 30 high with two storeys get one at 15,
        // a single storey gets none.
        if (k > 0) p.Line(p.At(i0, j1, k * sh), p.At(i1, j1, k * sh), 1.4, kTimberDark);
        if (k > 0) p.Line(p.At(i1, j0, k * sh), p.At(i1, j1, k * sh), 1.4, IsoShade(kTimberDark, 0.8));
    }
    // Windows on every storey, the door in the middle of the front.
    const int32_t nl = std::max(1, static_cast<int32_t>((i1 - i0) / 0.42)),
                  nr = std::max(1, static_cast<int32_t>((j1 - j0) / 0.42));
    // The door takes the centre of the middle window slot, with nl / 2 rounded down. A front 1.7
    // cells wide has 4 slots, so the door stands in slot 2, at i0 + 1.7 * 2.5 / 4 = i0 + 1.06.
    const double door = i0 + (i1 - i0) * ((nl / 2) + 0.5) / nl;
    // Storeys under 9 pixels are too low for windows and stay blank, though the door below is
    // still drawn.
    for (int32_t k = 0; k < storeys && sh >= 9; ++k) {
        const double z0 = k * sh + sh * 0.32, z1 = k * sh + sh * 0.78;
        for (int32_t n = 0; n < nl; ++n) {
            const double i = i0 + (i1 - i0) * (n + 0.5) / nl;
            // Leaves the door's slot free on the ground floor. The tolerance absorbs rounding and
            // is far smaller than a slot, so a neighbouring window is not lost.
            if (k == 0 && std::fabs(i - door) < 0.01) continue;
            // Lit windows alternate along the row and shift by one on the next storey, like a
            // chequerboard.
            p.LeftWindow(j1, i, 0.065, z0, z1, h.lit && (n + k) % 2 == 0);
        }
        // On this side the lit windows line up in columns, and a wall with a single slot stays
        // dark because slot 0 is even.
        for (int32_t n = 0; n < nr; ++n)
            p.RightWindow(i1, j0 + (j1 - j0) * (n + 0.5) / nr, 0.06, z0, z1, h.lit && n % 2 == 1);
    }
    p.LeftDoor(j1, door, 0.085, std::min(sh * 0.72, 13.0));
    // A hipped roof takes precedence, so alongI matters only for a gable.
    if (h.hip)
        p.Hip(i0, j0, i1, j1, h.wallH, h.rise, h.roof, h.roofLook);
    else
        p.Gable(i0, j0, i1, j1, h.wallH, h.rise, h.alongI, h.roof, h.wall, h.roofLook);
    if (h.chimney) {
        const double c = 0.14;
        if (h.alongI || h.hip) {
            // The chimney stands a fifth of the way down the front slope, and z is the roof's
            // height under its lower edge, j + c. For j from 0 to 2, walls of 20 and a rise of 16,
            // j is 1.2 and z is 20 + 16 * 0.66 = 30.56. Starting one pixel lower sinks the foot
            // into the roof; measuring at the upper edge would leave the lower one hanging.
            const double jm = (j0 + j1) / 2, j = jm + (j1 - jm) * 0.2,
                         z = h.wallH + h.rise * (1 - (j + c - jm) / (j1 - jm));
            p.Chimney(i0 + (i1 - i0) * 0.22, j, c, z - 1, h.wallH + h.rise + 6, kStoneWarm);
        } else {
            // The same sum with the axes exchanged, for a ridge that runs along j.
            const double im = (i0 + i1) / 2, i = im + (i1 - im) * 0.2,
                         z = h.wallH + h.rise * (1 - (i + c - im) / (i1 - im));
            p.Chimney(i, j0 + (j1 - j0) * 0.25, c, z - 1, h.wallH + h.rise + 6, kStoneWarm);
        }
    }
    // Glyph 0 is a real sign, so "none" is a negative number. The sign hangs beside the door but
    // is kept 0.08 cells inside the corner on narrow fronts.
    if (h.sign >= 0) ArtSign(p, j1, std::min(door + 0.26, i1 - 0.08), std::min(sh * 0.9, 16.0), h.sign);
}

namespace {

// A round hut of logs under a cone of thatch.
void BuildingsRoundHut(ArtIso& p, double i, double j, double r, double wall, double rise) {
    const IsoPoint b = p.At(i, j, 0);
    p.Ellipse({b.x + r * 20, b.y + 2}, r * 60, r * 26, {20, 24, 10}, 0.2);
    p.Cylinder(i, j, r, 0, wall, kLog, kLog);
    // Half the hut's width on screen. A circle of radius r reaches r * sqrt(2) along i - j, and a
    // cell step moves half a cell width in x, which makes r * CellW / sqrt(2).
    const double rx = r * p.CellW() / 1.41421356;
    // Log joints 4 pixels apart, stopping below the wall's top: a wall of 12 gets them at 4 and 8.
    for (double z = 4; z < wall; z += 4) {
        const IsoPoint c = p.At(i, j, z);
        p.Line({c.x - rx, c.y}, {c.x + rx, c.y}, 0.7, IsoShade(kLog, 0.65), 0.7);
    }
    // 0.7 r along both axes is about 0.99 r from the centre, the point of the wall nearest the
    // viewer. The door is then set out in screen pixels, so it is 6 wide on a hut of any radius.
    const IsoPoint d = p.At(i + r * 0.7, j + r * 0.7, 0);
    p.Poly({{d.x - 3, d.y}, {d.x + 3, d.y}, {d.x + 3, d.y - wall * 0.75}, {d.x - 3, d.y - wall * 0.75}}, kDoor, 0.6);
    // The thatch starts 2 pixels below the wall's top and is wider than the wall, so drawn last it
    // hides the upper rim.
    p.Cone(i, j, r * 1.22, wall - 2, rise, kThatch, ArtRoof::kThatch);
}

// Sets defaults that a case may override before it draws. Walls and roof take 0.92 of the height,
// which leaves some room above the ridge for the chimney that comes with level 1. Codes other than
// 0 to 3 get the manor.
void BuildingsDwelling(ArtIso& p, const ArtFrame& f, int32_t t) {
    const int32_t l = f.level;
    const double h = f.height;
    ArtHouseLook s;
    s.wallH = h * 0.5;
    s.rise = h * 0.42;
    s.chimney = l >= 1;
    s.lit = l >= 1;
    switch (t) {
        case 0:  // the builders' house: a timber lodge with its planks and logs beside it
            s.wall = kTimber, s.wallLook = ArtWall::kPlanks, s.roof = kShingle, s.roofLook = ArtRoof::kShingles,
            s.sign = 5;
            // The house gives up 0.3 cells on its i1 side, where the planks and logs then lie.
            // Their last argument grows from 2 to 4 with the level.
            ArtHouse(p, f.i0, f.j0 + 0.25, f.i1 - 0.3, f.j1, s);
            ArtPlanks(p, f.i1 - 0.22, f.j0 + 0.1, 0.2, 2 + l);
            ArtLogPile(p, f.i1 - 0.25, f.j0 + 0.5, 0.24, 2 + l);
            return;
        case 1:  // the hut: round huts of logs and thatch, more of them as it grows
            if (l == 0) {
                BuildingsRoundHut(p, (f.i0 + f.i1) / 2, (f.j0 + f.j1) / 2, 0.42, h * 0.42, h * 0.55);
            } else {
                // The smaller hut stands farther back and must come first, so that the larger one
                // can overlap it.
                BuildingsRoundHut(p, f.i0 + 0.35, f.j0 + 0.35, 0.3, h * 0.38, h * 0.45);
                BuildingsRoundHut(p, (f.i0 + f.i1) / 2 + 0.1, (f.j0 + f.j1) / 2 + 0.15, 0.45, h * 0.45, h * 0.5);
                if (l >= 2) ArtBush(p, f.i1 - 0.1, f.j0 + 0.2, 6, kLeaf);
            }
            return;
        case 2:  // the house: plaster and thatch, then timber frame and tiles, then two storeys
            s.wall = l == 0 ? kPlasterWarm : kPlaster;
            s.wallLook = l == 0 ? ArtWall::kPlain : ArtWall::kTimberFrame;
            s.roof = l == 0 ? kThatch : kTileRed;
            s.roofLook = l == 0 ? ArtRoof::kThatch : ArtRoof::kTiles;
            s.storeys = l >= 2 ? 2 : 1;
            // With two storeys the walls gain what the roof roughly gives up: 0.58 + 0.36 = 0.94
            // of the height against 0.5 + 0.42 = 0.92.
            s.wallH = h * (l >= 2 ? 0.58 : 0.5);
            s.rise = h * (l >= 2 ? 0.36 : 0.42);
            ArtHouse(p, f.i0, f.j0, f.i1, f.j1, s);
            if (l >= 1) ArtFlowers(p, f.i1 - 0.05, f.j1 - 0.35, 0.2, 11);
            return;
        case 3:  // the villa: warm plaster under a hipped roof of tiles, a garden in front
            s.wall = kPlasterWarm, s.roof = kTileBrown, s.hip = true, s.storeys = l >= 2 ? 2 : 1;
            s.wallH = h * (l >= 2 ? 0.58 : 0.5), s.rise = h * 0.34;
            // The front corner is drawn in by 0.15 cells to make room for the bush and flowers,
            // which are painted over the walls.
            ArtHouse(p, f.i0, f.j0, f.i1 - 0.15, f.j1 - 0.15, s);
            ArtBush(p, f.i1 - 0.02, f.j1 - 0.55, 4.5 + l, kLeaf);
            ArtFlowers(p, f.i0 + 0.2, f.j1 - 0.1, 0.3, 5);
            return;
        default: {  // the manor: stone, slate roof and a tower
            s.wall = kStoneWarm, s.wallLook = ArtWall::kStones, s.roof = kSlate, s.roofLook = ArtRoof::kShingles;
            s.storeys = l >= 1 ? 2 : 1, s.wallH = h * (l >= 1 ? 0.55 : 0.48), s.rise = h * 0.32;
            ArtHouse(p, f.i0, f.j0 + 0.2, f.i1, f.j1, s);
            // The tower stands at the house's back right corner. Its cone ends at 0.72 + 0.25 =
            // 0.97 of the height, above the ridge at 0.87 or less, and the flag is planted on that
            // tip.
            const double r = 0.2, ti = f.i1 - 0.15, tj = f.j0 + 0.2;
            p.Cylinder(ti, tj, r, 0, h * 0.72, kStoneWarm, kStoneWarm);
            p.Cone(ti, tj, r * 1.25, h * 0.72, h * 0.25, kSlate, ArtRoof::kShingles);
            if (l >= 2) p.Flag(p.At(ti, tj, h * 0.97), h * 0.12, kCloth);
            return;
        }
    }
}

void BuildingsHall(ArtIso& p, const ArtFrame& f) {
    const double h = f.height;
    ArtHouseLook s;
    s.wall = kStoneWarm, s.wallLook = ArtWall::kStones, s.roof = kRoofBlue, s.roofLook = ArtRoof::kShingles;
    s.storeys = f.level >= 1 ? 2 : 1, s.wallH = h * 0.42, s.rise = h * 0.26, s.lit = true;
    ArtHouse(p, f.i0, f.j0, f.i1, f.j1, s);
    // The clock tower over the door.
    const double ti = (f.i0 + f.i1) / 2 - 0.18, tj = (f.j0 + f.j1) / 2, w = 0.36;
    // ti is the tower's low edge in i, but tj is its middle in j, hence the halves of w on one
    // axis only. The walls run from the house's wall top to 0.8 h and the roof takes the last 0.2
    // h, so the flag goes at exactly h.
    p.Box(ti, tj - w / 2, ti + w, tj + w / 2, s.wallH, h * 0.8, kPlaster, kPlaster, ArtWall::kTimberFrame);
    const IsoPoint clock = p.At(ti + w / 2, tj + w / 2, h * 0.7);
    p.Ellipse(clock, 4.5, 4.5, {246, 240, 220}, 1.0, 0.8);
    // The hands are offsets in screen pixels, where y grows downwards: the long one points up and
    // the short one right, which reads three o'clock.
    p.Line(clock, {clock.x, clock.y - 3}, 0.9, kOutline);
    p.Line(clock, {clock.x + 2.2, clock.y}, 0.9, kOutline);
    p.Hip(ti, tj - w / 2, ti + w, tj + w / 2, h * 0.8, h * 0.2, kRoofBlue, ArtRoof::kShingles);
    p.Flag(p.At(ti + w / 2, tj, h), h * 0.14, kCloth);
    // Steps before the door.
    const double door = f.i0 + (f.i1 - f.i0) * 0.5;
    p.Box(door - 0.2, f.j1, door + 0.2, f.j1 + 0.12, 0, 2, kStone, kStone);
}

void BuildingsStore(ArtIso& p, const ArtFrame& f) {
    const double h = f.height;
    ArtHouseLook s;
    s.wall = {168, 112, 72}, s.wallLook = ArtWall::kPlanks, s.roof = kShingle, s.roofLook = ArtRoof::kShingles;
    s.wallH = h * 0.52, s.rise = h * 0.36;
    ArtHouse(p, f.i0, f.j0, f.i1, f.j1, s);
    // The wide barn door.
    const double mi = (f.i0 + f.i1) / 2;
    // Painted over the front that ArtHouse has finished, so it covers whatever openings lie within
    // 0.22 cells of the middle.
    p.LeftRect(f.j1, mi - 0.22, mi + 0.22, 0, s.wallH * 0.7, {92, 60, 36});
    p.Line(p.At(mi - 0.22, f.j1, 0), p.At(mi + 0.22, f.j1, s.wallH * 0.7), 1.2, {214, 196, 160});
    p.Line(p.At(mi + 0.22, f.j1, 0), p.At(mi - 0.22, f.j1, s.wallH * 0.7), 1.2, {214, 196, 160});
    // The body stays within the core, so goods placed past coreW stand clear of the wall.
    const double yi = f.s->coreW + 0.15;
    ArtCrate(p, yi, 0.3, 0.25);
    ArtBarrel(p, yi + 0.45, 0.9, 0.12, 12);
    ArtSack(p, yi + 0.2, 1.3, 8, kStraw);
    ArtSack(p, yi + 0.42, 1.45, 7, {206, 186, 140});
    if (f.level >= 1) ArtCrate(p, yi + 0.1, 0.95, 0.2);
}

// A workshop: the house of its trade and its yard on the plot's free cells.
struct WorkLook {
    // The code BuildingsWorkshop searches for. Keep it unique in the table, because the search
    // runs to the end and a later row would win.
    int32_t type;
    IsoRgb wall, roof;
    ArtWall wallLook;
    ArtRoof roofLook;
    bool chimney;
    int32_t sign;
};
// A new workshop needs a row here and usually a case in BuildingsYard. Without the row nothing is
// drawn; without the case the house stands with an empty yard.
constexpr WorkLook kWorkLooks[] = {
    {8, kLog, kThatch, ArtWall::kLogs, ArtRoof::kThatch, false, 9},
    {10, kStone, kTileBrown, ArtWall::kStones, ArtRoof::kTiles, true, 5},
    {11, {186, 160, 124}, kThatch, ArtWall::kPlanks, ArtRoof::kThatch, false, 0},
    {12, {178, 74, 56}, kShingle, ArtWall::kPlanks, ArtRoof::kShingles, false, 1},
    {13, kPlaster, kTileRed, ArtWall::kTimberFrame, ArtRoof::kTiles, true, 14},
    {20, kPlaster, kRoofPurple, ArtWall::kTimberFrame, ArtRoof::kTiles, false, 4},
    {21, kClay, kThatch, ArtWall::kPlain, ArtRoof::kThatch, false, 2},
    {22, kPlasterWarm, kTileRed, ArtWall::kPlain, ArtRoof::kTiles, false, 6},
    {26, {150, 126, 90}, kRoofGreen, ArtWall::kPlanks, ArtRoof::kThatch, false, 7},
    {27, kTimber, kShingle, ArtWall::kPlanks, ArtRoof::kShingles, false, 10},
    {29, kBrick, kSlate, ArtWall::kStones, ArtRoof::kTiles, true, 12},
    {30, kMarble, kCopper, ArtWall::kStones, ArtRoof::kTiles, false, 8},
    {36, kPlasterWarm, kTileBrown, ArtWall::kTimberFrame, ArtRoof::kTiles, true, 3},
};

// Props are placed in cells from just past the core in i, but at fixed places in j, so they do not
// move as the house grows. The pasture reaches furthest, to coreW + 0.92 and j = 1.9, so the plot
// needs nearly one free column, two cells deep.
void BuildingsYard(ArtIso& p, const ArtFrame& f, int32_t t) {
    const double yi = f.s->coreW + 0.12, l = f.level;
    switch (t) {
        case 8:  // logs and a chopping block with its axe
            ArtLogPile(p, yi, 0.2, 0.6, 3 + f.level * 2);
            p.Cylinder(yi + 0.4, 1.35, 0.1, 0, 5, kLog, {222, 182, 128});
            p.Line(p.At(yi + 0.4, 1.35, 5), p.At(yi + 0.5, 1.25, 13), 1.2, kTimberDark);
            p.Line(p.At(yi + 0.47, 1.22, 12), p.At(yi + 0.55, 1.32, 12), 2.5, kIron);
            break;
        case 10: {  // the anvil and a rack of tools
            p.Cylinder(yi + 0.3, 0.8, 0.12, 0, 6, kLog, kLog);
            // The anvil rests on the stump, whose top is at 6, so the two heights must change
            // together.
            p.Box(yi + 0.2, 0.72, yi + 0.42, 0.86, 6, 10, kIron, IsoShade(kIron, 1.3));
            ArtBarrel(p, yi + 0.6, 1.4, 0.1, 9);
            ArtFlame(p, p.At(yi + 0.3, 1.5, 0), 6 + l * 2);
            break;
        }
        case 11:  // the drying rack of fish and the catch in barrels
            for (double i : {yi + 0.05, yi + 0.6}) p.Line(p.At(i, 0.4, 0), p.At(i, 0.4, 16), 1.4, kTimberDark);
            p.Line(p.At(yi + 0.05, 0.4, 15), p.At(yi + 0.6, 0.4, 15), 1.0, kTimberDark);
            for (int k = 0; k < 4; ++k) {
                // Glyphs are drawn straight on the cairo context in screen pixels, so the place in
                // the yard has to go through At first. The four fish hang at 0.14 to 0.53, between
                // the posts at 0.05 and 0.6.
                const IsoPoint c = p.At(yi + 0.14 + k * 0.13, 0.4, 11);
                ArtGoodsGlyph(p.Cr(), 0, c.x, c.y, 8);
            }
            ArtBarrel(p, yi + 0.3, 1.2, 0.1, 8);
            ArtBarrel(p, yi + 0.55, 1.45, 0.09, 7);
            break;
        case 12: {  // a fenced pasture with cows
            // The grass goes down first, since the flowers, fence and cows all stand on it.
            p.Poly({p.At(yi - 0.05, 0.1, 0), p.At(yi + 0.8, 0.1, 0), p.At(yi + 0.8, 1.9, 0), p.At(yi - 0.05, 1.9, 0)},
                   kGrass, 0.8);
            ArtFlowers(p, yi + 0.1, 1.0, 0.6, 9);
            ArtFence(p, yi - 0.05, 0.1, yi + 0.8, 1.9);
            // One to three cows by level. Each further one stands 0.5 cells nearer in j, at 0.5,
            // 1.0 and 1.5, which keeps them inside the fence and in back-to-front order.
            for (int k = 0; k < 1 + f.level; ++k) {
                const IsoPoint c = p.At(yi + 0.3 + 0.1 * k, 0.5 + 0.5 * k, 6);
                p.Ellipse({c.x, c.y + 5}, 8, 2.5, {20, 30, 10}, 0.2);
                p.Ellipse(c, 7, 4, kMilk, 1.0, 0.8);
                p.Ellipse({c.x - 2, c.y - 1}, 2.2, 1.6, kOutline, 0.9);
                p.Ellipse({c.x + 7, c.y - 2}, 2.5, 2.2, kMilk, 1.0, 0.7);
                for (double dx : {-4.0, 4.0}) p.Line({c.x + dx, c.y + 3}, {c.x + dx, c.y + 7}, 1.2, kOutline);
            }
            break;
        }
        case 13:  // sacks of grain and baskets of bread
            ArtSack(p, yi + 0.2, 0.4, 9, kStraw);
            ArtSack(p, yi + 0.4, 0.55, 8, {206, 186, 140});
            ArtCrate(p, yi + 0.3, 1.2, 0.22);
            // The crate starts at 0.3 and 1.2 and is 0.22 wide, so its middle is at 0.41 and 1.31,
            // where the bread goes.
            ArtGoodsGlyph(p.Cr(), 3, p.At(yi + 0.41, 1.31, 8).x, p.At(yi + 0.41, 1.31, 8).y, 8);
            break;
        case 20:  // lengths of cloth drying on a line
            for (double j : {0.3, 1.5}) p.Line(p.At(yi + 0.3, j, 0), p.At(yi + 0.3, j, 18), 1.3, kTimberDark);
            p.Line(p.At(yi + 0.3, 0.3, 17), p.At(yi + 0.3, 1.5, 17), 0.8, kOutline);
            for (int k = 0; k < 3; ++k) {
                const IsoRgb cloth = k == 0 ? kCloth : k == 1 ? kClothBlue : kGold;
                const double j = 0.45 + k * 0.36;
                // The cloths hang from just under the line at 17. The last one ends at 0.45 + 0.72
                // + 0.26 = 1.43, short of the post at 1.5.
                p.RightRect(yi + 0.3, j, j + 0.26, 6, 16.5, cloth, 0.6);
            }
            break;
        case 21:  // the pit, heaps of clay and pots
            p.Ellipse(p.At(yi + 0.35, 0.7, 0), 26, 11, {96, 64, 40}, 1.0, 0.8);
            p.Ellipse(p.At(yi + 0.37, 0.72, 0), 18, 7, {70, 46, 30});
            for (int k = 0; k < 3; ++k) {
                const IsoPoint c = p.At(yi + 0.2 + k * 0.2, 1.5, 5);
                ArtGoodsGlyph(p.Cr(), 2, c.x, c.y, 10);
            }
            break;
        case 22:  // hams hanging under an awning
            p.Line(p.At(yi + 0.1, 0.6, 0), p.At(yi + 0.1, 0.6, 16), 1.3, kTimberDark);
            p.Line(p.At(yi + 0.1, 1.5, 0), p.At(yi + 0.1, 1.5, 16), 1.3, kTimberDark);
            // The awning rises from 17 at the posts to 21 at its back edge, which lies 0.08 cells
            // inside the core, so it overlaps the house drawn before it.
            p.Poly({p.At(yi + 0.1, 0.5, 17), p.At(yi + 0.1, 1.6, 17), p.At(yi - 0.2, 1.6, 21), p.At(yi - 0.2, 0.5, 21)},
                   kCloth);
            for (int k = 0; k < 3; ++k) {
                const IsoPoint c = p.At(yi + 0.1, 0.8 + k * 0.25, 10);
                ArtGoodsGlyph(p.Cr(), 6, c.x, c.y, 8);
            }
            ArtBarrel(p, yi + 0.5, 1.0, 0.1, 8);
            break;
        case 26:  // beds of herbs
            // Three beds 0.4 cells deep, repeated every 0.55, which leaves paths of 0.15 between
            // them.
            for (int k = 0; k < 3; ++k) ArtField(p, yi, 0.2 + k * 0.55, yi + 0.7, 0.6 + k * 0.55, kHerb, 3.5);
            break;
        case 27: {  // the saw bench under a roof and stacks of planks
            const double i0 = yi, i1 = yi + 0.6;
            for (double i : {i0, i1})
                for (double j : {0.2, 0.9}) p.Line(p.At(i, j, 0), p.At(i, j, 14), 1.4, kTimberDark);
            p.Box(i0 + 0.05, 0.4, i1 - 0.05, 0.7, 0, 5, kTimber, kTimber);
            ArtLogPile(p, i0 + 0.05, 0.48, 0.5, 1);
            // The roof sits on the 14-pixel posts and comes after the bench and log so that it
            // covers them. The planks lie nearer the viewer and follow it.
            p.Hip(i0, 0.2, i1, 0.9, 14, 6, kShingle, ArtRoof::kShingles);
            ArtPlanks(p, yi, 1.25, 0.6, 2 + f.level);
            break;
        }
        case 29:  // the kiln and stacks of bricks
            p.Dome(yi + 0.35, 0.6, 0.3, 0, 16, kBrick);
            p.Ellipse(p.At(yi + 0.55, 0.8, 5), 3, 3.5, {60, 30, 20});
            ArtFlame(p, p.At(yi + 0.55, 0.82, 2), 5);
            ArtStoneBlocks(p, yi, 1.3, 4 + f.level, kBrick);
            break;
        case 30:  // crystals and a glowing relic on a stand
            p.Box(yi + 0.2, 0.7, yi + 0.45, 0.95, 0, 8, kMarble, kMarble, ArtWall::kStones);
            // The ball's centre at 13 with radius 4 puts its lowest point at 9, one pixel above
            // the stand's top.
            p.Ball(p.At(yi + 0.33, 0.83, 13), 4, kGold);
            for (int k = 0; k < 3; ++k) {
                const IsoPoint b = p.At(yi + 0.2 + k * 0.2, 1.5, 0);
                // The crystals grow along the row, to 10, 12 and 14 pixels high.
                p.Poly({{b.x - 3, b.y}, {b.x, b.y - 10 - k * 2}, {b.x + 3, b.y}}, kCrystal);
            }
            break;
        case 36: {  // the round bread oven with its fire and loaves on a table
            p.Dome(yi + 0.35, 0.6, 0.32, 0, 18, {196, 156, 116});
            p.Ellipse(p.At(yi + 0.6, 0.82, 6), 4, 4.5, {60, 30, 20});
            ArtFlame(p, p.At(yi + 0.6, 0.84, 3), 6);
            p.Box(yi + 0.1, 1.2, yi + 0.6, 1.5, 0, 7, kTimber, {214, 176, 120});
            for (int k = 0; k < 3; ++k) {
                const IsoPoint c = p.At(yi + 0.2 + k * 0.15, 1.35, 9);
                ArtGoodsGlyph(p.Cr(), 3, c.x, c.y, 7);
            }
            break;
        }
        default:
            break;
    }
}

bool BuildingsWorkshop(ArtIso& p, const ArtFrame& f, int32_t t) {
    const WorkLook* look = nullptr;
    for (const WorkLook& w : kWorkLooks)
        if (w.type == t) look = &w;
    // Nothing has been drawn yet, so the caller can take false to mean that the picture is
    // untouched.
    if (!look) return false;
    ArtHouseLook s;
    s.wall = look->wall, s.roof = look->roof, s.wallLook = look->wallLook, s.roofLook = look->roofLook;
    s.chimney = look->chimney, s.sign = look->sign, s.lit = f.level >= 1;
    s.storeys = f.level >= 2 ? 2 : 1;
    // At level 2 the walls grow to carry a second storey. With a height of 50 they are 28, or 14 a
    // storey, which is above the 9 pixels ArtHouse needs for windows.
    s.wallH = f.height * (f.level >= 2 ? 0.56 : 0.48), s.rise = f.height * 0.36;
    // The yard on the plot's free cells stands in front of the house: draw the house first.
    ArtHouse(p, f.i0, f.j0, f.i1, f.j1, s);
    BuildingsYard(p, f, t);
    return true;
}

void BuildingsWindmill(ArtIso& p, const ArtFrame& f) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2, h = f.height;
    const double r = 0.42 + 0.05 * f.level;
    p.Shadow(mi - r, mj - r, mi + r, mj + r, h);
    p.Cylinder(mi, mj, r, 0, h * 0.62, kPlaster, kPlaster);
    p.LeftDoor(mj + r * 0.95, mi, 0.08, 11);
    p.LeftWindow(mj + r * 0.95, mi, 0.05, h * 0.38, h * 0.48);
    // The cap starts at 0.6 h, a little below the tower's top at 0.62 h, so no gap shows between
    // them.
    p.Cone(mi, mj, r * 1.15, h * 0.6, h * 0.25, kThatch, ArtRoof::kThatch);
    // The hub lies 1.1 r out from the axis, in front of the round wall, so the sails are painted
    // after the tower and cap.
    const IsoPoint hub = p.At(mi + 0.05, mj + r * 1.1, h * 0.6);
    const double len = h * 0.55;
    for (int k = 0; k < 4; ++k) {
        // Four sails a quarter turn apart, tilted by half a radian so that they do not form an
        // upright cross. The lowest tip hangs about 0.43 h below a hub 0.6 h up, so it clears the
        // ground.
        const double a = 0.5 + k * 1.5707963;
        const IsoPoint tip{hub.x + std::cos(a) * len, hub.y + std::sin(a) * len * 0.9};
        const IsoPoint side{tip.x + std::cos(a + 1.5707963) * 4, tip.y + std::sin(a + 1.5707963) * 4};
        // A sail is a strip on one side of its spar, 4 pixels wide, from a quarter of the length
        // out to the tip. At h = 60 the spar is 33 long and the cloth starts 8.25 from the hub.
        const IsoPoint near{hub.x + std::cos(a) * len * 0.25 + std::cos(a + 1.5707963) * 4,
                            hub.y + std::sin(a) * len * 0.25 + std::sin(a + 1.5707963) * 4};
        p.Poly({{hub.x + std::cos(a) * len * 0.25, hub.y + std::sin(a) * len * 0.25}, tip, side, near}, {240, 232, 214},
               0.7);
        p.Line(hub, tip, 1.4, kTimberDark);
    }
    // Drawn last to cover the point where the four spars meet.
    p.Ball(hub, 2.2, kTimberDark);
    ArtSack(p, f.s->coreW + 0.3, 0.6, 9, {240, 236, 222});
    ArtSack(p, f.s->coreW + 0.5, 0.8, 8, kStraw);
}

void BuildingsMine(ArtIso& p, const ArtFrame& f) {
    const double h = f.height, i0 = f.i0, j0 = f.j0, i1 = f.i1, j1 = f.j1;
    // A rocky hill: a rough pyramid of greys.
    const IsoPoint apex = p.At((i0 + i1) / 2 - 0.1, (j0 + j1) / 2 - 0.1, h * 0.7);
    p.Shadow(i0, j0, i1, j1, h * 0.5);
    p.Poly({p.At(i0, j1, 0), p.At(i1, j1, 0), apex}, IsoShade(kStone, kLitLeft));
    p.Poly({p.At(i1, j0, 0), p.At(i1, j1, 0), apex}, IsoShade(kStone, kLitRight));
    p.Poly({p.At(i0, j0, 0), p.At(i0, j1, 0), apex, p.At(i0 + 0.3, j0, h * 0.25)}, IsoShade(kStone, 0.9));
    ArtRocks(p, i0 + 0.2, j1 - 0.4, 3, 5);
    // The timbered mouth on the front.
    const double mi = (i0 + i1) / 2;
    // The mouth is an upright rectangle set against a sloping face. The posts at 0.17 cover its
    // side edges, and the beam reaches past them to 0.22.
    p.LeftRect(j1 - 0.02, mi - 0.16, mi + 0.16, 0, 14, {30, 24, 20}, 0.6);
    for (double i : {mi - 0.17, mi + 0.17}) p.Line(p.At(i, j1, 0), p.At(i, j1, 15), 2.2, kTimber);
    p.Line(p.At(mi - 0.22, j1, 15), p.At(mi + 0.22, j1, 15), 2.4, kTimber);
    // Rails and a cart of stone in the yard.
    const double yi = f.s->coreW + 0.1;
    // Both rails start at the middle of the mouth and run out into the yard, 0.15 cells apart. The
    // cart comes after them, since it straddles both and its box starts 2 pixels above the ground.
    p.Line(p.At(mi, j1 + 0.05, 0), p.At(yi + 0.7, j1 + 0.05, 0), 1.0, kIron);
    p.Line(p.At(mi, j1 - 0.1, 0), p.At(yi + 0.7, j1 - 0.1, 0), 1.0, kIron);
    p.Box(yi + 0.2, j1 - 0.2, yi + 0.5, j1 + 0.1, 2, 8, {120, 84, 52}, {70, 60, 50});
    ArtRocks(p, yi + 0.22, j1 - 0.18, 3, 19);
    ArtStoneBlocks(p, yi + 0.1, 0.25, 3 + f.level, kStone);
}

}  // namespace

// Returns whether the code was drawn here. Codes without a case go on to the workshop table, so 5
// or a negative code finds no row and gives false.
bool PaintArtDwellingOrWork(ArtIso& p, const ArtFrame& f, int32_t t) {
    if (t >= 0 && t <= 4) {
        BuildingsDwelling(p, f, t);
        return true;
    }
    switch (t) {
        case 6:
            BuildingsHall(p, f);
            return true;
        case 7:
            BuildingsStore(p, f);
            return true;
        case 28:
            BuildingsMine(p, f);
            return true;
        case 31:
            BuildingsWindmill(p, f);
            return true;
        default:
            return BuildingsWorkshop(p, f, t);
    }
}

}  // namespace datagen
