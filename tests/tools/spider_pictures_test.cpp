#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/pixel_convert.h"
#include "engine/graphics/png_image.h"

namespace {

// A generated picture of the demo set as rows of red, green, blue and alpha bytes.
struct Rgba {
    int32_t w = 0, h = 0;
    std::vector<uint8_t> px;
    const uint8_t* At(int32_t x, int32_t y) const { return &px[static_cast<size_t>((y * w + x) * 4)]; }
};

Rgba LoadDemoPicture(const std::string& name) {
    Rgba out;
    cPNGImage png;
    const std::string path = std::string(KH_DEMO_RUN_DIR) + "/data/b/" + name;
    if (png.Load(path.c_str()) != 0) return out;
    out.w = png.width;
    out.h = png.height < 0 ? -png.height : png.height;
    out.px.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 4, 0);
    png.CopyColour(0, 0, out.w, out.h, PixelTarget{out.px.data(), 4, out.w * 4}, 0, 0,
                   PixelFields{{8, 8, 8, 8}, {0, 8, 16, 24}});
    return out;
}

// A solid pixel nearly black: a spider's body or leg.
bool Dark(const uint8_t* p) { return p[3] >= 160 && p[0] < 64 && p[1] < 64 && p[2] < 64; }
// A solid, pale, colourless pixel: silk.
bool Silk(const uint8_t* p) {
    const uint8_t lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return p[3] >= 96 && lo >= 200 && hi - lo <= 24;
}

struct Look {
    int32_t dark = 0;      // dark pixels
    int32_t legRuns = 0;   // the most separate dark runs on one row: legs crossed side by side
    int32_t wideDark = 0;  // dark pixels in the outer quarters on both sides, the lesser count
    int32_t silk = 0;      // silk pixels above the ground, where the web hangs
};

// What the picture shows; its ground diamond is its last w / 2 rows.
Look LookOf(const Rgba& pic) {
    Look look;
    int32_t left = 0, right = 0;
    for (int32_t y = 0; y < pic.h; ++y) {
        int32_t runs = 0;
        bool in = false;
        for (int32_t x = 0; x < pic.w; ++x) {
            const bool dark = Dark(pic.At(x, y));
            look.dark += dark;
            if (dark && !in) ++runs;
            in = dark;
            if (dark && x < pic.w / 4) ++left;
            if (dark && x >= pic.w - pic.w / 4) ++right;
            if (y < pic.h - pic.w / 2 && Silk(pic.At(x, y))) ++look.silk;
        }
        look.legRuns = std::max(look.legRuns, runs);
    }
    look.wideDark = std::min(left, right);
    return look;
}

// The spiders of the south and the junk piles both wait for the player to clear them away with a
// click; on the map a spider must read as one at a glance: a dark body on legs spread wide to both
// sides, in front of a web of pale silk, where a junk pile shows none of these.
TEST(SpiderPicturesTest, SpidersShowLegsAndAWebWhereJunkShowsNeither) {
    const struct {
        const char* name;
        bool spider;
    } cases[] = {{"k115_0.png", true}, {"k116_0.png", true},  {"k117_0.png", true},
                 {"k118_0.png", true}, {"k108_0.png", false}, {"k110_0.png", false}};
    for (const auto& c : cases) {
        const Rgba pic = LoadDemoPicture(c.name);
        ASSERT_GT(pic.w, 0) << c.name;
        const Look look = LookOf(pic);
        if (c.spider) {
            EXPECT_GE(look.dark, 600) << c.name;
            EXPECT_GE(look.legRuns, 8) << c.name;
            EXPECT_GE(look.wideDark, 40) << c.name;
            EXPECT_GE(look.silk, 300) << c.name;
        } else {
            EXPECT_LT(look.dark, 100) << c.name;
            EXPECT_LT(look.legRuns, 4) << c.name;
            EXPECT_LT(look.silk, 30) << c.name;
        }
    }
}

}  // namespace
