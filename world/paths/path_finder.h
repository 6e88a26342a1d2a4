#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

// One position reached by a search. A node sits in exactly one of the two lists through Next.
struct PathNode {
    int32_t F = 0;  // G + H
    int32_t G = 0;  // cost from the start
    int32_t H = 0;  // squared distance to the goal
    int32_t X = 0, Y = 0;
    int32_t ChildCount = 0;
    int32_t CellIndex = 0;
    PathNode* Parent = nullptr;  // toward the start; null at the start
    PathNode* Next = nullptr;
    // Every neighbour this node has tried, whether it became their parent or not.
    PathNode* Children[8] = {};
};

// One entry of the stack of nodes whose lowered cost still has to reach their children.
struct PathStackEntry {
    PathNode* node = nullptr;
    PathStackEntry* next = nullptr;
};

// The milliseconds clock a search measures its budget with.
using PathClockFn = float (*)();

// The search budget in whole milliseconds; a search running longer fails.
extern int32_t g_pathSearchBudgetMs;

// A* over a byte grid the caller owns: each byte is the cost value of a position and one value
// marks it blocked. The open list is kept sorted by F with the newest node first among equals,
// and nodes of the closed list whose cost drops pass the drop on to the neighbours they tried.
class T_PathFinder {
public:
    // Neighbour modes: square grid four sides, staggered grid edges and corners, square grid eight
    // neighbours, staggered grid edges only.
    enum : int32_t { kSquare4 = 0, kStaggered8 = 1, kSquare8 = 2, kStaggered4 = 3 };

    explicit T_PathFinder(PathClockFn clock = nullptr);
    virtual ~T_PathFinder();
    T_PathFinder(const T_PathFinder&) = delete;
    T_PathFinder& operator=(const T_PathFinder&) = delete;

    // Re-targets the finder; no search state changes. 0.
    int32_t Init(const uint8_t* grid, int32_t mode, int32_t width, int32_t height, int32_t blockedValue);
    // 1 with the positions from the start to the goal, both included; 0 with an empty path.
    int32_t FindPath(int32_t sx, int32_t sy, int32_t gx, int32_t gy, TArray<Point2i>* path);
    // The same over the world's cells through the fixed waypoints between its regions; a null path
    // asks only whether a path exists.
    int32_t FindPathByZones(int32_t sc, int32_t sr, int32_t gc, int32_t gr, TArray<Point2i>* path);
    // The search itself; on success ResultNode is the goal, its Parent chain leads to the start.
    int32_t Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy);

    virtual void ExpandNeighbours(PathNode* node);
    void TryNeighbour(PathNode* node, int32_t x, int32_t y, int32_t dx, int32_t dy, float factor);
    void PropagateCost(PathNode* node);

    // x and y wrapped into the grid, then x + GridWidth * y.
    int32_t CellIndex(int32_t x, int32_t y) const;
    // 0 outside the grid (no wrapping), 1 without a grid, else 1 unless the byte is the blocked one.
    int32_t IsFree(int32_t x, int32_t y) const;

    // --- Small accessors ---
    PathNode* GetResultNode() const { return ResultNode; }
    int32_t WrapX(int32_t x) const;
    int32_t WrapY(int32_t y) const;
    int32_t IsFreeStep(int32_t x, int32_t y, int32_t dx, int32_t dy) const { return IsFree(x + dx, y + dy); }
    // v squared for the byte v at the position; 1 without a grid.
    int32_t PositionCost(int32_t x, int32_t y) const;
    // Moves the first open node to the front of the closed list and returns it.
    PathNode* CloseFirstOpenNode();
    // The node of that grid index in a list, walking it; null when absent.
    static PathNode* FindInList(PathNode* list, int32_t cellIndex);
    void PushPropagation(PathNode* node);
    PathNode* PopPropagation();

    // The squared distance heuristic of the current mode toward the goal.
    int32_t Heuristic(int32_t x, int32_t y) const;
    // Frees both lists and the stack; the clock and the budget go back to their defaults.
    void Reset();
    // The clock searches read; null reads the game's millisecond clock.
    void SetClock(PathClockFn clock);
    // Nodes expanded by the last search.
    int32_t GetExpansionCount() const { return ExpansionCount; }

    // ===== Fields, in their declaration order =====
    float SearchStartTime = 0.0f;
    int32_t NeighbourMode = 0;
    int32_t StartX = 0, StartY = 0;
    int32_t GoalX = 0, GoalY = 0;
    int32_t GoalIndex = 0;
    PathNode* OpenList = nullptr;
    PathNode* ClosedList = nullptr;
    PathNode* ResultNode = nullptr;
    PathStackEntry* PropagationStack = nullptr;
    int32_t GridWidth = 0, GridHeight = 0;
    int32_t BlockedValue = 200;
    const uint8_t* CostGrid = nullptr;

private:
    // Frees every node of both lists and empties the membership index.
    void FreeLists();
    PathNode* NewNode(int32_t x, int32_t y);
    // 1 once the budget has passed since the search began; the verdict sticks for the search.
    bool BudgetSpent();
    void InsertOpen(PathNode* node);

    PathClockFn Clock = nullptr;
    bool TimedOut = false;
    int32_t ExpansionCount = 0;
    // Nodes come from blocks that live as long as the finder; a search reuses them from the start.
    std::vector<std::unique_ptr<PathNode[]>> NodeBlocks;
    int32_t NodesUsed = 0;
    std::vector<std::unique_ptr<PathStackEntry[]>> StackBlocks;
    PathStackEntry* FreeStackEntries = nullptr;
    // The node of each grid index in either list (a node is in one list at a time).
    std::vector<PathNode*> NodeAt;
    std::vector<uint8_t> NodeIsOpen;
};

// The one path finder of the program.
extern T_PathFinder* g_pPathFinder;

// The world's region of a cell for the walks between regions: 0 none or the main land, 1 lava
// and the gold source's ground, 2 the south-east, 3 the south-west strip.
int32_t PathZoneRegion(int32_t col, int32_t row);
