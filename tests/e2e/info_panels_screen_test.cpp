/*
 * Sets up one still picture by writing selection, camera and pointer state straight into the
 * loaded level, then draws a single map frame and compares it with the stored image. The test runs
 * no world update between setup and drawing, so the values it writes are not advanced by a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/unit_test_access.h"
#include "world/map.h"

namespace {

// The demo start level with its city hall selected and the villager nearest to it selected
// too: both information panels over the village, drawn by the map view through OpenGL.
class InfoPanelsScreenTest : public DemoLevelTest {
protected:
    InfoPanelsScreenTest() : DemoLevelTest(u"info panels") {}
};

TEST_F(InfoPanelsScreenTest, ASelectedBuildingAndASelectedVillagerShowTheirPanels) {
    CMap& map = *g_pMap;
    CBuilding* building = nullptr;
    // Stops at the first built match; empty slots are skipped before being dereferenced.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !building; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsBuilt() &&
            map.BuildingReg.Buildings[k]->GetType() == 6)
            building = map.BuildingReg.Buildings[k];
    ASSERT_NE(building, nullptr);
    CUnit* unit = nullptr;
    float best = 1e30f;
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k) {
        CUnit* u = map.UnitReg.Units[k];
        if (!u || u->Removed) continue;
        const float d =
            std::hypot(u->X - CBuildingTestAccess(*building).AnchorX, u->Y - CBuildingTestAccess(*building).AnchorY);
        // The strict comparison keeps the earlier unit when two are equally near.
        if (d < best) best = d, unit = u;
    }
    ASSERT_NE(unit, nullptr);
    // Screen position is world position plus camera, so an anchor at X 1300.4 gives camera -788
    // and lands at 512.4; rounding keeps the camera on whole pixels.
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*building).AnchorX);
    map.Camera.CameraY = std::round(560.0f - CBuildingTestAccess(*building).AnchorY);
    building->IsSelected = 1;
    unit->Selected = 1;
    unit->Action = UnitAction::Stand;
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 20;
    g_pScene->undrawnTime = 0.0f;

    e2e::DrawMapFrame(e2e::kBlackGround);
    // Checked apart from the image, so a missing panel is reported by itself.
    EXPECT_GT(CBuildingTestAccess(*building).PanelRect[0], 0);
    EXPECT_GT(CUnitTestAccess(*unit).PanelWidth, 0);
    EXPECT_TRUE(e2e::FrameMatchesGolden("info_panels"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
