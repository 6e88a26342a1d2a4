// The path finder on the demo map against a plain textbook A* (binary heap, per-cell arrays, the
// same neighbours, step costs and heuristic) on the same grids and pairs: villager walks through
// the region waypoints (mode 1), road-link sized searches (mode 3), sub-cell walks (mode 2) and
// one rebuild of the passability grids.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <random>
#include <vector>

#include "tools/datagen/datagen.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/map_passability.h"
#include "world/paths/pass_grids.h"
#include "world/paths/path_finder.h"

namespace {

// The offset to a neighbouring cell and the factor applied to the squared value of the cell
// entered.
struct BenchStep {
    int32_t dx, dy;
    float factor;
};

// Gives the neighbours for a mode and the parity of the row being left. Rows are staggered in
// modes 1 and 3: from an even row the cells one row away are at columns 0 and -1, from an odd row
// at 0 and +1, so the wrong parity would step to cells that don't touch. Mode 2 is a plain square
// grid and ignores the parity; any mode but 1 and 2 gets the four steps to adjacent rows.
const std::vector<BenchStep>& BenchSteps(int32_t mode, bool even) {
    static const std::vector<BenchStep> staggered8Even = {{0, 1, 1.0f},  {1, 0, 1.4f},  {0, -1, 1.0f}, {0, 2, 1.4f},
                                                          {0, -2, 1.4f}, {-1, 1, 1.0f}, {-1, 0, 1.4f}, {-1, -1, 1.0f}};
    static const std::vector<BenchStep> staggered8Odd = {{1, 1, 1.0f},  {1, 0, 1.4f}, {1, -1, 1.0f}, {0, 2, 1.4f},
                                                         {0, -2, 1.4f}, {0, 1, 1.0f}, {-1, 0, 1.4f}, {0, -1, 1.0f}};
    static const std::vector<BenchStep> square8 = {{1, 1, 1.4f},  {1, 0, 1.0f},  {1, -1, 1.4f}, {0, 1, 1.0f},
                                                   {0, -1, 1.0f}, {-1, 1, 1.4f}, {-1, 0, 1.0f}, {-1, -1, 1.4f}};
    static const std::vector<BenchStep> staggered4Even = {{0, 1, 1.0f}, {0, -1, 1.0f}, {-1, 1, 1.0f}, {-1, -1, 1.0f}};
    static const std::vector<BenchStep> staggered4Odd = {{1, 1, 1.0f}, {1, -1, 1.0f}, {0, 1, 1.0f}, {0, -1, 1.0f}};
    if (mode == 1) return even ? staggered8Even : staggered8Odd;
    if (mode == 2) return square8;
    return even ? staggered4Even : staggered4Odd;
}

// The textbook search: a binary heap with stale entries skipped, a closed node reopened when a
// cheaper way reaches it.
struct TextbookResult {
    bool found = false;
    int32_t cost = 0;
    // Nodes whose neighbours were tried; the goal itself is not counted, a reopened node counts
    // again.
    int32_t expansions = 0;
};

// Finds a way from s to g over a row-major grid of w x h cells, where 200 is blocked and any other
// value sets the cost of entering the cell. Modes 1 and 3 also read the world's grid for the
// heuristic, so it must be laid out first.
TextbookResult TextbookSearch(const uint8_t* grid, int32_t mode, int32_t w, int32_t h, Point2i s, Point2i g) {
    TextbookResult result;
    // The bounds are tested before the grid is read, since neighbours may lie outside it.
    auto free = [&](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < w && y < h && grid[x + w * y] != 200; };
    if (!free(s.x, s.y) || !free(g.x, g.y)) return result;
    auto heuristic = [&](int32_t x, int32_t y) {
        int32_t dx = g.x - x, dy = g.y - y;
        if (mode != 2) {
            // On staggered rows the difference of columns and rows is no distance, so the grid
            // supplies the offset.
            const Point2i d = WorldGrid().GetCellDelta(g.x, g.y, x, y);
            dx = d.x;
            dy = d.y;
        }
        // A squared distance can fall faster than the cost rises: from 60 to 59 it drops by 119,
        // while a straight step onto value 10 costs 100. That is why closed nodes may have to be
        // reopened.
        return dx * dx + dy * dy;
    };
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    // INT32_MAX marks a cell not reached yet, so the first way to it counts as cheaper.
    std::vector<int32_t> cost(n, INT32_MAX);
    std::vector<uint8_t> closed(n, 0);
    using Entry = std::pair<int32_t, int32_t>;  // F, index
    // std::greater puts the smallest F on top; equal F goes to the lower index.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const int32_t start = s.x + w * s.y, goal = g.x + w * g.y;
    cost[static_cast<size_t>(start)] = 0;
    open.push({heuristic(s.x, s.y), start});
    while (!open.empty()) {
        const int32_t index = open.top().second;
        open.pop();
        // A cheaper way pushes a second entry and leaves the old one in the heap, which is dropped
        // here once the node is closed.
        if (closed[static_cast<size_t>(index)]) continue;
        closed[static_cast<size_t>(index)] = 1;
        // Tested when the goal is popped, not when it is pushed, so a cheaper way found in between
        // still replaces the cost.
        if (index == goal) {
            result.found = true;
            result.cost = cost[static_cast<size_t>(index)];
            return result;
        }
        ++result.expansions;
        const int32_t x = index % w, y = index / w;
        for (const BenchStep& step : BenchSteps(mode, y % 2 == 0)) {
            const int32_t nx = x + step.dx, ny = y + step.dy;
            if (!free(nx, ny)) continue;
            const int32_t v = grid[nx + w * ny];
            const int32_t next = nx + w * ny;
            // The cell entered is paid for, never the start. The product is taken in double and
            // cut: value 10 with 1.4f gives 139.99999..., so 139, where float would round to 140.
            const int32_t gNew = cost[static_cast<size_t>(index)] +
                                 static_cast<int32_t>(static_cast<double>(v * v) * static_cast<double>(step.factor));
            if (gNew >= cost[static_cast<size_t>(next)]) continue;
            cost[static_cast<size_t>(next)] = gNew;
            closed[static_cast<size_t>(next)] = 0;
            open.push({gNew + heuristic(nx, ny), next});
        }
    }
    return result;
}

// The demo map in the world, its grids rebuilt once.
struct BenchDemoWorld {
    // The steps build on one another: the passability is rebuilt from the filled map, and the
    // pairs are then picked from the rebuilt grid.
    BenchDemoWorld() {
        datagen::MakeBuildingKinds(WorldBuildingReg().BuildingDescs);
        datagen::LayOutDemoGrid(*g_pMap);
        datagen::FillDemoMap(*g_pMap);
        UpdateBlockedCells(*g_pMap);
        RebuildPassability(*g_pMap);
        std::mt19937 rng(20261214);
        std::uniform_int_distribution<int32_t> col(0, WorldGrid().MapWidth - 1), row(0, WorldGrid().MapHeight - 1);
        // Needs a map with walkable cells, or it would not end. A pair may be unconnected or the
        // same cell twice; the found counter shows the share that has a way.
        while (pairs.size() < 64) {
            const Point2i a(col(rng), row(rng)), b(col(rng), row(rng));
            if (Walkable(a) && Walkable(b)) pairs.push_back({a, b});
        }
        // A sub-cell grid of 5 x 5 with a few taken sub-cells.
        inner.assign(25, 10);
        // Index is x + 5 * y, so 7, 12 and 17 block the middle of column 2. The 20 free sub-cells
        // give 20 * 19 = 380 ordered pairs, each way counted.
        for (int32_t k : {6, 7, 12, 17, 18}) inner[static_cast<size_t>(k)] = 200;
        for (int32_t a = 0; a < 25; ++a)
            for (int32_t b = 0; b < 25; ++b)
                if (a != b && inner[static_cast<size_t>(a)] == 10 && inner[static_cast<size_t>(b)] == 10)
                    innerPairs.push_back({Point2i(a % 5, a / 5), Point2i(b % 5, b / 5)});
    }
    static bool Walkable(const Point2i& p) {
        // Stricter than the search, which enters any cell but 200: only cells of value 10 serve as
        // ends.
        return WorldPassGrids().WalkPassMap[p.x + p.y * WorldGrid().MapWidth] == 10;
    }
    std::vector<std::pair<Point2i, Point2i>> pairs;
    std::vector<uint8_t> inner;
    std::vector<std::pair<Point2i, Point2i>> innerPairs;
};

// Built by the first benchmark that asks and shared by the rest, so they search the same grids and
// pairs.
BenchDemoWorld& DemoWorld() {
    static BenchDemoWorld world;
    return world;
}

// Expansions and found are averaged over all searches, cost over the successful ones only: with 64
// searches and 60 found, cost is divided by 60. The number of searches must not be zero.
void ReportSearches(benchmark::State& state, int64_t searches, int64_t expansions, int64_t cost, int64_t found) {
    state.counters["expansions"] = benchmark::Counter(static_cast<double>(expansions) / static_cast<double>(searches));
    state.counters["cost"] = benchmark::Counter(static_cast<double>(cost) / static_cast<double>(found > 0 ? found : 1));
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(searches));
}

void BM_WalkByZones(benchmark::State& state) {
    BenchDemoWorld& world = DemoWorld();
    T_PathFinder finder;
    finder.Init(WorldPassGrids().WalkPassMap, 1, WorldGrid().MapWidth, WorldGrid().MapHeight, 200);
    TArray<Point2i> path;
    // Steps of the joined path in place of a cost: each leg is a search of its own.
    int64_t k = 0, steps = 0, found = 0;
    for (auto _ : state) {
        // Goes round the 64 pairs. After 100 iterations the first 36 have run twice, so the
        // averages shift slightly with the iteration count.
        const auto& [a, b] = world.pairs[static_cast<size_t>(k++ % static_cast<int64_t>(world.pairs.size()))];
        if (finder.FindPathByZones(a.x, a.y, b.x, b.y, &path)) {
            ++found;
            steps += path.count;
        }
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(found > 0 ? found : 1));
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(k));
}
BENCHMARK(BM_WalkByZones);

template <int32_t kMode>
void BM_PathFinderPairs(benchmark::State& state) {
    BenchDemoWorld& world = DemoWorld();
    const bool inner = kMode == 2;
    const auto& pairs = inner ? world.innerPairs : world.pairs;
    T_PathFinder finder;
    if (inner)
        finder.Init(world.inner.data(), 2, 5, 5, 200);
    else
        finder.Init(WorldPassGrids().WalkPassMap, kMode, WorldGrid().MapWidth, WorldGrid().MapHeight, 200);
    int64_t k = 0, expansions = 0, cost = 0, found = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[static_cast<size_t>(k++ % static_cast<int64_t>(pairs.size()))];
        // The result node is read only after a success, while expansions are added for failed
        // searches too.
        if (finder.Search(a.x, a.y, b.x, b.y)) {
            ++found;
            cost += finder.GetResultNode()->G;
        }
        expansions += finder.GetExpansionCount();
    }
    ReportSearches(state, k, expansions, cost, found);
}
BENCHMARK_TEMPLATE(BM_PathFinderPairs, 1);
BENCHMARK_TEMPLATE(BM_PathFinderPairs, 3);
BENCHMARK_TEMPLATE(BM_PathFinderPairs, 2);

template <int32_t kMode>
void BM_TextbookPairs(benchmark::State& state) {
    BenchDemoWorld& world = DemoWorld();
    const bool inner = kMode == 2;
    const auto& pairs = inner ? world.innerPairs : world.pairs;
    // The same grids, pairs and counters as BM_PathFinderPairs, so rows of equal mode can be set
    // side by side.
    const uint8_t* grid = inner ? world.inner.data() : WorldPassGrids().WalkPassMap;
    const int32_t w = inner ? 5 : WorldGrid().MapWidth, h = inner ? 5 : WorldGrid().MapHeight;
    int64_t k = 0, expansions = 0, cost = 0, found = 0;
    for (auto _ : state) {
        const auto& [a, b] = pairs[static_cast<size_t>(k++ % static_cast<int64_t>(pairs.size()))];
        // The search allocates its cost and closed arrays on each call, and that time is measured
        // as well.
        const TextbookResult r = TextbookSearch(grid, kMode, w, h, a, b);
        expansions += r.expansions;
        if (r.found) {
            ++found;
            cost += r.cost;
        }
    }
    ReportSearches(state, k, expansions, cost, found);
}
BENCHMARK_TEMPLATE(BM_TextbookPairs, 1);
BENCHMARK_TEMPLATE(BM_TextbookPairs, 3);
BENCHMARK_TEMPLATE(BM_TextbookPairs, 2);

void BM_RebuildPassability(benchmark::State& state) {
    // Called for its effect alone: the map must be filled before the first timed rebuild.
    DemoWorld();
    for (auto _ : state) {
        RebuildPassability(*g_pMap);
        benchmark::DoNotOptimize(WorldPassGrids().WalkPassMap);
    }
}
BENCHMARK(BM_RebuildPassability);

}  // namespace
