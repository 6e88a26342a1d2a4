#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/world/paths/path_search_reference.h"
#include "tests/world/paths/paths_fixture.h"
#include "tools/datagen/datagen.h"
#include "world/paths/map_passability.h"
#include "world/paths/path_finder.h"

namespace {

// The finder against the plain list rule of path_search_reference.h: the same path, cost and
// number of expanded nodes on many pairs, on the demo map's grids and on random cost grids.
class PathFinderReferenceTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        finder_.SetClock([] { return 0.0f; });
    }
    // One search both ways; the label names the case in a failure.
    void Compare(const uint8_t* grid, int32_t mode, int32_t w, int32_t h, Point2i a, Point2i b, const char* label) {
        const ReferencePathResult want = ReferencePathSearch(grid, mode, w, h, 200, a, b);
        finder_.Init(grid, mode, w, h, 200);
        const int32_t found = finder_.FindPath(a.x, a.y, b.x, b.y, &path_);
        const std::string where = std::string(label) + " mode " + std::to_string(mode) + " from " +
                                  std::to_string(a.x) + "," + std::to_string(a.y) + " to " + std::to_string(b.x) + "," +
                                  std::to_string(b.y);
        ASSERT_EQ(found == 1, want.found) << where;
        EXPECT_EQ(finder_.GetExpansionCount(), want.expansions) << where;
        if (!want.found) return;
        EXPECT_EQ(finder_.GetResultNode()->G, want.cost) << where;
        std::vector<Point2i> got;
        for (int32_t k = 0; k < path_.count; ++k) got.push_back(path_[k]);
        EXPECT_EQ(got, want.path) << where;
        ++compared_;
    }
    void ComparePairs(const uint8_t* grid, int32_t mode, int32_t w, int32_t h, int32_t pairs, uint32_t seed,
                      const char* label) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int32_t> col(0, w - 1), row(0, h - 1);
        for (int32_t k = 0; k < pairs && !HasFailure(); ++k)
            Compare(grid, mode, w, h, Point2i(col(rng), row(rng)), Point2i(col(rng), row(rng)), label);
    }

    T_PathFinder finder_;
    TArray<Point2i> path_;
    int32_t compared_ = 0;
};

TEST_F(PathFinderReferenceTest, TheDemoMapsWalksAndRoadSearchesMatchTheListRule) {
    datagen::MakeBuildingKinds(map_.BuildingReg.BuildingDescs);
    datagen::LayOutDemoGrid(map_);
    datagen::FillDemoMap(map_);
    UpdateBlockedCells(map_);
    RebuildPassability(map_);
    const int32_t w = map_.Grid.MapWidth, h = map_.Grid.MapHeight;
    ComparePairs(map_.PassGrids.WalkPassMap, 1, w, h, 600, 11, "walk grid");
    ComparePairs(map_.PassGrids.WalkPassMap, 3, w, h, 300, 12, "walk grid");
    ComparePairs(map_.PassGrids.RoadPassMap, 3, w, h, 300, 13, "road grid");
    // Most random pairs land on blocked cells of the road grid; its open cells among themselves.
    std::vector<Point2i> roads;
    for (int32_t k = 0; k < w * h; ++k)
        if (map_.PassGrids.RoadPassMap[k] != 200) roads.push_back(Point2i(k % w, k / w));
    for (size_t a = 0; a < roads.size() && !HasFailure(); a += 3)
        for (size_t b = 1; b < roads.size() && !HasFailure(); b += 5)
            Compare(map_.PassGrids.RoadPassMap, 3, w, h, roads[a], roads[b], "road cells");
    EXPECT_GT(compared_, 300);
}

TEST_F(PathFinderReferenceTest, RandomCostGridsMatchTheListRuleInEveryMode) {
    // Costs vary from cell to cell so lowered costs reach closed nodes and pass down their
    // children; a fifth of the cells is blocked. The staggered modes' distances follow the map's
    // cell size, odd ones included.
    struct Case {
        int32_t mode, w, h, cellW, cellH;
    };
    const Case cases[] = {{0, 20, 20, 10, 10}, {1, 23, 64, 10, 10}, {2, 5, 5, 10, 10},   {2, 9, 9, 10, 10},
                          {3, 23, 64, 10, 10}, {0, 40, 12, 10, 10}, {1, 31, 40, 45, 23}, {3, 17, 50, 7, 13}};
    std::mt19937 rng(77);
    for (const Case& c : cases) {
        LayOutGrid(c.w, c.h, c.cellW, c.cellH);
        for (int32_t round = 0; round < 8 && !HasFailure(); ++round) {
            std::vector<uint8_t> grid(static_cast<size_t>(c.w * c.h));
            std::uniform_int_distribution<int32_t> cost(1, 14), blocked(0, 4);
            for (uint8_t& v : grid) v = static_cast<uint8_t>(blocked(rng) == 0 ? 200 : cost(rng) * (round % 2 ? 1 : 5));
            ComparePairs(grid.data(), c.mode, c.w, c.h, 60, static_cast<uint32_t>(round * 31 + c.mode), "random grid");
        }
    }
    EXPECT_GT(compared_, 500);
}

}  // namespace
