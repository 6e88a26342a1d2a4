#include <gtest/gtest.h>

#include <string>

#include "game/cursor.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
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
};

TEST_F(CursorHintScreenTest, TheDestroyCursorOverABuildingShowsItsPrice) {
    CMap& map = *g_pMap;
    ASSERT_NE(g_pCursor, nullptr);
    // The workshop of the start level, under the pointer.
    const CMapEllement* cell = map.Grid.GetEllement(10, 18);
    CBuilding* workshop = cell ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
    ASSERT_NE(workshop, nullptr);
    float px = 0.0f, py = 0.0f;
    workshop->GetSpriteCentre(&px, &py);
    map.Camera.CameraX = 512.0f - px;
    map.Camera.CameraY = 384.0f - py;
    map.Acts.Mode = MouseMode::Destroy;
    g_pScene->mouseX = 512;
    g_pScene->mouseY = 384;
    SetCursorPos(0, e2e::Packed(512, 384));
    g_pScene->undrawnTime = 0.0f;

    // The first frame registers what lies under the pointer; the second finds the workshop.
    e2e::DrawMapFrame(e2e::kBlackGround, e2e::Cursor::kDrawn);
    e2e::DrawMapFrame(e2e::kBlackGround, e2e::Cursor::kDrawn);
    EXPECT_EQ(map.Acts.ActionTargetId, workshop->Id);
    const CCursorDesc* kind = g_pCursor->Kind(g_pCursor->current);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->name, "MOUSE_DESTROY_READY");
    EXPECT_TRUE(e2e::FrameMatchesGolden("destroy_cursor_hint"));

    // Back to no mode: the default cursor and no hint.
    map.Acts.Mode = MouseMode::None;
    e2e::DrawMapFrame(e2e::kBlackGround, e2e::Cursor::kDrawn);
    EXPECT_EQ(g_pCursor->current, g_pCursor->defaultKind);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
