/*
 * Checks the generated demo level as a whole: paths, blocked cells, the altar, road links and
 * water places. The fixture builds the level afresh for each test, first the building kinds, then
 * the grid and its contents, and last the blocked marks and passability grids made from them. The
 * path finder and the road searches work on those grids, while the water search reads the cells
 * and the building registry directly.
 */
#include <gtest/gtest.h>

#include "tests/support/building_test_access.h"
#include "tests/world/paths/paths_fixture.h"
#include "tools/datagen/datagen.h"
#include "world/paths/cell_searches.h"
#include "world/paths/map_passability.h"
#include "world/paths/map_road_links.h"
#include "world/paths/path_finder.h"

namespace {

// The generator's demo level with the demo's building kinds.
class DemoMapTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        datagen::MakeBuildingKinds(map_.BuildingReg.BuildingDescs);
        datagen::LayOutDemoGrid(map_);
        datagen::FillDemoMap(map_);
        // The marks have to be up to date before the grids are rebuilt: a cell marked blocked gets
        // 200 in the walk grid, where an open one gets 10.
        UpdateBlockedCells(map_);
        RebuildPassability(map_);
    }
};

TEST_F(DemoMapTest, TheWaypointsAndTheRoadQuestCellsAreWalkableAndJoined) {
    EXPECT_EQ(map_.Grid.MapWidth, 23);
    EXPECT_EQ(map_.Grid.MapHeight, 64);
    T_PathFinder finder;
    // The limit of 200 equals the value the walk grid holds for blocked cells.
    finder.Init(map_.PassGrids.WalkPassMap, 1, map_.Grid.MapWidth, map_.Grid.MapHeight, 200);
    TArray<Point2i> path;
    for (const Point2i& p : {Point2i(15, 20), Point2i(13, 21), Point2i(12, 37), Point2i(7, 60), Point2i(7, 50),
                             Point2i(20, 11), Point2i(21, 38)})
        EXPECT_EQ(finder.FindPath(10, 10, p.x, p.y, &path), 1) << p.x << "," << p.y;
    // A walk into each region and back out.
    for (const Point2i& p : {Point2i(18, 15), Point2i(16, 45), Point2i(3, 62)}) {
        EXPECT_EQ(finder.FindPathByZones(10, 10, p.x, p.y, &path), 1) << p.x << "," << p.y;
        // The way back matters as well as the way in; only the result is wanted here, so no path
        // array is passed.
        EXPECT_EQ(finder.FindPathByZones(p.x, p.y, 10, 10, nullptr), 1) << p.x << "," << p.y;
    }
}

TEST_F(DemoMapTest, SwampAndLavaAreBlockedOnlyWithoutFooting) {
    EXPECT_EQ(Cell(4, 23)->Blocked, 1);   // swamp amid water
    EXPECT_EQ(Cell(4, 25)->Blocked, 1);   // lava amid water
    EXPECT_EQ(Cell(10, 24)->Blocked, 0);  // the marsh beside meadows
    EXPECT_EQ(Cell(18, 16)->Blocked, 0);  // lava on the temple ground
}

// The lake holds nothing a player could find and never reach; the temple ground holds the old
// altar the temple quest has pulled down, on open ground.
TEST_F(DemoMapTest, TheOldAltarStandsOnTheTempleGroundAndNoPileLiesOutOfReach) {
    int32_t altars = 0;
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map_.BuildingReg.Buildings[k];
        // Type 38 is the junk pile, the kind that water all round can cut off.
        EXPECT_NE(b->GetType(), 38) << "a pile at (" << b->Col << ", " << b->Row << ")";
        if (b->DescIndex != datagen::kDemoOldAltarKind) continue;
        ++altars;
        EXPECT_EQ(Cell(b->Col, b->Row)->TerrainType, Terrain::TempleGround);
        EXPECT_EQ(Cell(b->Col, b->Row)->Blocked, 0);
    }
    EXPECT_EQ(altars, 1);
}

TEST_F(DemoMapTest, BothRoadKindsLinkTheCityHallToItsBuildings) {
    CBuilding* hall = map_.BuildingReg.FindBuilding(map_.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    CBuilding* byWood = nullptr;
    CBuilding* byStone = nullptr;
    // The last building listed for each access type is the one kept, judged by the level it stands
    // at now. Type 1 is content with any road, type 2 needs stone.
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map_.BuildingReg.Buildings[k];
        const CBuildingLevelDesc* l = map_.BuildingReg.BuildingDescs[b->DescIndex]->GetLevelDesc(b->Level);
        if (l->AccessType == 1) byWood = b;
        if (l->AccessType == 2) byStone = b;
    }
    ASSERT_NE(byWood, nullptr);
    ASSERT_NE(byStone, nullptr);
    EXPECT_EQ(AreLinkedByRoad(map_.Grid, map_.PassGrids, hall, byWood), 1);
    // Joined by some road but not by a fast one, so at least part of this link is wood.
    EXPECT_EQ(AreLinkedByFastRoad(map_.Grid, map_.PassGrids, hall, byWood), 0);
    EXPECT_EQ(AreLinkedByFastRoad(map_.Grid, map_.PassGrids, hall, byStone), 1);
    EXPECT_EQ(IsLinkedByRoad(map_.Grid, map_.PassGrids, hall, 20, 11),
              0);  // the road quests' cells wait for the player
    EXPECT_EQ(IsLinkedByFastRoad(map_.Grid, map_.PassGrids, hall, 21, 38), 0);
}

TEST_F(DemoMapTest, TheWellAndThePondGiveWaterPlaces) {
    Point2i standCell, standSub, workCell, workSub;
    CBuilding* well = map_.BuildingReg.FindBuilding(Cell(13, 27)->BuildingId);
    ASSERT_NE(well, nullptr);
    // A ring count of 1 keeps the search on the start cell, so the only place it can give is the
    // well itself.
    ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 13, 27, 1, &standCell, &standSub, &workCell, &workSub), 1);
    EXPECT_EQ(workCell, Point2i(13, 27));
    CBuildingTestAccess(*well).Damaged = 1;
    // A damaged well is not ready, so the search has to go on to open water. The count of 0 lifts
    // the ring limit, without which it would stop at the start cell.
    ASSERT_EQ(FindWorkCellNear(map_.Grid, map_.BuildingReg, 13, 27, 0, &standCell, &standSub, &workCell, &workSub), 1);
    EXPECT_EQ(map_.Grid.GetEllement(workCell.x, workCell.y)->TerrainType, Terrain::Water);
}

}  // namespace
