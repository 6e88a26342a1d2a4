/*
 * Checks one map cell at a time: how it lays out its sub-cells, keeps unit ids and trees in them,
 * answers clicks, and prices walking and roads. A test lays out a small grid, takes a cell from
 * it, changes its fields or sub-cells directly and reads the answer. For the order of hit tests
 * the sub-cells are replaced by recording ones that append to one shared list, so the order of the
 * entries is the order of the walk.
 */
#include <memory>
#include <vector>

#include "tests/world/world_fixture.h"
#include "world/records/hit_test_desc.h"
#include "world/scenery/tree.h"

namespace {
// A sub-cell that notes every villager test asked of it and hits when told to.
class RecordingInner : public CMapInnerEllement {
public:
    RecordingInner(int32_t i, int32_t j, std::vector<Point2i>* visits) : CMapInnerEllement(i, j), visits_(visits) {}
    // Ignores the coordinates. Kind 5 differs from the 7 that the cell's own terrain record
    // carries, so a test can tell who filled the record.
    bool HitTestUnits(int32_t, int32_t, CHitTestDesc* hit) override {
        visits_->push_back(Point2i(SubCol, SubRow));
        if (hits && hit) hit->kind = 5;
        return hits;
    }
    bool hits = false;

private:
    std::vector<Point2i>* visits_;
};

CTree* PlantTree(CMapEllement* cell, int32_t i, int32_t j, float age) {
    auto* tree = new CTree;
    tree->Age = age;
    cell->GetInnerEllement(i, j)->Tree = tree;
    cell->RebuildTreeList();
    return tree;
}
}  // namespace

class MapEllementTest : public WorldTest {
protected:
    // Replaces the cell's sub-cells by recording ones.
    void RecordSubCells(CMapEllement* cell) {
        const int32_t n = map_.Grid.InnerCount;
        // Undoes the index i * n + j: with n = 3, k = 5 becomes sub-cell (1, 2). The grid must be
        // laid out first, since n comes from it.
        for (int32_t k = 0; k < cell->InnerCells.count; ++k)
            cell->ReplaceInner(k, new RecordingInner(k / n, k % n, &visits_));
    }
    std::vector<Point2i> visits_;
};

TEST_F(MapEllementTest, ConstructionLaysOutSubCellsAndTheOutsideColumn) {
    LayOutGrid(4, 3, 64, 32, 3);
    EXPECT_EQ(Cell(3, 1)->TerrainType, Terrain::Outside);  // odd rows stick out on the right
    EXPECT_EQ(Cell(3, 0)->TerrainType, Terrain::Land);
    EXPECT_EQ(Cell(3, 2)->TerrainType, Terrain::Land);
    // X is 2 * 64 plus half a cell for the odd row, 160; Y is 1 * 16, as rows lie half a cell
    // height apart.
    const CMapEllement* c = Cell(2, 1);
    EXPECT_EQ(c->X, 160.0f);
    EXPECT_EQ(c->Y, 16.0f);
    EXPECT_EQ(c->BuildingId, -1);
    EXPECT_EQ(c->OverlayPicture, -1);
    ASSERT_EQ(c->InnerCells.count, 9);
    EXPECT_EQ(c->InnerCells[5]->SubCol, 1);
    EXPECT_EQ(c->InnerCells[5]->SubRow, 2);
    EXPECT_EQ(c->InnerCells[5]->CellCol, 2);
    EXPECT_EQ(c->InnerCells[5]->CellRow, 1);
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
        EXPECT_GE(map_.Grid.Cells[k]->MaxTrees, 1);
        EXPECT_LE(map_.Grid.Cells[k]->MaxTrees, 2);
    }
}

TEST_F(MapEllementTest, SubCellLookupRefusesOutsideIndexes) {
    LayOutGrid(2, 2, 10, 10, 3);
    CMapEllement* c = Cell(0, 0);
    EXPECT_NE(c->GetInnerEllement(2, 2), nullptr);
    EXPECT_EQ(c->GetInnerEllement(3, 0), nullptr);
    EXPECT_EQ(c->GetInnerEllement(0, -1), nullptr);
    map_.Grid.InnerCount = 4;  // a cell built before N grew
    // The index is i * N + j, so with N = 4 this is 8, the last of the nine sub-cells.
    EXPECT_NE(c->GetInnerEllement(2, 0), nullptr);
    EXPECT_EQ(c->GetInnerEllement(2, 1), nullptr);  // 9 is not below the 9 sub-cells
    map_.Grid.InnerCount = 3;
}

TEST_F(MapEllementTest, UnitIdsOfASubCell) {
    LayOutGrid(2, 2, 10, 10, 3);
    CMapEllement* c = Cell(1, 1);
    c->AddUnitToInner(7, 1, 1);
    c->AddUnitToInner(8, 1, 1);
    c->AddUnitToInner(7, 1, 1);
    c->AddUnitToInner(9, 5, 1);  // no such sub-cell: nothing
    // Removes the first 7 alone, which leaves 8 before the second 7; an id may stand in a sub-cell
    // more than once.
    c->RemoveUnitFromInner(7, 1, 1);
    TArray<int32_t> ids;
    // A leftover entry shows that copying replaces the target's content instead of adding to it.
    ids.Add(99);
    c->CopyInnerUnits(&ids, 1, 1);
    ASSERT_EQ(ids.count, 2);
    EXPECT_EQ(ids[0], 8);
    EXPECT_EQ(ids[1], 7);
    c->RemoveUnitFromInner(42, 1, 1);
    c->ClearInnerUnits();
    c->CopyInnerUnits(&ids, 1, 1);
    EXPECT_EQ(ids.count, 0);
    c->CopyInnerUnits(nullptr, 1, 1);
}

TEST_F(MapEllementTest, TreeListDropsDeadTreesAndFindsAFreeGrownOne) {
    LayOutGrid(2, 2, 10, 10, 3);
    CMapEllement* c = Cell(0, 0);
    // Three of the four trees cannot be chopped: one is too young at 50, one has a chopper, one is
    // falling. That leaves (2, 0).
    CTree* young = PlantTree(c, 0, 1, 50.0f);
    CTree* taken = PlantTree(c, 1, 0, 120.0f);
    taken->ChopperId = 4;
    CTree* falling = PlantTree(c, 1, 1, 120.0f);
    falling->Falling = 1;
    CTree* free = PlantTree(c, 2, 0, 120.0f);
    ASSERT_EQ(c->TreeCells.count, 4);
    EXPECT_EQ(c->TreeCells[0], Point2i(0, 1));
    Point2i sub(-1, -1);
    EXPECT_TRUE(c->FindFreeGrownTree(&sub));
    EXPECT_EQ(sub, Point2i(2, 0));
    EXPECT_FALSE(c->GetInnerEllement(1, 1)->HasGrownTree());
    EXPECT_FALSE(c->GetInnerEllement(0, 1)->HasGrownTree());

    falling->Dead = 1;  // a felled tree whose fall and lie time are over
    // The rebuild takes the dead tree out of its sub-cell as well, so falling is not used after
    // this.
    c->RebuildTreeList();
    EXPECT_EQ(c->GetInnerEllement(1, 1)->Tree, nullptr);
    EXPECT_EQ(c->TreeCells.count, 3);
    // 0 is a villager id like any other, so the tree now counts as taken.
    free->ChopperId = 0;
    EXPECT_FALSE(c->FindFreeGrownTree(nullptr));
    (void)young;
    c->RemoveAllTrees();
    EXPECT_EQ(c->TreeCells.count, 0);
    EXPECT_EQ(c->GetInnerEllement(0, 1)->Tree, nullptr);
}

TEST_F(MapEllementTest, InnerOrderRunsByDiagonalThenByI) {
    map_.Grid.InnerCount = 3;
    map_.Grid.BuildInnerOrder();
    // Entries are i * 3 + j. The diagonal i + j = 2 holds (0, 2), (1, 1) and (2, 0), hence 2, 4, 6
    // in the middle.
    const std::vector<int32_t> expected = {0, 1, 3, 2, 4, 6, 5, 7, 8};
    ASSERT_EQ(map_.Grid.InnerOrder.count, 9);
    for (int32_t k = 0; k < 9; ++k) EXPECT_EQ(map_.Grid.InnerOrder[k], expected[static_cast<size_t>(k)]);
}

TEST_F(MapEllementTest, EdgeHitTestsVisitTheirStripFromTheFront) {
    LayOutGrid(1, 1, 10, 10, 3);
    CMapEllement* c = Cell(0, 0);
    RecordSubCells(c);
    CHitTestDesc hit;
    // The first flag admits the strip's last sub-cell, the second its first; the walk runs from
    // the last to the first.
    EXPECT_FALSE(c->HitTestFirstRow(0, 0, &hit, 1, 1));
    EXPECT_FALSE(c->HitTestLastColumn(0, 0, &hit, 0, 1));
    EXPECT_FALSE(c->HitTestLastRow(0, 0, &hit, 1, 0));
    EXPECT_FALSE(c->HitTestFirstColumn(0, 0, &hit, 0, 0));
    const std::vector<Point2i> expected = {{0, 2}, {0, 1}, {0, 0},  // first row, whole
                                           {1, 2}, {0, 2},          // last column without its last
                                           {2, 2}, {2, 1},          // last row without its first
                                           {1, 0}};                 // first column, middle only
    EXPECT_EQ(visits_, expected);

    // A villager hit ends the walk at once and leaves the record to the villager test.
    visits_.clear();
    // The walk asks (0, 2), then stops at (0, 1), hence two visits.
    static_cast<RecordingInner*>(c->GetInnerEllement(0, 1))->hits = true;
    EXPECT_TRUE(c->HitTestFirstRow(0, 0, &hit, 1, 1));
    EXPECT_EQ(hit.kind, 5);
    EXPECT_EQ(visits_.size(), 2u);
}

TEST_F(MapEllementTest, EdgeHitTestsOfTwoSubCellsWithoutEndsVisitNothing) {
    LayOutGrid(1, 1, 10, 10, 2);
    CMapEllement* c = Cell(0, 0);
    RecordSubCells(c);
    CHitTestDesc hit;
    // With two sub-cells a strip is nothing but its ends, so without them the walk is empty.
    EXPECT_FALSE(c->HitTestFirstRow(0, 0, &hit, 0, 0));
    EXPECT_FALSE(c->HitTestFirstColumn(0, 0, &hit, 0, 0));
    EXPECT_FALSE(c->HitTestLastColumn(0, 0, &hit, 0, 0));
    EXPECT_FALSE(c->HitTestLastRow(0, 0, &hit, 0, 0));
    EXPECT_TRUE(visits_.empty());
}

TEST_F(MapEllementTest, InnerHitTestWalksTheDrawOrderBackwards) {
    LayOutGrid(1, 1, 10, 10, 2);
    CMapEllement* c = Cell(0, 0);
    RecordSubCells(c);
    CHitTestDesc hit;
    EXPECT_FALSE(c->HitTestInner(0, 0, &hit));
    // The draw order for N = 2 is (0, 0), (0, 1), (1, 0), (1, 1). Walking it backwards first asks
    // what is drawn last and so lies on top.
    const std::vector<Point2i> expected = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    EXPECT_EQ(visits_, expected);
    // The trees-only test asks no villager.
    visits_.clear();
    EXPECT_FALSE(c->HitTestTrees(0, 0, &hit));
    EXPECT_TRUE(visits_.empty());
}

TEST_F(MapEllementTest, TerrainHitRecordOnlyForBareWaterSwampAndLava) {
    LayOutGrid(1, 1);
    CMapEllement* c = Cell(0, 0);
    struct Case {
        int32_t terrain, ghost, road, building;
        bool record;
    };
    // The three rows with terrain 5 each spoil one condition: a ghost, a road, a building.
    const Case cases[] = {{4, 0, 0, -1, true},   {6, 0, 0, -1, true},  {14, 0, 0, -1, true}, {1, 0, 0, -1, false},
                          {10, 0, 0, -1, false}, {5, 1, 0, -1, false}, {5, 0, 1, -1, false}, {5, 0, 0, 3, false}};
    for (const Case& k : cases) {
        c->TerrainType = static_cast<Terrain>(k.terrain);
        c->GhostFlag = k.ghost;
        c->RoadWood = k.road;
        c->BuildingId = k.building;
        std::unique_ptr<CHitTestDesc> hit(c->CreateHitTest());
        EXPECT_EQ(hit != nullptr, k.record) << k.terrain << k.ghost << k.road << k.building;
        if (hit) {
            EXPECT_EQ(hit->kind, 7);
            EXPECT_EQ(hit->col, 0);
            EXPECT_EQ(hit->subI, 0);
            EXPECT_EQ(hit->object, nullptr);
        }
    }
}

TEST_F(MapEllementTest, WalkCostsAndSpeeds) {
    LayOutGrid(1, 1);
    CMapEllement* c = Cell(0, 0);
    struct Case {
        int32_t terrain, zone, blocked, wood, stone;
        int32_t walk, anyRoad, fastRoad;
        float speed;
    };
    // In these rows 200 is the cost of a way that is closed, 10 of one that is open. Terrain 4 is
    // open to walkers, but its road costs stay at 200 until a road lies on it. Where wood and
    // stone are both set, the wood speed 1.5 wins over 2.0.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 10, 200, 200, 1.0f},   {4, 0, 0, 0, 0, 10, 200, 200, 0.5f},
        {14, 0, 0, 0, 0, 10, 200, 200, 0.5f},  {9, 0, 0, 0, 0, 10, 200, 200, 0.75f},
        {5, 0, 0, 0, 0, 200, 200, 200, 1.0f},  {3, 0, 0, 0, 0, 200, 200, 200, 1.0f},
        {10, 0, 0, 0, 0, 200, 200, 200, 1.0f}, {1, 1, 0, 0, 0, 200, 200, 200, 1.0f},
        {1, 0, 1, 0, 0, 200, 200, 200, 1.0f},  {4, 0, 0, 1, 1, 10, 10, 10, 1.5f},
        {4, 0, 0, 0, 1, 10, 10, 10, 2.0f},
    };
    for (const Case& k : cases) {
        c->TerrainType = static_cast<Terrain>(k.terrain);
        c->ZoneTag = k.zone;
        c->Blocked = k.blocked;
        c->RoadWood = k.wood;
        c->RoadStone = k.stone;
        EXPECT_EQ(c->GetWalkCost(), k.walk) << k.terrain;
        EXPECT_EQ(c->GetAnyRoadCost(), k.anyRoad) << k.terrain;
        EXPECT_EQ(c->GetFastRoadCost(), k.fastRoad) << k.terrain;
        EXPECT_EQ(c->GetSpeedFactor(), k.speed) << k.terrain;
    }
    map_.Grid.OpenZoneLevel = 1;
    c->TerrainType = Terrain::Land;
    c->ZoneTag = 1;
    c->Blocked = 0;
    EXPECT_EQ(c->GetWalkCost(), 10);
}
