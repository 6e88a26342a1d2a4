// The quest places on the map: the quest givers (the tribe's elder, the child, the stranger by
// the volcano, the envoy), the spiders of the south, the soldiers, the overgrown ruins that hide
// buildings, and a treasure chest for every other find.
#include <cmath>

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

void QuestSpider(ArtIso& p, const ArtFrame& f) {
    const IsoPoint c = p.At((f.i0 + f.i1) / 2, (f.j0 + f.j1) / 2, 9);
    p.Ellipse({c.x + 3, c.y + 10}, 16, 5, {20, 20, 10}, 0.3);
    for (int k = 0; k < 4; ++k)
        for (double side : {-1.0, 1.0}) {
            const double a = 0.35 + k * 0.3;
            const IsoPoint knee{c.x + side * (8 + k * 2), c.y - 6 + k * 2.0};
            p.Line(c, knee, 1.8, {50, 36, 40});
            p.Line(knee, {knee.x + side * (4 + a * 2), c.y + 9}, 1.6, {50, 36, 40});
        }
    p.Ball({c.x + 6, c.y + 1}, 7.5, {70, 50, 60});
    p.Ball({c.x - 3, c.y - 1}, 5, {60, 44, 52});
    p.Ball({c.x - 5, c.y - 2}, 1.2, {255, 80, 60});
    p.Ball({c.x - 2, c.y - 2.5}, 1.2, {255, 80, 60});
    p.Line({c.x + 3, c.y - 3}, {c.x + 9, c.y - 4}, 1.2, {200, 60, 50});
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
