// The building pictures the description file names, read back with the game's picture reader:
// each exists, is as wide as its kind's plot, and the site plate's bottom row touches the plot's
// front tip, so every whole-building picture drawn with its bottom centre on the anchor covers
// the plot it stands on.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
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
    ClearDemoWorld();
    bool ok = true;
    std::set<std::string> seen;
    for (const Named& n : names)
        if (seen.insert(n.name).second) ok = BuildingCheckOne(ctx, n.name, n.pw, n.ph, n.site) && ok;
    return ok;
}

}  // namespace datagen
