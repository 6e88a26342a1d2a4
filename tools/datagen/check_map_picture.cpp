// The map picture read back with the game's picture reader: it has the camera's size, and round
// the centre of every cell inside it the ground shows that cell's terrain.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/graphics/pixel_convert.h"
#include "engine/graphics/png_image.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/map_ground.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace datagen {

namespace {
// How far the grain, the marks and the softened borders may take a cell's middle from its colour.
constexpr int32_t kMapCheckTolerance = 36;

struct MapCheckMean {
    double r = 0, g = 0, b = 0, a = 0;
};

double MapCheckMedian(std::vector<double>& v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The median colour (of blue, green, red, alpha bytes) of the middle third of a cell's diamond:
// the ground's marks (seams, pools, tufts) cover less than half of it.
MapCheckMean MapCheckCellMiddle(const std::vector<uint8_t>& bgra, int32_t w, int32_t h, int32_t cx, int32_t cy,
                                int32_t cellW, int32_t cellH) {
    std::vector<double> ch[4];
    const int32_t rx = std::max(1, cellW / 6), ry = std::max(1, cellH / 6);
    for (int32_t y = cy - ry; y <= cy + ry; ++y)
        for (int32_t x = cx - rx; x <= cx + rx; ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            if (std::abs(x - cx) * ry + std::abs(y - cy) * rx > rx * ry) continue;
            const uint8_t* p = &bgra[static_cast<size_t>((y * w + x) * 4)];
            for (int32_t k = 0; k < 4; ++k) ch[k].push_back(p[k]);
        }
    MapCheckMean m;
    m.b = MapCheckMedian(ch[0]), m.g = MapCheckMedian(ch[1]), m.r = MapCheckMedian(ch[2]), m.a = MapCheckMedian(ch[3]);
    return m;
}
}  // namespace

std::vector<uint8_t> ReadBackPicture(const cPNGImage& png) {
    std::vector<uint8_t> bgra(static_cast<size_t>(png.width * png.height * 4), 255);
    const PixelTarget target{bgra.data(), 4, png.width * 4};
    png.CopyColour(0, 0, png.width, png.height, target, 0, 0, PixelFields{{8, 8, 8, 0}, {16, 8, 0, 0}});
    if (png.bitsPerPixel == 32) png.CopyAsAlpha(0, 0, png.width, png.height, target, 0, 0, 8, 24);
    return bgra;
}

bool CheckMapPicture(const Context& ctx) {
    const std::string path = ctx.runDir + "/data/back.png";
    cPNGImage png;
    if (png.Load(path.c_str()) != 0 || png.bitsPerPixel != 32) {
        std::fprintf(stderr, "%s: not a picture with alpha the game reads\n", path.c_str());
        return false;
    }
    if (png.width != kMapPictureWidth || png.height != kMapPictureHeight) {
        std::fprintf(stderr, "%s: %d x %d, the camera's range is %d x %d\n", path.c_str(), png.width, png.height,
                     kMapPictureWidth, kMapPictureHeight);
        return false;
    }
    const std::vector<uint8_t> rgba = ReadBackPicture(png);
    if (!BuildDemoWorld(ctx)) return false;
    bool ok = true;
    const CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        const CMapEllement* cell = map.Grid.Cells[k];
        const int32_t cx = static_cast<int32_t>(cell->X), cy = static_cast<int32_t>(cell->Y);
        if (cell->TerrainType == Terrain::Outside || cx < 0 || cy < 0 || cx >= png.width || cy >= png.height) continue;
        const GroundRgba want = GroundColour(static_cast<int32_t>(cell->TerrainType), cx, cy);
        const MapCheckMean got =
            MapCheckCellMiddle(rgba, png.width, png.height, cx, cy, map.Grid.CellWidth, map.Grid.CellHeight);
        if (std::fabs(got.r - want.r) > kMapCheckTolerance || std::fabs(got.g - want.g) > kMapCheckTolerance ||
            std::fabs(got.b - want.b) > kMapCheckTolerance || std::fabs(got.a - want.a) > kMapCheckTolerance) {
            std::fprintf(stderr,
                         "%s: cell (%d, %d) of terrain %d shows (%.0f, %.0f, %.0f, %.0f), not its (%d, %d, %d, %d)\n",
                         path.c_str(), cell->Col, cell->Row, static_cast<int32_t>(cell->TerrainType), got.r, got.g,
                         got.b, got.a, want.r, want.g, want.b, want.a);
            ok = false;
        }
    }
    ClearDemoWorld();
    return ok;
}

}  // namespace datagen
