#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/cursor.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {

// The demo start level in destroy mode with the drawn cursor, through OpenGL.
class CursorHintScreenTest : public DemoLevelTest {
protected:
    CursorHintScreenTest() : DemoLevelTest(u"cursor hint") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        CreateCursor();
    }
    void TearDown() override {
        DestroyCursor();
        DemoLevelTest::TearDown();
    }
    static void DrawFrame() {
        grBeginFrame();
        grDrawRect(0, 0, 1024, 768, 0xFF000000);
        g_pMap->Draw(1.0f);
        UpdateDrawCursor(0.025f);
        grPresent(nullptr, nullptr);
    }
};

TEST_F(CursorHintScreenTest, TheDestroyCursorOverABuildingShowsItsPrice) {
    CMap& map = *g_pMap;
    ASSERT_NE(g_pCursor, nullptr);
    // The workshop of the start level, under the pointer.
    const CMapEllement* cell = map.GetEllement(10, 18);
    CBuilding* workshop = cell ? map.FindBuilding(cell->BuildingId) : nullptr;
    ASSERT_NE(workshop, nullptr);
    float px = 0.0f, py = 0.0f;
    workshop->GetSpriteCentre(&px, &py);
    map.CameraX = 512.0f - px;
    map.CameraY = 384.0f - py;
    map.MouseMode = 1;
    g_pScene->mouseX = 512;
    g_pScene->mouseY = 384;
    SetCursorPos(0, 384 << 16 | 512);
    g_pScene->undrawnTime = 0.0f;

    // The first frame registers what lies under the pointer; the second finds the workshop.
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(map.ActionTargetId, workshop->Id);
    const CCursorDesc* kind = g_pCursor->Kind(g_pCursor->current);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->name, "MOUSE_DESTROY_READY");
    EXPECT_TRUE(golden::MatchesGolden(golden::BackBuffer(), "destroy_cursor_hint", 12, 400));

    // Back to no mode: the default cursor and no hint.
    map.MouseMode = -1;
    DrawFrame();
    EXPECT_EQ(g_pCursor->current, g_pCursor->defaultKind);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
