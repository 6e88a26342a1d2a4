// The generator's check of the start level's roads on small grids laid out in code: pieces in one
// row of the staggered grid (the way the stone road east of the city hall once lay) touch only at
// their corners and are named; chains across the cells' edges, single pieces and pieces apart pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/world_fixture.h"
#include "tools/datagen/datagen.h"
#include "world/map_ellement.h"

namespace {

struct Piece {
    int32_t col, row;
    bool stone;
};

class StartRoadsCheckTest : public ::testing::Test {
protected:
    void SetUp() override { LayOutBlankGrid(map_, 12, 16, 88, 44, 5); }
    void TearDown() override { map_.Clear(); }
    std::vector<std::string> FaultsOf(const std::vector<Piece>& pieces) {
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
            map_.Grid.Cells[k]->RoadWood = 0;
            map_.Grid.Cells[k]->RoadStone = 0;
        }
        for (const Piece& p : pieces) {
            CMapEllement* cell = map_.Grid.GetEllement(p.col, p.row);
            (p.stone ? cell->RoadStone : cell->RoadWood) = 1;
        }
        return datagen::CornerOnlyRoadFaults(map_.Grid);
    }
    static std::string Fault(int32_t col, int32_t row, const char* what) {
        return "cell (" + std::to_string(col) + ", " + std::to_string(row) + "): its " + what + " meets other " + what +
               " only at its corners, so no link runs across";
    }

    CMap map_;
};

TEST_F(StartRoadsCheckTest, PiecesThatMeetOnlyAtTheirCornersAreNamed) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"one row, as the old stone road lay",
         {{3, 8, true}, {4, 8, true}, {5, 8, true}},
         {Fault(3, 8, "road"), Fault(4, 8, "road"), Fault(5, 8, "road")}},
        {"one column two rows apart", {{4, 6, false}, {4, 8, false}}, {Fault(4, 6, "road"), Fault(4, 8, "road")}},
        {"a diagonal chain", {{3, 9, true}, {4, 8, true}, {4, 7, true}, {5, 6, true}}, {}},
        {"a zigzag down the rows", {{4, 5, false}, {4, 6, false}, {4, 7, false}, {4, 8, false}}, {}},
        {"a single piece", {{6, 6, true}}, {}},
        {"pieces far apart", {{2, 2, false}, {7, 12, true}}, {}},
        {"a piece beside a chain's corner", {{3, 9, false}, {4, 8, false}, {5, 8, false}}, {Fault(5, 8, "road")}},
        {"a stone piece joined by wood, touching stone at a corner",
         {{4, 8, true}, {4, 7, false}, {5, 8, true}},
         {Fault(4, 8, "stone road"), Fault(5, 8, "stone road")}},
    };
    for (const Case& c : cases) EXPECT_EQ(FaultsOf(c.pieces), c.faults) << c.what;
}

}  // namespace
