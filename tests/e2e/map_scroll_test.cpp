// Scrolling the demo map as a player does: the arrow keys stop where the map ends, and a press that
// drags the map is no click on what lay under it.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "interaction/quest_way_edge.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/map_passability.h"
#include "world/records/hit_test_desc.h"
#include "world/scenery/cloud.h"
#include "world/swamp_quest.h"

namespace {

constexpr int32_t kArrowLeft = 0x25, kArrowRight = 0x27, kArrowDown = 0x28;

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

// A tap of an arrow key, down for one frame, moves the view a step one sees, in the key's direction;
// holding the key scrolls on as before, and its release ends the scroll soon.
TEST_F(MapScrollTest, ATapOfAnArrowKeyMovesTheViewAVisibleStep) {
    CMap& map = *g_pMap;
    map.Camera.CameraX = map.Camera.CameraMinX * 0.5f;
    map.Camera.CameraY = map.Camera.CameraMinY * 0.5f;
    struct Case {
        int32_t key, frames;
        float dx;
    };
    for (const Case c : {Case{kArrowRight, 1, -1.0f}, Case{kArrowLeft, 1, 1.0f}, Case{kArrowRight, 40, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " held " << c.frames << " frames");
        const float before = map.Camera.CameraX;
        GetAppRoot()->OnKeyDown(c.key, 0);
        e2e::StepGameScreen(c.frames);
        GetAppRoot()->OnKeyUp(c.key, 0);
        const float released = map.Camera.CameraX;
        e2e::StepGameScreen(30);
        const float moved = (map.Camera.CameraX - before) * c.dx;
        EXPECT_GE(moved, 40.0f) << "the view moved " << moved << " px";
        EXPECT_LE((map.Camera.CameraX - released) * c.dx, 90.0f) << "the view ran on after the key's release";
    }
}

// The black swamp's last wet row, at the bottom of the quest's area: with the view as low as it goes,
// its cells stand above the HUD's bottom bar and out of the cloud over the zone beyond the swamp.
TEST_F(MapScrollTest, TheSwampsLastWetRowComesClearIntoView) {
    CMap& map = *g_pMap;
    OpenZone(map, 1, 1);  // the obelisk's zone, where the swamp lies
    int32_t lastRow = -1;
    for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row)
        for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col)
            if (const CMapEllement* cell = map.Grid.GetEllement(col, row);
                InSwampQuestArea(col, row) && cell && cell->TerrainType == Terrain::Swamp)
                lastRow = row;
    ASSERT_GE(lastRow, kSwampFirstRow) << "the swamp holds no wet cell";
    GetAppRoot()->OnKeyDown(kArrowDown, 0);
    e2e::StepGameScreen(400);
    GetAppRoot()->OnKeyUp(kArrowDown, 0);
    for (int32_t i = 0; i < 40; ++i) {  // the cloud's cover fades from the opened zone as it is drawn
        e2e::StepGameScreen(1);
        e2e::DrawMapFrame();
    }
    ASSERT_EQ(map.Camera.CameraY, map.Camera.CameraMinY);
    const CCloud* cloud = map.Scenery.CloudLayer;
    ASSERT_NE(cloud, nullptr);
    const float halfW = static_cast<float>(map.Grid.CellWidth) / 2.0f,
                halfH = static_cast<float>(map.Grid.CellHeight) / 2.0f;
    for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col) {
        const CMapEllement* cell = map.Grid.GetEllement(col, lastRow);
        ASSERT_NE(cell, nullptr);
        if (cell->TerrainType != Terrain::Swamp) continue;
        SCOPED_TRACE(testing::Message() << "cell (" << col << ", " << lastRow << ")");
        // Its bottom corner above the HUD's bottom bar.
        EXPECT_LT(cell->Y + halfH + map.Camera.CameraY, quest_way::ClearBottom());
        // The middle and the four corners clear of cloud.
        const float at[5][2] = {{0, 0}, {-halfW, 0}, {halfW, 0}, {0, -halfH}, {0, halfH}};
        for (const auto& d : at)
            EXPECT_LT(cloud->GetDensity(cell->X + d[0], cell->Y + d[1]), 0.05f)
                << "cloud at (" << d[0] << ", " << d[1] << ") from the middle";
    }
}

}  // namespace
