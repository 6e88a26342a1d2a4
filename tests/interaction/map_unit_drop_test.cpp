/*
 * Drops a dragged unit by releasing the mouse at (500, 380) and checks where it ends up and what
 * work it takes. SetDraggedUnit must come before each release, which goes through the map's own
 * OnMouseButtonUp. The outcome depends on what lies under the pointer: closed terrain, a building
 * site, a finished house or a burning one.
 */
#include "tests/interaction/map_input_fixture.h"
#include "world/map_world_ops.h"

using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::BoxUnit, map_input_test::kCentre;
using map_input_test::MapInputTest;

TEST_F(MapInputTest, AVillagerDroppedOnWaterLandsAshore) {
    BoxUnit* u = AddUnit(1, Box{}, 1, 1);
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    // Closes exactly the cell under the release point, so the unit has to be put on another one.
    map_.Grid.GetEllement(cell.x, cell.y)->TerrainType = Terrain::Closed;
    SetDraggedUnit(map_, u->Id);
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Acts.DraggedUnitId, -1);
    EXPECT_FALSE(u->Col == cell.x && u->Row == cell.y);
    // Column 1 is where the unit started; landing there would mean it was merely sent back.
    EXPECT_NE(u->Col, 1);
    const CMapEllement* landed = map_.Grid.GetEllement(u->Col, u->Row);
    ASSERT_NE(landed, nullptr);
    EXPECT_TRUE(landed->IsWalkableTerrain());
    EXPECT_EQ(u->Selected, 1);
    EXPECT_EQ(u->OverlayAction, Code(UnitAction::Selected));
    EXPECT_EQ(Count("end_drag_unit"), 1);
    EXPECT_EQ(u->steps, 1);
}

TEST_F(MapInputTest, ABuilderDroppedOnASiteChangesSites) {
    BoxBuilding* old = AddBuilding(Desc(20), Box{}, 2, 2);
    BoxBuilding* site = AddBuilding(Desc(20), kCentre, 6, 22);
    BoxUnit* u = AddUnit(0, Box{}, 1, 1);
    // The link is kept on both sides, in the unit and in the site's Builders, and the drop has to
    // move both.
    u->WorkBuildingId = old->Id;
    old->Builders.Add(u->Id);
    u->Job = 1;
    SetDraggedUnit(map_, u->Id);
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(old->Builders.count, 0);
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(site->Builders.count, 1);
    EXPECT_EQ(site->Builders[0], u->Id);
    EXPECT_EQ(u->WorkBuildingId, site->Id);
    EXPECT_EQ(u->Selected, 0);
    EXPECT_EQ(u->Job, 0);
    EXPECT_EQ(u->nextActions, 1);
}

TEST_F(MapInputTest, AWorkerOnAForeignBuildingIsOnlyPutThereAndAnyoneFightsAFire) {
    BoxBuilding* house = AddBuilding(Desc(20), kCentre, 6, 22);
    house->Progress = 100.0f;
    map_.BuildingReg.BuildingDescs[Desc(20)]->WorkerKind = 5;  // another profession
    BoxUnit* u = AddUnit(1, Box{}, 1, 1);
    SetDraggedUnit(map_, u->Id);
    map_.OnMouseButtonUp(1, At(500, 380));
    EXPECT_EQ(house->Workers.count, 0);
    EXPECT_EQ(u->WorkBuildingId, -1);
    house->FireLevel = 1.0f;
    // The first drop ended the drag, so the unit is picked up again.
    SetDraggedUnit(map_, u->Id);
    map_.OnMouseButtonUp(1, At(500, 380));
    EXPECT_EQ(u->Job, 4);
    EXPECT_EQ(u->nextActions, 1);
}
