// The start map as a new player first sees it: the demo start save loaded by the game screen, with
// the host clock and the random seeds fixed, two seconds of frames through the root, then the
// whole screen drawn through OpenGL: the village round the city hall, its roads and its HUD.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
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
        FindMapHud(*g_pMap)->PreloadInterface();
    }
};

TEST_F(StartMapScreenTest, TheVillageRoundTheCityHallIsInView) {
    CMap& map = *g_pMap;
    const CMapEllement* hallCell = map.Grid.GetEllement(map.BuildingReg.CityHallCol, map.BuildingReg.CityHallRow);
    ASSERT_NE(hallCell, nullptr);
    const CBuilding* hall = map.BuildingReg.FindBuilding(hallCell->BuildingId);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->GetType(), 6);
    // The camera opens on the city hall.
    const Vector2f at = map.Grid.CellToScreen(hall->Col, hall->Row);
    const float x = at.x + map.Camera.CameraX, y = at.y + map.Camera.CameraY;
    EXPECT_GT(x, 200.0f);
    EXPECT_LT(x, 824.0f);
    EXPECT_GT(y, 100.0f);
    EXPECT_LT(y, 600.0f);

    UIAppRoot* root = GetAppRoot();
    e2e::PointAt(1000, 20);
    for (int32_t i = 0; i < 80; ++i) {
        e2e::StepGameScreen(1);
        AdvanceClock(e2e::kStepMs);
    }

    e2e::DrawRootFrame(*root, e2e::kBlackGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("start_map"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
