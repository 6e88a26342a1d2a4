#include <gtest/gtest.h>

#include "tests/support/building_test_access.h"
#include "tests/world/paths/paths_fixture.h"
#include "world/paths/cell_searches.h"
#include "world/paths/map_road_links.h"

namespace {

class CellSearchesTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(16, 24);
    }
    // Trees on every sub-cell of the cell except the listed one.
    void FillWithTreesExcept(int32_t col, int32_t row, int32_t a, int32_t b) {
        for (int32_t i = 0; i < map_.Grid.InnerCount; ++i)
            for (int32_t j = 0; j < map_.Grid.InnerCount; ++j)
                if (i != a || j != b) PlantTree(col, row, i, j);
    }
    Point2i cell_, sub_, cell2_, sub2_;
};

TEST_F(CellSearchesTest, FromWaterTheFreePlaceFacesTheWaterOnTheNearestLand) {
    SetTerrainEverywhere(6);
    const Point2i land = map_.Grid.OffsetCell(5, 10, 1, 0);
    Cell(land.x, land.y)->TerrainType = Terrain::Land;
    ASSERT_EQ(FindFreeCellNear(map_.Grid, 5, 10, 2, 3, &cell_, &sub_), 1);
    EXPECT_EQ(cell_, land);
    EXPECT_EQ(sub_, Point2i(0, 3));
    // The facing sub-cell taken: its first free diagonal neighbour.
    PlantTree(land.x, land.y, 0, 3);
    ASSERT_EQ(FindFreeCellNear(map_.Grid, 5, 10, 2, 3, &cell_, &sub_), 1);
    EXPECT_EQ(sub_, Point2i(1, 2));
    // A closed land cell is no place; nothing usable around ends the search.
    Cell(land.x, land.y)->ZoneTag = 5;
    EXPECT_EQ(FindFreeCellNear(map_.Grid, 5, 10, 2, 3, &cell_, &sub_), 0);
    EXPECT_EQ(FindFreeCellNear(map_.Grid, 5, 10, 2, 3, nullptr, &sub_), 0);
}

TEST_F(CellSearchesTest, OnLandOnlyTheFourDiagonalSubNeighboursCount) {
    for (const Point2i& around : {Point2i(1, 2), Point2i(1, 4), Point2i(3, 2), Point2i(3, 4)})
        PlantTree(5, 10, around.x, around.y);
    EXPECT_EQ(FindFreeCellNear(map_.Grid, 5, 10, 2, 3, &cell_, &sub_), 0);
    EXPECT_EQ(cell_, Point2i(5, 10));
    delete Cell(5, 10)->GetInnerEllement(3, 2)->Tree;
    Cell(5, 10)->GetInnerEllement(3, 2)->Tree = nullptr;
    ASSERT_EQ(FindFreeCellNear(map_.Grid, 5, 10, 2, 3, &cell_, &sub_), 1);
    EXPECT_EQ(sub_, Point2i(3, 2));
}

TEST_F(CellSearchesTest, OnABuildingTwoCursorsWalkOutAlongTheSubAxesInTurn) {
    // A 3 x 3 site (all core, so only the plot's outer ring is free). From (3, 1) of its middle
    // cell the first cursor runs (4, 1), then the next cell's (0, 1) .. (4, 1), which lies on the
    // ring: its sixth step; the second runs (3, 2), (3, 3), (3, 4), then (3, 0) .. of the cell
    // below and reaches the ring only at its eighth.
    Place(AddKind(3, 3, 14), 5, 10, false);
    const Point2i middle = map_.Grid.OffsetCell(5, 10, 1, 1);
    ASSERT_EQ(FindFreeCellNear(map_.Grid, middle.x, middle.y, 3, 1, &cell_, &sub_), 1);
    EXPECT_EQ(cell_, map_.Grid.OffsetCell(5, 10, 2, 1));
    EXPECT_EQ(sub_, Point2i(4, 1));
    // From (1, 3) the second cursor is the one that gets there first.
    ASSERT_EQ(FindFreeCellNear(map_.Grid, middle.x, middle.y, 1, 3, &cell_, &sub_), 1);
    EXPECT_EQ(cell_, map_.Grid.OffsetCell(5, 10, 1, 2));
    EXPECT_EQ(sub_, Point2i(1, 4));
    // Cursors stop at the map's edge: a site whose plot runs off the map from the last cell.
    Place(AddKind(3, 3, 14), 14, 23, false);
    EXPECT_EQ(FindFreeCellNear(map_.Grid, 14, 23, 3, 1, &cell_, &sub_), 0);
}

TEST_F(CellSearchesTest, WaterIsDrawnAtAReadyWellFirstOrAcrossTheEdgeOfAWaterCell) {
    const int32_t n = map_.Grid.InnerCount;
    const Point2i water = map_.Grid.OffsetCell(5, 10, 0, 1);
    Cell(water.x, water.y)->TerrainType = Terrain::Water;
    g_randomSeed = 99;
    ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 5, 10, 1, &cell_, &sub_, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell_, Point2i(5, 10));
    EXPECT_EQ(cell2_, water);
    EXPECT_EQ(sub_.y, n - 1);
    EXPECT_EQ(sub2_.y, 0);
    EXPECT_EQ(sub_.x, sub2_.x);
    EXPECT_EQ(CanPassThrough(map_.Grid, map_.BuildingReg, cell_.x, cell_.y, sub_.x, sub_.y, cell2_.x, cell2_.y, sub2_.x,
                             sub2_.y),
              1);
    // Every direction gives facing sub-cells.
    for (const Point2i& step : {Point2i(1, 0), Point2i(-1, 0), Point2i(0, -1)}) {
        Cell(water.x, water.y)->TerrainType = Terrain::Land;
        const Point2i w = map_.Grid.OffsetCell(5, 10, step.x, step.y);
        Cell(w.x, w.y)->TerrainType = Terrain::Water;
        ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 5, 10, 1, &cell_, &sub_, &cell2_, &sub2_), 1);
        EXPECT_EQ(cell2_, w);
        EXPECT_EQ(CanPassThrough(map_.Grid, map_.BuildingReg, cell_.x, cell_.y, sub_.x, sub_.y, cell2_.x, cell2_.y,
                                 sub2_.x, sub2_.y),
                  1);
        Cell(w.x, w.y)->TerrainType = Terrain::Land;
    }
    // Ring count 1 looks at the start cell only; no limit reaches water further out.
    const Point2i far = map_.Grid.OffsetCell(5, 10, 3, 0);
    Cell(far.x, far.y)->TerrainType = Terrain::Water;
    EXPECT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 5, 10, 1, &cell_, &sub_, &cell2_, &sub2_), 0);
    ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 5, 10, 0, &cell_, &sub_, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell2_, far);
    // A ready well on the start cell wins over the water beside it.
    Cell(water.x, water.y)->TerrainType = Terrain::Water;
    CBuilding* well = Place(AddKind(1, 1, 16), 5, 10);
    ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 5, 10, 1, &cell_, &sub_, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell2_, Point2i(5, 10));
    CBuildingTestAccess(*well).Connection = 0;
    ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 5, 10, 1, &cell_, &sub_, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell2_, water);
}

TEST_F(CellSearchesTest, TreeSearchesSkipTakenYoungAndFallingTrees) {
    const Point2i ring1 = map_.Grid.OffsetCell(5, 10, 1, 1), ring2 = map_.Grid.OffsetCell(5, 10, -2, 0);
    PlantTree(5, 10, 1, 1)->ChopperId = 4;
    PlantTree(5, 10, 2, 2, 60.0f);
    PlantTree(ring1.x, ring1.y, 0, 0)->Falling = 1;
    PlantTree(ring2.x, ring2.y, 2, 4);
    EXPECT_EQ(FindTreeCellNear(map_.Grid, 5, 10, 2, &cell_, &sub_, &cell2_, &sub2_), 0);
    ASSERT_EQ(FindTreeCellNear(map_.Grid, 5, 10, 3, &cell_, &sub_, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell2_, ring2);
    EXPECT_EQ(sub2_, Point2i(2, 4));
    // The stand place is beside the tree: (3, 4) here, or (2, 0) of the next cell along.
    const Point2i next = map_.Grid.OffsetCell(ring2.x, ring2.y, 0, 1);
    EXPECT_TRUE((cell_ == ring2 && sub_ == Point2i(3, 4)) || (cell_ == next && sub_ == Point2i(2, 0)));
    // No stand place free: still found, the stand outputs untouched.
    PlantTree(ring2.x, ring2.y, 3, 4);
    PlantTree(next.x, next.y, 2, 0);
    cell_ = Point2i(-7, -7);
    ASSERT_EQ(FindTreeCellNear(map_.Grid, 5, 10, 0, &cell_, &sub_, nullptr, nullptr), 1);
    EXPECT_EQ(cell_, Point2i(-7, -7));
}

TEST_F(CellSearchesTest, AStandPlaceBesideATreeOnTheGivenSubCell) {
    Point2i cell(5, 10), sub(2, 2);
    EXPECT_EQ(FindFreeInnerCellNear(map_.Grid, &cell, &sub, &cell2_, &sub2_), 0);  // no tree
    PlantTree(5, 10, 2, 2);
    ASSERT_EQ(FindFreeInnerCellNear(map_.Grid, &cell, &sub, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell2_, Point2i(5, 10));
    EXPECT_EQ(sub2_, Point2i(2, 2));
    EXPECT_TRUE(sub == Point2i(3, 2) || sub == Point2i(2, 3));
    // Both candidates taken: found, and the place stays on the tree.
    PlantTree(5, 10, 3, 2);
    PlantTree(5, 10, 2, 3);
    cell = Point2i(5, 10);
    sub = Point2i(2, 2);
    ASSERT_EQ(FindFreeInnerCellNear(map_.Grid, &cell, &sub, &cell2_, &sub2_), 1);
    EXPECT_EQ(cell, Point2i(5, 10));
    EXPECT_EQ(sub, Point2i(2, 2));
    // A candidate past the last sub-cell lies in the next cell.
    PlantTree(5, 10, 4, 4);
    const Point2i right = map_.Grid.OffsetCell(5, 10, 1, 0), down = map_.Grid.OffsetCell(5, 10, 0, 1);
    sub = Point2i(4, 4);
    ASSERT_EQ(FindFreeInnerCellNear(map_.Grid, &cell, &sub, &cell2_, &sub2_), 1);
    EXPECT_TRUE((cell == right && sub == Point2i(0, 4)) || (cell == down && sub == Point2i(4, 0)));
    EXPECT_EQ(FindFreeInnerCellNear(map_.Grid, nullptr, &sub, &cell2_, &sub2_), 0);
}

}  // namespace
