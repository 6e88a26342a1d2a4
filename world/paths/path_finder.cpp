#include "world/paths/path_finder.h"

#include "engine/platform/window.h"
#include "world/map.h"

int32_t g_pathSearchBudgetMs = 500;
T_PathFinder* g_pPathFinder = nullptr;

namespace {
T_PathFinder g_pathFinderInstance;

constexpr int32_t kPathNodeBlock = 1024;
constexpr int32_t kPathStackBlock = 256;
// The corner and diagonal step factor, in single precision as the cost rule reads it.
constexpr float kPathDiagonal = 1.4f;

struct PathStep {
    int32_t dx, dy;
    float factor;
};

// The neighbours of each mode in the order they are tried; the staggered modes differ between
// even and odd rows.
constexpr PathStep kPathSquare4[] = {{1, 0, 1.0f}, {0, 1, 1.0f}, {0, -1, 1.0f}, {-1, 0, 1.0f}};
constexpr PathStep kPathStaggered8Even[] = {{0, 1, 1.0f},           {1, 0, kPathDiagonal}, {0, -1, 1.0f},
                                            {0, 2, kPathDiagonal},  {0, -2, kPathDiagonal}, {-1, 1, 1.0f},
                                            {-1, 0, kPathDiagonal}, {-1, -1, 1.0f}};
constexpr PathStep kPathStaggered8Odd[] = {{1, 1, 1.0f},          {1, 0, kPathDiagonal}, {1, -1, 1.0f},
                                           {0, 2, kPathDiagonal}, {0, -2, kPathDiagonal}, {0, 1, 1.0f},
                                           {-1, 0, kPathDiagonal}, {0, -1, 1.0f}};
constexpr PathStep kPathSquare8[] = {{1, 1, kPathDiagonal},  {1, 0, 1.0f},  {1, -1, kPathDiagonal},
                                     {0, 1, 1.0f},           {0, -1, 1.0f}, {-1, 1, kPathDiagonal},
                                     {-1, 0, 1.0f},          {-1, -1, kPathDiagonal}};
constexpr PathStep kPathStaggered4Even[] = {{0, 1, 1.0f}, {0, -1, 1.0f}, {-1, 1, 1.0f}, {-1, -1, 1.0f}};
constexpr PathStep kPathStaggered4Odd[] = {{1, 1, 1.0f}, {1, -1, 1.0f}, {0, 1, 1.0f}, {0, -1, 1.0f}};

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

T_PathFinder::T_PathFinder(PathClockFn clock) : Clock(clock ? clock : PathDefaultClock) {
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
        const Point2i d = g_pMap ? g_pMap->GetCellDelta(GoalX, GoalY, x, y) : Point2i(0, 0);
        dx = d.x;
        dy = d.y;
    }
    return dx * dx + dy * dy;
}

PathNode* T_PathFinder::NewNode(int32_t x, int32_t y) {
    const size_t block = static_cast<size_t>(NodesUsed / kPathNodeBlock);
    if (block >= NodeBlocks.size()) NodeBlocks.push_back(std::make_unique<PathNode[]>(kPathNodeBlock));
    PathNode* node = &NodeBlocks[block][NodesUsed % kPathNodeBlock];
    ++NodesUsed;
    *node = PathNode{};
    node->X = x;
    node->Y = y;
    node->CellIndex = CellIndex(x, y);
    return node;
}

void T_PathFinder::FreeLists() {
    for (int32_t k = 0; k < NodesUsed; ++k) {
        const size_t index = static_cast<size_t>(NodeBlocks[k / kPathNodeBlock][k % kPathNodeBlock].CellIndex);
        if (index < NodeAt.size()) NodeAt[index] = nullptr;
    }
    NodesUsed = 0;
    OpenList = nullptr;
    ClosedList = nullptr;
    ResultNode = nullptr;
    while (PropagationStack) PopPropagation();
}

void T_PathFinder::PushPropagation(PathNode* node) {
    if (!FreeStackEntries) {
        StackBlocks.push_back(std::make_unique<PathStackEntry[]>(kPathStackBlock));
        PathStackEntry* block = StackBlocks.back().get();
        for (int32_t k = 0; k < kPathStackBlock; ++k) {
            block[k].next = FreeStackEntries;
            FreeStackEntries = &block[k];
        }
    }
    PathStackEntry* entry = FreeStackEntries;
    FreeStackEntries = entry->next;
    entry->node = node;
    entry->next = PropagationStack;
    PropagationStack = entry;
}

PathNode* T_PathFinder::PopPropagation() {
    PathStackEntry* entry = PropagationStack;
    if (!entry) return nullptr;
    PropagationStack = entry->next;
    entry->next = FreeStackEntries;
    FreeStackEntries = entry;
    return entry->node;
}

PathNode* T_PathFinder::CloseFirstOpenNode() {
    PathNode* node = OpenList;
    if (!node) return nullptr;
    OpenList = node->Next;
    node->Next = ClosedList;
    ClosedList = node;
    NodeIsOpen[static_cast<size_t>(node->CellIndex)] = 0;
    return node;
}

PathNode* T_PathFinder::FindInList(PathNode* list, int32_t cellIndex) {
    for (PathNode* n = list; n; n = n->Next)
        if (n->CellIndex == cellIndex) return n;
    return nullptr;
}

void T_PathFinder::InsertOpen(PathNode* node) {
    PathNode** link = &OpenList;
    while (*link && (*link)->F < node->F) link = &(*link)->Next;
    node->Next = *link;
    *link = node;
    NodeAt[static_cast<size_t>(node->CellIndex)] = node;
    NodeIsOpen[static_cast<size_t>(node->CellIndex)] = 1;
}

bool T_PathFinder::BudgetSpent() {
    if (!TimedOut && Clock() - SearchStartTime > static_cast<float>(g_pathSearchBudgetMs)) TimedOut = true;
    return TimedOut;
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
    const size_t cells = static_cast<size_t>(GridWidth) * static_cast<size_t>(GridHeight);
    if (NodeAt.size() < cells) {
        NodeAt.resize(cells, nullptr);
        NodeIsOpen.resize(cells, 0);
    }
    PathNode* start = NewNode(StartX, StartY);
    start->H = Heuristic(StartX, StartY);
    start->F = start->H;
    InsertOpen(start);
    SearchStartTime = Clock();
    TimedOut = false;
    while (OpenList) {
        PathNode* node = CloseFirstOpenNode();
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

void T_PathFinder::ExpandNeighbours(PathNode* node) {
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
    for (int32_t k = 0; k < count; ++k) {
        if (!IsFreeStep(node->X, node->Y, steps[k].dx, steps[k].dy)) continue;
        TryNeighbour(node, node->X, node->Y, steps[k].dx, steps[k].dy, steps[k].factor);
        if (BudgetSpent()) return;
    }
}

void T_PathFinder::TryNeighbour(PathNode* node, int32_t x, int32_t y, int32_t dx, int32_t dy, float factor) {
    const int32_t nx = x + dx, ny = y + dy;
    // trunc(v^2 x k) in double: 100 x 1.4f is 139.99999..., so 139.
    int32_t g = node->G + static_cast<int32_t>(static_cast<double>(PositionCost(nx, ny)) * static_cast<double>(factor));
    // On the square grid a straight run costs only its first step.
    if (NeighbourMode == kSquare4 && node->Parent && x - node->Parent->X == dx && y - node->Parent->Y == dy)
        g = node->G;
    const int32_t index = CellIndex(nx, ny);
    PathNode* known = NodeAt[static_cast<size_t>(index)];
    if (known && NodeIsOpen[static_cast<size_t>(index)]) {
        AddPathChild(node, known);
        if (g < known->G) {
            known->G = g;
            known->Parent = node;
            known->F = g + known->H;
        }
        return;
    }
    if (known) {
        AddPathChild(node, known);
        if (g < known->G) {
            known->Parent = node;
            known->G = g;
            known->F = g + known->H;
            PropagateCost(known);
        }
        return;
    }
    PathNode* fresh = NewNode(nx, ny);
    fresh->Parent = node;
    fresh->G = g;
    fresh->H = Heuristic(nx, ny);
    fresh->F = g + fresh->H;
    InsertOpen(fresh);
    AddPathChild(node, fresh);
}

void T_PathFinder::PropagateCost(PathNode* node) {
    for (int32_t k = 0; k < node->ChildCount; ++k) {
        PathNode* c = node->Children[k];
        if (node->G + 1 < c->G) {
            c->G = node->G + 1;
            c->F = c->H + c->G;
            c->Parent = node;
            PushPropagation(c);
        }
    }
    while (PropagationStack) {
        // The chains this walks can be very long: the budget is tested at every pop.
        if (BudgetSpent()) {
            while (PropagationStack) PopPropagation();
            return;
        }
        PathNode* n = PopPropagation();
        for (int32_t k = 0; k < n->ChildCount; ++k) {
            PathNode* c = n->Children[k];
            if (n->G + 1 < c->G) {
                c->G = n->G + PositionCost(c->X, c->Y);
                c->F = c->H + c->G;
                c->Parent = n;
                PushPropagation(c);
            }
        }
    }
}

int32_t T_PathFinder::FindPath(int32_t sx, int32_t sy, int32_t gx, int32_t gy, TArray<Point2i>* path) {
    if (path) path->Clear();
    if (!Search(sx, sy, gx, gy)) return 0;
    // A chain longer than the nodes made would be a loop that cost changes closed: no path then.
    std::vector<const PathNode*> chain;
    for (const PathNode* n = ResultNode; n; n = n->Parent) {
        if (static_cast<int32_t>(chain.size()) >= NodesUsed) return 0;
        chain.push_back(n);
    }
    if (path)
        for (size_t k = chain.size(); k-- > 0;) path->Add(Point2i(WrapX(chain[k]->X), WrapY(chain[k]->Y)));
    return 1;
}
