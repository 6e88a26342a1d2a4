/*
 * Checks how cell data becomes blocked marks, passability grids and road links, and what follows
 * from them for quests, buildings and villagers. Terrain, zone tags and neighbours decide the
 * blocked marks; a rebuild then turns cells and marks into the walk, road and fast road grids,
 * clears the dirty flag and advances the road quests. Link searches read the grids and not the
 * cells, so a test that edits cells has to rebuild before it asks again. The world step does that
 * rebuild by itself when the dirty flag is set.
 */
#include <gtest/gtest.h>

#include "tests/world/paths/paths_fixture.h"
#include "world/map_setup.h"
#include "world/paths/map_passability.h"
#include "world/paths/map_road_links.h"
#include "world/records/quest.h"

namespace {

class PassabilityTest : public PathsWorldTest {
protected:
    // The grids are stored row by row: on a map 6 wide, cell (2, 2) is at index 2 + 2 * 6 = 14.
    uint8_t Walk(int32_t col, int32_t row) const { return map_.PassGrids.WalkPassMap[col + row * map_.Grid.MapWidth]; }
};

TEST_F(PassabilityTest, SwampIsBlockedWithoutFootingOnOpenLand) {
    // (2, 2) sits on an even row: its lower-right neighbour is (2, 3).
    struct Case {
        const char* name;
        int32_t neighbourTerrain, neighbourZone, blocked;
    };
    // Only open land gives footing. Terrain 1 with zone tag 0 frees the swamp, the same terrain
    // with tag 3 is closed and does not, and lava (14) does not either.
    const Case cases[] = {
        {"amid water", 6, 0, 1},
        {"beside open land", 1, 0, 0},
        {"beside closed land", 1, 3, 1},
        {"beside lava", 14, 0, 1},
    };
    for (const Case& c : cases) {
        LayOutGrid(6, 6);
        // With water everywhere else, the one neighbour set below decides the result alone.
        SetTerrainEverywhere(6);
        Cell(2, 2)->TerrainType = Terrain::Swamp;
        Cell(2, 3)->TerrainType = static_cast<Terrain>(c.neighbourTerrain);
        Cell(2, 3)->ZoneTag = c.neighbourZone;
        UpdateBlockedCells(map_);
        EXPECT_EQ(Cell(2, 2)->Blocked, c.blocked) << c.name;
        RebuildPassability(map_);
        EXPECT_EQ(Walk(2, 2), c.blocked ? 200 : 10) << c.name;
    }
}

TEST_F(PassabilityTest, TheLevelPreparationMarksAndTheWorldStepRebuildsFromTheFirstFrame) {
    LayOutGrid(6, 6);
    SetTerrainEverywhere(6);
    Cell(2, 2)->TerrainType = Terrain::Swamp;
    // Preparation only marks the cells and raises the dirty flag. The grids are still unallocated
    // afterwards, so nothing may read them before the first world step.
    PrepareLevel(map_);
    EXPECT_EQ(Cell(2, 2)->Blocked, 1);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    EXPECT_EQ(map_.PassGrids.WalkPassMap, nullptr);
    // A step of zero time is enough, since the rebuild depends on the flag and not on time passed.
    map_.Update(0.0f);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 0);
    ASSERT_NE(map_.PassGrids.WalkPassMap, nullptr);
    EXPECT_EQ(Walk(2, 2), 200);
    // Clean grids are kept.
    const uint8_t* kept = map_.PassGrids.WalkPassMap;
    map_.Update(0.0f);
    EXPECT_EQ(map_.PassGrids.WalkPassMap, kept);
}

TEST_F(PassabilityTest, AJunkPileRingedByWaterIsBlockedUntilOneBorderCellFreesIt) {
    struct Case {
        const char* name;
        int32_t borderTerrain;       // of the border cell at offset (1, 0)
        int32_t borderBuildingType;  // -1 none
        int32_t blocked;
    };
    // One firm border cell is enough to free the pile. An ordinary building (type 14) counts even
    // on water, but another pile (type 38) does not, or two piles out in a lake would free each
    // other.
    const Case cases[] = {
        {"water all round", 6, -1, 1},   {"one land cell", 1, -1, 0},           {"an ordinary building", 6, 14, 0},
        {"another junk pile", 6, 38, 1}, {"swamp is no firm ground", 4, -1, 1},
    };
    for (const Case& c : cases) {
        LayOutGrid(8, 8);
        SetTerrainEverywhere(6);
        const int32_t junk = AddKind(2, 1, 38);
        CBuilding* pile = Place(junk, 3, 3);
        // The pile is 2 x 1 and covers offsets (0, 0) and (1, 0), so (2, 0) is the first cell past
        // its end.
        const Point2i border = map_.Grid.OffsetCell(3, 3, 2, 0);
        Cell(border.x, border.y)->TerrainType = static_cast<Terrain>(c.borderTerrain);
        if (c.borderBuildingType >= 0) Place(AddKind(1, 1, c.borderBuildingType), border.x, border.y);
        UpdateBlockedCells(map_);
        EXPECT_EQ(Cell(3, 3)->Blocked, c.blocked) << c.name;
        // The verdict is for the whole pile: its second cell carries the same mark as its origin.
        EXPECT_EQ(CellAt(3, 3, 1, 0)->Blocked, c.blocked) << c.name;
        // A pile about to go frees its neighbours and is not judged itself.
        pile->PendingRemoval = 1;
        // In the blocked cases the mark has to go from 1 back to 0, so the update must clear old
        // marks and not only add new ones.
        UpdateBlockedCells(map_);
        EXPECT_EQ(Cell(3, 3)->Blocked, 0) << c.name;
        // Each case adds its own kinds and buildings, so both are emptied before the next grid is
        // laid.
        map_.Clear();
        DeleteAllAndClear(map_.BuildingReg.BuildingDescs);
    }
}

TEST_F(PassabilityTest, GridsFollowTheCellsAndStayEmptyWithoutCells) {
    LayOutGrid(4, 4);
    Cell(0, 0)->TerrainType = Terrain::Water;
    Cell(1, 0)->ZoneTag = 2;
    Cell(2, 0)->RoadWood = 1;
    Cell(3, 0)->RoadStone = 1;
    RebuildPassability(map_);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 0);
    // In column order the cells are water, closed land, wood road and stone road. The first two
    // are shut in all three grids. Wood opens the road grid but not the fast one, while stone
    // opens both. The plain column serves as index because all four cells lie in row 0.
    const uint8_t walk[4] = {200, 200, 10, 10}, road[4] = {200, 200, 10, 10}, fast[4] = {200, 200, 200, 10};
    for (int32_t col = 0; col < 4; ++col) {
        EXPECT_EQ(map_.PassGrids.WalkPassMap[col], walk[col]) << col;
        EXPECT_EQ(map_.PassGrids.RoadPassMap[col], road[col]) << col;
        EXPECT_EQ(map_.PassGrids.FastRoadPassMap[col], fast[col]) << col;
    }
    // Without map.ini the grid is 0 x 0: nothing is allocated and links fail.
    map_.Grid.DeleteCells();
    map_.Grid.MapWidth = map_.Grid.MapHeight = 0;
    // The grids were filled by the rebuild above, so null afterwards means that the old arrays are
    // dropped too, not merely that no new ones are made.
    RebuildPassability(map_);
    EXPECT_EQ(map_.PassGrids.WalkPassMap, nullptr);
    EXPECT_EQ(map_.PassGrids.PassScratch, nullptr);
}

TEST_F(PassabilityTest, RoadLinksJoinPlotsAndTargetsThatAreNotRoadsThemselves) {
    LayOutGrid(16, 16);
    const int32_t house = AddKind(2, 2, 14);
    CBuilding* a = Place(house, 3, 4);
    // A road from beside the plot's far corner along the first axis, ending one cell short of
    // the target.
    for (int32_t k = 0; k < 4; ++k) CellAt(3, 4, 2 + k, 1)->RoadWood = 1;
    const Point2i target = map_.Grid.OffsetCell(3, 4, 6, 1);
    const Point2i other = map_.Grid.OffsetCell(3, 4, 6, 0);
    // This 1 x 2 plot covers offsets (6, 0) and (6, 1), so the target is one of its cells. The
    // road runs over offsets (2, 1) to (5, 1) and touches both plots without entering them.
    CBuilding* b = Place(AddKind(1, 2, 14), other.x, other.y);
    RebuildPassability(map_);
    EXPECT_EQ(IsLinkedByRoad(map_.Grid, map_.PassGrids, a, target.x, target.y), 1);
    EXPECT_EQ(AreLinkedByRoad(map_.Grid, map_.PassGrids, a, b), 1);
    // The road is all wood so far, which the fast search does not accept.
    EXPECT_EQ(IsLinkedByFastRoad(map_.Grid, map_.PassGrids, a, target.x, target.y), 0);
    EXPECT_EQ(AreLinkedByFastRoad(map_.Grid, map_.PassGrids, a, b), 0);
    // A missing building is answered with no link, whichever end it is.
    EXPECT_EQ(IsLinkedByRoad(map_.Grid, map_.PassGrids, nullptr, target.x, target.y), 0);
    EXPECT_EQ(AreLinkedByRoad(map_.Grid, map_.PassGrids, a, nullptr), 0);
    // Stone counts for both; a gap breaks the link.
    for (int32_t k = 0; k < 4; ++k) CellAt(3, 4, 2 + k, 1)->RoadStone = 1;
    // The piece next to the house is now stone alone while the other three carry both kinds, and
    // the fast link holds over the whole run.
    CellAt(3, 4, 2, 1)->RoadWood = 0;
    RebuildPassability(map_);
    EXPECT_EQ(IsLinkedByFastRoad(map_.Grid, map_.PassGrids, a, target.x, target.y), 1);
    EXPECT_EQ(AreLinkedByFastRoad(map_.Grid, map_.PassGrids, a, b), 1);
    // Both kinds have to go: either one left on the cell would still join the two halves for the
    // any-road search.
    CellAt(3, 4, 3, 1)->RoadWood = CellAt(3, 4, 3, 1)->RoadStone = 0;
    RebuildPassability(map_);
    EXPECT_EQ(IsLinkedByRoad(map_.Grid, map_.PassGrids, a, target.x, target.y), 0);
    EXPECT_EQ(AreLinkedByRoad(map_.Grid, map_.PassGrids, a, b), 0);
}

TEST_F(PassabilityTest, RoadsFromTheCityHallAdvanceTheTwoRoadQuests) {
    LayOutGrid(23, 40);
    CBuilding* hall = Place(AddKind(1, 1, 6), 20, 3);
    map_.BuildingReg.CityHallId = hall->Id;
    for (int32_t id : {104, 108}) {
        auto* q = new CQuest();
        q->Id = id;
        q->IsActive = 1;
        map_.QuestLog.Quests.Add(q);
    }
    // Quest progress is measured during the rebuild, so laying road alone would change nothing.
    // With no road yet, both quests stay at 0.
    RebuildPassability(map_);
    EXPECT_EQ(map_.QuestLog.FindQuestById(104)->Progress, 0);
    EXPECT_EQ(map_.QuestLog.FindQuestById(108)->Progress, 0);
    // Column 20 rows 4 to 10 reach (20, 11); on to row 37, whose odd row touches (21, 38).
    for (int32_t row = 4; row <= 10; ++row) Cell(20, row)->RoadWood = 1;
    RebuildPassability(map_);
    EXPECT_EQ(map_.QuestLog.FindQuestById(104)->Progress, 1);
    EXPECT_EQ(map_.QuestLog.FindQuestById(108)->Progress, 0);
    for (int32_t row = 4; row <= 37; ++row) Cell(20, row)->RoadStone = 1;
    // An inactive quest is passed over even though its stone road is complete. Once it is active
    // again, the next rebuild counts the road although no cell has changed, so the order of laying
    // and activating does not matter.
    map_.QuestLog.FindQuestById(108)->IsActive = 0;
    RebuildPassability(map_);
    EXPECT_EQ(map_.QuestLog.FindQuestById(108)->Progress, 0);
    map_.QuestLog.FindQuestById(108)->IsActive = 1;
    RebuildPassability(map_);
    EXPECT_EQ(map_.QuestLog.FindQuestById(108)->Progress, 1);
}

// A village with two city halls (the one it began with and the one the player built later) whose
// buildings measure their links to the last: a building listed between the two, linked by road to
// the later hall alone, is linked still after a load, when no hall is named yet and its link is
// measured again in the first step (it read "needs a road to the City hall" until a road changed).
TEST_F(PassabilityTest, AfterALoadALinkIsMeasuredToTheHallTheVillageNamesNotToTheFirstHallListed) {
    LayOutGrid(16, 16);
    const int32_t hallKind = AddKind(1, 2, 6);
    // This hall is listed first and no road leads to it, so a link measured to it would fail.
    CBuilding* first = Place(hallKind, 12, 12);
    const int32_t shopKind = AddKind(2, 2, 14);
    map_.BuildingReg.BuildingDescs[shopKind]->Levels[0]->AccessType = 1;
    CBuilding* shop = Place(shopKind, 3, 4);
    for (int32_t k = 2; k < 4; ++k) CellAt(3, 4, k, 1)->RoadWood = 1;
    const Point2i at = map_.Grid.OffsetCell(3, 4, 4, 0);
    // The later hall covers offsets (4, 0) and (4, 1) from the shop's origin. The two road cells
    // at (2, 1) and (3, 1) therefore fill the gap between the plots.
    CBuilding* later = Place(hallKind, at.x, at.y);
    map_.Update(0.0f);
    ASSERT_EQ(map_.BuildingReg.CityHallId, later->Id);
    ASSERT_NE(map_.BuildingReg.CityHallId, first->Id);
    RebuildPassability(map_);
    ASSERT_EQ(CBuildingTestAccess(*shop).Connection, 1);
    // What a load leaves: links and the hall not yet known.
    CBuildingTestAccess(*shop).Connection = -1;
    map_.BuildingReg.CityHallId = -1;
    // The hall must be named before any link is measured. If halls were named while walking the
    // building list, the first hall would still be the known one when the shop's turn came, and
    // the shop would be left without a link.
    map_.Update(0.0f);
    EXPECT_EQ(map_.BuildingReg.CityHallId, later->Id);
    EXPECT_EQ(CBuildingTestAccess(*shop).Connection, 1);
    EXPECT_EQ(shop->IsConnected(), 1);
}

TEST_F(PassabilityTest, AVillagerStepsToWaterOnlyBetweenFacingSubCells) {
    LayOutGrid(10, 10);
    const int32_t n = map_.Grid.InnerCount;  // 5
    struct Case {
        const char* name;
        int32_t i, j, terrain, a, b, a2, b2, expected;
    };
    // A step passes when it crosses the shared edge straight into water. With 5 sub-cells a side,
    // (4, 2) to (0, 2) of the next cell along the first axis passes, but (4, 2) to (0, 3) slips a
    // row and fails. The wrong side case leaves from sub-row 0, the edge away from the neighbour,
    // and the corner step crosses no shared edge at all.
    const Case cases[] = {
        {"first axis, facing", 1, 0, 6, n - 1, 2, 0, 2, 1},
        {"first axis, another row", 1, 0, 6, n - 1, 2, 0, 3, 0},
        {"not water", 1, 0, 5, n - 1, 2, 0, 2, 0},
        {"back along the first axis", -1, 0, 6, 0, 1, n - 1, 1, 1},
        {"second axis", 0, 1, 6, 3, n - 1, 3, 0, 1},
        {"back along the second axis", 0, -1, 6, 3, 0, 3, n - 1, 1},
        {"second axis, wrong side", 0, 1, 6, 3, 0, 3, n - 1, 0},
        {"a corner step", 1, 1, 6, n - 1, n - 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Point2i next = map_.Grid.OffsetCell(4, 4, c.i, c.j);
        const Terrain before = Cell(next.x, next.y)->TerrainType;
        Cell(next.x, next.y)->TerrainType = static_cast<Terrain>(c.terrain);
        EXPECT_EQ(CanPassThrough(map_.Grid, map_.BuildingReg, 4, 4, c.a, c.b, next.x, next.y, c.a2, c.b2), c.expected)
            << c.name;
        // Cases share neighbours, so the terrain is put back to keep one case's water out of the
        // next.
        Cell(next.x, next.y)->TerrainType = before;
    }
    // Column 40 is off this 10 x 10 grid; such a start is refused, not looked up.
    EXPECT_EQ(CanPassThrough(map_.Grid, map_.BuildingReg, 40, 4, 0, 0, 4, 4, 0, 0), 0);
    // On a ready well the door step decides (no door step until the footprint has doors).
    const int32_t well = AddKind(1, 1, 15);
    Place(well, 4, 4);
    const Point2i next = map_.Grid.OffsetCell(4, 4, 1, 0);
    Cell(next.x, next.y)->TerrainType = Terrain::Water;
    // The very step that passed in the first case, (4, 2) to (0, 2) into water, is refused now
    // that a well stands on the start cell.
    EXPECT_EQ(CanPassThrough(map_.Grid, map_.BuildingReg, 4, 4, n - 1, 2, next.x, next.y, 0, 2), 0);
}

TEST_F(PassabilityTest, ZonesOpenOnceAndTheMapEdgesOpenOnce) {
    LayOutGrid(23, 64);
    // Both flags are cleared so that whatever is set later comes from the calls under test.
    map_.PassGrids.PassabilityDirty = map_.Grid.CloudLayerDirty = 0;
    // No cell carries tag 7 yet, so there is nothing to open and neither the grids nor the clouds
    // need work.
    OpenZone(map_, 7, 0);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 0);
    EXPECT_EQ(map_.Grid.CloudLayerDirty, 0);
    Cell(3, 3)->ZoneTag = 7;
    Cell(3, 4)->TerrainType = Terrain::Swamp;
    Cell(3, 4)->Blocked = 1;
    OpenZone(map_, 7, 0);
    EXPECT_EQ(Cell(3, 3)->ZoneTag, 0);
    EXPECT_EQ(Cell(3, 4)->Blocked, 0);  // the marks were recomputed
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    map_.PassGrids.PassabilityDirty = 0;
    // Tag 7 is gone by now, yet with 1 as the last argument the grids are marked for a rebuild all
    // the same.
    OpenZone(map_, 7, 1);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);

    // A villager on a cell that turns to water moves to the nearest free place.
    CUnit* u = AddVillager(AddUnitKind(2), 5);
    u->Col = 6;
    u->Row = 52;
    u->SubCol = 2;
    u->SubRow = 2;
    // A unit's position is held twice, in its own fields and in the id list of the sub-cell. The
    // two must agree, and moving the villager has to update both.
    Cell(6, 52)->AddUnitToInner(5, 2, 2);
    PlantTree(7, 50, 1, 1);
    // This call rebuilds the grids itself: the dirty flag left at 1 above is 0 afterwards, whereas
    // opening a zone only raises it.
    OpenMapEdges(map_);
    EXPECT_EQ(map_.Scenery.MapEdgesOpened, 1);
    EXPECT_EQ(Cell(7, 50)->TerrainType, Terrain::Barren);
    EXPECT_EQ(Cell(7, 50)->GetInnerEllement(1, 1)->Tree, nullptr);
    EXPECT_EQ(Cell(6, 52)->TerrainType, Terrain::Closed);
    EXPECT_EQ(Cell(8, 60)->TerrainType, Terrain::Closed);
    EXPECT_TRUE(Cell(6, 52)->GetInnerEllement(2, 2)->UnitIds.count == 0);
    // Only the move itself is asserted, not the new cell; the lookup below follows wherever the
    // villager's fields now point.
    EXPECT_FALSE(u->Col == 6 && u->Row == 52);
    EXPECT_EQ(u->Removed, 0);
    TArray<int32_t> there;
    Cell(u->Col, u->Row)->CopyInnerUnits(&there, u->SubCol, u->SubRow);
    // The new sub-cell must list the villager exactly once and nobody else.
    ASSERT_EQ(there.count, 1);
    EXPECT_EQ(there[0], 5);
    EXPECT_NE(map_.PassGrids.WalkPassMap, nullptr);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 0);
    // A second opening changes nothing.
    Cell(7, 50)->TerrainType = Terrain::Land;
    // The cell was set to land by hand just before; if the edges were opened again, it would turn
    // barren as it did the first time.
    OpenMapEdges(map_);
    EXPECT_EQ(Cell(7, 50)->TerrainType, Terrain::Land);
}

}  // namespace
