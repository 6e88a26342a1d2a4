// The quest places on the map: the quest givers (the tribe's elder, the child, the stranger by
// the volcano, the envoy), the spiders of the south, the soldiers, the overgrown ruins that hide
// buildings, and a treasure chest for every other find.
#include <cmath>
#include <numbers>

#include "tools/datagen/art_buildings.h"
#include "tools/datagen/art_figures.h"
#include "tools/datagen/art_palette.h"
#include "tools/datagen/art_props.h"

namespace datagen {

using namespace art;

namespace {

// A quest giver stands on a small round rug, a marked place the player learns to look for.
void GiverOnRug(ArtIso& p, const ArtFrame& f, const ArtFigureLook& who, double height, IsoRgb rug) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2;
    const IsoPoint c = p.At(mi, mj, 0);
    p.Ellipse(c, 17, 8, rug, 1.0, 0.8);
    p.Ellipse(c, 12, 5.5, IsoShade(rug, 1.2), 1.0, 0);
    ArtFigure(p.Cr(), c.x, c.y + 1, height, who);
}

// The spiders: each sits in front of its orb web, strung between two dead twigs at the back of its
// cell, a dark body on eight jointed legs spread wide, with glowing eyes, fangs and a red mark on
// its back. Sizes are in pixels of a cell 88 wide.
constexpr IsoRgb kSpiderBody{38, 30, 36}, kSpiderLeg{24, 18, 22}, kSpiderSilk{238, 238, 244}, kSpiderTwig{92, 72, 52};

void SpiderWeb(ArtIso& p, IsoPoint c, double u) {
    const IsoPoint footL{c.x - 31 * u, c.y - 4 * u}, topL{c.x - 36 * u, c.y - 64 * u};
    const IsoPoint footR{c.x + 31 * u, c.y - 6 * u}, topR{c.x + 35 * u, c.y - 66 * u};
    p.Line(footL, topL, 2.4 * u, kSpiderTwig);
    p.Line(footR, topR, 2.4 * u, kSpiderTwig);
    p.Line({topL.x + 1 * u, topL.y + 14 * u}, {topL.x - 5 * u, topL.y + 6 * u}, 1.4 * u, kSpiderTwig);
    p.Line({topR.x - 1 * u, topR.y + 18 * u}, {topR.x + 5 * u, topR.y + 9 * u}, 1.4 * u, kSpiderTwig);
    const IsoPoint hub{c.x, c.y - 38 * u};
    const double rx = 27 * u, ry = 23 * u;
    constexpr int kSpokes = 12;
    auto at = [&](int k, double r) {
        const double a = 2 * std::numbers::pi * k / kSpokes;
        return IsoPoint{hub.x + rx * r * std::cos(a), hub.y + ry * r * std::sin(a)};
    };
    for (int k = 0; k < kSpokes; ++k) p.Line(hub, at(k, 1.0), 0.9 * u, kSpiderSilk, 0.9);
    for (const double r : {0.22, 0.42, 0.62, 0.82, 1.0})
        for (int k = 0; k < kSpokes; ++k) p.Line(at(k, r), at(k + 1, r), 0.8 * u, kSpiderSilk, 0.85);
    // The guy lines to the twigs.
    p.Line(at(6, 1.0), {topL.x + 0.4 * (footL.x - topL.x), topL.y + 0.4 * (footL.y - topL.y)}, 0.8 * u, kSpiderSilk);
    p.Line(at(0, 1.0), {topR.x + 0.4 * (footR.x - topR.x), topR.y + 0.4 * (footR.y - topR.y)}, 0.8 * u, kSpiderSilk);
    p.Line(at(8, 1.0), {topL.x + 0.1 * (footL.x - topL.x), topL.y + 0.1 * (footL.y - topL.y)}, 0.8 * u, kSpiderSilk);
    p.Line(at(10, 1.0), {topR.x + 0.1 * (footR.x - topR.x), topR.y + 0.1 * (footR.y - topR.y)}, 0.8 * u, kSpiderSilk);
}

// Leg k of a side (0 the front pair, 3 the back), from the chest up to its knee and down to its foot.
void SpiderLeg(ArtIso& p, IsoPoint c, IsoPoint chest, double u, int k, double side) {
    const double a = (60.0 - 37.0 * k) * std::numbers::pi / 180.0;
    const IsoPoint root{chest.x + side * 4 * u, chest.y + (1.5 - k) * 2 * u};
    const IsoPoint foot{c.x + side * 38 * u * std::cos(a), c.y + 4 * u + 17 * u * std::sin(a)};
    const IsoPoint knee{root.x + (foot.x - root.x) * 0.5 + side * 2 * u, root.y + (foot.y - root.y) * 0.5 - 17 * u};
    p.Line(root, knee, 3.2 * u, kSpiderLeg);
    p.Line(knee, foot, 2.3 * u, kSpiderLeg);
    p.Ball(knee, 1.9 * u, kSpiderLeg);
}

void QuestSpider(ArtIso& p, const ArtFrame& f) {
    const IsoPoint c = p.At((f.i0 + f.i1) / 2, (f.j0 + f.j1) / 2, 0);
    const double u = p.CellW() / 88.0;
    SpiderWeb(p, c, u);
    p.Ellipse({c.x, c.y + 4 * u}, 32 * u, 11 * u, {20, 20, 10}, 0.3);
    const IsoPoint chest{c.x, c.y - 1 * u}, belly{c.x, c.y - 13 * u};
    for (int k = 3; k >= 2; --k)
        for (const double side : {-1.0, 1.0}) SpiderLeg(p, c, chest, u, k, side);
    p.Ball(belly, 12.5 * u, kSpiderBody);
    // The red hourglass on its back.
    p.Poly({{belly.x - 3.5 * u, belly.y - 6 * u}, {belly.x + 3.5 * u, belly.y - 6 * u}, {belly.x, belly.y - 1 * u}},
           {196, 40, 34}, 0);
    p.Poly({{belly.x - 3.5 * u, belly.y + 4 * u}, {belly.x + 3.5 * u, belly.y + 4 * u}, {belly.x, belly.y - 1 * u}},
           {196, 40, 34}, 0);
    for (int k = 1; k >= 0; --k)
        for (const double side : {-1.0, 1.0}) SpiderLeg(p, c, chest, u, k, side);
    p.Ball(chest, 7.5 * u, IsoShade(kSpiderBody, 1.2));
    // Fangs, two big eyes and four small ones, glowing.
    for (const double side : {-1.0, 1.0}) {
        p.Line({c.x + side * 1.6 * u, c.y + 4.5 * u}, {c.x + side * 2.6 * u, c.y + 8.5 * u}, 1.5 * u, {150, 36, 36});
        p.Ball({c.x + side * 2.4 * u, c.y + 1.5 * u}, 1.8 * u, {255, 70, 50});
        p.Ball({c.x + side * 5.2 * u, c.y - 0.2 * u}, 1.1 * u, {255, 190, 80});
        p.Ball({c.x + side * 1.2 * u, c.y - 2.6 * u}, 1.0 * u, {255, 190, 80});
    }
}

void QuestRuin(ArtIso& p, const ArtFrame& f) {
    // Broken walls under vines over the hidden building's plot.
    const auto& s = *f.s;
    p.Poly({p.At(0.1, 0.1, 0), p.At(s.plotW - 0.1, 0.1, 0), p.At(s.plotW - 0.1, s.plotH - 0.1, 0),
            p.At(0.1, s.plotH - 0.1, 0)},
           {104, 128, 70}, 0.8, 0.8);
    p.Box(0.3, 0.3, 0.5, s.coreH - 0.3, 0, f.height * 0.45, kStone, kStone, ArtWall::kStones);
    p.Box(0.3, 0.3, s.coreW - 0.4, 0.5, 0, f.height * 0.3, kStone, kStone, ArtWall::kStones);
    ArtRocks(p, s.coreW * 0.5, s.coreH * 0.5, 4, 7);
    for (int k = 0; k < 3; ++k) ArtBush(p, 0.6 + k * 0.5, s.coreH - 0.4 - k * 0.3, 6, k % 2 ? kLeafDark : kLeaf);
}

void QuestChest(ArtIso& p, const ArtFrame& f) {
    const double mi = (f.i0 + f.i1) / 2, mj = (f.j0 + f.j1) / 2;
    p.Shadow(mi - 0.15, mj - 0.12, mi + 0.15, mj + 0.12, 10);
    p.Box(mi - 0.15, mj - 0.12, mi + 0.15, mj + 0.12, 0, 8, {150, 96, 52}, {170, 112, 62}, ArtWall::kPlanks);
    if (f.level >= 1) {  // opened: the lid up and the gold shining
        p.Ball(p.At(mi, mj, 9), 4, kGold);
        p.RightRect(mi - 0.15, mj - 0.12, mj + 0.12, 8, 16, {150, 96, 52});
    } else {
        p.Box(mi - 0.15, mj - 0.12, mi + 0.15, mj + 0.12, 8, 12, {150, 96, 52}, {176, 118, 66});
        p.LeftRect(mj + 0.12, mi - 0.03, mi + 0.03, 5, 10, kGold, 0.5);
    }
    p.Ellipse(p.At(mi, mj, 14), 8, 8, kGold, 0.25);
}

}  // namespace

void PaintArtQuestPlace(ArtIso& p, const ArtFrame& f) {
    const int32_t kind = f.s->kindIndex;
    const double h = f.height / (0.6 + 0.2 * f.level) * 0.72;  // the figures keep their size at every level
    ArtFigureLook who;
    who.facing = 1;
    switch (kind) {
        case 114:  // the elder of the tribe: hood, beard and staff
            who.robe = {120, 86, 140}, who.hood = true, who.longRobe = true, who.beard = true,
            who.tool = ArtTool::kStaff;
            GiverOnRug(p, f, who, h, {176, 60, 52});
            return;
        case 119:  // the child with a basket
            who.robe = {226, 170, 60}, who.hair = {180, 110, 50}, who.tool = ArtTool::kBasket, who.facing = 0;
            GiverOnRug(p, f, who, h * 0.8, {80, 130, 180});
            return;
        case 123:  // the stranger: a dark robe and a glowing book
            who.robe = {52, 60, 84}, who.hood = true, who.longRobe = true, who.tool = ArtTool::kBook, who.facing = -1;
            GiverOnRug(p, f, who, h, {90, 60, 120});
            p.Ellipse(p.At((f.i0 + f.i1) / 2, (f.j0 + f.j1) / 2, h * 0.45), 6, 6, kCrystal, 0.35);
            return;
        case 137:  // the envoy: red cloak, crested helmet and spear
            who.robe = {176, 48, 44}, who.helmet = true, who.tool = ArtTool::kSpear, who.legs = {120, 100, 70};
            GiverOnRug(p, f, who, h, {200, 170, 80});
            return;
        case 136: {  // a soldier on guard, gone once met
            if (f.level >= 1) {
                ArtRocks(p, f.i0, f.j0, 2, 3);
                return;
            }
            who.robe = {150, 60, 50}, who.helmet = true, who.tool = ArtTool::kSpear, who.facing = 0;
            // His tent behind him, striped, with its flap open.
            const double ti = (f.i0 + f.i1) / 2 - 0.12, tj = (f.j0 + f.j1) / 2 - 0.12;
            p.Shadow(ti - 0.3, tj - 0.3, ti + 0.3, tj + 0.3, h);
            p.Hip(ti - 0.3, tj - 0.3, ti + 0.3, tj + 0.3, 0, h * 1.05, {214, 196, 150}, ArtRoof::kThatch);
            p.Poly({p.At(ti, tj + 0.3, 0), p.At(ti + 0.18, tj + 0.3, 0), p.At(ti + 0.02, tj + 0.3, h * 0.5)},
                   {60, 44, 30});
            p.Flag(p.At(ti, tj, h * 1.05), h * 0.3, kCloth);
            const IsoPoint c = p.At((f.i0 + f.i1) / 2, (f.j0 + f.j1) / 2, 0);
            ArtFigure(p.Cr(), c.x, c.y, h, who);
            // The round shield on his arm.
            p.Ellipse({c.x - h * 0.16, c.y - h * 0.5}, h * 0.15, h * 0.2, {176, 140, 70}, 1.0, 1.0);
            p.Ball({c.x - h * 0.16, c.y - h * 0.5}, h * 0.04, kGold);
            return;
        }
        default:
            break;
    }
    if (kind >= 115 && kind <= 118)
        QuestSpider(p, f);
    else if (kind >= 111 && kind <= 113)
        QuestRuin(p, f);
    else
        QuestChest(p, f);
}

}  // namespace datagen
