// Pictures of the demo data that must say something at a glance: each talk bubble shows its own
// topic, each trophy of the shop its own card, the artifacts screen's evolution bar marks its
// way to the goal even while it is empty, and a drained cell of the black swamp stands out from the
// wet ones around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "settlement/buildings/building_desc.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/png_pixels.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {

using Pixels = PngPixels;

// A picture of the demo data by its data name ("data\\..." or "data/...").
Pixels DemoPixels(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return ReadPngPixels(std::string(KH_BINARY_DIR) + "/run/" + name);
}

// The solid colours of a rectangle, each channel in steps of 16.
std::set<uint32_t> ColoursIn(const Pixels& p, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    std::set<uint32_t> colours;
    for (int32_t y = std::max(y0, 0); y < std::min(y1, p.h); ++y)
        for (int32_t x = std::max(x0, 0); x < std::min(x1, p.w); ++x) {
            const uint8_t* c = p.At(x, y);
            if (c[3] >= 200) colours.insert(static_cast<uint32_t>(c[0] >> 4) << 8 | (c[1] >> 4) << 4 | c[2] >> 4);
        }
    return colours;
}

TEST(DemoLooks, EachTalkBubbleShowsAPictureOfItsOwn) {
    std::set<std::vector<uint8_t>> middles;
    for (int32_t i = 1; i <= 10; ++i) {
        const std::string name = std::string("data/bubble") + (i < 10 ? "0" : "") + std::to_string(i) + ".png";
        const Pixels p = DemoPixels(name);
        ASSERT_GT(p.w, 0) << name;
        // The middle of the cloud holds a small picture of several colours, not a flat sign.
        const int32_t x0 = p.w / 2 - 10, y0 = p.h * 2 / 5 - 10;
        EXPECT_GE(ColoursIn(p, x0, y0, x0 + 20, y0 + 20).size(), 8u) << name;
        std::vector<uint8_t> middle;
        for (int32_t y = y0; y < y0 + 20; ++y)
            for (int32_t x = x0; x < x0 + 20; ++x) middle.insert(middle.end(), p.At(x, y), p.At(x, y) + 4);
        middles.insert(middle);
    }
    EXPECT_EQ(middles.size(), 10u);  // no two alike
}

// The evolution bar's frame: its trough (8, 8, 300 x 30), where the bar fills, carries marks.
TEST(DemoLooks, TheEvolutionBarsTroughMarksTheWayToTheGoal) {
    const Pixels p = DemoPixels("data/menu_artifact/bar_frame.png");
    ASSERT_GT(p.w, 0);
    EXPECT_GE(ColoursIn(p, 10, 10, 306, 36).size(), 8u);
}

class DemoLooksWorldTest : public DemoLevelTest {
protected:
    DemoLooksWorldTest() : DemoLevelTest(u"demo looks") {}
};

// The trophies of the shop (type 55) each show a card of their own, open or locked.
TEST_F(DemoLooksWorldTest, EachTrophyHasItsOwnCard) {
    std::set<std::string> names;
    std::set<std::vector<uint8_t>> cards, locked;
    int32_t trophies = 0;
    for (int32_t k = 0; k < g_pMap->BuildingReg.BuildingDescs.count; ++k) {
        const CBuildingDesc* d = g_pMap->BuildingReg.BuildingDescs[k];
        if (!d || d->TypeCode != 55) continue;
        ++trophies;
        names.insert(d->CardPictureName);
        const Pixels open = DemoPixels(d->CardPictureName), grey = DemoPixels(d->CardPicture2Name);
        ASSERT_GT(open.w, 0) << d->CardPictureName;
        ASSERT_GT(grey.w, 0) << d->CardPicture2Name;
        cards.insert(open.rgba);
        locked.insert(grey.rgba);
    }
    ASSERT_GE(trophies, 5);
    EXPECT_EQ(static_cast<int32_t>(names.size()), trophies);
    EXPECT_EQ(static_cast<int32_t>(cards.size()), trophies);
    EXPECT_EQ(static_cast<int32_t>(locked.size()), trophies);
}

// The mean colour of the inner half of a cell's diamond, centred at (cx, cy) of a picture, with a
// tile of the cell's size laid over it by its alpha (none without a tile).
struct MeanColour {
    double r = 0, g = 0, b = 0;
};
MeanColour CellColour(const Pixels& ground, int32_t cx, int32_t cy, const Pixels* tile, int32_t cellW, int32_t cellH) {
    MeanColour mean;
    int32_t n = 0;
    for (int32_t ty = 0; ty < cellH; ++ty)
        for (int32_t tx = 0; tx < cellW; ++tx) {
            const double dx = std::abs(tx + 0.5 - cellW / 2.0) / (cellW / 2.0);
            const double dy = std::abs(ty + 0.5 - cellH / 2.0) / (cellH / 2.0);
            const int32_t x = cx - cellW / 2 + tx, y = cy - cellH / 2 + ty;
            if (dx + dy > 0.5 || x < 0 || y < 0 || x >= ground.w || y >= ground.h) continue;
            const uint8_t* g = ground.At(x, y);
            double c[3] = {static_cast<double>(g[0]), static_cast<double>(g[1]), static_cast<double>(g[2])};
            if (tile && tx < tile->w && ty < tile->h) {
                const uint8_t* t = tile->At(tx, ty);
                for (int32_t k = 0; k < 3; ++k) c[k] += (t[k] - c[k]) * t[3] / 255.0;
            }
            mean.r += c[0];
            mean.g += c[1];
            mean.b += c[2];
            ++n;
        }
    if (n > 0) mean = {mean.r / n, mean.g / n, mean.b / n};
    return mean;
}

// A cell of the black swamp as the map draws it wet (the map's ground) and drained (a drained
// ground tile laid over it, as a finished reed channel leaves it): every drained tile turns the
// cell's colour clearly, so the player sees which cells are left.
TEST_F(DemoLooksWorldTest, ADrainedSwampCellStandsOutFromTheWetOnes) {
    const CMap& map = *g_pMap;
    const Pixels ground = DemoPixels("data/back.png");
    ASSERT_GT(ground.w, 0);
    const CMapEllement* cell = map.Grid.GetEllement(3, 42);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->TerrainType, Terrain::Swamp);
    const auto cx = static_cast<int32_t>(cell->X), cy = static_cast<int32_t>(cell->Y);
    const MeanColour wet = CellColour(ground, cx, cy, nullptr, map.Grid.CellWidth, map.Grid.CellHeight);
    for (int32_t i = 1; i <= 6; ++i) {
        const std::string name = "data/build/irrigation/tile_trostnik" + std::to_string(i) + ".png";
        const Pixels tile = DemoPixels(name);
        ASSERT_GT(tile.w, 0) << name;
        const MeanColour drained = CellColour(ground, cx, cy, &tile, map.Grid.CellWidth, map.Grid.CellHeight);
        EXPECT_GE(std::abs(wet.r - drained.r) + std::abs(wet.g - drained.g) + std::abs(wet.b - drained.b), 120.0)
            << name << ": wet " << wet.r << "," << wet.g << "," << wet.b << "  drained " << drained.r << ","
            << drained.g << "," << drained.b;
    }
}

}  // namespace
