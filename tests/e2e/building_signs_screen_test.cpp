#include <gtest/gtest.h>

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_desc.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "world/map.h"

namespace {

// The demo start level's buildings in trouble, drawn through OpenGL: a site with its stage and
// percent, work buildings with their smoke, a damaged one with its sign, a burning one in flames
// and one that no road reaches.
class BuildingSignsScreenTest : public DemoLevelTest {
protected:
    BuildingSignsScreenTest() : DemoLevelTest(u"building signs") {}
};

TEST_F(BuildingSignsScreenTest, SitesBodiesPartsSignsAndFlames) {
    CMap& map = *g_pMap;
    CBuilding* burning = nullptr;
    CBuilding* damaged = nullptr;
    CBuilding* site = nullptr;
    int32_t unconnected = 0;
    // The world's recount names the city hall that road links lead to.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k]->GetType() == 6) map.BuildingReg.CityHallId = map.BuildingReg.Buildings[k]->Id;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        b->UpdateConnection();
        if (b->FireLevel > 0.0f) burning = b;
        if (b->IsDamaged()) damaged = b;
        if (!b->IsBuilt() && b->GetType() != 9 && b->Builders.count == 0) site = b;
        if (CBuildingTestAccess(*b).Connection == 0) ++unconnected;
        const CBuildingLevelDesc* level = b->GetLevelDesc();
        if (b->IsBuilt() && level && level->RunAnimations.count > 0) {
            CBuildingTestAccess(*b).RunAnimAlpha = 1.0f;
            CBuildingTestAccess(*b).RunAnimTime = 1.5f;
        }
    }
    ASSERT_NE(burning, nullptr);
    ASSERT_NE(damaged, nullptr);
    ASSERT_NE(site, nullptr);
    EXPECT_GE(unconnected, 1);
    for (int32_t k = 0; k < 4; ++k) burning->AddFireEffect();
    for (int32_t k = 0; k < CBuildingTestAccess(*burning).FireSprites.count; ++k) {
        CBuildingTestAccess(*burning).FireSprites[k]->Alpha = 1.0f;
        CBuildingTestAccess(*burning).FireSprites[k]->Phase = 0.2f * static_cast<float>(k);
    }
    CBuildingTestAccess(*damaged).BobPhase = 0.25f;
    map.Camera.CameraX = 512.0f - CBuildingTestAccess(*burning).AnchorX;
    map.Camera.CameraY = 420.0f - CBuildingTestAccess(*burning).AnchorY;
    g_pScene->mouseX = 10;
    g_pScene->mouseY = 740;
    g_pScene->undrawnTime = 0.0f;

    e2e::DrawMapFrame(e2e::kBlackGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("building_signs"));
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
