// The population notice's banner on the demo level drawn through OpenGL: it keeps off the HUD's
// top row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "world/map.h"
#include "world/map_hint_area.h"

namespace {

class NoticeBannerScreenTest : public DemoLevelTest {
protected:
    NoticeBannerScreenTest() : DemoLevelTest(u"notice banner") {}
    // A fully shown notice at the head of the queue, holding (no glow).
    static void ShowNotice() {
        g_pScene->AddProgressScreen(g_pMap->Economy.Population, g_pMap->Economy.Population + 5, 0, -1);
        CProgressScreen* notice = g_pScene->ProgressScreenAt(0);
        ASSERT_NE(notice, nullptr);
        notice->State = 1;
        notice->Alpha = 1.0f;
        notice->Time = 3.0f;
    }
    // The pixels two pictures of the same size differ in by more than the tolerance in a channel,
    // inside the rectangle (right and bottom outside it).
    static int32_t ChangedWithin(const golden::Image& a, const golden::Image& b, int32_t left, int32_t top,
                                 int32_t right, int32_t bottom, int32_t tolerance = 0) {
        int32_t n = 0;
        for (int32_t py = std::max(top, 0); py < std::min(bottom, static_cast<int32_t>(a.height)); ++py)
            for (int32_t px = std::max(left, 0); px < std::min(right, static_cast<int32_t>(a.width)); ++px) {
                const size_t k = (static_cast<size_t>(py) * a.width + static_cast<size_t>(px)) * 3;
                for (size_t c = k; c < k + 3; ++c)
                    if (std::abs(static_cast<int32_t>(a.rgb[c]) - static_cast<int32_t>(b.rgb[c])) > tolerance) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
};

// The same frame drawn without and with a fully shown notice: every pixel the banner changes lies
// inside the banner's rectangle, which starts below the HUD's top row, so the row (its ornament,
// the day bar, the villagers' count and Menu) reads exactly as without it.
TEST_F(NoticeBannerScreenTest, TheBannerLeavesTheHudsTopRowAsItWas) {
    UIAppRoot* root = GetAppRoot();
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    const golden::Image before = golden::BackBuffer();
    ShowNotice();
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

// A building's panel near the top of the screen, where the banner stands: the panel is drawn over
// the banner, so its title and lines read as without the notice.
TEST_F(NoticeBannerScreenTest, AnOpenPanelStaysOverTheBanner) {
    CMap& map = *g_pMap;
    map.Update(0.0f);
    CBuilding* building = FirstBuiltOfType(map, 8);
    ASSERT_NE(building, nullptr);
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*building).AnchorX);
    map.Camera.CameraY = std::round(300.0f - CBuildingTestAccess(*building).AnchorY);
    building->IsSelected = 1;
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 600;
    e2e::DrawMapFrame(e2e::kGrassGround);
    e2e::DrawMapFrame(e2e::kGrassGround);
    ASSERT_GE(map.HintArea.PanelCount, 1);
    const MapHintArea::Rect panel = map.HintArea.Panels[0];
    int32_t x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(CProgressScreen::BannerRect(&x, &y, &w, &h));
    ASSERT_TRUE(panel.Overlaps(MapHintArea::Rect{x, y, x + w, y + h}))
        << "the panel at " << panel.left << ", " << panel.top << " to " << panel.right << ", " << panel.bottom;
    const golden::Image before = golden::BackBuffer();
    e2e::DrawMapFrame(e2e::kGrassGround);
    ASSERT_EQ(ChangedWithin(before, golden::BackBuffer(), 0, 0, 4096, 4096), 0) << "the frame is not still";
    ShowNotice();
    e2e::DrawMapFrame(e2e::kGrassGround);
    const golden::Image after = golden::BackBuffer();
    EXPECT_GT(ChangedWithin(before, after, x, y, x + w, y + h), 1000) << "the banner was not drawn";
    // The panel's frame has soft corners: its inner part. The parchment lets a trace of what lies
    // under it through.
    EXPECT_EQ(ChangedWithin(before, after, panel.left + 6, panel.top + 6, panel.right - 6, panel.bottom - 6, 40), 0);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
