// The start map as a new player first sees it: the demo start save loaded by the game screen, with
// the host clock and the random seeds fixed, two seconds of frames through the root, then the
// whole screen drawn through OpenGL: the village round the city hall, its roads and its HUD.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
constexpr uint64_t kStartMapClockMs = 5000000;

class StartMapScreenTest : public DemoLevelTest {
protected:
    StartMapScreenTest() : DemoLevelTest(u"start map", kStartMapClockMs) {}
    void SetUp() override {
        g_randomSeed = g_randomSeed2 = g_randomSeed3 = 1;
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_pMap->PreloadInterface();
    }
};

TEST_F(StartMapScreenTest, TheVillageRoundTheCityHallIsInView) {
    CMap& map = *g_pMap;
    const CMapEllement* hallCell = map.GetEllement(map.CityHallCol, map.CityHallRow);
    ASSERT_NE(hallCell, nullptr);
    const CBuilding* hall = map.FindBuilding(hallCell->BuildingId);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->GetType(), 6);
    // The camera opens on the city hall.
    const Vector2f at = map.CellToScreen(hall->Col, hall->Row);
    const float x = at.x + map.CameraX, y = at.y + map.CameraY;
    EXPECT_GT(x, 200.0f);
    EXPECT_LT(x, 824.0f);
    EXPECT_GT(y, 100.0f);
    EXPECT_LT(y, 600.0f);

    UIAppRoot* root = GetAppRoot();
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 20;
    root->OnMouseMove(0, 20 << 16 | 1000);
    for (int32_t i = 0; i < 80; ++i) {
        g_pScene->stepMs = 25;
        root->Update(25);
        AdvanceClock(25);
    }

    grBeginFrame();
    grDrawRect(0, 0, 1024, 768, 0xFF000000);
    root->Draw();
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "start_map", 12, 400));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
