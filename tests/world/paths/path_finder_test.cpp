#include <gtest/gtest.h>

#include <vector>

#include "tests/world/world_fixture.h"
#include "world/paths/path_finder.h"

namespace {
// A clock that stands still, and one that moves a fixed step at every reading.
float g_pathTestNow = 0.0f;
float g_pathTestStep = 0.0f;
int32_t g_pathTestReadings = 0;
float PathTestClock() {
    ++g_pathTestReadings;
    g_pathTestNow += g_pathTestStep;
    return g_pathTestNow;
}

// Records the start and goal of every search that expands a node, and the open list after the
// first expansion.
class RecordingPathFinder : public T_PathFinder {
public:
    RecordingPathFinder() : T_PathFinder(PathTestClock) {}
    void ExpandNeighbours(PathNode* node) override {
        T_PathFinder::ExpandNeighbours(node);
        const std::vector<int32_t> leg = {StartX, StartY, GoalX, GoalY};
        if (legs.empty() || legs.back() != leg) legs.push_back(leg);
        if (firstOpen.empty()) {
            std::vector<const PathNode*> open;
            OpenNodes(&open);
            for (const PathNode* n : open) firstOpen.push_back({n->X, n->Y, n->F});
        }
    }
    std::vector<std::vector<int32_t>> legs;
    std::vector<std::vector<int32_t>> firstOpen;
};

class PathFinderTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_pathTestNow = 0.0f;
        g_pathTestStep = 0.0f;
        g_pathTestReadings = 0;
    }
    void Open(int32_t w, int32_t h) { grid_.assign(static_cast<size_t>(w * h), 10); }
    void Block(int32_t w, int32_t x, int32_t y) { grid_[static_cast<size_t>(x + w * y)] = 200; }
    static const PathNode* StartOf(const PathNode* n) {
        while (n && n->Parent) n = n->Parent;
        return n;
    }

    std::vector<uint8_t> grid_;
    RecordingPathFinder finder_;
    TArray<Point2i> path_;
};

TEST_F(PathFinderTest, StaggeredEdgeModeTriesTheRowParitysNeighboursInOrder) {
    LayOutGrid(12, 12);
    Open(12, 12);
    struct Case {
        Point2i from;
        Point2i tried[4];
    };
    const Case cases[] = {
        {Point2i(5, 4), {Point2i(5, 5), Point2i(5, 3), Point2i(4, 5), Point2i(4, 3)}},
        {Point2i(5, 5), {Point2i(6, 6), Point2i(6, 4), Point2i(5, 6), Point2i(5, 4)}},
    };
    for (const Case& c : cases) {
        finder_.Init(grid_.data(), 3, 12, 12, 200);
        ASSERT_EQ(finder_.FindPath(c.from.x, c.from.y, 5, 10, &path_), 1);
        const PathNode* start = StartOf(finder_.GetResultNode());
        ASSERT_EQ(start->ChildCount, 4);
        for (int32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(start->Children[k]->X, c.tried[k].x) << k;
            EXPECT_EQ(start->Children[k]->Y, c.tried[k].y) << k;
        }
    }
}

TEST_F(PathFinderTest, StepCostsTruncateInDoubleAndSquareRunsPayTheirFirstStep) {
    LayOutGrid(12, 12);
    Open(12, 12);
    // A corner step of the staggered grid, with and without corners.
    finder_.Init(grid_.data(), 1, 12, 12, 200);
    ASSERT_EQ(finder_.FindPath(5, 4, 6, 4, &path_), 1);
    EXPECT_EQ(finder_.GetResultNode()->G, 139);
    EXPECT_EQ(path_.count, 2);
    finder_.Init(grid_.data(), 3, 12, 12, 200);
    ASSERT_EQ(finder_.FindPath(5, 4, 6, 4, &path_), 1);
    EXPECT_EQ(finder_.GetResultNode()->G, 200);
    EXPECT_EQ(path_.count, 3);

    // A straight corridor of 6 cells, then a corridor with one turn.
    std::vector<uint8_t> corridor(6, 10);
    finder_.Init(corridor.data(), 0, 6, 1, 200);
    ASSERT_EQ(finder_.FindPath(0, 0, 5, 0, &path_), 1);
    EXPECT_EQ(finder_.GetResultNode()->G, 100);
    EXPECT_EQ(path_.count, 6);
    std::vector<uint8_t> bend(16, 200);
    for (int32_t k = 0; k < 4; ++k) bend[static_cast<size_t>(k)] = bend[static_cast<size_t>(3 + 4 * k)] = 10;
    finder_.Init(bend.data(), 0, 4, 4, 200);
    ASSERT_EQ(finder_.FindPath(0, 0, 3, 3, &path_), 1);
    EXPECT_EQ(finder_.GetResultNode()->G, 200);
    EXPECT_EQ(path_.count, 7);
}

TEST_F(PathFinderTest, OpenListTakesANewNodeBeforeTheFirstEqualOrGreaterF) {
    Open(10, 10);
    finder_.Init(grid_.data(), 0, 10, 10, 200);
    ASSERT_EQ(finder_.FindPath(5, 5, 9, 5, &path_), 1);
    // (6, 5) F 109; (5, 6) F 117; (5, 4) F 117 goes before it; (4, 5) F 125.
    const std::vector<std::vector<int32_t>> expected = {{6, 5, 109}, {5, 4, 117}, {5, 6, 117}, {4, 5, 125}};
    EXPECT_EQ(finder_.firstOpen, expected);
}

TEST_F(PathFinderTest, PositionsWrapIntoTheGridAndAStartOnTheGoalIsOnePosition) {
    Open(10, 3);
    finder_.Init(grid_.data(), 0, 10, 3, 200);
    ASSERT_EQ(finder_.FindPath(0, 1, -1, 1, &path_), 1);
    EXPECT_EQ(finder_.GoalX, 9);
    EXPECT_EQ(path_[path_.count - 1], Point2i(9, 1));
    EXPECT_EQ(finder_.CellIndex(-1, 4), 9 + 10 * 1);
    ASSERT_EQ(finder_.FindPath(4, 2, 4, 2, &path_), 1);
    ASSERT_EQ(path_.count, 1);
    EXPECT_EQ(path_[0], Point2i(4, 2));
}

TEST_F(PathFinderTest, SearchesWithoutAWayOrAGridFailWithAnEmptyPath) {
    Open(5, 5);
    for (int32_t y = 0; y < 5; ++y) Block(5, 2, y);
    path_.Add(Point2i(1, 1));
    finder_.Init(grid_.data(), 0, 5, 5, 200);
    EXPECT_EQ(finder_.FindPath(0, 0, 4, 4, &path_), 0);  // a wall between
    EXPECT_EQ(path_.count, 0);
    EXPECT_EQ(finder_.FindPath(2, 0, 4, 4, &path_), 0);  // a blocked start
    EXPECT_EQ(finder_.IsFree(5, 0), 0);
    finder_.Init(nullptr, 0, 5, 5, 200);
    EXPECT_EQ(finder_.FindPath(0, 0, 1, 1, &path_), 0);
    EXPECT_EQ(finder_.IsFree(1, 1), 1);
    // An empty grid (no map.ini) refuses at once instead of wrapping forever.
    finder_.Init(grid_.data(), 1, 0, 0, 200);
    EXPECT_EQ(finder_.FindPath(3, 3, 1, 1, &path_), 0);
    finder_.Init(grid_.data(), 0, 5, -2, 200);
    EXPECT_EQ(finder_.FindPath(-3, 3, 1, 1, &path_), 0);
}

TEST_F(PathFinderTest, APassedBudgetFailsTheSearch) {
    // A winding corridor of 40 x 20 cells: the search takes every cell of it.
    Open(40, 40);
    for (int32_t y = 1; y < 40; y += 2)
        for (int32_t x = 0; x < 40; ++x)
            if (x != (y % 4 == 1 ? 39 : 0)) Block(40, x, y);
    finder_.Init(grid_.data(), 0, 40, 40, 200);
    g_pathTestStep = 0.0f;  // frozen: the search ends on its own
    ASSERT_EQ(finder_.FindPath(0, 0, 0, 38, &path_), 1);
    const int32_t expanded = finder_.GetExpansionCount();
    // Each node taken is a step of work, and so is each neighbour tried (a corridor cell has two).
    ASSERT_GT(2 * expanded, 6 * kPathClockStride);
    // 100 ms a reading: the start reading, then the sixth reading after it passes 500 ms. The
    // clock is read once per kPathClockStride steps of work, not at every node.
    g_pathTestStep = 100.0f;
    g_pathTestReadings = 0;
    EXPECT_EQ(finder_.FindPath(0, 0, 0, 38, &path_), 0);
    EXPECT_EQ(path_.count, 0);
    EXPECT_EQ(g_pathTestReadings, 7);
    EXPECT_LT(finder_.GetExpansionCount(), expanded);
}

TEST_F(PathFinderTest, AnOpenSquareOf64EndsWithinTheBudget) {
    // Cost propagation through the closed nodes once walked rising chains for minutes here.
    LayOutGrid(64, 64);
    Open(64, 64);
    finder_.Init(grid_.data(), 1, 64, 64, 200);
    // The budget passes after five million steps of work.
    g_pathTestStep = 0.0001f * static_cast<float>(kPathClockStride);
    finder_.FindPath(57, 36, 7, 17, &path_);
    EXPECT_LT(g_pathTestReadings, 6000000 / kPathClockStride);
    if (path_.count > 0) {
        EXPECT_EQ(path_[0], Point2i(57, 36));
        EXPECT_EQ(path_[path_.count - 1], Point2i(7, 17));
    }
}

TEST_F(PathFinderTest, RegionsFollowTheCellsTerrainAndPlace) {
    LayOutGrid(23, 64);
    Cell(3, 3)->TerrainType = Terrain::TempleGround;
    struct Case {
        int32_t col, row, region;
    };
    const Case cases[] = {{3, 3, 1},  {7, 50, 3}, {7, 49, 0},  {6, 50, 0},  {6, 51, 3},  {8, 51, 0},
                          {8, 52, 3}, {2, 61, 3}, {12, 60, 0}, {13, 37, 2}, {13, 36, 0}, {30, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(PathZoneRegion(c.col, c.row), c.region) << c.col << "," << c.row;
}

TEST_F(PathFinderTest, ZoneWalksSearchTheLegsFromTheLastAndJoinThemOnce) {
    LayOutGrid(23, 64);
    Open(23, 64);
    finder_.Init(grid_.data(), 1, 23, 64, 200);
    ASSERT_EQ(finder_.FindPathByZones(14, 40, 14, 10, &path_), 1);
    ASSERT_EQ(finder_.legs.size(), 2u);
    EXPECT_EQ(finder_.legs[0], (std::vector<int32_t>{12, 37, 14, 10}));
    EXPECT_EQ(finder_.legs[1], (std::vector<int32_t>{14, 40, 12, 37}));
    int32_t joints = 0;
    for (int32_t k = 0; k < path_.count; ++k) joints += path_[k] == Point2i(12, 37) ? 1 : 0;
    EXPECT_EQ(joints, 1);
    EXPECT_EQ(path_[0], Point2i(14, 40));
    EXPECT_EQ(path_[path_.count - 1], Point2i(14, 10));

    // A blocked waypoint fails every walk through it, with or without a path to fill.
    Block(23, 12, 37);
    EXPECT_EQ(finder_.FindPathByZones(14, 40, 14, 10, &path_), 0);
    EXPECT_EQ(path_.count, 0);
    EXPECT_EQ(finder_.FindPathByZones(14, 40, 14, 10, nullptr), 0);
    EXPECT_EQ(finder_.FindPathByZones(14, 10, 3, 10, nullptr), 1);
}

TEST_F(PathFinderTest, TheProgramsFinderIsTheGlobalOne) {
    ASSERT_NE(g_pPathFinder, nullptr);
    EXPECT_NE(g_pPathFinder, &finder_);
    finder_.SetClock(nullptr);
    finder_.Reset();
    EXPECT_EQ(finder_.GetResultNode(), nullptr);
    EXPECT_EQ(g_pathSearchBudgetMs, 500);
}

}  // namespace
