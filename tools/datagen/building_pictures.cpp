// The pictures of every level of every building kind, named and drawn from the kind itself: its
// type code chooses the silhouette, its index the hue and details, its level the size, and its
// plot the picture's width. Each whole-building picture stands with its bottom centre on the plot's
// front tip: it is as wide as the plot and its last row is the plot's bottom corner.
#include <cstdio>
#include <set>
#include <string>

#include "settlement/buildings/building_desc.h"
#include "tools/datagen/building_bodies.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/settlement_looks.h"

namespace datagen {

namespace {
BuildingShape KindPicturesShapeOf(const CBuildingDesc& kind, int32_t index, int32_t level) {
    const int32_t headroom = BuildingLookOfType(kind.TypeCode).wallHeight * kDemoCellHeight / 64;
    return {kind.TypeCode, index, level, std::max(kind.PlotWidth, 1), std::max(kind.PlotHeight, 1),
            std::max(kind.CoreWidth, 1), std::max(kind.CoreHeight, 1), std::max(headroom, 8)};
}

// The pictures shared by kinds of one family, plot, core, height and level.
std::string KindPicturesSharedStem(const BuildingShape& s) {
    char stem[96];
    std::snprintf(stem, sizeof stem, "data\\building\\%s%d%d%d%d_%d_%d", BuildingFamilyName(BuildingFamilyOf(s.typeCode)),
                  s.plotW, s.plotH, s.coreW, s.coreH, s.headroom, s.level);
    return stem;
}

std::string KindPicturesName(const BuildingShape& s, int32_t part) {
    char name[96];
    switch (part) {
        case kPartBuilt:
            std::snprintf(name, sizeof name, "data\\building\\k%03d_%d.png", s.kindIndex, s.level);
            return name;
        case kPartSite:
            std::snprintf(name, sizeof name, "data\\building\\site_%d%d.png", s.plotW, s.plotH);
            return name;
        case kPartDamaged:
            return KindPicturesSharedStem(s) + "_dmg.png";
        default:
            return KindPicturesSharedStem(s) + "_s" + std::to_string(part - kPartSite) + ".png";
    }
}

Canvas KindPicturesCanvas(const BuildingShape& s, bool site) {
    const int32_t span = s.plotW + s.plotH;
    return Canvas(span * kDemoCellWidth / 2, span * kDemoCellHeight / 2 + (site ? 0 : s.headroom));
}

Canvas KindPicturesDraw(const BuildingShape& s, int32_t part) {
    Canvas c = KindPicturesCanvas(s, part == kPartSite);
    IsoPainter p(c, kDemoCellWidth, kDemoCellHeight, s.plotH, part == kPartSite ? 0 : s.headroom);
    if (part == kPartSite) {
        PaintSitePlate(p, s.plotW, s.plotH);
    } else if (part == kPartBuilt) {
        PaintBuildingBody(p, s);
    } else if (part == kPartDamaged) {
        BuildingShape plain = s;
        plain.kindIndex = -1;
        PaintBuildingBody(p, plain);
        CrackBuildingPicture(c, static_cast<uint32_t>(s.plotW * 1000 + s.level * 100 + s.typeCode));
    } else {
        PaintBuildingStage(p, s, part - kPartSite);
    }
    return c;
}

std::string KindPicturesDiskPath(const Context& ctx, const std::string& dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}
}  // namespace

void NameBuildingPictures(TArray<CBuildingDesc*>& kinds) {
    for (int32_t k = 0; k < kinds.count; ++k) {
        CBuildingDesc* kind = kinds[k];
        if (!kind) continue;
        for (int32_t l = 0; l < kind->Levels.count; ++l) {
            CBuildingLevelDesc* level = kind->Levels[l];
            if (!level) continue;
            const BuildingShape s = KindPicturesShapeOf(*kind, k, l);
            level->SpriteName = KindPicturesName(s, kPartBuilt);
            level->SiteSpriteName = KindPicturesName(s, kPartSite);
            level->Stage1SpriteName = KindPicturesName(s, kPartStage1);
            level->Stage2SpriteName = KindPicturesName(s, kPartStage2);
            level->Stage3SpriteName = KindPicturesName(s, kPartStage3);
            level->DamagedSpriteName = KindPicturesName(s, kPartDamaged);
        }
    }
}

bool WriteBuildingPictures(const Context& ctx) {
    TArray<CBuildingDesc*> kinds;
    MakeBuildingKinds(kinds);
    std::set<std::string> drawn;
    bool ok = true;
    for (int32_t k = 0; k < kinds.count; ++k) {
        const CBuildingDesc* kind = kinds[k];
        for (int32_t l = 0; kind && l < kind->Levels.count; ++l) {
            const BuildingShape s = KindPicturesShapeOf(*kind, k, l);
            for (int32_t part = kPartBuilt; part <= kPartDamaged; ++part) {
                const std::string name = KindPicturesName(s, part);
                if (!drawn.insert(name).second) continue;
                ok = SavePng(KindPicturesDiskPath(ctx, name), KindPicturesDraw(s, part), true) && ok;
            }
        }
    }
    for (int32_t k = 0; k < kinds.count; ++k) delete kinds[k];
    return ok;
}

}  // namespace datagen
