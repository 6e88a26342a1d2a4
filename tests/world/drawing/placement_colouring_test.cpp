// The ground colouring while a building is in hand, over many cells at once: each cell gets the
// shade and tile of its verdict, and all of them take two draws (the shades, then the tiles), not
// a draw or two for every cell.
#include <vector>

#include "engine/graphics/gr_device.h"
#include "tests/interaction/map_input_fixture.h"
#include "world/drawing/placement_colouring.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF1E00u, kShade = 0x7F000000u;

class PlacementColouringTest : public map_input_test::MapInputTest {
protected:
    void SetUp() override {
        MapInputTest::SetUp();
        tile_ = Picture("tile.png", 64, 32);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->FieldPicture = tile_;
    }
    int32_t tile_ = -1;
};

TEST_F(PlacementColouringTest, EveryCellGetsItsVerdictsColoursAndTheWindowTakesTwoDraws) {
    const ViewWindow window{4, 14, 6, 14};
    // A chequer of grounds and occupations over the window: every third cell water (shaded and
    // outlined black), every third one with a tree (red), the rest free grass (no tile).
    int32_t shaded = 0, red = 0;
    for (int32_t row = window.row0; row < window.row0 + window.rows; ++row)
        for (int32_t col = window.col0; col < window.col0 + window.cols; ++col) {
            CMapEllement* cell = map_.Grid.GetEllement(col, row);
            ASSERT_NE(cell, nullptr);
            if (cell->TerrainType == Terrain::Outside) continue;
            const int32_t kind = (col + 2 * row) % 3;
            cell->TerrainType = kind == 0 ? Terrain::Water : Terrain::Land;
            cell->TreeCells.Clear();
            if (kind == 1) cell->TreeCells.Add(Point2i(1, 1));
            shaded += kind == 0;
            red += kind == 1;
        }
    ASSERT_GT(shaded, 10);
    ASSERT_GT(red, 10);
    map_.Placement.PlacementDesc = Desc(20);
    Frame();
    ViewDrawPlacementColouring(map_, window, 1.0f);
    grEndScene();
    const size_t draws = host::RecordingGfxDevice()->draws.size();
    const std::vector<hud_test::Quad> quads = Quads();
    EXPECT_EQ(draws, 2u) << "the shades in one draw, the tiles in another";

    int32_t shades = 0, blacks = 0, reds = 0;
    bool tileSeen = false;
    for (const hud_test::Quad& q : quads) {
        if (!q.texture) {
            EXPECT_FALSE(tileSeen) << "a shade after a tile";
            EXPECT_EQ(q.colour, kShade);
            EXPECT_FLOAT_EQ(q.w(), 64.0f);  // the cell's whole diamond
            EXPECT_FLOAT_EQ(q.h(), 32.0f);
            ++shades;
            continue;
        }
        tileSeen = true;
        EXPECT_TRUE(Is(q, tile_));
        blacks += q.colour == kBlack;
        reds += q.colour == kRed;
    }
    EXPECT_EQ(shades, shaded);
    EXPECT_EQ(blacks, shaded);
    EXPECT_EQ(reds, red);
    EXPECT_EQ(static_cast<int32_t>(quads.size()), 2 * shaded + red);

    // Nothing in hand, nothing drawn.
    map_.Placement.PlacementDesc = -1;
    ViewDrawPlacementColouring(map_, window, 1.0f);
    EXPECT_TRUE(Quads().empty());
}

}  // namespace
