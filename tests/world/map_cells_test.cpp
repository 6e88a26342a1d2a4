// The cell's life: growth and its spread, overlays, the painter's order, the villagers standing on
// a sub-cell and the sub-cell queries.
#include <vector>

#include "engine/core/random.h"
#include "game/effects/effect.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "tests/support/building_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/records/hit_test_desc.h"
#include "world/records/tree_desc.h"
#include "world/scenery/tree.h"

namespace {
// A villager that notes its draws and tests in a shared log.
class LoggedUnit : public CUnit {
public:
    // The log belongs to the caller and must outlive the villager. hitId is copied here, so a
    // later change in the fixture does not reach villagers already made.
    LoggedUnit(std::vector<int32_t>* log, int32_t hitId) : log_(log), hitId_(hitId) {}
    // Draws are logged as the plain Id and hit tests as its negative, so one list tells both
    // apart; ids must therefore be above 0.
    int32_t Draw(float) override {
        log_->push_back(Id);
        return 1;
    }
    // Logs the question before answering it, so villagers that are missed appear in the order too.
    // Only the one whose Id equals hitId_ reports a hit and fills the record.
    bool HitTest(int32_t, int32_t, CHitTestDesc* hit) override {
        log_->push_back(-Id);
        if (Id == hitId_ && hit) hit->id = Id;
        return Id == hitId_;
    }

private:
    std::vector<int32_t>* log_;
    int32_t hitId_;
};

// An effect that is over after its first Update, for checking that the cell drops it in that same
// step.
class FinishingEffect : public CEffect {
public:
    FinishingEffect() : CEffect(1, "test") {}
    int32_t Update(float) override {
        finished = 1;
        return 1;
    }
};
}  // namespace

class MapCellsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // One default tree kind is needed for planted trees to live: a tree made without any kind
        // is dead from the start.
        map_.TreeKinds.TreeDescs.Add(new CTreeDesc());
    }
    // The tree is planted on the sub-cell directly, so the cell's own list of sub-cells with trees
    // has to be rebuilt before the cell can count, draw or update it.
    void GrowTree(int32_t col, int32_t row, int32_t subCol, int32_t subRow) {
        Cell(col, row)->GetInnerEllement(subCol, subRow)->PlantTree(0.0f, 0.0f, kTreeGrownAge);
        Cell(col, row)->RebuildTreeList();
    }
    // Every rate is zeroed before the first cell spreads. Doing both in one loop would let a later
    // zeroing wipe out what earlier cells had already given.
    void Spread() {
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->GrowthRate = 0.0f;
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->SpreadValue();
    }
    // Enters the villager in the registry only; the tests add its id to a sub-cell's UnitIds
    // themselves, which lets them build stale lists. It takes the hitId_ of this moment, so set
    // that first.
    LoggedUnit* AddUnit(int32_t id, int32_t col, int32_t row, int32_t subCol, int32_t subRow, float y) {
        auto* unit = new LoggedUnit(&log_, hitId_);
        unit->Id = id;
        unit->Col = col;
        unit->Row = row;
        unit->SubCol = subCol;
        unit->SubRow = subRow;
        unit->Y = y;
        map_.UnitReg.AddUnit(unit);
        return unit;
    }
    std::vector<int32_t> log_;
    // -1 matches no villager, so nothing is hit unless a test picks an id.
    int32_t hitId_ = -1;
};

TEST_F(MapCellsTest, GrowthRateSpreadsFromGrownTreesNearby) {
    LayOutGrid(7, 9);
    Spread();
    // Without trees a cell gets 0.01 for itself, 0.01 from each of four edge neighbours and 0.007
    // from each of four corner neighbours: 0.01 + 0.04 + 0.028 = 0.078. The map's corner has just
    // one edge and two corner neighbours.
    EXPECT_NEAR(Cell(3, 4)->GrowthRate, 0.078f, 1e-6f);
    EXPECT_NEAR(Cell(0, 0)->GrowthRate, 0.01f + 0.01f + 0.007f * 2, 1e-6f);  // a corner of the map
    GrowTree(3, 4, 2, 2);                                                    // on the cell
    GrowTree(3, 3, 2, 2);                                              // an edge neighbour (upper right on an even row)
    GrowTree(4, 4, 2, 2);                                              // a corner neighbour
    Cell(3, 5)->GetInnerEllement(1, 1)->PlantTree(0.0f, 0.0f, 10.0f);  // young trees give nothing
    Cell(3, 5)->RebuildTreeList();
    Spread();
    // A grown tree adds ten times the bare share: 0.1 on the cell itself, 0.1 across an edge and
    // 0.07 across a corner, 0.348 with the base.
    EXPECT_NEAR(Cell(3, 4)->GrowthRate, 0.078f + 0.1f + 0.1f + 0.07f, 1e-6f);
    // Trees on neighbours raise the rate but are not counted as the cell's own.
    EXPECT_EQ(Cell(3, 4)->CountGrownTrees(), 1);
}

TEST_F(MapCellsTest, GrowthPlantsOneSeedlingAwayFromCornersAndTrees) {
    LayOutGrid(3, 3, 64, 32, 5);
    CMapEllement* cell = Cell(1, 1);
    cell->MaxTrees = 2;
    cell->GrowthRate = 10.0f;
    // The timer gains rate times seconds: 1495 + 10 * 0.25 = 1497.5 stays below 1500, then 10 *
    // 0.5 brings 1502.5. A tree is planted and the surplus 2.5 is carried over.
    cell->GrowthTimer = 1495.0f;
    cell->Update(0.25f);
    EXPECT_EQ(cell->TreeCells.count, 0);
    cell->Update(0.5f);  // 1500 reached
    ASSERT_EQ(cell->TreeCells.count, 1);
    EXPECT_NEAR(cell->GrowthTimer, 2.5f, 1e-3f);
    const Point2i first = cell->TreeCells[0];
    const bool corner = (first.x == 0 || first.x == 4) && (first.y == 0 || first.y == 4);
    EXPECT_FALSE(corner);
    EXPECT_EQ(cell->GetInnerEllement(first.x, first.y)->Tree->Age, 0.0f);
    // Called directly, GrowTrees skips the timer, so only MaxTrees can hold the number at 2 over
    // twenty tries.
    for (int32_t k = 0; k < 20; ++k) cell->GrowTrees(0.0f);
    ASSERT_EQ(cell->TreeCells.count, 2);  // MaxTrees
    // Nothing is assumed about the order of TreeCells: the second tree is whichever entry is not
    // the first.
    const Point2i second = cell->TreeCells[0] == first ? cell->TreeCells[1] : cell->TreeCells[0];
    // Trees never touch, even diagonally. With the first at (2, 2), columns 1 to 3 of rows 1 to 3
    // are barred to the second.
    EXPECT_TRUE(std::abs(second.x - first.x) > 1 || std::abs(second.y - first.y) > 1);
}

TEST_F(MapCellsTest, NothingGrowsWhereTheCellForbidsIt) {
    LayOutGrid(3, 3, 64, 32, 5);
    auto* building = new CBuilding();
    // Registered so that id 4 names a real building; the id 12 used further down names none and
    // does not stop growth.
    building->Id = 4;
    map_.BuildingReg.AddBuilding(building);
    struct Case {
        int32_t terrain, building, roadWood, roadStone;
    };
    for (const Case& c : {Case{2, -1, 0, 0}, Case{1, 4, 0, 0}, Case{1, -1, 1, 0}, Case{19, -1, 0, 1}}) {
        CMapEllement* cell = Cell(1, 1);
        cell->TerrainType = static_cast<Terrain>(c.terrain);
        cell->BuildingId = c.building;
        cell->RoadWood = c.roadWood;
        cell->RoadStone = c.roadStone;
        // A refusal must come before any random draw, as an extra draw would shift every random
        // choice that follows.
        const int32_t seed = g_randomSeed;
        cell->GrowTrees(0.0f);
        EXPECT_EQ(cell->TreeCells.count, 0) << c.terrain;
        EXPECT_EQ(g_randomSeed, seed);
    }
    // The last case left its terrain and a stone road on the cell; both are undone so that the
    // unknown building id is the one thing being tested.
    Cell(1, 1)->TerrainType = Terrain::Land;
    Cell(1, 1)->RoadStone = 0;
    Cell(1, 1)->BuildingId = 12;  // names no building: trees grow
    Cell(1, 1)->GrowTrees(0.0f);
    EXPECT_EQ(Cell(1, 1)->TreeCells.count, 1);
    CMapEllement* full = Cell(0, 0);
    full->MaxTrees = 1;
    // The one permitted tree is already there, so GrowTrees has to leave the count at 1.
    GrowTree(0, 0, 2, 2);
    full->GrowTrees(0.0f);
    EXPECT_EQ(full->TreeCells.count, 1);

    // Two sub-cells a side: every one a corner, no candidate, no draw.
    LayOutGrid(2, 2, 64, 32, 2);
    const int32_t seed = g_randomSeed;
    Cell(0, 0)->GrowTrees(0.0f);
    EXPECT_EQ(Cell(0, 0)->TreeCells.count, 0);
    EXPECT_EQ(g_randomSeed, seed);
}

TEST_F(MapCellsTest, UpdateDropsFinishedEffectsAndDeadTrees) {
    LayOutGrid(2, 2, 64, 32, 3);
    CMapEllement* cell = Cell(0, 0);
    cell->GetInnerEllement(1, 1)->Effects.Add(new FinishingEffect());
    // An empty entry in the effect list must be swept out like a finished effect, not called.
    cell->GetInnerEllement(2, 1)->Effects.Add(nullptr);
    cell->RebuildEffectList();
    GrowTree(0, 0, 0, 2);
    // One Update is expected to delete the dead tree, clear the sub-cell's pointer and take the
    // sub-cell off the cell's list.
    cell->GetInnerEllement(0, 2)->Tree->Dead = 1;
    EXPECT_EQ(cell->Update(0.1f), 1);
    EXPECT_EQ(cell->EffectCells.count, 0);
    EXPECT_EQ(cell->GetInnerEllement(2, 1)->Effects.count, 0);
    EXPECT_EQ(cell->TreeCells.count, 0);
    EXPECT_EQ(cell->GetInnerEllement(0, 2)->Tree, nullptr);
}

TEST_F(MapCellsTest, OverlayByTerrainAndRoads) {
    LayOutGrid(2, 2);
    // Entry k of the table holds 1000 + k, so a picture number shows which entry was chosen: 1244
    // is entry 244.
    for (int32_t k = 0; k < 300; ++k) map_.Records.MapIdTable.Add(1000 + k);
    CMapEllement* cell = Cell(0, 0);
    cell->TerrainType = Terrain::GoldSource;
    cell->ChooseOverlay();
    EXPECT_EQ(cell->OverlayPicture, 1244);
    cell->TerrainType = Terrain::IrrigatedSwamp;
    cell->ChooseOverlay();
    EXPECT_GE(cell->OverlayPicture, 1087);
    EXPECT_LE(cell->OverlayPicture, 1092);
    // Reeds under a road: both are drawn, the road shows.
    cell->RoadWood = 1;
    // The expected picture is worked out on a copy of the seed. The first step stands for the
    // reeds' draw and is thrown away, the second picks one of six road pictures from 1075 on. The
    // equal seeds afterwards prove that exactly two draws were made.
    int32_t seed = g_randomSeed;
    RandomStep(seed);
    const int32_t expected = 1075 + RandomValueToInt(RandomStep(seed), 6);
    cell->ChooseOverlay();
    EXPECT_EQ(g_randomSeed, seed);
    EXPECT_EQ(cell->OverlayPicture, expected);
    cell->RoadWood = 0;
    cell->RoadStone = 1;
    cell->TerrainType = Terrain::Land;
    cell->ChooseOverlay();
    EXPECT_GE(cell->OverlayPicture, 1081);
    EXPECT_LE(cell->OverlayPicture, 1086);
    // The stone road asks for an entry from 81 to 86; with the table empty the cell gets -1 rather
    // than a read past the end.
    map_.Records.MapIdTable.Clear();  // an entry beyond the table
    cell->ChooseOverlay();
    EXPECT_EQ(cell->OverlayPicture, -1);
}

TEST_F(MapCellsTest, VillagersDrawBackToFrontAndHitFrontFirst) {
    LayOutGrid(3, 3, 64, 32, 3);
    CMapInnerEllement* sub = Cell(1, 1)->GetInnerEllement(1, 1);
    AddUnit(1, 1, 1, 1, 1, 30.0f);
    AddUnit(2, 1, 1, 1, 1, 10.0f);
    AddUnit(3, 1, 1, 1, 1, 20.0f);
    AddUnit(4, 2, 2, 0, 1, 0.0f);                             // listed here but standing elsewhere
    for (int32_t id : {1, 2, 9, 3, 4}) sub->UnitIds.Add(id);  // 9 names nobody
    EXPECT_EQ(sub->DrawUnits(1.0f), 1);
    // The order follows Y, not the list: 10, 20 and 30 belong to villagers 2, 3 and 1. The lowest
    // Y is furthest back and is drawn first.
    EXPECT_EQ(log_, (std::vector<int32_t>{2, 3, 1}));
    // Drawing also repairs the list: the unknown 9 is dropped and villager 4 moves to the sub-cell
    // its own coordinates name, with its Y set to that sub-cell's centre.
    ASSERT_EQ(sub->UnitIds.count, 3);
    CMapInnerEllement* own = Cell(2, 2)->GetInnerEllement(0, 1);
    ASSERT_EQ(own->UnitIds.count, 1);
    EXPECT_EQ(own->UnitIds[0], 4);
    const Vector2f centre = map_.Grid.InnerCellToScreen(2, 2, 0, 1);
    EXPECT_EQ(map_.UnitReg.FindUnit(4)->Y, centre.y);
    sub->UnitIds.Add(4);  // stale once more: still one entry in its own list
    sub->DrawUnits(1.0f);
    EXPECT_EQ(own->UnitIds.count, 1);

    log_.clear();
    // Set before the villagers are made again, since each copies hitId_ when it is constructed.
    hitId_ = 2;
    map_.UnitReg.RemoveUnit(1);
    map_.UnitReg.RemoveUnit(2);
    map_.UnitReg.RemoveUnit(3);
    EXPECT_EQ(sub->UnitIds.count, 0);  // a deleted villager leaves its sub-cell
    AddUnit(1, 1, 1, 1, 1, 30.0f);
    AddUnit(2, 1, 1, 1, 1, 10.0f);
    AddUnit(3, 1, 1, 1, 1, 20.0f);
    for (int32_t id : {1, 2, 3}) sub->UnitIds.Add(id);
    CHitTestDesc hit;
    EXPECT_TRUE(sub->HitTestUnits(0, 0, &hit));
    // Hit tests run the other way, from the highest Y down. Villager 2 stands furthest back, so
    // all three are asked before it reports the hit.
    EXPECT_EQ(log_, (std::vector<int32_t>{-1, -3, -2}));
    EXPECT_EQ(hit.id, 2);
}

TEST_F(MapCellsTest, PlaceInDrawOrderPlacesAPlotOnceByItsAnchor) {
    LayOutGrid(6, 8);
    auto* desc = new CBuildingDesc();
    desc->PlotWidth = 2;
    desc->PlotHeight = 2;
    map_.BuildingReg.BuildingDescs.Add(desc);
    auto* building = new CBuilding();
    building->Id = 5;
    building->DescIndex = 0;
    building->Col = 2;
    building->Row = 2;
    map_.BuildingReg.AddBuilding(building);
    // Filled in the order (0, 0), (0, 1), (1, 0), (1, 1) of plot offsets, so back() is the cell
    // furthest from the anchor.
    std::vector<CMapEllement*> plot;
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i at = map_.Grid.OffsetCell(2, 2, i, j);
            plot.push_back(Cell(at.x, at.y));
            plot.back()->BuildingId = 5;
        }
    // A cell in front of the plot waits for its bottom cell.
    CMapEllement* front = Cell(2, 6);
    front->DrawPending = 1;
    plot.back()->AddListedCell(front);
    // Called on the far cell, yet the list receives the anchor (2, 2) once for the whole plot, and
    // all four cells are marked as placed. The front cell, held back by its pending count of 1,
    // follows.
    plot.back()->PlaceInDrawOrder();
    ASSERT_EQ(map_.Grid.VisibleCells.count, 2);
    EXPECT_EQ(map_.Grid.VisibleCells[0], Cell(2, 2));
    EXPECT_EQ(map_.Grid.VisibleCells[1], front);
    for (CMapEllement* cell : plot) EXPECT_EQ(cell->DrawEmitted, 1);
    plot[1]->PlaceInDrawOrder();  // already placed
    EXPECT_EQ(map_.Grid.VisibleCells.count, 2);

    CMapEllement* waiting = Cell(0, 0);
    waiting->DrawPending = 1;
    // A cell still waiting for another is not placed, even when asked directly.
    waiting->PlaceInDrawOrder();
    EXPECT_EQ(map_.Grid.VisibleCells.count, 2);
}

TEST_F(MapCellsTest, FreeSubCellsAndThePassGrid) {
    LayOutGrid(2, 2, 64, 32, 2);
    CMapEllement* cell = Cell(0, 0);
    EXPECT_EQ(cell->FillPassGrid(), nullptr);  // the world has no grid
    uint8_t grid[4] = {0, 0, 0, 0};
    // The map only borrows this local array, so the pointer is taken back at the end of the test,
    // before the array is gone while map_ lives on.
    map_.PassGrids.InnerPassGrid = grid;
    GrowTree(0, 0, 1, 0);
    EXPECT_FALSE(cell->IsInnerCellFree(1, 0));
    EXPECT_TRUE(cell->IsInnerCellFree(0, 1));
    // Column 2 lies outside a cell with two sub-cells a side, and outside counts as not free.
    EXPECT_FALSE(cell->IsInnerCellFree(2, 0));
    EXPECT_EQ(cell->FillPassGrid(), grid);
    // The grid is filled row by row, index = row * 2 + column: the tree at (1, 0) gives 200 at
    // index 1, and the free (0, 1) gives 10 at index 2.
    EXPECT_EQ(grid[1], 200);  // (1, 0)
    EXPECT_EQ(grid[2], 10);   // (0, 1)
    map_.PassGrids.InnerPassGrid = nullptr;
}

TEST_F(MapCellsTest, BlockedAreaFloodsConnectedBlockedCellsOnly) {
    LayOutGrid(5, 6);
    // (2, 3) is the lower-right neighbour of (2, 2); (2, 4) and (3, 4) its lower left and lower right.
    for (const Point2i& at : {Point2i(2, 2), Point2i(2, 3), Point2i(2, 4), Point2i(4, 0)})
        Cell(at.x, at.y)->Blocked = 1;
    // A building takes the flood over when its origin is blocked.
    auto* building = new CBuilding();
    building->Id = 1;
    building->Col = 3;
    building->Row = 4;
    map_.BuildingReg.AddBuilding(building);
    Cell(3, 4)->BuildingId = 1;
    Cell(3, 4)->Blocked = 1;
    // The flood starts at (2, 2), passes through (2, 3) and reaches (2, 4) and the building at (3,
    // 4). The blocked (4, 0) touches none of them and keeps 0.
    Cell(2, 2)->SpreadFlag();
    EXPECT_EQ(Cell(2, 2)->BlockedAreaFlag, 1);
    EXPECT_EQ(Cell(2, 3)->BlockedAreaFlag, 1);
    EXPECT_EQ(Cell(2, 4)->BlockedAreaFlag, 1);
    EXPECT_EQ(Cell(4, 0)->BlockedAreaFlag, 0);
    // The mark must reach the building itself, not just the cell under it.
    EXPECT_EQ(CBuildingTestAccess(*building).BlockedAreaFlag, 1);
}

TEST_F(MapCellsTest, TreeTakesItsKindAndStaysDeadWithoutKinds) {
    map_.TreeKinds.TreeDescs[0]->AnchorX = 2.0f;
    map_.TreeKinds.TreeDescs[0]->AnchorY = -4.0f;
    map_.TreeKinds.TreeDescs[0]->PivotOffsetX = 3.0f;
    map_.TreeKinds.TreeDescs[0]->PivotOffsetY = 1.0f;
    CTree tree(10.0f, 20.0f, 0);
    EXPECT_EQ(tree.Dead, 0);
    EXPECT_EQ(tree.Scale, 1.0f);
    // The kind's anchor shifts the position: 10 + 2 = 12 and 20 - 4 = 16. PivotY adds the pivot
    // offset to that, 16 + 1 = 17, while PivotX stays at 10 and the sideways offset of 3 is kept
    // apart in PivotOffset.
    EXPECT_EQ(tree.X, 12.0f);
    EXPECT_EQ(tree.Y, 16.0f);
    EXPECT_EQ(tree.PivotX, 10.0f);
    EXPECT_EQ(tree.PivotY, 17.0f);
    EXPECT_EQ(tree.PivotOffset, 3.0f);
    EXPECT_EQ(tree.ChopsLeft, 5);
    EXPECT_EQ(tree.LieTime, 20.0f);
    // Tint and sway are drawn at random for each tree, so only their ranges can be checked.
    EXPECT_GE(tree.TintRed, 0.8f);
    EXPECT_LT(tree.TintRed, 1.0f);
    EXPECT_GE(tree.SwayAmplitude, 0.02f);
    EXPECT_LT(tree.SwayAmplitude, 0.06f);

    // Reset removes the tree kinds. The next tree is dead, keeps its position unshifted and has a
    // scale between 0.8 and 1 instead of the kind's.
    map_.Reset();
    CTree bare(10.0f, 20.0f, 0);
    EXPECT_EQ(bare.Dead, 1);
    EXPECT_EQ(bare.X, 10.0f);
    EXPECT_GE(bare.Scale, 0.8f);
    EXPECT_LT(bare.Scale, 1.0f);
}

TEST_F(MapCellsTest, WorldStepSpreadsGrowthEveryTwentySecondsAndTheViewRegistersTrees) {
    LayOutGrid(5, 7, 64, 32, 3);
    map_.Update(0.0f);  // the first step spreads at once
    EXPECT_NEAR(Cell(2, 3)->GrowthRate, 0.078f, 1e-6f);
    EXPECT_EQ(map_.Upkeep.SpreadTimer, 0.0f);
    GrowTree(2, 3, 1, 1);
    // 10 s are not enough, so the new tree does not count yet. The next 10 s complete the 20, and
    // the rate is worked out afresh as 0.078 + 0.1 = 0.178, not added to the old one.
    map_.Update(10.0f);
    EXPECT_NEAR(Cell(2, 3)->GrowthRate, 0.078f, 1e-6f);
    map_.Update(10.0f);
    EXPECT_NEAR(Cell(2, 3)->GrowthRate, 0.178f, 1e-6f);

    map_.HitTesting.HitTests.Add(CHitTestDesc());  // last frame's
    map_.Draw(1.0f);
    // One record, not two: Draw empties the list before it registers this frame's tree.
    ASSERT_EQ(map_.HitTesting.HitTests.count, 1);
    const CHitTestDesc& record = map_.HitTesting.HitTests[0];
    EXPECT_EQ(record.kind, 6);
    // A tree has no id of its own here; the record names it by pointer, with its cell and
    // sub-cell.
    EXPECT_EQ(record.id, -1);
    EXPECT_EQ(record.object, Cell(2, 3)->GetInnerEllement(1, 1)->Tree);
    EXPECT_EQ(record.col, 2);
    EXPECT_EQ(record.row, 3);
    EXPECT_EQ(record.subI, 1);
    EXPECT_EQ(record.subJ, 1);
    Cell(2, 3)->GhostFlag = 1;  // trees under the placement ghost are neither drawn nor hit
    map_.Draw(1.0f);
    EXPECT_EQ(map_.HitTesting.HitTests.count, 0);
}
