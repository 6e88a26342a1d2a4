// A cell's painter's draw with fake passes that log their calls: the edge strips around a core,
// the yard after the body, the placement ghost, the ground colouring and the developer label.
#include <algorithm>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/support/building_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/drawing/cell_placement.h"
#include "world/map_ellement.h"
#include "world/scenery/tree.h"

namespace {
// Draws single map cells whose sub-cells, trees and buildings add a line to one shared list when a
// pass reaches them, then compares that list with the expected order. The list is static because
// the logging objects belong to the map and know nothing of the test; SetUp empties it and fills
// an 8 by 16 grid with logging cells and sub-cells. Place adds a logging building to such a grid,
// and a test then calls Draw or DrawContents on one cell. The hit list, the visible counts, the
// placement classes and the label text are checked directly instead of through the list.
std::vector<std::string>& DrawLog() {
    static std::vector<std::string> log;
    return log;
}
std::string At(int32_t a, int32_t b) { return std::to_string(a) + "," + std::to_string(b); }

class LogCell : public CMapEllement {
public:
    LogCell(int32_t col, int32_t row) : CMapEllement(col, row) {}
    // Logs the call and then runs the real pass, so the sub-cells and trees inside the cell are
    // still drawn and logged.
    int32_t DrawContents(float alpha) override {
        DrawLog().push_back("contents " + At(Col, Row));
        return CMapEllement::DrawContents(alpha);
    }
};

class LogSub : public CMapInnerEllement {
public:
    using CMapInnerEllement::CMapInnerEllement;
    int32_t DrawUnits(float) override {
        DrawLog().push_back("sub " + At(CellCol, CellRow) + " " + At(SubCol, SubRow));
        return 1;
    }
};

class LogTree : public CTree {
public:
    int32_t Draw(float, int32_t) override {
        DrawLog().push_back("tree");
        return 1;
    }
};

// No pass calls the real one, so none leads to another: a body line in the list means the cell's
// painter asked for the body itself.
class LogBuilding : public CBuilding {
public:
    using CBuilding::CBuilding;
    int32_t Draw(float) override { return Note("draw"); }
    int32_t DrawBody(float) override { return Note("body"); }
    int32_t DrawSite(float) override { return Note("site"); }
    int32_t DrawSiteOverlay(float) override { return Note("site overlay"); }
    int32_t Note(const char* what) {
        DrawLog().push_back(what);
        return 1;
    }
};

class CellDrawTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        DrawLog().clear();
        // Building ids come from a counter that outlives a test, so it is set back to give each
        // test the same ids.
        CBuilding::ResetIdCounter();
        // The fixture's cells are removed before the sizes change. The inner order is built after
        // the inner count is set and before any new cell is made.
        map_.Grid.DeleteCells();
        map_.Grid.MapWidth = 8;
        map_.Grid.MapHeight = 16;
        map_.Grid.CellWidth = 64;
        map_.Grid.CellHeight = 32;
        map_.Grid.InnerCount = 5;
        map_.Grid.BuildInnerOrder();
        for (int32_t row = 0; row < 16; ++row)
            for (int32_t col = 0; col < 8; ++col) {
                auto* cell = new LogCell(col, row);
                for (int32_t k = 0; k < cell->InnerCells.count; ++k) {
                    // The old sub-cell is read before it is replaced. The new one is constructed
                    // with its place inside the cell only, so the cell's column and row are copied
                    // in by hand; the log lines depend on them.
                    CMapInnerEllement* old = cell->InnerCells[k];
                    auto* sub = new LogSub(old->SubCol, old->SubRow);
                    sub->CellCol = col;
                    sub->CellRow = row;
                    cell->ReplaceInner(k, sub);
                }
                map_.Grid.Cells.Add(cell);
            }
    }
    int32_t AddKind(int32_t pw, int32_t ph, int32_t cw, int32_t ch, int32_t type = 14) {
        return AddTestBuildingKind(map_, pw, ph, cw, ch, type);
    }
    LogBuilding* Place(int32_t kind, int32_t col, int32_t row) {
        auto* b = new LogBuilding(kind, col, row);
        b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    // The log's entries that start with the prefix.
    static std::vector<std::string> Only(const std::string& prefix) {
        // Building lines pass whatever the prefix is, so the result shows where the building falls
        // among the sub-cells.
        std::vector<std::string> out;
        for (const std::string& line : DrawLog())
            if (line.rfind(prefix, 0) == 0 || line == "draw" || line == "body") out.push_back(line);
        return out;
    }
};

TEST_F(CellDrawTest, AOneByOneCoreDrawsItsRimOnceBackCornersBeforeTheBuildingFrontOnesAfter) {
    Place(AddKind(1, 1, 1, 1), 3, 6);
    // With five sub-cells a side the rim has 25 - 9 = 16 of them, and each must appear exactly
    // once. The four strips take 4, 3, 4 and 5, so no corner is drawn by two strips: 0,4 belongs
    // to the lower left one, while 4,0 and 4,4 belong to the last.
    Cell(3, 6)->Draw(1.0f);
    const std::string c = "sub 3,6 ";
    const std::vector<std::string> expected = {
        c + "0,0", c + "0,1", c + "0,2", c + "0,3",             // upper left: the left corner left out
        c + "1,0", c + "2,0", c + "3,0",                        // upper right: top and right corner left out
        "draw",    c + "0,4", c + "1,4", c + "2,4", c + "3,4",  // lower left: the left corner, not the bottom
        c + "4,0", c + "4,1", c + "4,2", c + "4,3", c + "4,4", "body"};
    EXPECT_EQ(Only("sub"), expected);
}

TEST_F(CellDrawTest, TheYardIsDrawnAfterTheBodyBackDiagonalFirst) {
    // The plot is 3 by 2 cells and the core 1 by 1, which leaves five yard cells to draw.
    Place(AddKind(3, 2, 1, 1), 3, 6);
    Cell(3, 6)->Draw(1.0f);
    std::vector<std::string> order;
    for (const std::string& line : DrawLog())
        if (line == "body" || line.rfind("contents", 0) == 0) order.push_back(line);
    // Turns steps along the plot's two sides into the map's column and row, since those are what
    // the log holds. The expected order goes by i + j: 0,1 and 1,0 first, then 1,1 and 2,0, then
    // 2,1.
    auto cell = [&](int32_t i, int32_t j) {
        const Point2i p = map_.Grid.OffsetCell(3, 6, i, j);
        return "contents " + At(p.x, p.y);
    };
    EXPECT_EQ(order, (std::vector<std::string>{"body", cell(0, 1), cell(1, 0), cell(1, 1), cell(2, 0), cell(2, 1)}));
}

TEST_F(CellDrawTest, AForestClearingDrawsItsSiteTreesAndOverlayInsteadOfItsMainPass) {
    LogBuilding* b = Place(AddKind(1, 1, 1, 1, 9), 3, 6);
    CBuildingTestAccess(*b).DrawnMain = 1;  // drawn already this frame: the site is not drawn again
    // Sub-cell 2,2 is the middle of the cell, away from the rim strips, so the tree line comes
    // from the clearing's own pass.
    Cell(3, 6)->GetInnerEllement(2, 2)->Tree = new LogTree();
    Cell(3, 6)->Draw(1.0f);
    // Everything except sub-cell lines is kept, so a stray draw, site or contents line would make
    // the comparison fail.
    std::vector<std::string> passes;
    for (const std::string& line : DrawLog())
        if (line.rfind("sub", 0) != 0) passes.push_back(line);
    EXPECT_EQ(passes, (std::vector<std::string>{"tree", "site overlay", "body"}));
    // The cell's draw also clears the flag, so the building can be drawn again in the next frame.
    EXPECT_EQ(CBuildingTestAccess(*b).DrawnMain, 0);
}

TEST_F(CellDrawTest, UnderTheGhostTreesAreNeitherDrawnNorClickableButVillagersAre) {
    CMapEllement* cell = Cell(2, 4);
    cell->GetInnerEllement(1, 1)->Tree = new LogTree();
    cell->GhostFlag = 1;
    cell->DrawContents(1.0f);
    EXPECT_EQ(map_.HitTesting.HitTests.count, 0);
    EXPECT_EQ(std::count(DrawLog().begin(), DrawLog().end(), "tree"), 0);
    // All 25 sub-cells (5 by 5) still draw their units, so the ghost suppresses the tree alone.
    EXPECT_EQ(Only("sub").size(), 25u);

    cell->GhostFlag = 0;
    // Without this the sub-cell lines of the first draw would remain, and the list would mix two
    // draws.
    DrawLog().clear();
    cell->DrawContents(1.0f);
    ASSERT_EQ(map_.HitTesting.HitTests.count, 1);
    // Kind 6 is a tree entry, and it carries the sub-cell where the tree stands.
    EXPECT_EQ(map_.HitTesting.HitTests[0].kind, 6);
    EXPECT_EQ(map_.HitTesting.HitTests[0].subI, 1);
    EXPECT_EQ(std::count(DrawLog().begin(), DrawLog().end(), "tree"), 1);
}

TEST_F(CellDrawTest, VisibleCountsFollowTheTerrainAndClosedCellsCountOnlyAsClosed) {
    struct Case {
        int32_t terrain, zone;
        // A pointer to a member lets each row name the counter it expects to grow.
        int32_t MapSight::*counter;
    } cases[] = {{4, 0, &MapSight::VisibleSwampCells},
                 {16, 0, &MapSight::VisibleSandCells},
                 {6, 0, &MapSight::VisibleWaterCells},
                 {17, 0, &MapSight::VisibleLavaCells},
                 {4, 3, &MapSight::VisibleClosedCells}};
    for (const Case& c : cases) {
        // Counters add up over draws, so all five start from zero for each row. The sum checked
        // below must then be exactly 1, which shows that no second counter moved: in the last row
        // swamp terrain in zone 3 counts as closed and not as swamp.
        map_.Sight.VisibleSwampCells = map_.Sight.VisibleSandCells = map_.Sight.VisibleWaterCells = 0;
        map_.Sight.VisibleLavaCells = map_.Sight.VisibleClosedCells = 0;
        Cell(1, 1)->TerrainType = static_cast<Terrain>(c.terrain);
        Cell(1, 1)->ZoneTag = c.zone;
        Cell(1, 1)->Draw(1.0f);
        EXPECT_EQ(map_.Sight.*c.counter, 1) << c.terrain << " zone " << c.zone;
        EXPECT_EQ(map_.Sight.VisibleSwampCells + map_.Sight.VisibleSandCells + map_.Sight.VisibleWaterCells +
                      map_.Sight.VisibleLavaCells + map_.Sight.VisibleClosedCells,
                  1);
    }
}

TEST_F(CellDrawTest, PlacementColouringByKindTable) {
    // The kind of the building that occupies the cell in one row. It is separate from the type
    // code being placed, which is passed as a plain number.
    const int32_t other = AddKind(1, 1, 1, 1);
    struct Case {
        int32_t typeCode, terrain;
        bool trees, woodRoad, stoneRoad, building;
        CellPlacementClass expected;
    } cases[] = {
        {35, 4, false, false, false, false, CellPlacementClass::kFavoured},
        {35, 4, true, false, false, false, CellPlacementClass::kRefused},
        {35, 1, false, false, false, false, CellPlacementClass::kUnusable},
        {17, 15, false, false, false, false, CellPlacementClass::kFavoured},
        {17, 16, false, false, false, false, CellPlacementClass::kUnusable},
        {34, 1, false, true, false, false, CellPlacementClass::kPlain},
        {33, 1, false, false, true, false, CellPlacementClass::kRefused},
        {33, 1, false, true, false, false, CellPlacementClass::kRefused},
        {33, 9, false, false, false, false, CellPlacementClass::kUnusable},
        {9, 1, true, false, false, false, CellPlacementClass::kFavoured},
        {9, 1, false, true, false, false, CellPlacementClass::kRefused},
        {14, 1, false, false, false, true, CellPlacementClass::kRefused},
        {14, 3, false, false, false, false, CellPlacementClass::kUnusable},
        {14, 1, false, false, false, false, CellPlacementClass::kPlain},
        {48, 19, false, false, false, false, CellPlacementClass::kFavoured},
    };
    for (const Case& c : cases) {
        while (map_.BuildingReg.Buildings.count > 0) map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[0]->Id);
        // All rows use the same cell, so terrain, trees, roads and building are set anew each
        // time; anything left from the row before would change the class.
        CMapEllement* cell = Cell(4, 8);
        cell->TerrainType = static_cast<Terrain>(c.terrain);
        cell->TreeCells.Clear();
        // Only a position is added and no tree object is made: the class depends on the cell's
        // list of tree places.
        if (c.trees) cell->TreeCells.Add(Point2i(1, 1));
        cell->RoadWood = c.woodRoad;
        cell->RoadStone = c.stoneRoad;
        cell->BuildingId = -1;
        if (c.building) Place(other, 4, 8);
        EXPECT_EQ(ClassifyCellForPlacement(*cell, c.typeCode), c.expected) << c.typeCode << " on " << c.terrain;
    }
    // A wood road may start on a wood road.
    while (map_.BuildingReg.Buildings.count > 0) map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[0]->Id);
    CMapEllement* cell = Cell(4, 8);
    cell->BuildingId = -1;
    cell->TerrainType = Terrain::Land;
    cell->RoadWood = 1;
    cell->RoadStone = 0;
    // The table refuses kind 33 on a wood road. The same road becomes plain ground once this cell
    // is the road's starting point, because a new road may continue an old one.
    map_.Placement.RoadStartCol = 4;
    map_.Placement.RoadStartRow = 8;
    EXPECT_EQ(ClassifyCellForPlacement(*cell, 33), CellPlacementClass::kPlain);
}

// Single digits are padded with a zero, so 3 and 7 give 03;07, and every label for numbers below
// 100 has the same length.
TEST(CellLabelTest, ColumnAndRowAsTwoDigitsEach) {
    char text[16];
    CellLabelText(3, 7, text, sizeof text);
    EXPECT_STREQ(text, "03;07");
    CellLabelText(21, 38, text, sizeof text);
    EXPECT_STREQ(text, "21;38");
}

}  // namespace
