#include "world/paths/path_finder.h"

#include <bit>
#include <typeinfo>
#include <utility>

#include "engine/platform/window.h"
#include "world/map_access.h"
#include "world/map_grid.h"

int32_t g_pathSearchBudgetMs = 500;
T_PathFinder* g_pPathFinder = nullptr;

namespace {
T_PathFinder g_pathFinderInstance(nullptr, true);

// The corner and diagonal step factor, in single precision as the cost rule reads it.
constexpr float kPathDiagonal = 1.4f;

}  // namespace

// Named outside the anonymous namespace: the finder's expansion templates capture the step tables.
namespace path_steps {
struct PathStep {
    int32_t dx, dy;
    int32_t diagonal;  // 1 for a corner or diagonal step, 0 for a straight one
};
}  // namespace path_steps

namespace {
using path_steps::PathStep;

// The neighbours of each mode in the order they are tried; the staggered modes differ between
// even and odd rows.
constexpr PathStep kPathSquare4[] = {{1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}};
constexpr PathStep kPathStaggered8Even[] = {{0, 1, 0},  {1, 0, 1},  {0, -1, 0}, {0, 2, 1},
                                            {0, -2, 1}, {-1, 1, 0}, {-1, 0, 1}, {-1, -1, 0}};
constexpr PathStep kPathStaggered8Odd[] = {{1, 1, 0},  {1, 0, 1}, {1, -1, 0}, {0, 2, 1},
                                           {0, -2, 1}, {0, 1, 0}, {-1, 0, 1}, {0, -1, 0}};
constexpr PathStep kPathSquare8[] = {{1, 1, 1},  {1, 0, 0},  {1, -1, 1}, {0, 1, 0},
                                     {0, -1, 0}, {-1, 1, 1}, {-1, 0, 0}, {-1, -1, 1}};
constexpr PathStep kPathStaggered4Even[] = {{0, 1, 0}, {0, -1, 0}, {-1, 1, 0}, {-1, -1, 0}};
constexpr PathStep kPathStaggered4Odd[] = {{1, 1, 0}, {1, -1, 0}, {0, 1, 0}, {0, -1, 0}};

// The neighbours of a mode from a node on an odd row or not; modes past the last try the four
// sides of the square grid.
template <int32_t Mode, bool Odd>
constexpr const PathStep* PathStepsOf() {
    if constexpr (Mode == T_PathFinder::kStaggered8) return Odd ? kPathStaggered8Odd : kPathStaggered8Even;
    if constexpr (Mode == T_PathFinder::kSquare8) return kPathSquare8;
    if constexpr (Mode == T_PathFinder::kStaggered4) return Odd ? kPathStaggered4Odd : kPathStaggered4Even;
    return kPathSquare4;
}
template <int32_t Mode>
constexpr int32_t PathStepCount() {
    return Mode == T_PathFinder::kStaggered8 || Mode == T_PathFinder::kSquare8 ? 8 : 4;
}

// trunc(v^2 x k) in double: 100 x 1.4f is 139.99999..., so 139.
int32_t PathStepCost(int32_t value, float factor) {
    return static_cast<int32_t>(static_cast<double>(value * value) * static_cast<double>(factor));
}

// The cost of a step onto each cost value, straight and corner or diagonal.
struct PathStepCosts {
    int32_t byKind[2][256];  // straight, then corner or diagonal
};
PathStepCosts MakePathStepCosts() {
    PathStepCosts costs{};
    for (int32_t v = 0; v < 256; ++v) {
        costs.byKind[0][v] = PathStepCost(v, 1.0f);
        costs.byKind[1][v] = PathStepCost(v, kPathDiagonal);
    }
    return costs;
}
const PathStepCosts kPathStepCosts = MakePathStepCosts();

// The steps of remembered walks there is room for before the first walk is kept.
constexpr size_t kWalkStepsReserved = size_t{1} << 16;

// The largest table of staggered distances kept (entries).
constexpr size_t kPathDistanceTableLimit = size_t{1} << 22;

float PathDefaultClock() { return timeNow(); }

int32_t WrapPathCoordinate(int32_t v, int32_t size) {
    if (size <= 0) return v;
    const int32_t m = v % size;
    return m < 0 ? m + size : m;
}

void AddPathChild(PathNode* node, PathNode* child) {
    if (node->ChildCount < 8) node->Children[node->ChildCount++] = child;
}
}  // namespace

T_PathFinder::T_PathFinder(PathClockFn clock, bool rememberWalks)
    : Clock(clock ? clock : PathDefaultClock), WalksOn(rememberWalks) {
    if (!g_pPathFinder) g_pPathFinder = this;
}

T_PathFinder::~T_PathFinder() {
    FreeLists();
    if (g_pPathFinder == this) g_pPathFinder = nullptr;
}

int32_t T_PathFinder::Init(const uint8_t* grid, int32_t mode, int32_t width, int32_t height, int32_t blockedValue) {
    CostGrid = grid;
    NeighbourMode = mode;
    GridWidth = width;
    GridHeight = height;
    BlockedValue = blockedValue;
    return 0;
}

void T_PathFinder::SetClock(PathClockFn clock) { Clock = clock ? clock : PathDefaultClock; }

void T_PathFinder::Reset() {
    FreeLists();
    ForgetWalks();
    WalkGrid.clear();
    Clock = PathDefaultClock;
    g_pathSearchBudgetMs = 500;
    ExpansionCount = 0;
}

int32_t T_PathFinder::WrapX(int32_t x) const { return WrapPathCoordinate(x, GridWidth); }
int32_t T_PathFinder::WrapY(int32_t y) const { return WrapPathCoordinate(y, GridHeight); }

int32_t T_PathFinder::CellIndex(int32_t x, int32_t y) const { return WrapX(x) + GridWidth * WrapY(y); }

int32_t T_PathFinder::IsFree(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= GridWidth || y >= GridHeight) return 0;
    if (!CostGrid) return 1;
    return CostGrid[x + GridWidth * y] != BlockedValue ? 1 : 0;
}

int32_t T_PathFinder::PositionCost(int32_t x, int32_t y) const {
    if (!CostGrid) return 1;
    const int32_t v = CostGrid[CellIndex(x, y)];
    return v * v;
}

int32_t T_PathFinder::Heuristic(int32_t x, int32_t y) const {
    int32_t dx = GoalX - x, dy = GoalY - y;
    if (NeighbourMode == kStaggered8 || NeighbourMode == kStaggered4) {
        const Point2i d = g_pMap ? WorldGrid().GetCellDelta(GoalX, GoalY, x, y) : Point2i(0, 0);
        dx = d.x;
        dy = d.y;
    }
    return dx * dx + dy * dy;
}

// The cell delta between two cells is made of screen positions that are whole multiples of half a
// cell, held exactly in floats, so it depends only on the column and row differences and the two
// rows' parities: one table per cell size and grid size serves every goal. Its entries are worked
// out as searches first need them (-1 until then), or all at once when the finder is prepared.
void T_PathFinder::PrepareDistances(bool whole) {
    GoalDistances = nullptr;
    if (!g_pMap || (NeighbourMode != kStaggered8 && NeighbourMode != kStaggered4)) return;
    if (GridWidth <= 0 || GridHeight <= 0) return;
    const int32_t cols = 2 * GridWidth - 1, rows = 2 * GridHeight - 1;
    const size_t entries = 2 * static_cast<size_t>(cols) * static_cast<size_t>(rows);
    if (entries > kPathDistanceTableLimit) return;
    const int32_t key[4] = {WorldGrid().CellWidth, WorldGrid().CellHeight, GridWidth, GridHeight};
    bool same = Distances.size() == entries;
    for (int32_t k = 0; k < 4; ++k) same = same && DistancesKey[k] == key[k];
    if (!same) {
        Distances.assign(entries, -1);
        for (int32_t k = 0; k < 4; ++k) DistancesKey[k] = key[k];
    }
    DistanceCols = cols;
    if (whole) {
        // Each entry from a goal of its parity with the position it asks about inside the grid;
        // an entry no such pair has is never asked for.
        for (int32_t parity = 0; parity < 2; ++parity)
            for (int32_t r = 0; r < rows; ++r) {
                const int32_t dy = r - (GridHeight - 1);
                int32_t gy = dy < 0 ? -dy : 0;
                if (gy % 2 != parity) ++gy;
                if (gy > GridHeight - 1 || gy + dy > GridHeight - 1) continue;
                for (int32_t c = 0; c < cols; ++c) {
                    const int32_t dx = c - (GridWidth - 1), gx = dx < 0 ? -dx : 0;
                    int32_t& distance = Distances[(static_cast<size_t>(parity) * rows + r) * cols + c];
                    if (distance >= 0) continue;
                    const Point2i d = WorldGrid().GetCellDelta(gx, gy, gx + dx, gy + dy);
                    distance = d.x * d.x + d.y * d.y;
                }
            }
        return;
    }
    if (static_cast<uint32_t>(GoalX) >= static_cast<uint32_t>(GridWidth) ||
        static_cast<uint32_t>(GoalY) >= static_cast<uint32_t>(GridHeight))
        return;
    // The goal's own entry sits at the row and column differences of zero.
    GoalDistances = Distances.data() + (static_cast<ptrdiff_t>(GoalY % 2) * rows + (GridHeight - 1 - GoalY)) * cols +
                    (GridWidth - 1 - GoalX);
}

void T_PathFinder::Prepare(int32_t mode, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    ReserveCells(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (mode == kStaggered8 || mode == kStaggered4) {
        // The table is keyed by the grid's size: the settings are borrowed for the filling only.
        const int32_t was[3] = {NeighbourMode, GridWidth, GridHeight};
        NeighbourMode = mode;
        GridWidth = width;
        GridHeight = height;
        PrepareDistances(true);
        GoalDistances = nullptr;
        NeighbourMode = was[0];
        GridWidth = was[1];
        GridHeight = was[2];
    }
    if (WalksOn && mode == kStaggered8) {
        WalkGrid.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
        if (WalkSlots.empty()) ForgetWalks();
        // Room for the walks a whole village asks for at once (a few dozen steps each).
        WalkSteps.reserve(kWalkStepsReserved);
    }
}

void T_PathFinder::ReserveCells(size_t cells) {
    if (NodeAt.size() < cells) {
        NodeAt.resize(cells, nullptr);
    }
    if (NodeCapacity < cells) {
        // The last search's nodes go with their store.
        FreeLists();
        Nodes = std::make_unique<PathNode[]>(cells);
        NodeCapacity = cells;
    }
    if (BucketHead.empty()) BucketHead.assign(kBucketCount, nullptr);
}

PathNode* T_PathFinder::NewNode(int32_t x, int32_t y, int32_t cellIndex) {
    PathNode* node = &Nodes[static_cast<size_t>(NodesUsed++)];
    // Children past ChildCount are never read: only the rest starts over.
    node->F = node->G = node->H = 0;
    node->X = x;
    node->Y = y;
    node->ChildCount = 0;
    node->CellIndex = cellIndex;
    node->RunIndex = -1;
    node->Parent = nullptr;
    node->NextOpen = nullptr;
    NodeAt[static_cast<size_t>(cellIndex)] = node;
    return node;
}

void T_PathFinder::FreeLists() {
    // Only the cells of the last search's nodes hold one.
    for (int32_t k = 0; k < NodesUsed; ++k)
        NodeAt[static_cast<size_t>(Nodes[static_cast<size_t>(k)].CellIndex)] = nullptr;
    NodesUsed = 0;
    ResultNode = nullptr;
    PropagationStack.clear();
    // The buckets still holding nodes, word by word: none lies below the lowest or above the
    // highest ever filled.
    const int32_t lastWord = HighBucket >> 6;
    for (int32_t word = LowBucket >> 6; word <= lastWord && word < kBucketWords; ++word) {
        for (uint64_t bits = BucketBits[word]; bits; bits &= bits - 1)
            BucketHead[static_cast<size_t>((word << 6) + std::countr_zero(bits))] = nullptr;
        BucketBits[word] = 0;
    }
    LowBucket = kBucketCount;
    HighBucket = -1;
    LoweredOpen = 0;
    InBuckets = true;
    RunOrder.clear();
    RunHead = 0;
    FreeRuns.clear();
    RunsUsed = 0;
}

bool T_PathFinder::ReadBudgetClock() {
    if (!TimedOut) {
        ClockLeft = kPathClockStride;
        if (Clock() - SearchStartTime > static_cast<float>(g_pathSearchBudgetMs)) TimedOut = true;
    }
    // Spent: every later step of work asks here again.
    if (TimedOut) ClockLeft = 0;
    return TimedOut;
}

// The step onto the position (nx, ny) at grid index index reaching it at cost g. Most steps reach
// a known node no cheaper: that case stays in the expansion's loop.
[[gnu::always_inline]] inline void T_PathFinder::StepTo(PathNode* node, int32_t nx, int32_t ny, int32_t index,
                                                        int32_t g) {
    const size_t k = static_cast<size_t>(index);
    if (PathNode* known = NodeAt[k]) {
        AddPathChild(node, known);
        if (g < known->G) LowerCost(node, known, g);
        return;
    }
    AddOpenNode(node, nx, ny, index, g);
}

void T_PathFinder::LowerCost(PathNode* node, PathNode* known, int32_t g) {
    const int32_t oldF = known->F;
    known->G = g;
    known->Parent = node;
    known->F = g + known->H;
    // An open node keeps its place in the list; a closed one passes the drop on.
    if (known->RunIndex < 0)
        PropagateCost(known);
    else
        NoteOpenF(known, oldF);
}

void T_PathFinder::AddOpenNode(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g) {
    AddPathChild(node, OpenNode(node, nx, ny, index, g));
}

PathNode* T_PathFinder::OpenNodeInGrid(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g) {
    // The common case calls nothing: a worked out distance, the list in buckets with no lowered
    // node, an F within them.
    if (!GoalDistances || !InBuckets || LoweredOpen != 0) return OpenNode(node, nx, ny, index, g);
    const int32_t h = GoalDistances[static_cast<ptrdiff_t>(ny) * DistanceCols + nx];
    const int32_t f = g + h;
    if (h < 0 || static_cast<uint32_t>(f) >= static_cast<uint32_t>(kBucketCount))
        return OpenNode(node, nx, ny, index, g);
    PathNode* fresh = &Nodes[static_cast<size_t>(NodesUsed++)];
    NodeAt[static_cast<size_t>(index)] = fresh;
    fresh->F = f;
    fresh->G = g;
    fresh->H = h;
    fresh->X = nx;
    fresh->Y = ny;
    fresh->ChildCount = 0;
    fresh->CellIndex = index;
    fresh->Parent = node;
    PushBucket(fresh, f);
    return fresh;
}

PathNode* T_PathFinder::OpenNode(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g) {
    PathNode* fresh = &Nodes[static_cast<size_t>(NodesUsed++)];
    NodeAt[static_cast<size_t>(index)] = fresh;
    const int32_t h = NodeHeuristic(nx, ny);
    fresh->F = g + h;
    fresh->G = g;
    fresh->H = h;
    fresh->X = nx;
    fresh->Y = ny;
    fresh->ChildCount = 0;
    fresh->CellIndex = index;
    fresh->Parent = node;
    InsertOpen(fresh);
    return fresh;
}

int32_t T_PathFinder::Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy) {
    if (!CostGrid) return 0;
    FreeLists();
    ExpansionCount = 0;
    // An empty grid has nothing to wrap into.
    if (GridWidth <= 0 || GridHeight <= 0) return 0;
    StartX = WrapX(sx);
    StartY = WrapY(sy);
    GoalX = WrapX(gx);
    GoalY = WrapY(gy);
    if (!IsFree(StartX, StartY) || !IsFree(GoalX, GoalY)) return 0;
    GoalIndex = CellIndex(GoalX, GoalY);
    ReserveCells(static_cast<size_t>(GridWidth) * static_cast<size_t>(GridHeight));
    PrepareDistances();
    PathNode* start = NewNode(StartX, StartY, CellIndex(StartX, StartY));
    start->H = NodeHeuristic(StartX, StartY);
    start->F = start->H;
    InsertOpen(start);
    SearchStartTime = Clock();
    TimedOut = false;
    ClockLeft = kPathClockStride;
    // A finder that expands nodes its own way is asked through ExpandNeighbours at every node.
    if (typeid(*this) == typeid(T_PathFinder)) {
        switch (NeighbourMode) {
            case kSquare4:
                return SearchLoop<kSquare4>();
            case kStaggered8:
                return SearchLoop<kStaggered8>();
            case kSquare8:
                return SearchLoop<kSquare8>();
            case kStaggered4:
                return SearchLoop<kStaggered4>();
            default:
                return SearchLoop<-1>();
        }
    }
    while (PathNode* node = TakeFirstOpen()) {
        if (node->CellIndex == GoalIndex) {
            ResultNode = node;
            return 1;
        }
        ExpandNeighbours(node);
        ++ExpansionCount;
        if (BudgetSpent()) return 0;
    }
    return 0;
}

template <int32_t Mode>
int32_t T_PathFinder::SearchLoop() {
    while (PathNode* node = TakeFirstOpen()) {
        if (node->CellIndex == GoalIndex) {
            ResultNode = node;
            return 1;
        }
        ExpandOnGrid<Mode>(node);
        ++ExpansionCount;
        if (BudgetSpent()) return 0;
    }
    return 0;
}

template <int32_t Mode>
[[gnu::always_inline]] inline void T_PathFinder::ExpandOnGrid(PathNode* node) {
    const int32_t x = node->X, y = node->Y;
    // No step goes further than one column and two rows: away from the edges none leaves the grid.
    const bool inside = x >= 1 && y >= 2 && x + 1 < GridWidth && y + 2 < GridHeight;
    constexpr bool kStaggered = Mode == kStaggered8 || Mode == kStaggered4;
    // While the clock cannot come due within this node's steps they are counted as they go and
    // taken off the budget's count at the end.
    const bool counted = ClockLeft > PathStepCount<Mode>() && node->ChildCount == 0;
    if (kStaggered && y % 2 != 0) {
        if (inside)
            counted ? ExpandSteps<Mode, true, true, true>(node) : ExpandSteps<Mode, true, true, false>(node);
        else
            counted ? ExpandSteps<Mode, true, false, true>(node) : ExpandSteps<Mode, true, false, false>(node);
    } else {
        if (inside)
            counted ? ExpandSteps<Mode, false, true, true>(node) : ExpandSteps<Mode, false, true, false>(node);
        else
            counted ? ExpandSteps<Mode, false, false, true>(node) : ExpandSteps<Mode, false, false, false>(node);
    }
}

template <int32_t Mode, bool Odd, bool Inside, bool Counted>
[[gnu::always_inline]] inline void T_PathFinder::ExpandSteps(PathNode* node) {
    constexpr const PathStep* steps = PathStepsOf<Mode, Odd>();
    const int32_t x = node->X, y = node->Y, width = GridWidth, height = GridHeight;
    const int32_t base = x + width * y;
    const uint8_t* grid = CostGrid;
    const int32_t blocked = BlockedValue;
    // Only the square grid with four sides has straight runs that cost their first step alone.
    const PathNode* parent = Mode == kSquare4 ? node->Parent : nullptr;
    // The node store stays where it is for the whole search.
    PathNode* const* nodeAt = NodeAt.data();
    // Counted: the steps onto neighbours so far, each a step of work and a child of the node.
    int32_t taken = 0;
    // One neighbour; false once the budget is spent or the rest of the steps are taken elsewhere.
    auto tryStep = [&]<int32_t K>() __attribute__((always_inline))->bool {
        constexpr PathStep step = steps[K];
        const int32_t nx = x + step.dx, ny = y + step.dy;
        if (!Inside && (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(width) ||
                        static_cast<uint32_t>(ny) >= static_cast<uint32_t>(height)))
            return true;
        const int32_t index = base + step.dx + width * step.dy;
        const int32_t value = grid[index];
        if (value == blocked) return true;
        // The node's own cost may have dropped by a step before this one.
        int32_t g = node->G + kPathStepCosts.byKind[step.diagonal][value];
        if constexpr (Mode == kSquare4)
            if (parent && x - parent->X == step.dx && y - parent->Y == step.dy) g = node->G;
        const size_t k = static_cast<size_t>(index);
        if (PathNode* known = nodeAt[k]) [[likely]] {
            if constexpr (Counted)
                node->Children[taken] = known;
            else
                AddPathChild(node, known);
            if (g < known->G) [[unlikely]] {
                if constexpr (Counted) {
                    // Passing a lowered cost on counts steps of its own: from here on the budget
                    // is asked at every step, as the steps left are taken one by one.
                    node->ChildCount = taken + 1;
                    ClockLeft -= taken;
                    taken = 0;
                    LowerCost(node, known, g);
                    if (!BudgetSpent()) ExpandFrom(node, K + 1, parent);
                    return false;
                }
                LowerCost(node, known, g);
            }
        } else if constexpr (Counted) {
            node->Children[taken] = OpenNodeInGrid(node, nx, ny, index, g);
        } else {
            AddOpenNode(node, nx, ny, index, g);
        }
        if constexpr (Counted) {
            ++taken;
            return true;
        }
        return !BudgetSpent();
    };
    const bool whole = [&]<int32_t... K>(std::integer_sequence<int32_t, K...>) __attribute__((always_inline)) {
        return (tryStep.template operator()<K>() && ...);
    }
    (std::make_integer_sequence<int32_t, PathStepCount<Mode>()>{});
    // Counted, the steps stop early only where the rest went one by one.
    if constexpr (Counted) {
        if (whole) {
            // A node taken with no children tries at most eight neighbours: each became one.
            node->ChildCount = taken;
            ClockLeft -= taken;
        }
    }
}

void T_PathFinder::ExpandNeighbours(PathNode* node) {
    if (CostGrid) {
        switch (NeighbourMode) {
            case kSquare4:
                ExpandOnGrid<kSquare4>(node);
                return;
            case kStaggered8:
                ExpandOnGrid<kStaggered8>(node);
                return;
            case kSquare8:
                ExpandOnGrid<kSquare8>(node);
                return;
            case kStaggered4:
                ExpandOnGrid<kStaggered4>(node);
                return;
            default:
                ExpandOnGrid<-1>(node);
                return;
        }
    }
    ExpandFrom(node, 0, NeighbourMode == kSquare4 ? node->Parent : nullptr);
}

void T_PathFinder::ExpandFrom(PathNode* node, int32_t first, const PathNode* parent) {
    const PathStep* steps = kPathSquare4;
    int32_t count = 4;
    const bool even = node->Y % 2 == 0;
    switch (NeighbourMode) {
        case kStaggered8:
            steps = even ? kPathStaggered8Even : kPathStaggered8Odd;
            count = 8;
            break;
        case kSquare8:
            steps = kPathSquare8;
            count = 8;
            break;
        case kStaggered4:
            steps = even ? kPathStaggered4Even : kPathStaggered4Odd;
            break;
        default:
            break;
    }
    const int32_t x = node->X, y = node->Y;
    for (int32_t k = first; k < count; ++k) {
        const PathStep& step = steps[k];
        const int32_t nx = x + step.dx, ny = y + step.dy;
        if (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(GridWidth) ||
            static_cast<uint32_t>(ny) >= static_cast<uint32_t>(GridHeight))
            continue;
        const int32_t index = nx + GridWidth * ny;
        // Without a grid every step costs 1.
        int32_t g = node->G + 1;
        if (CostGrid) {
            const int32_t value = CostGrid[index];
            if (value == BlockedValue) continue;
            g = node->G + kPathStepCosts.byKind[step.diagonal][value];
        }
        if (parent && x - parent->X == step.dx && y - parent->Y == step.dy) g = node->G;
        StepTo(node, nx, ny, index, g);
        if (BudgetSpent()) return;
    }
}

void T_PathFinder::TryNeighbour(PathNode* node, int32_t x, int32_t y, int32_t dx, int32_t dy, float factor) {
    const int32_t index = IndexOf(x + dx, y + dy);
    TryStep(node, x, y, dx, dy, index, PathStepCost(CostGrid ? CostGrid[index] : 1, factor));
}

void T_PathFinder::TryStep(PathNode* node, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t index,
                           int32_t stepCost) {
    int32_t g = node->G + stepCost;
    // On the square grid a straight run costs only its first step.
    if (NeighbourMode == kSquare4 && node->Parent && x - node->Parent->X == dx && y - node->Parent->Y == dy)
        g = node->G;
    StepTo(node, x + dx, y + dy, index, g);
}

void T_PathFinder::PropagateCost(PathNode* node) {
    for (int32_t k = 0; k < node->ChildCount; ++k) {
        PathNode* c = node->Children[k];
        if (node->G + 1 < c->G) {
            const int32_t oldF = c->F;
            c->G = node->G + 1;
            c->F = c->H + c->G;
            c->Parent = node;
            NoteOpenF(c, oldF);
            PropagationStack.push_back(c);
        }
    }
    while (!PropagationStack.empty()) {
        // The chains this walks can be very long: the budget is tested at every pop.
        if (BudgetSpent()) {
            PropagationStack.clear();
            return;
        }
        PathNode* n = PropagationStack.back();
        PropagationStack.pop_back();
        for (int32_t k = 0; k < n->ChildCount; ++k) {
            PathNode* c = n->Children[k];
            if (n->G + 1 < c->G) {
                // The cost set here may be above the one it replaces.
                const int32_t oldF = c->F;
                c->G = n->G + PositionCost(c->X, c->Y);
                c->F = c->H + c->G;
                c->Parent = n;
                NoteOpenF(c, oldF);
                PropagationStack.push_back(c);
            }
        }
    }
}

int32_t T_PathFinder::FindPath(int32_t sx, int32_t sy, int32_t gx, int32_t gy, TArray<Point2i>* path) {
    if (path) path->Clear();
    int32_t found = 0;
    if (RecallWalk(sx, sy, gx, gy, path, &found)) return found;
    found = Search(sx, sy, gx, gy);
    if (found) {
        // A chain longer than the nodes made would be a loop that cost changes closed: no path then.
        Chain.clear();
        for (const PathNode* n = ResultNode; n; n = n->Parent) {
            if (static_cast<int32_t>(Chain.size()) >= NodesUsed) {
                found = 0;
                break;
            }
            Chain.push_back(n);
        }
        if (found && path)
            for (size_t k = Chain.size(); k-- > 0;) path->Add(Point2i(WrapX(Chain[k]->X), WrapY(Chain[k]->Y)));
    }
    if (!TimedOut) KeepWalk(sx, sy, gx, gy, path, found);
    return found;
}
