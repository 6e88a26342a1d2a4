#include <gtest/gtest.h>

#include <string>

#include "game/scene/scene.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"

namespace {

// The demo start level where the opened land meets the clouded zone, drawn by the map view
// through OpenGL: the sea, the map picture with its trees, the cloud over the closed cells and a
// bird with its shadow.
class MapViewScreenTest : public DemoLevelTest {
protected:
    MapViewScreenTest() : DemoLevelTest(u"map view") {}
};

TEST_F(MapViewScreenTest, TheCloudCoversTheClosedZoneAndABirdFliesOverTheForest) {
    CMap& map = *g_pMap;
    ASSERT_NE(map.Scenery.CloudLayer, nullptr);
    map.Camera.CameraX = -300.0f;
    map.Camera.CameraY = -320.0f;
    for (const auto& at : {Point2i(8, 24), Point2i(9, 25), Point2i(12, 29)}) {
        CMapEllement* cell = map.Grid.GetEllement(at.x, at.y);
        ASSERT_NE(cell, nullptr);
        for (int32_t k = 0; k < 4; ++k) cell->GrowTrees(kTreeGrownAge);
    }
    auto* bird = new CMapBird();
    bird->kind = 1;
    bird->x = 900.0f;
    bird->y = 620.0f;
    bird->velocityX = -60.0f;
    bird->heading = 0.3f;
    bird->wingPhase = 0.25f;
    map.Scenery.Birds.Add(bird);
    g_pScene->mouseX = 512;
    g_pScene->mouseY = 300;
    g_pScene->undrawnTime = 0.0f;

    e2e::DrawMapFrame(e2e::kBlackGround);
    EXPECT_GT(map.Sight.VisibleClosedCells, 0);
    EXPECT_GT(map.Sight.VisibleTrees, 0);
    EXPECT_TRUE(e2e::FrameMatchesGolden("map_view"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
