// Where villagers go in and around a building: its door pairs, a pacing route, a random spot in
// the yard (or on the outer ring without one) and the walk round its core. The cell is always
// drawn before the sub-cell.
#include <cstdint>

#include "engine/core/random.h"
#include "engine/diag/log.h"
#include "settlement/buildings/building.h"
#include "world/map_access.h"
#include "world/map_grid.h"

namespace {
// Without a map a cell counts as a single sub-cell.
int32_t YardInnerCount() { return g_pMap ? WorldGrid().InnerCount : 1; }

// Sub-cell picks are meant for grids of three or more sub-cells a side; on a smaller one a pick
// is held inside the cell.
int32_t YardHoldSub(int32_t v, int32_t n) {
    // Static, so the warning appears once per run and not at each pick.
    static bool s_yardLogged = false;
    if (n < 3 && !s_yardLogged) {
        s_yardLogged = true;
        diagWarning("building: %d sub-cells a side is too few for yard picks; picks held inside the cell", n);
    }
    // The upper bound is applied first and the lower last, so the result is in 0 to n - 1 for n of
    // 1 or more: with n = 1, a wanted n - 2 is -1 and becomes 0.
    if (v > n - 1) v = n - 1;
    return v < 0 ? 0 : v;
}

// Turns an offset from the building's own cell into a map cell; without a map the building's own
// cell stands for every offset.
Point2i YardCell(const CBuilding& b, int32_t i, int32_t j) {
    return g_pMap ? WorldGrid().OffsetCell(b.Col, b.Row, i, j) : Point2i(b.Col, b.Row);
}

bool YardHasYard(const CBuilding& b) {
    return b.GetCoreWidth() < b.GetPlotWidth() || b.GetCoreHeight() < b.GetPlotHeight();
}

// A yard cell: (i, j) drawn again until it lies outside the core.
Point2i YardDrawCell(const CBuilding& b) {
    // The core fills the plot's corner at (0, 0). With a 3 by 3 plot and a 2 by 2 core, (1, 1) is
    // drawn again while (2, 0) is kept. Call this only when YardHasYard holds: with a core as
    // large as the plot the loop would never end.
    const int32_t pw = b.GetPlotWidth(), ph = b.GetPlotHeight(), cw = b.GetCoreWidth(), ch = b.GetCoreHeight();
    int32_t i = 0, j = 0;
    do {
        i = RandomInt(pw);
        j = RandomInt(ph);
    } while (i < cw && j < ch);
    return YardCell(b, i, j);
}

// The random spot: any sub-cell of a yard cell, else an outer-ring sub-cell of a random side.
void YardPickSpot(const CBuilding& b, Point2i* cell, Point2i* sub) {
    if (!cell || !sub) return;
    const int32_t n = YardInnerCount(), pw = b.GetPlotWidth(), ph = b.GetPlotHeight();
    if (YardHasYard(b)) {
        *cell = YardDrawCell(b);
        // Drawn in separate statements because C++ does not fix the order in which arguments are
        // evaluated; inside one constructor call, which draw feeds which coordinate could differ
        // between compilers.
        const int32_t sb = RandomInt(n);
        const int32_t sa = RandomInt(n);
        *sub = Point2i(sa, sb);
        return;
    }
    // Without a yard the spot lies on the outermost line of sub-cells: the side fixes one
    // coordinate of both cell and sub-cell, and the other is random.
    switch (RandomInt(4)) {
        case 0:
            *cell = YardCell(b, RandomInt(pw), ph - 1);
            *sub = Point2i(RandomInt(n), YardHoldSub(n - 1, n));
            break;
        case 1:
            *cell = YardCell(b, pw - 1, RandomInt(ph));
            *sub = Point2i(YardHoldSub(n - 1, n), RandomInt(n));
            break;
        case 2:
            *cell = YardCell(b, RandomInt(pw), 0);
            *sub = Point2i(RandomInt(n), 0);
            break;
        default:
            *cell = YardCell(b, 0, RandomInt(ph));
            *sub = Point2i(0, RandomInt(n));
            break;
    }
}

// One step of a walk round the core; walk 1 runs along i = 0 towards j = 0 first, walk 2 the
// other way.
void YardStep(int32_t walk, int32_t cw, int32_t ch, int32_t& i, int32_t& j) {
    // The order of the tests settles the corners. On a 3 by 3 core, walk 1 goes (0, 1), (0, 0),
    // (1, 0), (2, 0), (2, 1), (2, 2), (1, 2), (0, 2) and back to (0, 1).
    if (walk == 1) {
        if (i == 0) {
            if (j > 0)
                --j;
            else
                i = 1;
        } else if (j == 0) {
            if (i == cw - 1)
                j = 1;
            else
                ++i;
        } else if (i == cw - 1) {
            if (j == ch - 1)
                --i;
            else
                ++j;
        } else if (j == ch - 1) {
            --i;
        }
        return;
    }
    // The same ring backwards: here the corner (cw - 1, ch - 1) must leave along i = cw - 1, so
    // that side is tested before j = ch - 1.
    if (i == 0) {
        if (j == ch - 1)
            i = 1;
        else
            ++j;
    } else if (j == 0) {
        --i;
    } else if (i == cw - 1) {
        --j;
    } else if (j == ch - 1) {
        ++i;
    }
}

// Collects the cells strictly between the two ends, so neighbouring ends in the walk's direction
// give an empty list.
void YardWalk(int32_t walk, int32_t cw, int32_t ch, Point2i from, Point2i to, TArray<Point2i>* cells) {
    // A ring of at least 2 by 2 has 2 * (cw + ch) - 4 cells, so the limit never cuts a real walk
    // short but does end one that misses its target.
    const int32_t limit = 2 * (cw + ch);
    int32_t i = from.x, j = from.y;
    while (cells->count < limit) {
        YardStep(walk, cw, ch, i, j);
        if (i == to.x && j == to.y) return;
        cells->Add(Point2i(i, j));
        // The count test is needed because the first cell added would otherwise match itself and
        // end the walk at once.
        if (cells->count > 1 && i == (*cells)[0].x && j == (*cells)[0].y) return;
    }
}
}  // namespace

// A pair of sub-cells in one cell at the plot's edge, on the j = ph - 1 or i = pw - 1 side. The
// first is on the outermost line and the second one step further in: with n = 4 they are (a, 3)
// and (a, 2).
void CBuilding::PickEntranceCell(Point2i* cell1, Point2i* sub1, Point2i* cell2, Point2i* sub2) const {
    if (!cell1 || !sub1 || !cell2 || !sub2) return;
    const int32_t n = YardInnerCount(), pw = GetPlotWidth(), ph = GetPlotHeight();
    if (RandomInt(2) == 0) {
        *cell1 = YardCell(*this, RandomInt(pw), ph - 1);
        const int32_t a = RandomInt(n);
        *sub1 = Point2i(a, YardHoldSub(n - 1, n));
        *sub2 = Point2i(a, YardHoldSub(n - 2, n));
    } else {
        *cell1 = YardCell(*this, pw - 1, RandomInt(ph));
        const int32_t b = RandomInt(n);
        *sub1 = Point2i(YardHoldSub(n - 1, n), b);
        *sub2 = Point2i(YardHoldSub(n - 2, n), b);
    }
    *cell2 = *cell1;
}

// The route is three neighbouring sub-cells in a row within one cell, and the fourth point repeats
// the second, so a villager looping through them paces back and forth.
void CBuilding::PickCellAround(Point2i* cell1, Point2i* sub1, Point2i* cell2, Point2i* sub2, Point2i* cell3,
                               Point2i* sub3, Point2i* cell4, Point2i* sub4) const {
    if (!cell1 || !sub1 || !cell2 || !sub2 || !cell3 || !sub3 || !cell4 || !sub4) return;
    const int32_t n = YardInnerCount(), pw = GetPlotWidth(), ph = GetPlotHeight();
    Point2i cell, p, q, r;
    if (YardHasYard(*this)) {
        cell = YardDrawCell(*this);
        // The middle point keeps one sub-cell free on either side: with n = 5 it lies in 1 to 3,
        // so its neighbours stay in 0 to 4.
        const int32_t b = RandomInt(n - 2) + 1;
        const int32_t a = RandomInt(n - 2) + 1;
        q = Point2i(YardHoldSub(a, n), YardHoldSub(b, n));
        if (RandomInt(2) == 0) {
            p = Point2i(YardHoldSub(a - 1, n), q.y);
            r = Point2i(YardHoldSub(a + 1, n), q.y);
        } else {
            p = Point2i(q.x, YardHoldSub(b - 1, n));
            r = Point2i(q.x, YardHoldSub(b + 1, n));
        }
    } else {
        const int32_t side = RandomInt(4);
        int32_t i = 0, j = 0;
        if (side == 0)
            i = RandomInt(pw), j = ph - 1;
        else if (side == 1)
            i = pw - 1, j = RandomInt(ph);
        else if (side == 2)
            i = RandomInt(pw), j = 0;
        else
            i = 0, j = RandomInt(ph);
        cell = YardCell(*this, i, j);
        // The start of the row leaves room for two more: with n = 5 it is at most 2, and the row
        // ends at 4.
        const int32_t s = RandomInt(n - 2);
        // The fixed coordinate of the side's row, and the three along it.
        const int32_t edge = side <= 1 ? YardHoldSub(n - 1, n) : 0;
        const int32_t along[3] = {YardHoldSub(s, n), YardHoldSub(s + 1, n), YardHoldSub(s + 2, n)};
        const bool alongA = side == 0 || side == 2;
        Point2i* outs[3] = {&p, &q, &r};
        for (int32_t k = 0; k < 3; ++k) *outs[k] = alongA ? Point2i(along[k], edge) : Point2i(edge, along[k]);
    }
    *cell1 = *cell2 = *cell3 = *cell4 = cell;
    *sub1 = p;
    *sub2 = q;
    *sub3 = r;
    *sub4 = q;
}

void CBuilding::PickRandomCellInside(Point2i* cell, Point2i* sub) const { YardPickSpot(*this, cell, sub); }

// Gives the cells to pass between two cells of the core's border, both ends left out. On an early
// return out keeps its old contents, while neighbouring cells leave it empty.
void CBuilding::RouteAroundCore(int32_t colA, int32_t rowA, int32_t colB, int32_t rowB, TArray<Point2i>* out) const {
    if (!out || !g_pMap || (colA == colB && rowA == rowB)) return;
    const int32_t cw = GetCoreWidth(), ch = GetCoreHeight();
    const Point2i a = WorldGrid().GetCellDelta(Col, Row, colA, rowA);
    const Point2i b = WorldGrid().GetCellDelta(Col, Row, colB, rowB);
    auto onBorder = [cw, ch](Point2i d) { return d.x == 0 || d.x == cw - 1 || d.y == 0 || d.y == ch - 1; };
    // The walk only knows how to step along the ring, so ends off the border are turned away here.
    if (a.x < 0 || a.y < 0 || b.x < 0 || b.y < 0 || !onBorder(a) || !onBorder(b)) return;
    TArray<Point2i> walk1, walk2;
    YardWalk(1, cw, ch, a, b, &walk1);
    YardWalk(2, cw, ch, a, b, &walk2);
    // On a 3 by 3 core from (0, 0) to (2, 1), walk 1 passes 2 cells and walk 2 passes 4, so walk 1
    // is taken. A tie goes to walk 2.
    const TArray<Point2i>& chosen = walk1.count < walk2.count ? walk1 : walk2;
    out->Clear();
    for (int32_t k = 0; k < chosen.count; ++k) out->Add(YardCell(*this, chosen[k].x, chosen[k].y));
}
