/*
 * Checks where a building may stand and what placing one does to the villagers and trees already
 * there. The fixture lays out a staggered grid and a set of building descriptions. Most tests then
 * change cell (3, 4) or its neighbours and ask CanPlaceBuilding, which answers 1 for allowed, 0
 * for refused and -1 for an area leaving the map; WhyPlacementRefused has to agree with it. Tests
 * of random behaviour step a copy of g_randomSeed by hand and compare, so the number of draws is
 * part of what they hold fixed. Bird flocks and the upkeep of description indices are covered at
 * the end.
 */
#include <cmath>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "tests/world/world_fixture.h"
#include "world/map_area.h"
#include "world/map_placement.h"
#include "world/records/resource.h"
#include "world/scenery/bird.h"
#include "world/scenery/tree.h"

namespace {
// A villager that counts the job steps and phase draws it is asked for.
class PlacementCountingUnit : public CUnit {
public:
    // The override does not call the base, so a villager stays exactly where PushUnitsOut put it
    // and the test can check its position.
    void Update() override { ++steps; }
    void RandomizeAnimPhase() override { ++phases; }
    int32_t steps = 0, phases = 0;
};

// The tree is hung straight onto the sub-cell, so the cell's own tree list has to be rebuilt
// afterwards to include it. The pointer is returned so that a test can change the tree's state,
// such as Falling.
CTree* Plant(CMapEllement* cell, int32_t i, int32_t j) {
    auto* tree = new CTree;
    tree->X = 5.0f;
    tree->Y = 6.0f;
    cell->GetInnerEllement(i, j)->Tree = tree;
    cell->RebuildTreeList();
    return tree;
}

// Returns -1 when the list has no entry of the kind, which keeps a missing entry apart from one
// with a stock of 0.
int32_t StockOf(const TArray<CResource*>& list, int32_t kind) {
    for (int32_t k = 0; k < list.count; ++k)
        if (list[k]->Kind == kind) return list[k]->Stock;
    return -1;
}
}  // namespace

class MapPlacementTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LayOutGrid(8, 12);
        // Positions in this list have nothing to do with the codes, so tests go through Desc to
        // get an index.
        for (int32_t code : {54, 34, 33, 9, 35, 17, 46, 20, 48, 38, 1}) {
            auto* d = new CBuildingDesc;
            d->TypeCode = code;
            map_.BuildingReg.BuildingDescs.Add(d);
        }
    }
    // A code missing from the list in SetUp gives -1 and names no description, so add a new code
    // there before testing it.
    int32_t Desc(int32_t code) { return map_.BuildingReg.FindBuildingDescByType(code); }
    // Terrain and both roads are overwritten on each call, so table rows do not affect one
    // another. The cell's other fields, such as Blocked or ZoneTag, are left alone.
    int32_t PlaceOne(int32_t code, int32_t terrain, int32_t wood = 0, int32_t stone = 0) {
        CMapEllement* c = Cell(3, 4);
        c->TerrainType = static_cast<Terrain>(terrain);
        c->RoadWood = wood;
        c->RoadStone = stone;
        return CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(code), 3, 4, 1, 1);
    }
};

TEST_F(MapPlacementTest, TerrainAndRoadRulesByTypeCode) {
    struct Case {
        int32_t code, terrain, wood, stone, result;
    };
    // Rows pair a kind with ground it accepts and ground it refuses. Code 35 stands on 4 and 14
    // but not on 1, while code 1 is refused on 4. Code 34 may go over a wood road but not a stone
    // one, and 33 over neither unless the reference cell waives it.
    const Case cases[] = {
        {54, 12, 0, 0, 0},  // needs terrain 11, although 38-40 may use 12
        {54, 11, 0, 0, 1}, {38, 12, 0, 0, 1}, {1, 12, 0, 0, 0},  {1, 1, 0, 0, 1},   {1, 13, 0, 0, 1},
        {34, 1, 1, 0, 1},  // a fast road over a plain one
        {34, 1, 0, 1, 0},  {33, 1, 1, 0, 0},  {1, 1, 0, 1, 0},   {35, 4, 0, 0, 1},  {35, 14, 0, 0, 1},
        {35, 1, 0, 0, 0},  {1, 4, 0, 0, 0},   {17, 15, 0, 0, 1}, {17, 1, 0, 0, 0},  {33, 17, 0, 0, 1},
        {1, 15, 0, 0, 0},  {46, 16, 0, 0, 1}, {46, 1, 0, 0, 0},  {1, 16, 0, 0, 1},  {20, 16, 0, 0, 0},
        {48, 19, 0, 0, 1}, {48, 1, 0, 0, 0},  {1, 19, 0, 0, 0},  {38, 19, 0, 0, 1}, {1, 5, 0, 0, 0},
        {1, 10, 0, 0, 0},  {1, 3, 0, 0, 0},   {38, 9, 0, 0, 1},  {1, 8, 0, 0, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(PlaceOne(k.code, k.terrain, k.wood, k.stone), k.result)
            << "code " << k.code << " terrain " << k.terrain << " roads " << k.wood << k.stone;
}

TEST_F(MapPlacementTest, ReferenceCellWaivesTheRoadRule) {
    map_.Placement.RoadStartCol = 3;
    map_.Placement.RoadStartRow = 4;
    EXPECT_EQ(PlaceOne(33, 1, 1, 0), 1);
    EXPECT_EQ(PlaceOne(33, 1, 0, 1), 1);
    // Column and row must both match the reference cell. With only the column left equal, the road
    // rule applies again.
    map_.Placement.RoadStartRow = 5;
    EXPECT_EQ(PlaceOne(33, 1, 1, 0), 0);
}

// The steps build on each other: each rule is broken, seen to refuse, and then lifted before the
// next one, so the order of the lines matters.
TEST_F(MapPlacementTest, CommonRulesOfEveryCell) {
    CMapEllement* c = Cell(3, 4);
    c->Blocked = 1;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 0);
    c->Blocked = 0;
    c->ZoneTag = 2;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 0);
    // A zone opens once the open level reaches its tag: tag 2 is refused before this line and
    // allowed at level 2.
    map_.Grid.OpenZoneLevel = 2;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 1);
    c->BuildingId = 8;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 0);
    // A building being moved does not stand in its own way, so its plot counts as free.
    map_.Placement.MovedBuildingId = 8;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 1);
    Plant(c, 1, 1);
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 0);
    // An index naming no description: the common rules alone.
    c->RemoveAllTrees();
    c->TerrainType = Terrain::Swamp;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, 99, 3, 4, 1, 1), 1);
    // The same swamp cell that index 99 just accepted is refused for code 1, so the terrain rule
    // comes from the description.
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 1, 1), 0);
}

TEST_F(MapPlacementTest, FailingRowStillLetsALaterRowReachOffTheMap) {
    // The first row (i = 0) fails on (7, 5), the outside cell of an odd row; the second row
    // runs off the right edge.
    const Point2i far = map_.Grid.OffsetCell(7, 5, 1, 0);
    // Makes sure the second row really leaves the map; otherwise the -1 below would prove nothing.
    ASSERT_EQ(map_.Grid.GetEllement(far.x, far.y), nullptr);
    // Leaving the map outranks an ordinary refusal, so the check must not stop at the first
    // failing row.
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 7, 5, 2, 1), -1);
    Cell(3, 4)->TerrainType = Terrain::DeepWater;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 2, 2), 0);
    Cell(3, 4)->TerrainType = Terrain::Land;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 2, 2), 1);
}

TEST_F(MapPlacementTest, LumberCodeNeedsTreesAndIgnoresRoadsAndTerrainKinds) {
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(9), 3, 4, 2, 2), 0);
    // From (3, 4) a 2 x 2 area covers (3, 4), (2, 5), (3, 5) and (3, 6), because odd rows are
    // shifted sideways. One tree in any of them is enough for code 9.
    Plant(Cell(3, 5), 2, 2);
    Cell(3, 4)->RoadWood = 1;
    Cell(3, 6)->TerrainType = Terrain::Barren;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(9), 3, 4, 2, 2), 1);
    // Water still refuses this code, although the barren ground just before did not.
    Cell(3, 6)->TerrainType = Terrain::Water;
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(9), 3, 4, 2, 2), 0);
    EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(9), 7, 5, 2, 2), -1);
}

// A refused cell says why: the rule it fails first, in the order the player is told of them, and
// the test refuses exactly where a reason is given.
TEST_F(MapPlacementTest, ARefusedCellGivesTheRuleItFails) {
    using R = PlacementRefusal;
    struct Case {
        const char* name;
        int32_t code, terrain, zone, blocked, building, wood, tree;
        R reason;
        int32_t ground = -1;  // the ground a kind refused off its own ground needs
    };
    // Some rows break two rules at once to pin down the order of the reasons. Fog, a building and
    // a road each win over a tree on the same cell, and a blocked swamp cell reads as cut off for
    // code 33 but as wet and unreached for code 35.
    const Case cases[] = {
        {"open land", 33, 1, 0, 0, -1, 0, 0, R::kNone},
        {"under the fog", 33, 1, 2, 0, -1, 0, 1, R::kFog},
        {"water", 33, 6, 0, 0, -1, 0, 0, R::kWater},
        {"the gold source", 33, 10, 0, 0, -1, 0, 0, R::kBareGround},
        {"a closed cell", 1, 3, 0, 0, -1, 0, 0, R::kBareGround},
        {"cut off", 33, 1, 0, 1, -1, 0, 0, R::kCutOff},
        {"a road on a wet cell no one reaches", 33, 4, 0, 1, -1, 0, 0, R::kCutOff},
        {"a reed channel on a wet cell no one reaches yet", 35, 4, 0, 1, -1, 0, 0, R::kWetUnreached},
        {"a reed channel on lava no one reaches yet", 35, 14, 0, 1, -1, 0, 0, R::kWetUnreached},
        {"a road on swamp", 33, 4, 0, 0, -1, 0, 0, R::kSoftGround},
        {"an altar on the temple ground's lava", 17, 14, 0, 0, -1, 0, 0, R::kLava},
        {"a reed channel on land", 35, 1, 0, 0, -1, 0, 0, R::kNotSwamp},
        {"a building's plot", 33, 1, 0, 0, 8, 0, 1, R::kBuilding},
        {"a road there", 33, 1, 0, 0, -1, 1, 1, R::kRoad},
        {"a tree", 33, 1, 0, 0, -1, 0, 1, R::kTree},
        {"barren ground", 1, 12, 0, 0, -1, 0, 0, R::kWrongGround},
        {"an altar off its ground", 17, 1, 0, 0, -1, 0, 0, R::kWrongGround, 15},
        {"a wonder off its ground", 48, 1, 0, 0, -1, 0, 0, R::kWrongGround, 19},
    };
    // Every field a row uses is set again each time, and old trees are removed before planting, so
    // nothing carries over from the row before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CMapEllement* c = Cell(3, 4);
        c->TerrainType = static_cast<Terrain>(k.terrain);
        c->ZoneTag = k.zone;
        c->Blocked = k.blocked;
        c->BuildingId = k.building;
        c->RoadWood = k.wood;
        c->RemoveAllTrees();
        if (k.tree) Plant(c, 1, 1);
        const PlacementRefusalAt why =
            WhyPlacementRefused(map_.BuildingReg, map_.Grid, map_.Placement, Desc(k.code), 3, 4, 1, 1);
        EXPECT_EQ(why.reason, k.reason);
        // The plain test and the reason must never disagree: allowed exactly when no reason is
        // given.
        EXPECT_EQ(CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, Desc(k.code), 3, 4, 1, 1),
                  k.reason == R::kNone ? 1 : 0);
        if (k.reason != R::kNone) {
            EXPECT_EQ(why.col, 3);
            EXPECT_EQ(why.row, 4);
        }
        // The building's id comes only with the building reason and is -1 with every other one.
        EXPECT_EQ(why.buildingId, k.reason == R::kBuilding ? 8 : -1);
        EXPECT_EQ(why.neededGround, k.ground);
    }
}

// Over an area the first refused cell in the test's order speaks; off the map is its own reason,
// and a clearing without trees under it says so.
TEST_F(MapPlacementTest, AnAreaIsRefusedByItsFirstRefusedCell) {
    // The water lies one step along the second axis and the tree one step along the first. The
    // second axis is walked first, so the water is met before the tree.
    const Point2i water = map_.Grid.OffsetCell(3, 4, 0, 1), tree = map_.Grid.OffsetCell(3, 4, 1, 0);
    Cell(water.x, water.y)->TerrainType = Terrain::Water;
    Plant(Cell(tree.x, tree.y), 2, 2);
    PlacementRefusalAt why = WhyPlacementRefused(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 3, 4, 2, 2);
    EXPECT_EQ(why.reason, PlacementRefusal::kWater);
    EXPECT_EQ(why.col, water.x);
    EXPECT_EQ(why.row, water.y);
    // This is the same area for which CanPlaceBuilding answers -1, so the two functions agree at
    // the edge as well.
    why = WhyPlacementRefused(map_.BuildingReg, map_.Grid, map_.Placement, Desc(1), 7, 5, 2, 1);
    EXPECT_EQ(why.reason, PlacementRefusal::kOffMap);
    EXPECT_EQ(WhyPlacementRefused(map_.BuildingReg, map_.Grid, map_.Placement, Desc(9), 5, 8, 2, 2).reason,
              PlacementRefusal::kNoTrees);
}

TEST_F(MapPlacementTest, AreaValueSkipsCellsOffTheMap) {
    // The value comes first, then the origin and the size. The origin sits in the last column, so
    // the area lies against the map's right edge.
    map_.Grid.SetAreaValue(3, 7, 0, 2, 2);
    EXPECT_EQ(Cell(7, 0)->GhostFlag, 3);
    EXPECT_EQ(Cell(6, 1)->GhostFlag, 3);  // one step down-left
    EXPECT_EQ(Cell(7, 2)->GhostFlag, 3);
    EXPECT_EQ(Cell(3, 3)->GhostFlag, 0);
}

TEST_F(MapPlacementTest, PushOutMovesVillagersToTheNearestEdge) {
    auto* a = new PlacementCountingUnit;
    a->Id = 1;
    a->Col = 3;
    a->Row = 4;
    a->SubCol = 2;
    a->SubRow = 2;
    // The villager's id is entered in the sub-cell's list too, because a push has to move that
    // entry along with the unit's own position.
    Cell(3, 4)->AddUnitToInner(1, 2, 2);
    map_.UnitReg.AddUnit(a);
    // A 1 x 1 area: step 0 and sub-cell (0, 0) of the same cell.
    PushUnitsOut(map_, 3, 4, 1, 1);
    EXPECT_EQ(Point2i(a->Col, a->Row), Point2i(3, 4));
    EXPECT_EQ(Point2i(a->SubCol, a->SubRow), Point2i(0, 0));
    const Vector2f centre = map_.Grid.InnerCellToScreen(3, 4, 0, 0);
    EXPECT_EQ(a->X, centre.x);
    EXPECT_EQ(a->Y, centre.y);
    TArray<int32_t> ids;
    Cell(3, 4)->CopyInnerUnits(&ids, 2, 2);
    // The id has left the old sub-cell and, two lines on, is found in the new one. A unit left in
    // both lists would be seen twice.
    EXPECT_EQ(ids.count, 0);
    Cell(3, 4)->CopyInnerUnits(&ids, 0, 0);
    EXPECT_EQ(ids.count, 1);
    EXPECT_EQ(a->steps, 1);
    EXPECT_EQ(a->phases, 1);

    // In a 3 x 3 area from (3, 2), a villager two steps in along both axes goes to the far corner.
    const Point2i inner = map_.Grid.OffsetCell(3, 2, 2, 2);
    // Only the cell is changed by hand; the sub-cell is still (0, 0) from the first push, so (4,
    // 4) below must come from the second.
    a->Col = inner.x;
    a->Row = inner.y;
    PushUnitsOut(map_, 3, 2, 3, 3);
    EXPECT_EQ(Point2i(a->Col, a->Row), map_.Grid.OffsetCell(3, 2, 2, 2));
    EXPECT_EQ(Point2i(a->SubCol, a->SubRow), Point2i(4, 4));
    // Outside the area: untouched.
    PushUnitsOut(map_, 0, 0, 1, 1);
    // The second push added one step and this last one none.
    EXPECT_EQ(a->steps, 2);
}

TEST_F(MapPlacementTest, FellingAndGatheringSkipFallingTrees) {
    CMapEllement* gold1 = Cell(3, 4);
    CMapEllement* gold2 = Cell(3, 5);
    gold1->TerrainType = Terrain::GoldSource;
    gold2->TerrainType = Terrain::GoldSource;
    Cell(4, 4)->TerrainType = Terrain::Stone;  // outside the 2 x 2 area
    CMapEllement* wood = Cell(3, 6);
    Plant(wood, 0, 1);
    Plant(wood, 2, 2);
    Plant(Cell(2, 5), 1, 1);  // down-left of the origin
    CTree* falling = Plant(Cell(2, 5), 3, 3);
    falling->Falling = 1;

    TArray<CResource*> found;
    // An entry is already in the list. The count of 2 after the call shows that the list is
    // emptied before it is filled.
    found.Add(new CResource(4, 1));
    EXPECT_TRUE(map_.Grid.CollectDeposits(3, 4, &found));
    EXPECT_EQ(found.count, 2);
    EXPECT_EQ(StockOf(found, 13), 5);
    // Three standing trees at 5 each make 15; the falling one adds nothing.
    EXPECT_EQ(StockOf(found, 9), 15);
    // With no deposits in the area the answer is false, and a null list is accepted.
    EXPECT_FALSE(map_.Grid.CollectDeposits(0, 0, nullptr));

    const int32_t seedBefore = g_randomSeed;
    FellTrees(map_, 3, 4);
    // A copy of the seed is stepped three times, once for each standing tree, to find where the
    // shared one should end up.
    int32_t seed = seedBefore;
    for (int32_t k = 0; k < 3; ++k) RandomStep(seed);
    EXPECT_EQ(g_randomSeed, seed);  // one draw per standing tree, none for the falling one
    EXPECT_EQ(wood->GetInnerEllement(0, 1)->Tree->Falling, 1);
    EXPECT_EQ(wood->GetInnerEllement(0, 1)->Tree->Age, 120.0f);
    // Still true because the gold remains. The trees are all falling now, so the wood entry is
    // gone.
    EXPECT_TRUE(map_.Grid.CollectDeposits(3, 4, &found));
    EXPECT_EQ(StockOf(found, 9), -1);
    // The entries belong to the caller, who deletes them.
    for (int32_t k = 0; k < found.count; ++k) delete found[k];
}

TEST_F(MapPlacementTest, BirdsFlyInFromTheSideTheyHeadAway) {
    bool sawSingle = false, sawFlock = false;
    // Several seeds are tried so that both a single bird and a flock turn up, which the last two
    // checks demand.
    for (int32_t seed : {1, 7, 12345, 999, 4242, 31337}) {
        g_randomSeed = seed;
        // Birds pile up over the seeds, so this marks where the new flock begins and which bird
        // leads it.
        const int32_t before = map_.Scenery.Birds.count;
        map_.Scenery.SpawnBirds();
        const int32_t count = map_.Scenery.Birds.count - before;
        // Either one bird or three to six; a pair never comes.
        EXPECT_TRUE(count == 1 || (count >= 3 && count <= 6)) << count;
        // Six draws for the flock (seven when it is more than one bird), two for each bird and
        // one for every widening of the V after the second bird.
        const int32_t draws = count == 1 ? 8 : 7 + 2 * count + (count - 2);
        // For a flock of four the count is 7 + 8 + 2 = 17 draws.
        int32_t expected = seed;
        for (int32_t k = 0; k < draws; ++k) RandomStep(expected);
        EXPECT_EQ(g_randomSeed, expected) << seed;
        const CMapBird* lead = map_.Scenery.Birds[before];
        (count > 1 ? sawFlock : sawSingle) = true;
        if (count > 1) {
            // The second bird flies one spacing behind, on the other side of the V.
            const CMapBird* second = map_.Scenery.Birds[before + 1];
            const float a = lead->heading;
            // With heading 0 the second bird sits 15 behind and 8 to the side: x - 15 and y - 8.
            EXPECT_NEAR(second->x, lead->x - 15.0f * std::cos(a) - 8.0f * std::cos(a + 1.5707964f), 1e-3f);
            EXPECT_NEAR(second->y, lead->y - 15.0f * std::sin(a) - 8.0f * std::sin(a + 1.5707964f), 1e-3f);
            EXPECT_NEAR(second->velocityX, lead->velocityX, 1e-6f);
        }
        const float dir = std::cos(lead->heading);
        // A flock heading right starts 15 left of the map, and one heading left starts at 2048 +
        // 15 = 2063.
        EXPECT_EQ(lead->x, dir > 0.0f ? -15.0f : 2063.0f);
        EXPECT_GE(lead->y, 0.0f);
        EXPECT_LT(lead->y, 2048.0f);
        for (int32_t k = before; k < map_.Scenery.Birds.count; ++k) {
            EXPECT_EQ(map_.Scenery.Birds[k]->kind, lead->kind);
            EXPECT_EQ(map_.Scenery.Birds[k]->heading, lead->heading);
            EXPECT_GE(std::fabs(std::sin(lead->heading)), 0.0f);
            // A sine of at most 0.26 keeps the flight within about 15 degrees of the horizontal.
            EXPECT_LE(std::fabs(std::sin(lead->heading)), 0.26f);
        }
    }
    EXPECT_TRUE(sawSingle);
    EXPECT_TRUE(sawFlock);
}

TEST_F(MapPlacementTest, DescriptionIndexBookkeeping) {
    const int32_t descs[] = {0, 1, 2, 1};
    for (int32_t k = 0; k < 4; ++k) {
        auto* b = new CBuilding;
        b->Id = k + 1;
        b->DescIndex = descs[k];
        map_.BuildingReg.AddBuilding(b);
    }
    // Makes room for a description inserted at 1: indices 0, 1, 2, 1 become 0, 2, 3, 2.
    map_.BuildingReg.ShiftBuildingDescsFrom(1);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(1)->DescIndex, 0);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(2)->DescIndex, 2);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(3)->DescIndex, 3);
    // Buildings pointing at 0 and 3 trade places, giving 3, 2, 0, 2.
    map_.BuildingReg.SwapBuildingDescs(0, 3);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(1)->DescIndex, 3);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(3)->DescIndex, 0);
    map_.PassGrids.PassabilityDirty = 0;
    // Buildings 2 and 4 used description 2 and are removed. Indices above it drop by one, so
    // building 1 goes from 3 to 2 while building 3 stays at 0.
    RemoveBuildingsOfDesc(map_, 2);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 2);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(2), nullptr);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(4), nullptr);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(1)->DescIndex, 2);
    // Removing buildings changes where villagers can walk, so the passability has to be marked for
    // rebuilding.
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    EXPECT_TRUE(IsHouseType(4));
    EXPECT_FALSE(IsHouseType(5));
    EXPECT_TRUE(IsBuildingType20To22(22));
    EXPECT_FALSE(IsBuildingType48To53(54));
}
