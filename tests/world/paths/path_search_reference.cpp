/*
 * Runs a best-first grid search on plain linked lists, giving a path, cost and expansion count to
 * hold against the finder's. ReferencePathSearch builds a fresh RefSearch for each call; Run moves
 * the head of the open list to the closed list and hands its free neighbours to Try, which adds a
 * node or lowers a known one. The order of steps, the handling of ties and the truncation of costs
 * all shape the result, so a change to one of them can break the match.
 */
#include "tests/world/paths/path_search_reference.h"

#include <memory>

#include "world/map_access.h"
#include "world/map_grid.h"

namespace {

struct RefNode {
    int32_t F = 0, G = 0, H = 0, X = 0, Y = 0;
    RefNode* Parent = nullptr;
    RefNode* Next = nullptr;
    // Neighbours tried from this node, in step order, including those whose Parent is another
    // node; Propagate walks them.
    std::vector<RefNode*> Children;
};

struct RefStep {
    int32_t dx, dy;
    float factor;
};

// The order settles ties: of two new nodes with equal F, the one tried later is taken first. In
// modes 1 and 3 the columns shift with the row's parity: the edge steps to the next row lead from
// (5, 4) to columns 5 and 4, but from (5, 5) to 6 and 5.
std::vector<RefStep> RefSteps(int32_t mode, bool even) {
    const float d = 1.4f;
    switch (mode) {
        case 1:
            if (even)
                return {{0, 1, 1}, {1, 0, d}, {0, -1, 1}, {0, 2, d}, {0, -2, d}, {-1, 1, 1}, {-1, 0, d}, {-1, -1, 1}};
            return {{1, 1, 1}, {1, 0, d}, {1, -1, 1}, {0, 2, d}, {0, -2, d}, {0, 1, 1}, {-1, 0, d}, {0, -1, 1}};
        case 2:
            return {{1, 1, d}, {1, 0, 1}, {1, -1, d}, {0, 1, 1}, {0, -1, 1}, {-1, 1, d}, {-1, 0, 1}, {-1, -1, d}};
        case 3:
            if (even) return {{0, 1, 1}, {0, -1, 1}, {-1, 1, 1}, {-1, -1, 1}};
            return {{1, 1, 1}, {1, -1, 1}, {0, 1, 1}, {0, -1, 1}};
        default:
            return {{1, 0, 1}, {0, 1, 1}, {0, -1, 1}, {-1, 0, 1}};
    }
}

class RefSearch {
public:
    RefSearch(const uint8_t* grid, int32_t mode, int32_t w, int32_t h, int32_t blocked, Point2i goal)
        : grid_(grid), mode_(mode), w_(w), h_(h), blocked_(blocked), goal_(goal) {}

    // The bounds are tested before the grid is read; Cost has no such test and relies on this one.
    bool Free(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && grid_[x + w_ * y] != blocked_;
    }
    int32_t Cost(int32_t x, int32_t y) const {
        const int32_t v = grid_[x + w_ * y];
        return v * v;
    }
    // A squared distance can exceed the real cost, so the path found need not be the cheapest.
    // Without a map, modes 1 and 3 get 0 and F is G alone.
    int32_t Heuristic(int32_t x, int32_t y) const {
        int32_t dx = goal_.x - x, dy = goal_.y - y;
        if (mode_ == 1 || mode_ == 3) {
            const Point2i d = g_pMap ? WorldGrid().GetCellDelta(goal_.x, goal_.y, x, y) : Point2i(0, 0);
            dx = d.x;
            dy = d.y;
        }
        return dx * dx + dy * dy;
    }
    RefNode* Make(int32_t x, int32_t y) {
        nodes_.push_back(std::make_unique<RefNode>());
        RefNode* n = nodes_.back().get();
        n->X = x;
        n->Y = y;
        return n;
    }
    RefNode* Find(RefNode* list, int32_t x, int32_t y) const {
        for (RefNode* n = list; n; n = n->Next)
            if (n->X == x && n->Y == y) return n;
        return nullptr;
    }
    void InsertOpen(RefNode* node) {
        RefNode** link = &open_;
        while (*link && (*link)->F < node->F) link = &(*link)->Next;
        node->Next = *link;
        *link = node;
    }
    // Direct children take G + 1, while those further down pay their cell's cost, though both are
    // tested against G + 1. The last child lowered is followed first.
    void Propagate(RefNode* node) {
        std::vector<RefNode*> stack;
        for (RefNode* c : node->Children)
            if (node->G + 1 < c->G) {
                c->G = node->G + 1;
                c->F = c->H + c->G;
                c->Parent = node;
                stack.push_back(c);
            }
        while (!stack.empty()) {
            RefNode* n = stack.back();
            stack.pop_back();
            for (RefNode* c : n->Children)
                if (n->G + 1 < c->G) {
                    c->G = n->G + Cost(c->X, c->Y);
                    c->F = c->H + c->G;
                    c->Parent = n;
                    stack.push_back(c);
                }
        }
    }
    void Try(RefNode* node, const RefStep& s) {
        const int32_t nx = node->X + s.dx, ny = node->Y + s.dy;
        // The product is truncated in double: a cell of 10 costs 100, and 100 times 1.4f falls
        // just under 140, giving 139.
        int32_t g = node->G + static_cast<int32_t>(static_cast<double>(Cost(nx, ny)) * static_cast<double>(s.factor));
        // In mode 0 going straight on is free, so a straight corridor of six cells of 10 costs 100
        // in all.
        if (mode_ == 0 && node->Parent && node->X - node->Parent->X == s.dx && node->Y - node->Parent->Y == s.dy)
            g = node->G;
        if (RefNode* known = Find(open_, nx, ny)) {
            node->Children.push_back(known);
            // The node keeps its place in the list, so the head need not have the lowest F.
            if (g < known->G) {
                known->G = g;
                known->Parent = node;
                known->F = g + known->H;
            }
            return;
        }
        if (RefNode* known = Find(closed_, nx, ny)) {
            node->Children.push_back(known);
            if (g < known->G) {
                known->Parent = node;
                known->G = g;
                known->F = g + known->H;
                Propagate(known);
            }
            return;
        }
        RefNode* fresh = Make(nx, ny);
        fresh->Parent = node;
        fresh->G = g;
        fresh->H = Heuristic(nx, ny);
        fresh->F = g + fresh->H;
        InsertOpen(fresh);
        node->Children.push_back(fresh);
    }
    ReferencePathResult Run(Point2i start) {
        ReferencePathResult result;
        if (!Free(start.x, start.y) || !Free(goal_.x, goal_.y)) return result;
        RefNode* first = Make(start.x, start.y);
        first->H = first->F = Heuristic(start.x, start.y);
        InsertOpen(first);
        while (open_) {
            RefNode* node = open_;
            // Unlink first: Next is about to carry the closed list.
            open_ = node->Next;
            node->Next = closed_;
            closed_ = node;
            if (node->X == goal_.x && node->Y == goal_.y) {
                result.found = true;
                result.cost = node->G;
                for (const RefNode* n = node; n; n = n->Parent)
                    result.path.insert(result.path.begin(), Point2i(n->X, n->Y));
                return result;
            }
            for (const RefStep& s : RefSteps(mode_, node->Y % 2 == 0))
                if (Free(node->X + s.dx, node->Y + s.dy)) Try(node, s);
            // The goal returns before this, so a start on the goal counts 0.
            ++result.expansions;
        }
        return result;
    }

private:
    const uint8_t* grid_;
    int32_t mode_, w_, h_, blocked_;
    Point2i goal_;
    RefNode* open_ = nullptr;
    RefNode* closed_ = nullptr;
    // Owns the nodes, so the raw pointers stay valid as the vector grows.
    std::vector<std::unique_ptr<RefNode>> nodes_;
};

}  // namespace

ReferencePathResult ReferencePathSearch(const uint8_t* grid, int32_t mode, int32_t width, int32_t height,
                                        int32_t blockedValue, Point2i start, Point2i goal) {
    RefSearch search(grid, mode, width, height, blockedValue, goal);
    return search.Run(start);
}
