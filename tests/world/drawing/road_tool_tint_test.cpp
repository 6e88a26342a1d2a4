// The ground colouring while a road tool is in hand: the road pieces whose network reaches the
// city hall are green, the others keep the refused red.
#include <vector>

#include "tests/interaction/map_input_fixture.h"
#include "world/drawing/placement_colouring.h"
#include "world/paths/map_passability.h"

namespace {

constexpr uint32_t kTintJoined = 0xFF28DC28u, kTintRefused = 0xFFFF1E00u, kTintNone = 0;

// The map input world with a tile picture on every cell and a 2 x 2 city hall at (6, 20); roads
// are laid by offsets along the grid's axes from the hall's origin.
class RoadToolTintTest : public map_input_test::MapInputTest {
protected:
    static constexpr int32_t kHallCol = 6, kHallRow = 20;
    void SetUp() override {
        MapInputTest::SetUp();
        tile_ = Picture("tile.png", 64, 32);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->FieldPicture = tile_;
        auto* kind = new CBuildingDesc;
        kind->TypeCode = 6;
        kind->PlotWidth = kind->PlotHeight = 2;
        kind->Levels.Add(new CBuildingLevelDesc);
        map_.BuildingReg.BuildingDescs.Add(kind);
        CBuilding* hall = AddBuilding(map_.BuildingReg.BuildingDescs.count - 1, {}, kHallCol, kHallRow);
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 2; ++j) At(i, j)->BuildingId = hall->Id;
        map_.BuildingReg.CityHallId = hall->Id;
    }
    CMapEllement* At(int32_t i, int32_t j) {
        const Point2i p = map_.Grid.OffsetCell(kHallCol, kHallRow, i, j);
        return map_.Grid.GetEllement(p.x, p.y);
    }
    // The colour of the cell's tile in its ground colouring; 0 when no tile is drawn.
    uint32_t Tint(int32_t i, int32_t j) {
        Frame();
        const CMapEllement* cell = At(i, j);
        ViewDrawPlacementColouring(map_, ViewWindow{cell->Col, cell->Row, 1, 1}, 1.0f);
        const std::vector<hud_test::Quad> tiles = OfPicture(Quads(), tile_);
        EXPECT_LE(tiles.size(), 1u);
        return tiles.empty() ? kTintNone : tiles[0].colour;
    }
    int32_t tile_ = -1;
};

TEST_F(RoadToolTintTest, PiecesJoinedToTheHallAcrossEdgesAreGreenForTheToolsKindOfRoad) {
    At(2, 0)->RoadWood = 1;
    At(3, 0)->RoadStone = 1;
    At(4, 0)->RoadStone = 1;
    At(5, -1)->RoadStone = 1;  // meets (4, 0) at a corner only
    At(0, 2)->RoadStone = 1;
    At(0, 3)->RoadStone = 1;
    // A wood road piece still under construction, and a finished piece beyond it.
    CBuilding* site = AddBuilding(Desc(33), {}, 0, 0);
    const Point2i siteAt = map_.Grid.OffsetCell(kHallCol, kHallRow, 5, 0);
    site->Col = siteAt.x;
    site->Row = siteAt.y;
    At(5, 0)->BuildingId = site->Id;
    At(6, 0)->RoadWood = 1;
    RebuildPassability(map_);

    const struct {
        const char* what;
        int32_t i, j;
        uint32_t wood, stone;
    } cells[] = {
        {"wood beside the hall", 2, 0, kTintJoined, kTintNone},
        {"stone on from the wood", 3, 0, kTintJoined, kTintRefused},
        {"the chain's end", 4, 0, kTintJoined, kTintRefused},
        {"stone at the end's corner", 5, -1, kTintRefused, kTintRefused},
        {"stone from the hall's back", 0, 2, kTintJoined, kTintJoined},
        {"stone on from it", 0, 3, kTintJoined, kTintJoined},
        {"a piece under construction", 5, 0, kTintRefused, kTintRefused},
        {"wood beyond the construction", 6, 0, kTintRefused, kTintNone},
        {"open grass", 3, 3, kTintNone, kTintNone},
    };
    for (const int32_t code : {33, 34}) {
        map_.Placement.PlacementDesc = Desc(code);
        for (const auto& c : cells)
            EXPECT_EQ(Tint(c.i, c.j), code == 33 ? c.wood : c.stone)
                << c.what << (code == 33 ? ", wood road tool" : ", stone road tool");
    }
    // Another kind in hand colours every road as occupied.
    map_.Placement.PlacementDesc = Desc(20);
    EXPECT_EQ(Tint(2, 0), kTintRefused);
    EXPECT_EQ(Tint(0, 2), kTintRefused);
}

}  // namespace
