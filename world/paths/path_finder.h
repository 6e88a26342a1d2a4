#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

// One position reached by a search: open until it is expanded, closed from then on.
struct PathNode {
    int32_t F = 0;  // G + H
    int32_t G = 0;  // cost from the start
    int32_t H = 0;  // squared distance to the goal
    int32_t X = 0, Y = 0;
    int32_t ChildCount = 0;
    int32_t CellIndex = 0;
    int32_t RunIndex =
        -1;  // open: its run in the open list, or its bucket while the list is in buckets; -1 once closed
    PathNode* Parent = nullptr;    // toward the start; null at the start
    PathNode* NextOpen = nullptr;  // the next node of its bucket while the open list is in buckets
    // Every neighbour this node has tried, whether it became their parent or not.
    PathNode* Children[8] = {};
};

// The milliseconds clock a search measures its budget with.
using PathClockFn = float (*)();

// The search budget in whole milliseconds; a search running longer fails.
extern int32_t g_pathSearchBudgetMs;
// A search reads its clock once per this many steps of work (a node taken, a neighbour tried, a
// lowered cost passed on): reading it at every step cost more than the search itself.
inline constexpr int32_t kPathClockStride = 256;

// A* over a byte grid the caller owns: each byte is the cost value of a position and one value
// marks it blocked. A new node joins the open list before the first node of equal or greater F
// (so the newest comes first among equals); a node reached again more cheaply has its F lowered
// where it stands in the list. Closed nodes whose cost drops pass the drop on to the neighbours
// they tried.
class T_PathFinder {
public:
    // Neighbour modes: square grid four sides, staggered grid edges and corners, square grid eight
    // neighbours, staggered grid edges only.
    enum : int32_t { kSquare4 = 0, kStaggered8 = 1, kSquare8 = 2, kStaggered4 = 3 };

    explicit T_PathFinder(PathClockFn clock = nullptr, bool rememberWalks = false);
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
    // Takes the first node out of the open list, closed from then on; null when the list is empty.
    PathNode* CloseFirstOpenNode();
    // The open list from its first node.
    void OpenNodes(std::vector<const PathNode*>* out) const;

    // The squared distance heuristic of the current mode toward the goal.
    int32_t Heuristic(int32_t x, int32_t y) const;
    // Empties both lists and the stack; the clock and the budget go back to their defaults.
    void Reset();
    // The clock searches read; null reads the game's millisecond clock.
    void SetClock(PathClockFn clock);
    // FindPath on the staggered grid with corners answers again from memory while the grid's
    // bytes, its size, the blocked value and the map's cell size are those it was searched on: a
    // search gives the same answer every time on the same grid. A remembered answer leaves the
    // last search's nodes as they were. Only answers the budget did not cut short are kept.
    void RememberWalks(bool on);
    // Nodes expanded by the last search.
    int32_t GetExpansionCount() const { return ExpansionCount; }
    // Readies, ahead of the first search, what searches over a grid of this size and mode would
    // otherwise set up on first use: the node store, the table of staggered distances for the
    // map's cell size and the walk memory. Results are untouched; the last search's nodes are
    // let go when the node store has to grow.
    void Prepare(int32_t mode, int32_t width, int32_t height);

    // ===== Fields, in their declaration order =====
    float SearchStartTime = 0.0f;
    int32_t NeighbourMode = 0;
    int32_t StartX = 0, StartY = 0;
    int32_t GoalX = 0, GoalY = 0;
    int32_t GoalIndex = 0;
    PathNode* ResultNode = nullptr;
    int32_t GridWidth = 0, GridHeight = 0;
    int32_t BlockedValue = 200;
    const uint8_t* CostGrid = nullptr;

private:
    // A stretch of the open list. The list is the runs named by RunOrder from RunHead on, each
    // from Begin to End. No node of a run has an F above MaxF (a lowered cost may leave MaxF
    // above them all), so an insertion skips every run whose MaxF is below the new node's F.
    // Fs holds each node's F beside it, so an insertion compares without reading the nodes.
    // Short runs keep the shifting on insertion small.
    static constexpr int32_t kRunSize = 16;
    struct OpenRun {
        int32_t MaxF = 0;
        int32_t Begin = 0, End = 0;
        int32_t Fs[kRunSize] = {};
        PathNode* Nodes[kRunSize] = {};
    };
    // While the open list is sorted by F, with the newest first among equals, it is kept as one
    // stack of nodes per F (the buckets): the list is the buckets from the lowest up, each from
    // its top. A node whose F is lowered where it stands stays in its bucket, below its F: an
    // insertion then passes over such nodes of F below its own. An F raised above its bucket or an
    // F past the buckets lays the list out in runs for the rest of the search.
    static constexpr int32_t kBucketCount = 8192;
    static constexpr int32_t kBucketWords = kBucketCount / 64;

    // Empties both lists and the membership index.
    void FreeLists();
    PathNode* NewNode(int32_t x, int32_t y, int32_t cellIndex);
    // 1 once the budget has passed since the search began; the verdict sticks for the search.
    bool BudgetSpent() {
        if (--ClockLeft > 0) return false;
        return ReadBudgetClock();
    }
    bool ReadBudgetClock();
    void InsertOpen(PathNode* node) {
        if (InBuckets) {
            const int32_t f = node->F;
            if (static_cast<uint32_t>(f) < static_cast<uint32_t>(kBucketCount)) {
                if (LoweredOpen == 0) {
                    // Sorted: the first node of equal or greater F tops bucket f or a later one.
                    PushBucket(node, f);
                    return;
                }
                InsertAmongLowered(node);
                return;
            }
            LeaveBuckets();
        }
        InsertOpenRuns(node);
    }
    // Puts the node on top of bucket b.
    void PushBucket(PathNode* node, int32_t b) {
        PathNode*& head = BucketHead[static_cast<size_t>(b)];
        node->NextOpen = head;
        node->RunIndex = b;
        if (!head) {
            BucketBits[b >> 6] |= uint64_t{1} << (b & 63);
            if (b < LowBucket) LowBucket = b;
            if (b > HighBucket) HighBucket = b;
        }
        head = node;
    }
    // Takes the first node out of the open list, closed from then on; null when the list is empty.
    PathNode* TakeFirstOpen() {
        if (InBuckets && LowBucket < kBucketCount) {
            const int32_t low = LowBucket;
            PathNode*& head = BucketHead[static_cast<size_t>(low)];
            PathNode* node = head;
            head = node->NextOpen;
            if (node->F < low) --LoweredOpen;
            if (!head) {
                // The next bucket holding nodes is most often in the same word.
                uint64_t& bits = BucketBits[low >> 6];
                bits &= ~(uint64_t{1} << (low & 63));
                const uint64_t above = bits & (~uint64_t{1} << (low & 63));
                LowBucket = above ? (low & ~63) + std::countr_zero(above) : NextBucket((low | 63) + 1);
            }
            node->RunIndex = -1;
            return node;
        }
        return TakeFirstOpenRun();
    }
    PathNode* TakeFirstOpenRun();
    // The insertion while some open nodes sit below their bucket's F.
    void InsertAmongLowered(PathNode* node);
    // The lowest bucket holding a node from bucket from on; kBucketCount when there is none.
    int32_t NextBucket(int32_t from) const;
    // Lays the buckets out as runs in list order; the list stays in runs until the next search.
    void LeaveBuckets();
    void InsertOpenRuns(PathNode* node);
    // An open node's F changed where it stands, from oldF; closed nodes are left alone.
    void NoteOpenF(PathNode* node, int32_t oldF);
    // Puts the node before position at of the run at RunOrder[slot], splitting the run when full.
    void InsertIntoRun(size_t slot, int32_t at, PathNode* node);
    // The step onto the neighbour at grid index index, of the given cost.
    void TryStep(PathNode* node, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t index, int32_t stepCost);
    // The step onto (nx, ny) at grid index index reaching it at cost g.
    void StepTo(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g);
    // The step reaching the known node more cheaply than before.
    [[gnu::noinline]] void LowerCost(PathNode* node, PathNode* known, int32_t g);
    // The step onto a position no node holds yet: a new open node.
    void AddOpenNode(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g);
    // The same without making it the node's child; the new node.
    [[gnu::noinline]] PathNode* OpenNode(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g);
    // OpenNode for a position inside the grid.
    [[gnu::noinline]] PathNode* OpenNodeInGrid(PathNode* node, int32_t nx, int32_t ny, int32_t index, int32_t g);
    // The search's loop for a finder of this class in the neighbour mode Mode.
    template <int32_t Mode>
    int32_t SearchLoop();
    // The expansion over a cost grid in the neighbour mode Mode.
    template <int32_t Mode>
    void ExpandOnGrid(PathNode* node);
    // The same from a node on an odd row or not, Inside when no neighbour can leave the grid,
    // Counted when the clock cannot come due within the node's steps.
    template <int32_t Mode, bool Odd, bool Inside, bool Counted>
    void ExpandSteps(PathNode* node);
    // The node's neighbours from the first-th on, one by one; parent is the node's parent when
    // its expansion began, on the square grid with four sides.
    void ExpandFrom(PathNode* node, int32_t first, const PathNode* parent);
    // Readies the table of staggered distances for the grid and the map's cell size, if it fits;
    // whole says to work out every entry now rather than as searches first need them.
    void PrepareDistances(bool whole = false);
    // Heuristic, from the table when it is ready.
    int32_t NodeHeuristic(int32_t x, int32_t y) {
        if (GoalDistances && static_cast<uint32_t>(x) < static_cast<uint32_t>(GridWidth) &&
            static_cast<uint32_t>(y) < static_cast<uint32_t>(GridHeight)) {
            int32_t& distance = GoalDistances[static_cast<ptrdiff_t>(y) * DistanceCols + x];
            if (distance < 0) distance = Heuristic(x, y);
            return distance;
        }
        return Heuristic(x, y);
    }
    // The remembered answer for the walk into found and path; false when there is none.
    bool RecallWalk(int32_t sx, int32_t sy, int32_t gx, int32_t gy, TArray<Point2i>* path, int32_t* found);
    void KeepWalk(int32_t sx, int32_t sy, int32_t gx, int32_t gy, const TArray<Point2i>* path, int32_t found);
    // Empties the walk memory; its table is made on first use.
    void ForgetWalks();
    // A run taken from the pool, empty; its index.
    int32_t NewRun();
    // The grid index of a position, wrapped only when it lies outside the grid.
    int32_t IndexOf(int32_t x, int32_t y) const {
        if (static_cast<uint32_t>(x) < static_cast<uint32_t>(GridWidth) &&
            static_cast<uint32_t>(y) < static_cast<uint32_t>(GridHeight))
            return x + GridWidth * y;
        return CellIndex(x, y);
    }
    // Room for a search over this many cells.
    void ReserveCells(size_t cells);

    PathClockFn Clock = nullptr;
    bool TimedOut = false;
    // Steps of work left before the clock is read again.
    int32_t ClockLeft = kPathClockStride;
    int32_t ExpansionCount = 0;
    // The nodes of a search, one at most per cell, reused by the next search from the start.
    std::unique_ptr<PathNode[]> Nodes;
    size_t NodeCapacity = 0;
    int32_t NodesUsed = 0;
    // The result's chain of nodes, goal first.
    std::vector<const PathNode*> Chain;
    // The squared staggered distance by goal row parity, row and column difference, for the
    // cell size and grid size of DistancesKey; -1 where not yet worked out. GoalDistances points
    // at the entry of the goal's own position for the search under way (null without a table),
    // DistanceCols is a row's length.
    std::vector<int32_t> Distances;
    int32_t DistancesKey[4] = {};
    int32_t* GoalDistances = nullptr;
    ptrdiff_t DistanceCols = 0;
    // The remembered walks, with the grid and the settings they were searched on: an open table
    // of keys whose slots are in use while their stamp is WalkStamp, the paths one after another
    // in WalkSteps.
    struct WalkSlot {
        uint64_t Key = 0;
        uint32_t Stamp = 0;
        int32_t Found = 0;
        uint32_t First = 0, Count = 0;
    };
    bool WalksOn = false;
    bool WalkGridNoted = false;  // RecallWalk has checked the grid for the walk being found
    std::vector<uint8_t> WalkGrid;
    int32_t WalkKey[5] = {};
    std::vector<WalkSlot> WalkSlots;
    uint32_t WalkStamp = 1;
    size_t WalkCount = 0;
    std::vector<Point2i> WalkSteps;
    // The nodes whose lowered cost still has to reach their children.
    std::vector<PathNode*> PropagationStack;
    // The node of each grid index in either list.
    std::vector<PathNode*> NodeAt;
    // The open list while in buckets: each bucket's top node, a bit per bucket holding nodes, the
    // lowest bucket holding nodes and the highest filled since the search began.
    bool InBuckets = true;
    std::vector<PathNode*> BucketHead;
    uint64_t BucketBits[kBucketWords] = {};
    int32_t LowBucket = kBucketCount;
    int32_t HighBucket = -1;
    // Open nodes whose F is below their bucket's.
    int32_t LoweredOpen = 0;
    // The open list's runs: a pool kept across searches, and the order of the live ones.
    std::vector<OpenRun> Runs;
    std::vector<int32_t> FreeRuns;
    int32_t RunsUsed = 0;
    std::vector<int32_t> RunOrder;
    size_t RunHead = 0;
    // FindPathByZones' waypoints and joined legs, kept between walks.
    std::vector<Point2i> ZonePoints;
    std::vector<Point2i> ZoneReversed;
    TArray<Point2i> ZoneLeg;
};

// The one path finder of the program.
extern T_PathFinder* g_pPathFinder;

// The world's region of a cell for the walks between regions: 0 none or the main land, 1 lava
// and the gold source's ground, 2 the south-east, 3 the south-west strip.
int32_t PathZoneRegion(int32_t col, int32_t row);
