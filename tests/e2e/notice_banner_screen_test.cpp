// The population notice's banner on the demo level drawn through OpenGL: it keeps off the HUD's
// top row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/support/e2e_frames.h"
#include "world/map.h"

namespace {

class NoticeBannerScreenTest : public DemoLevelTest {
protected:
    NoticeBannerScreenTest() : DemoLevelTest(u"notice banner") {}
};

// The same frame drawn without and with a fully shown notice: every pixel the banner changes lies
// inside the banner's rectangle, which starts below the HUD's top row, so the row (its ornament,
// the day bar, the villagers' count and Menu) reads exactly as without it.
TEST_F(NoticeBannerScreenTest, TheBannerLeavesTheHudsTopRowAsItWas) {
    CMap& map = *g_pMap;
    UIAppRoot* root = GetAppRoot();
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    const golden::Image before = golden::BackBuffer();
    g_pScene->AddProgressScreen(map.Economy.Population, map.Economy.Population + 5, 0, -1);
    CProgressScreen* notice = g_pScene->ProgressScreenAt(0);
    ASSERT_NE(notice, nullptr);
    notice->State = 1;
    notice->Alpha = 1.0f;
    notice->Time = 3.0f;  // holding, no glow
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    const golden::Image after = golden::BackBuffer();
    ASSERT_EQ(before.width, after.width);
    ASSERT_EQ(before.height, after.height);

    int32_t x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(CProgressScreen::BannerRect(&x, &y, &w, &h));
    // Below the ornament's lowest point and the top row's panels (layout units 44 of 768).
    EXPECT_GE(y, static_cast<int32_t>(44.0f * static_cast<float>(after.height) / 768.0f));
    int32_t changed = 0, outside = 0, firstX = -1, firstY = -1;
    for (uint32_t py = 0; py < after.height; ++py)
        for (uint32_t px = 0; px < after.width; ++px) {
            const size_t k = (static_cast<size_t>(py) * after.width + px) * 3;
            if (before.rgb[k] == after.rgb[k] && before.rgb[k + 1] == after.rgb[k + 1] &&
                before.rgb[k + 2] == after.rgb[k + 2])
                continue;
            ++changed;
            const auto sx = static_cast<int32_t>(px), sy = static_cast<int32_t>(py);
            if (sx >= x && sx < x + w && sy >= y && sy < y + h) continue;
            if (outside++ == 0) firstX = sx, firstY = sy;
        }
    EXPECT_GT(changed, 1000) << "the banner was not drawn";
    EXPECT_EQ(outside, 0) << "changed outside the banner, the first at " << firstX << ", " << firstY;
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
