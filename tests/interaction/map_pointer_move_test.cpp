#include "tests/interaction/map_input_fixture.h"

#include "interaction/map_controls.h"
#include "world/map_ellement.h"
#include "world/records/high_sel_object_desc.h"

using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::BoxUnit, map_input_test::kCentre;
using map_input_test::MapInputTest;

TEST_F(MapInputTest, TwoPixelsTurnAPressedVillagerIntoADraggedOneOnce) {
    BoxUnit* u = AddUnit(0, kCentre);
    MoveTo(500, 380);
    map_.OnInput(1, At(500, 380));
    MoveTo(501, 380);
    EXPECT_EQ(map_.Acts.DraggedUnitId, -1);
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, u->Id);
    MoveTo(502, 380);
    EXPECT_EQ(map_.Acts.DraggedUnitId, u->Id);
    EXPECT_EQ(ControlsOf(map_).PressedUnitId, -1);
    EXPECT_EQ(u->OverlayAction, Code(UnitAction::Held));
    EXPECT_EQ(u->GetSwingSpeed(), 1.0f);
    MoveTo(540, 380);
    EXPECT_EQ(Count("start_drag_unit"), 1);
    EXPECT_FLOAT_EQ(u->GetSwingSpeed(), 1.0f + 0.03f * 38.0f);
    for (int32_t k = 0; k < 5; ++k) MoveTo(k % 2 ? 100 : 900, 380);
    EXPECT_EQ(u->GetSwingSpeed(), 3.5f);
    EXPECT_EQ(map_.Acts.DragScrolling, 0);  // a held villager does not scroll the map
}

TEST_F(MapInputTest, DraggingTheMapScrollsAndFlingsWithinItsLimits) {
    MoveTo(300, 200);
    map_.OnInput(1, At(300, 200));
    MoveTo(302, 201);  // within 3 pixels: nothing yet
    EXPECT_EQ(map_.Acts.DragScrolling, 0);
    EXPECT_EQ(map_.Camera.CameraX, 0.0f);
    MoveTo(290, 190);
    EXPECT_EQ(map_.Acts.DragScrolling, 1);
    EXPECT_EQ(map_.Camera.CameraX, -12.0f);
    EXPECT_EQ(map_.Camera.CameraY, -11.0f);
    EXPECT_FLOAT_EQ(map_.Camera.ScrollInertiaX, -120.0f);
    MoveTo(100, 0);  // a flick: the fling stops at 1000 pixels a second
    const float speed = std::hypot(map_.Camera.ScrollInertiaX, map_.Camera.ScrollInertiaY);
    EXPECT_NEAR(speed, 1000.0f, 0.01f);
    MoveTo(-600, -600);  // the camera stays within its range
    EXPECT_EQ(map_.Camera.CameraX, -500.0f);
    EXPECT_EQ(map_.Camera.CameraY, -400.0f);
    const float cameraX = map_.Camera.CameraX;
    MoveTo(301, 201);  // back inside the circle: the view stops following
    EXPECT_EQ(map_.Camera.CameraX, cameraX);
    EXPECT_EQ(map_.Acts.DragScrolling, 1);
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(301, 201)), 1);
    EXPECT_EQ(map_.Acts.DragScrolling, 0);
}

TEST_F(MapInputTest, DuringAGlideTheMapDoesNotFollowButTheReleaseIsConsumed) {
    AddBuilding(Desc(20), kCentre);
    map_.Camera.CameraTargetX = -100.0f;
    map_.Camera.CameraTargetY = -50.0f;
    MoveTo(500, 380);
    map_.OnInput(1, At(500, 380));
    MoveTo(520, 400);
    EXPECT_EQ(map_.Acts.DragScrolling, 1);
    EXPECT_EQ(map_.Camera.CameraX, 0.0f);
    map_.Acts.Mode = MouseMode::HandOfGod;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(520, 400)), 1);
    EXPECT_EQ(map_.Acts.ActionTargetId, -1);  // the release did not act on the map
    EXPECT_EQ(map_.Camera.CameraX, 0.0f);
}

TEST_F(MapInputTest, HoveringChoosesTheTargetAndInTheHandModeTheVillagerTurns) {
    BoxUnit* u = AddUnit(1, kCentre);
    u->Selected = 1;
    u->Action = UnitAction::RevoltStand;
    EXPECT_EQ(MoveTo(500, 380), 1);
    EXPECT_EQ(u->Hovered, 1);
    EXPECT_EQ(map_.Acts.ActionTargetId, -1);
    EXPECT_EQ(u->Selected, 1);
    map_.Acts.Mode = MouseMode::HandOfGod;
    EXPECT_EQ(MoveTo(501, 380), 1);
    EXPECT_EQ(u->Selected, 0);
    EXPECT_EQ(u->OverlayAction, Code(UnitAction::SelectedRevolting));
    EXPECT_EQ(map_.Acts.ActionTargetId, u->Id);
    EXPECT_EQ(map_.Acts.HandOfGodAction, 3);
    map_.HitTesting.HitTests.Clear();
    BoxBuilding* house = AddBuilding(Desc(20), kCentre);
    house->Progress = 100.0f;  // built, intact, not burning: a target but no sub-action
    EXPECT_EQ(MoveTo(500, 380), 1);
    EXPECT_EQ(map_.Acts.ActionTargetId, house->Id);
    EXPECT_EQ(map_.Acts.HandOfGodAction, -1);
    EXPECT_EQ(house->IsHovered, 1);
    map_.Acts.Mode = MouseMode::Move;
    const Point2i cell = map_.Grid.ScreenToCell(300, 200);
    map_.Grid.GetEllement(cell.x, cell.y)->RoadStone = 1;
    EXPECT_EQ(MoveTo(300, 200), 0);  // no hit: 0 even with a road target
    EXPECT_EQ(map_.Acts.ActionCellCol, cell.x);
    EXPECT_EQ(house->IsHovered, 0);
}

TEST_F(MapInputTest, TheViewFollowsTheArrowKeysAndGlidesOnAfterAFling) {
    // Cells large enough that the map reaches past the screen's own scroll range.
    map_.Grid.CellWidth = map_.Grid.CellHeight = 512;
    map_.Camera.CameraX = -200.0f;
    map_.Camera.CameraY = -200.0f;
    map_.OnInput(37, At(10, 10));
    map_.Update(0.1f);
    EXPECT_EQ(map_.Camera.CameraX, -155.0f);
    EXPECT_EQ(map_.Camera.CameraY, -200.0f);
    map_.OnMouseButtonUp(37, At(10, 10));
    map_.Camera.ScrollInertiaX = -1000.0f;
    map_.Update(0.1f);
    EXPECT_EQ(map_.Camera.CameraX, -255.0f);
    EXPECT_FLOAT_EQ(map_.Camera.ScrollInertiaX, -850.0f);
    for (int32_t k = 0; k < 20; ++k) map_.Update(0.1f);
    EXPECT_EQ(map_.Camera.ScrollInertiaX, 0.0f);
}

TEST_F(MapInputTest, TheFramesHoverNamesNoGroundUnderAHudButton) {
    auto* c = new CControl();
    c->x = 500;
    c->y = 370;
    c->width = c->height = 20;
    c->Sprite(CControl::kNormal, CControl::kLeft) = Picture("interface/solid.png", 20, 20);
    FindMapHud(map_)->HudControls.Add(c);
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Water;
    const auto hovered = [this] {
        int32_t n = 0;
        for (int32_t k = 0; k < map_.Records.Highlights.count; ++k)
            n += map_.Records.Highlights[k] && map_.Records.Highlights[k]->hovered ? 1 : 0;
        return n;
    };
    // The button stands over the water: the end of the frame names no ground under it.
    At(505, 375);
    ControlsOf(map_).DecideHover(-1);
    EXPECT_EQ(hovered(), 0);
    // Beside the button the water is named again.
    At(540, 410);
    ControlsOf(map_).DecideHover(-1);
    EXPECT_EQ(hovered(), 1);
    FindMapHud(map_)->HudControls.Clear();
    delete c;
}

// A click on the water pins its name ("Water") in a label with a close button. The label names
// the cell the pointer was on: once the pointer has left that cell (for the land beside it) the
// label goes, rather than stand on saying "Water" over the land; within the cell it stays.
TEST_F(MapInputTest, AClickedGroundsNameGoesOnceThePointerHasLeftItsCell) {
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Water;
    const Point2i water = map_.Grid.ScreenToCell(600, 500);
    const Point2i land = map_.Grid.ScreenToCell(300, 200);
    map_.Grid.GetEllement(land.x, land.y)->TerrainType = Terrain::Land;
    auto pinned = [this] {
        int32_t n = 0;
        for (int32_t k = 0; k < map_.Records.Highlights.count; ++k)
            n += map_.Records.Highlights[k] && map_.Records.Highlights[k]->selected ? 1 : 0;
        return n;
    };
    struct Case {
        const char* what;
        int32_t x, y;
        int32_t pinned;
    };
    const Case cases[] = {
        {"the pointer rests where it clicked", 600, 500, 1},
        {"the pointer moves within the water's cell", 601, 501, 1},
        {"the pointer moves on to the land", 300, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(600, 500);
        map_.OnInput(1, At(600, 500));
        map_.OnMouseButtonUp(1, At(600, 500));
        ASSERT_EQ(pinned(), 1);
        const Point2i at = map_.Grid.ScreenToCell(c.x, c.y);
        ASSERT_EQ(at.x == water.x && at.y == water.y, c.pinned == 1);
        MoveTo(c.x, c.y);
        for (int32_t k = 0; k < 10; ++k) {
            map_.Update(0.04f);
            ControlsOf(map_).DecideHover(-1);
        }
        EXPECT_EQ(pinned(), c.pinned);
        map_.ClearSelection();
    }
}
