// The building pictures the description file names, read back with the game's picture reader:
// each exists, is as wide as its kind's plot, and the site plate's bottom row touches the plot's
// front tip, so every whole-building picture drawn with its bottom centre on the anchor covers
// the plot it stands on.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/png_image.h"
#include "settlement/buildings/building_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"

namespace datagen {

namespace {
bool BuildingCheckSolid(const std::vector<uint8_t>& bgra, int32_t w, int32_t x, int32_t y) {
    return x >= 0 && x < w && bgra[static_cast<size_t>((y * w + x) * 4 + 3)] > 10;
}

bool BuildingCheckOne(const Context& ctx, const std::string& name, int32_t pw, int32_t ph, bool site) {
    std::string path = ctx.runDir + "/" + name;
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    cPNGImage png;
    if (png.Load(path.c_str()) != 0) {
        std::fprintf(stderr, "%s: missing or unreadable\n", name.c_str());
        return false;
    }
    const int32_t plotWidth = (pw + ph) * kDemoCellWidth / 2, plotHeight = (pw + ph) * kDemoCellHeight / 2;
    if (png.width != plotWidth || png.height < plotHeight || (site && png.height != plotHeight)) {
        std::fprintf(stderr, "%s: %d x %d does not stand on a %d x %d plot (%d x %d pixels)\n", name.c_str(), png.width,
                     png.height, pw, ph, plotWidth, plotHeight);
        return false;
    }
    if (!site) return true;
    // The plot's bottom corner lies (pw - ph) quarter cells right of the picture's middle, its left
    // and right corners ph and pw half cells below the top.
    const std::vector<uint8_t> bgra = ReadBackPicture(png);
    const int32_t tipX = png.width / 2 + (pw - ph) * kDemoCellWidth / 4, bottom = png.height - 1;
    const bool ok = BuildingCheckSolid(bgra, png.width, tipX, bottom - 1) &&
                    !BuildingCheckSolid(bgra, png.width, tipX - kDemoCellWidth / 2, bottom) &&
                    !BuildingCheckSolid(bgra, png.width, tipX + kDemoCellWidth / 2, bottom) &&
                    BuildingCheckSolid(bgra, png.width, 4, ph * kDemoCellHeight / 2) &&
                    BuildingCheckSolid(bgra, png.width, png.width - 5, pw * kDemoCellHeight / 2);
    if (!ok) std::fprintf(stderr, "%s: the plate does not meet the plot's corners\n", name.c_str());
    return ok;
}

std::vector<uint8_t> BuildingCheckPixels(const Context& ctx, const std::string& name) {
    std::string path = ctx.runDir + "/" + name;
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    cPNGImage png;
    return png.Load(path.c_str()) == 0 ? ReadBackPicture(png) : std::vector<uint8_t>{};
}

// Kinds of junk that the player must tell from a plain junk pile at a glance: the meteor crater,
// which holds the crystal quest 132 counts.
constexpr int32_t kOwnLookJunkKinds[] = {138};
}  // namespace

bool CheckBuildingPictures(const Context& ctx) {
    if (!BuildDemoWorld(ctx)) return false;
    struct Named {
        std::string name;
        int32_t pw, ph;
        bool site;
    };
    std::vector<Named> names;
    const CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k) {
        const CBuildingDesc* kind = map.BuildingReg.BuildingDescs[k];
        for (int32_t l = 0; kind && l < kind->Levels.count; ++l) {
            const CBuildingLevelDesc* level = kind->Levels[l];
            const int32_t pw = std::max(kind->PlotWidth, 1), ph = std::max(kind->PlotHeight, 1);
            names.push_back({level->SiteSpriteName, pw, ph, true});
            for (const std::string* n : {&level->SpriteName, &level->Stage1SpriteName, &level->Stage2SpriteName,
                                         &level->Stage3SpriteName, &level->DamagedSpriteName})
                names.push_back({*n, pw, ph, false});
        }
    }
    // The whole picture of each such kind at level 0, beside the village's junk pile's.
    std::vector<std::pair<std::string, std::string>> ownLooks;
    const auto descAt = [&map](int32_t index) {
        return index >= 0 && index < map.BuildingReg.BuildingDescs.count ? map.BuildingReg.BuildingDescs[index]
                                                                         : nullptr;
    };
    const CBuildingDesc* pile = descAt(kDemoVillageJunkKind);
    for (const int32_t index : kOwnLookJunkKinds) {
        const CBuildingDesc* kind = descAt(index);
        if (kind && pile && kind->Levels.count > 0 && pile->Levels.count > 0)
            ownLooks.emplace_back(kind->Levels[0]->SpriteName, pile->Levels[0]->SpriteName);
    }
    ClearDemoWorld();
    bool ok = true;
    for (const auto& [own, plain] : ownLooks)
        if (own == plain || BuildingCheckPixels(ctx, own) == BuildingCheckPixels(ctx, plain)) {
            std::fprintf(stderr, "%s: drawn like the junk pile %s\n", own.c_str(), plain.c_str());
            ok = false;
        }
    std::set<std::string> seen;
    for (const Named& n : names)
        if (seen.insert(n.name).second) ok = BuildingCheckOne(ctx, n.name, n.pw, n.ph, n.site) && ok;
    return ok;
}

}  // namespace datagen
