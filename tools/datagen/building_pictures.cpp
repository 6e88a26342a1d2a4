// The pictures of every level of every building kind, named and drawn from the kind itself: its
// type code chooses the look (per kind for junk, finds and trophies), its level the size, and its
// plot the picture's width; and the shop card of every kind. Each whole-building picture stands with its bottom centre
// on the plot's front tip: it is as wide as the plot and its last row is the plot's bottom corner.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/file_image.h"
#include "settlement/buildings/building_desc.h"
#include "tools/datagen/art_buildings.h"
#include "tools/datagen/art_cards.h"
#include "tools/datagen/building_bodies.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/settlement_looks.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {
// Alpha below this is shadow or an edge's rim.
constexpr uint8_t kKindPicturesSolid = 96;

Canvas KindPicturesCanvas(const BuildingShape& s, bool site) {
    const int32_t span = s.plotW + s.plotH;
    return Canvas(span * kDemoCellWidth / 2, span * kDemoCellHeight / 2 + (site ? 0 : s.headroom));
}

// The whole body of a level, anti-aliased.
Canvas KindPicturesBody(const BuildingShape& s) {
    const Canvas size = KindPicturesCanvas(s, false);
    VectorPicture pic(size.w, size.h);
    ArtIso p(pic.Cr(), kDemoCellWidth, kDemoCellHeight, s.plotH * kDemoCellWidth / 2.0, s.headroom);
    PaintArtBody(p, s);
    return pic.ToCanvas();
}

Canvas KindPicturesDraw(const BuildingShape& s, int32_t part) {
    if (part == kPartBuilt) return KindPicturesBody(s);
    if (part == kPartDamaged) {
        Canvas c = KindPicturesBody(s);
        if (s.damageable) CrackBuildingPicture(c, static_cast<uint32_t>(s.plotW * 1000 + s.level * 100 + s.typeCode));
        return c;
    }
    if (part == kPartCard || part == kPartCard2) return DrawBuildingCard(s, part == kPartCard2);
    Canvas c = KindPicturesCanvas(s, part == kPartSite);
    IsoPainter p(c, kDemoCellWidth, kDemoCellHeight, s.plotH, part == kPartSite ? 0 : s.headroom);
    if (part == kPartSite) {
        PaintSitePlate(p, s.plotW, s.plotH);
    } else if (BuildingFamilyOf(s.typeCode) == kFamilyClearing) {
        // A clearing's site is drawn in two layers around the trees it fells: the log piles below,
        // the woodcutters' pennant above.
        if (part == kPartStage1) return KindPicturesBody(s);
        PaintClearingPennant(p, s);
    } else {
        // One scaffolding serves every level.
        BuildingShape middle = s;
        middle.level = 1;
        PaintBuildingStage(p, middle, part - kPartSite);
    }
    return c;
}

// A body's mask leaves out its soft ground shadows and the faint rims of its edges: a click
// beside a building finds what stands there, not the building.
bool KindPicturesSaveBody(const std::string& path, const Canvas& c) {
    if (!SavePng(path, c, true)) return false;
    std::vector<uint8_t> mask(static_cast<size_t>(c.w) * static_cast<size_t>(c.h));
    for (size_t k = 0; k < mask.size(); ++k) mask[k] = c.px[k * 4 + 3] >= kKindPicturesSolid ? c.px[k * 4 + 3] : 0;
    const std::string raw = path.substr(0, path.rfind('.')) + ".raw";
    if (WriteFileBytes(raw.c_str(), mask.data(), mask.size()) == 0) return true;
    std::fprintf(stderr, "cannot write %s\n", raw.c_str());
    return false;
}

std::string KindPicturesDiskPath(const Context& ctx, const std::string& dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}
}  // namespace

bool WriteBuildingPictures(const Context& ctx) {
    TArray<CBuildingDesc*> kinds;
    MakeBuildingKinds(kinds);
    std::set<std::string> drawn;
    bool ok = true;
    for (int32_t k = 0; k < kinds.count; ++k) {
        const CBuildingDesc* kind = kinds[k];
        for (int32_t l = 0; kind && l < kind->Levels.count; ++l) {
            const BuildingShape s = BuildingShapeOf(*kind, k, l);
            for (int32_t part = kPartBuilt; part < kPartCount; ++part) {
                // Every kind's card shows its first level.
                if ((part == kPartCard || part == kPartCard2) && l > 0) continue;
                const std::string name = BuildingLevelPictureName(s, part);
                if (!drawn.insert(name).second) continue;
                const Canvas c = KindPicturesDraw(s, part);
                const bool body = part == kPartBuilt || part == kPartDamaged ||
                                  (part == kPartStage1 && BuildingFamilyOf(s.typeCode) == kFamilyClearing);
                ok = (body ? KindPicturesSaveBody(KindPicturesDiskPath(ctx, name), c)
                           : SavePng(KindPicturesDiskPath(ctx, name), c, true)) &&
                     ok;
            }
        }
    }
    for (int32_t k = 0; k < kinds.count; ++k) delete kinds[k];
    return ok;
}

}  // namespace datagen
