// Scrolling the demo map as a player does: the arrow keys stop where the map ends, and a press that
// drags the map is no click on what lay under it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/records/hit_test_desc.h"

namespace {

constexpr int32_t kArrowRight = 0x27, kArrowDown = 0x28;

class MapScrollTest : public DemoLevelTest {
protected:
    MapScrollTest() : DemoLevelTest(u"map scroll") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        // No tip holds the input.
        g_pTips->Clear();
        e2e::StepGameScreen(2);
    }
    // A screen point in the open middle of the screen on a building's body; false when none shows.
    static bool BuildingOnScreen(CMap& map, int32_t* x, int32_t* y, CBuilding** building) {
        for (int32_t sy = 200; sy < 520; sy += 8)
            for (int32_t sx = 200; sx < 820; sx += 8) {
                CHitTestDesc hit;
                const int32_t mx = sx - static_cast<int32_t>(map.Camera.CameraX),
                              my = sy - static_cast<int32_t>(map.Camera.CameraY);
                if (!HitTest(map, mx, my, &hit) || hit.kind != 1 || !hit.object) continue;
                auto* b = static_cast<CBuilding*>(hit.object);
                if (b->GetLinkedQuest() >= 0) continue;
                *x = sx;
                *y = sy;
                *building = b;
                return true;
            }
        return false;
    }
    static int32_t SelectedCount(const CMap& map) {
        int32_t n = 0;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
            if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsSelected) ++n;
        return n;
    }
};

TEST_F(MapScrollTest, TheArrowKeysStopWhereTheMapEnds) {
    CMap& map = *g_pMap;
    GetAppRoot()->OnKeyDown(kArrowDown, 0);
    GetAppRoot()->OnKeyDown(kArrowRight, 0);
    e2e::StepGameScreen(400);  // ten seconds held
    GetAppRoot()->OnKeyUp(kArrowDown, 0);
    GetAppRoot()->OnKeyUp(kArrowRight, 0);
    e2e::StepGameScreen(2);
    const Vector2f extent = map.Grid.PixelExtent();
    const float viewRight = -map.Camera.CameraX + static_cast<float>(g_pScene->GetScreenWidth());
    const float viewBottom = -map.Camera.CameraY + static_cast<float>(g_pScene->GetScreenHeight());
    EXPECT_LE(viewRight, extent.x) << "the view went past the map's right edge";
    EXPECT_LE(viewBottom, extent.y) << "the view went past the map's bottom edge";
    // It went as far as the map goes.
    EXPECT_GE(viewBottom, extent.y - 1.0f);
}

TEST_F(MapScrollTest, ADragFromABuildingScrollsWithoutSelectingItAndAStillClickSelects) {
    CMap& map = *g_pMap;
    int32_t x = 0, y = 0;
    CBuilding* building = nullptr;
    e2e::DrawMapFrame();  // the bodies a click finds are those of the frame drawn last
    ASSERT_TRUE(BuildingOnScreen(map, &x, &y, &building)) << "no building in the middle of the screen";

    // A drag: the press on the building, the pointer well past the small threshold, the release.
    e2e::PressAt(x, y);
    for (int32_t k = 1; k <= 6; ++k) {
        e2e::PointAt(x + 10 * k, y + 4 * k);
        e2e::StepGameScreen(1);
    }
    ASSERT_EQ(map.Acts.DragScrolling, 1) << "the pointer's way did not start a drag";
    GetAppRoot()->OnKeyUp(e2e::kLeftButton, e2e::Packed(x + 60, y + 24));
    e2e::StepGameScreen(20);
    EXPECT_EQ(SelectedCount(map), 0) << "the drag's release selected a building and opened its panel";

    // A still click on the building selects it.
    e2e::DrawMapFrame();
    ASSERT_TRUE(BuildingOnScreen(map, &x, &y, &building));
    e2e::ClickAt(x, y);
    e2e::StepGameScreen(2);
    EXPECT_EQ(building->IsSelected, 1) << "a click on a building did not select it";
}

}  // namespace
