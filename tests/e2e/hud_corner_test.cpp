// The HUD's buttons as the demo data draws them at their fixed places: no button's plate lies
// over another's, and the badge over the build button says what it stands for.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "tests/e2e/e2e_support.h"
#include "world/map.h"

namespace {

class HudCornerTest : public DemoLevelTest {
protected:
    HudCornerTest() : DemoLevelTest(u"hud corner") {}
};

// Whether a one-picture control's normal picture is solid at the screen point (the control's own
// press test).
bool PlateAt(const CControl& c, int32_t x, int32_t y) {
    return x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height && c.sprites[0] >= 0 &&
           g_pScene->HitTestTexture(c.sprites[0], x - c.x, y - c.y, 0) != 0;
}

TEST_F(HudCornerTest, NoHudButtonsPlateLiesOverAnothers) {
    CMapHud* hud = FindMapHud(*g_pMap);
    ASSERT_NE(hud, nullptr);
    // Every one-picture button that shows (the indicators are drawn over boards behind them; the
    // menu button and the tabs are three-piece strips along the edges).
    std::vector<int32_t> shown;
    for (int32_t k = 0; k < hud->HudControls.count; ++k) {
        const CControl* c = hud->HudControls[k];
        if (c && c->visible && c->onPress && !c->threePart) shown.push_back(k);
    }
    // The lower-left corner's buttons are among them: build, the road tools, science and market.
    for (int32_t k : {0, 8, 9, 10, 27, 28}) ASSERT_NE(std::find(shown.begin(), shown.end(), k), shown.end()) << k;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const CControl& a = *hud->HudControls[shown[i]];
            const CControl& b = *hud->HudControls[shown[j]];
            int32_t shared = 0, firstX = -1, firstY = -1;
            for (int32_t y = std::max(a.y, b.y); y < std::min(a.y + a.height, b.y + b.height); ++y)
                for (int32_t x = std::max(a.x, b.x); x < std::min(a.x + a.width, b.x + b.width); ++x)
                    if (PlateAt(a, x, y) && PlateAt(b, x, y) && shared++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
            EXPECT_EQ(shared, 0) << "HUD " << shown[i] << " and HUD " << shown[j] << " share " << shared
                                 << " solid pixels, the first at (" << firstX << ", " << firstY << ")";
        }
    // Each corner button still takes a press in its middle.
    for (int32_t k : {0, 8, 9, 10, 27, 28}) {
        const CControl& c = *hud->HudControls[k];
        EXPECT_TRUE(PlateAt(c, c.x + c.width / 2, c.y + c.height / 2)) << "HUD " << k;
    }
}

// The badge for newly opened buildings is drawn from x -6 over the build button's corner: what
// lies on the screen is a red plate carrying a light word, and nothing is lost off the edge.
TEST_F(HudCornerTest, TheNewBuildingsBadgeShowsWholeWithItsWord) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(KH_BINARY_DIR) + "/run/data/menu_shop/new_medium.png";
    ASSERT_NE(png_image_begin_read_from_file(&png, file.c_str()), 0) << file;
    png.format = PNG_FORMAT_RGBA;
    const auto width = static_cast<int32_t>(png.width), height = static_cast<int32_t>(png.height);
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(png));
    ASSERT_NE(png_image_finish_read(&png, nullptr, px.data(), 0, nullptr), 0);
    png_image_free(&png);
    ASSERT_GT(width, 6);
    int32_t offScreen = 0, red = 0, light = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* p = &px[static_cast<size_t>((y * width + x) * 4)];
            const uint8_t r = p[0], g = p[1], b = p[2], a = p[3];
            if (a == 0) continue;
            if (x < 6) ++offScreen;
            if (a > 200 && r > 150 && g < 110 && b < 110) ++red;
            if (a > 200 && r > 200 && g > 200 && b > 160) ++light;
        }
    EXPECT_EQ(offScreen, 0);
    EXPECT_GT(red, 150);
    EXPECT_GT(light, 40) << "no word on the badge";
}

}  // namespace
