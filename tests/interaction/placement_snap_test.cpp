// A building from the shop over ground shown as free goes where the whole building fits: the ghost
// takes the nearest anchor around the pointer's cell where the placement test accepts it, and a
// click puts the building there; roads stay on the pointed cell.
#include <set>
#include <utility>

#include "interaction/map_controls.h"
#include "interaction/placement_snap.h"
#include "tests/interaction/map_input_fixture.h"
#include "world/drawing/cell_placement.h"
#include "world/map_placement.h"

using map_input_test::Box;
using map_input_test::MapInputTest;

namespace {

class PlacementSnapTest : public MapInputTest {
protected:
    // Every cell water but the footprint of w × h cells at the anchor: the one spot that fits.
    void OnlyOneSpot(int32_t w, int32_t h) {
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Water;
        for (const Point2i at : Footprint(w, h)) map_.Grid.GetEllement(at.x, at.y)->TerrainType = Terrain::Land;
        CBuildingDesc* house = map_.BuildingReg.GetBuildingDesc(Desc(20));
        house->PlotWidth = w;
        house->PlotHeight = h;
    }
    std::vector<Point2i> Footprint(int32_t w, int32_t h) const {
        std::vector<Point2i> cells;
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < h; ++j) cells.push_back(map_.Grid.OffsetCell(kAnchor.x, kAnchor.y, i, j));
        return cells;
    }
    // The screen point over a cell's middle (the camera stays at 0).
    std::pair<int32_t, int32_t> Over(Point2i cell) const {
        const Vector2f at = map_.Grid.CellToScreen(cell.x, cell.y);
        return {static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)};
    }
    void ClickAt(int32_t x, int32_t y) {
        map_.OnInput(1, At(x, y));
        map_.OnMouseButtonUp(1, At(x, y));
    }

    static constexpr int32_t kAnchorCol = 7, kAnchorRow = 21;
    const Point2i kAnchor{kAnchorCol, kAnchorRow};
};

TEST_F(PlacementSnapTest, EveryFreeCellOfTheOnlySpotLeadsTheGhostAndTheClickThere) {
    const std::pair<int32_t, int32_t> sizes[] = {{1, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}};
    for (const auto& [w, h] : sizes) {
        OnlyOneSpot(w, h);
        for (const Point2i cell : Footprint(w, h)) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " over " << cell.x << ", " << cell.y);
            while (map_.BuildingReg.Buildings.count > 0)
                map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[0]->Id);
            for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->BuildingId = -1;
            AddUnit(0, Box{}, 1, 1);  // an idle builder
            EXPECT_EQ(ClassifyCellForPlacement(*map_.Grid.GetEllement(cell.x, cell.y), 20), CellPlacementClass::kPlain);
            ControlsOf(map_).StartPlacement(Desc(20));
            const auto [x, y] = Over(cell);
            MoveTo(x, y);
            EXPECT_EQ(map_.Placement.PlacementResult, 1);
            EXPECT_EQ(map_.Placement.PlacementCol, kAnchor.x);
            EXPECT_EQ(map_.Placement.PlacementRow, kAnchor.y);
            // Tested again under the still pointer, the ghost keeps its spot.
            ControlsOf(map_).RetestPlacement();
            EXPECT_EQ(map_.Placement.PlacementCol, kAnchor.x);
            EXPECT_EQ(map_.Placement.PlacementRow, kAnchor.y);
            ClickAt(x, y);
            ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
            EXPECT_EQ(map_.BuildingReg.Buildings[0]->Col, kAnchor.x);
            EXPECT_EQ(map_.BuildingReg.Buildings[0]->Row, kAnchor.y);
            EXPECT_EQ(map_.Placement.PlacementDesc, -1);
        }
    }
}

// Beside the spot (one cell off) the ghost still goes there; farther off it stays red on the
// pointer's cell and the click puts nothing down, as the ghost said.
TEST_F(PlacementSnapTest, OneCellBesideTheSpotSnapsAndFartherOffStaysRefused) {
    OnlyOneSpot(2, 2);
    const struct {
        int32_t i, j;
        bool snaps;
    } cases[] = {{-1, 0, true},  {0, -1, true},  {2, 1, true},  {1, 2, true},
                 {-1, -1, true}, {-2, 0, false}, {0, 3, false}, {3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.i << ", " << c.j);
        const Point2i cell = map_.Grid.OffsetCell(kAnchor.x, kAnchor.y, c.i, c.j);
        AddUnit(0, Box{}, 1, 1);
        ControlsOf(map_).StartPlacement(Desc(20));
        const auto [x, y] = Over(cell);
        MoveTo(x, y);
        EXPECT_EQ(map_.Placement.PlacementResult, c.snaps ? 1 : 0);
        const Point2i expected = c.snaps ? kAnchor : cell;
        EXPECT_EQ(map_.Placement.PlacementCol, expected.x);
        EXPECT_EQ(map_.Placement.PlacementRow, expected.y);
        ClickAt(x, y);
        EXPECT_EQ(map_.BuildingReg.Buildings.count, c.snaps ? 1 : 0);
        while (map_.BuildingReg.Buildings.count > 0) map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[0]->Id);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->BuildingId = -1;
        map_.Placement.PlacementDesc = -1;
    }
}

TEST_F(PlacementSnapTest, ARoadPieceStaysOnThePointedCell) {
    OnlyOneSpot(1, 1);
    const Point2i beside = map_.Grid.OffsetCell(kAnchor.x, kAnchor.y, -1, 0);
    ControlsOf(map_).StartPlacement(Desc(34));
    const auto [x, y] = Over(beside);
    MoveTo(x, y);
    EXPECT_EQ(map_.Placement.PlacementResult, 0);
    EXPECT_EQ(map_.Placement.PlacementCol, beside.x);
    EXPECT_EQ(map_.Placement.PlacementRow, beside.y);
}

// The anchors without a margin are exactly those whose footprint covers the cell, on rows of
// either parity, the cell itself first.
TEST_F(PlacementSnapTest, WithoutAMarginEveryAnchorsFootprintCoversTheCell) {
    const CMap& map = map_;
    for (const Point2i cell : {Point2i(8, 20), Point2i(8, 21)})
        for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 3}, std::pair{4, 2}}) {
            const std::vector<Point2i> anchors = AnchorsNearCell(map.Grid, cell, w, h, 0);
            ASSERT_EQ(static_cast<int32_t>(anchors.size()), w * h);
            EXPECT_EQ(anchors[0].x, cell.x);
            EXPECT_EQ(anchors[0].y, cell.y);
            std::set<std::pair<int32_t, int32_t>> seen;
            for (const Point2i a : anchors) {
                seen.insert({a.x, a.y});
                bool covers = false;
                for (int32_t i = 0; i < w; ++i)
                    for (int32_t j = 0; j < h; ++j) {
                        const Point2i at = map.Grid.OffsetCell(a.x, a.y, i, j);
                        covers = covers || (at.x == cell.x && at.y == cell.y);
                    }
                EXPECT_TRUE(covers) << a.x << ", " << a.y << " for " << w << " x " << h;
            }
            EXPECT_EQ(static_cast<int32_t>(seen.size()), w * h);
            EXPECT_EQ(AnchorsNearCell(map.Grid, cell, w, h, 1).size(), static_cast<size_t>((w + 2) * (h + 2)));
        }
}

}  // namespace
