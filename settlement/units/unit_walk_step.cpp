// The walking step of a villager's action: it claims the next sub-cell, then moves its drawn
// position toward it; at a cell's border it crosses into the next cell of its path.
#include <cmath>
#include <cstdint>

#include "settlement/units/unit.h"
#include "settlement/units/unit_walk_rules.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {

// Where a walk whose target sub-cell was taken looks for a free one, sub-column offset first.
constexpr int32_t kWalkTargetNeighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// The free entry sub-cell of the next cell for a move by d from (a, b); false when it must wait.
bool PickWalkEntry(const CMapEllement* next, int32_t a, int32_t b, Point2i d, int32_t n, Point2i* entry) {
    *entry = Point2i(WalkWrapSub(a + d.x, n), WalkWrapSub(b + d.y, n));
    if (IsWalkSubFree(next, entry->x, entry->y)) return true;
    if (d.x == 0) {
        for (int32_t off : {1, -1})
            if (IsWalkSubFree(next, entry->x + off, entry->y)) {
                entry->x += off;
                return true;
            }
        return false;
    }
    if (d.y == 0) {
        for (int32_t off : {1, -1})
            if (IsWalkSubFree(next, entry->x, entry->y + off)) {
                entry->y += off;
                return true;
            }
    }
    return false;
}

}  // namespace

float WalkBaseSpeed(UnitAction action) {
    if (action == UnitAction::Walk || action == UnitAction::RevoltWalk) return 50.0f;
    if (action == UnitAction::WalkCarrying || action == UnitAction::WalkWithWater) return 60.0f;
    return 100.0f;
}

int32_t CUnit::AdvanceWalk(float dt) {
    if (WalkDelay > 0.0f) {
        WalkDelay -= dt;
        if (WalkDelay <= 0.0f) StartWalk();
        return 0;
    }
    if (!g_pMap) return 1;
    const int32_t n = WorldGrid().InnerCount;
    if (const CMapEllement* target = WorldGrid().GetEllement(TargetCol, TargetRow);
        target && !IsWalkSubFree(target, TargetSubCol, TargetSubRow)) {
        for (const auto& off : kWalkTargetNeighbours)
            if (IsWalkSubFree(target, TargetSubCol + off[0], TargetSubRow + off[1])) {
                TargetSubCol += off[0];
                TargetSubRow += off[1];
                StartWalk();
                break;
            }
    }
    const float terrain = GetSpeedFactor();
    float budget = WalkBaseSpeed(Action) * SpeedFactor * terrain * dt;
    do {
        if (SubPath.count < 2) {
            if (Path.count < 2) return 1;
            const Point2i nextAt = Path[1];
            const Point2i d = WalkCellDelta(WorldGrid(), Col, Row, nextAt);
            CMapEllement* next = WorldGrid().GetEllement(nextAt.x, nextAt.y);
            Point2i entry;
            if (!PickWalkEntry(next, SubCol, SubRow, d, n, &entry)) return 0;
            if (CMapEllement* cell = WorldGrid().GetEllement(Col, Row)) cell->RemoveUnitFromInner(Id, SubCol, SubRow);
            Col = nextAt.x;
            Row = nextAt.y;
            Path.RemoveAt(0);
            SubCol = entry.x;
            SubRow = entry.y;
            next->AddUnitToInner(Id, SubCol, SubRow);
            EnterNextCell();
            // The sub-cell it comes from, seen from the new cell, so that the first step faces
            // the way it moves.
            SubPath.InsertAt(0, Point2i(entry.x - d.x, entry.y - d.y));
            continue;
        }
        const Point2i s = SubPath[1];
        if (SubCol == s.x && SubRow == s.y) {
            const Vector2f goal = WorldGrid().InnerCellToScreen(Col, Row, s.x, s.y);
            Direction = DirectionFromDelta(s.x - SubPath[0].x, s.y - SubPath[0].y);
            const float f = GetDirectionStepFactor(Direction);
            const float gx = goal.x - X, gy = goal.y - Y;
            const float d = std::sqrt(gx * gx + gy * gy);
            if (d <= 0.0f) {
                SubPath.RemoveAt(0);
            } else if (f * budget > d) {
                budget -= d / f;
                X = goal.x;
                Y = goal.y;
                SubPath.RemoveAt(0);
            } else {
                X += gx / d * budget * f;
                Y += gy / d * budget * f;
                budget = 0.0f;
            }
            ActionTime += f * SpeedFactor * terrain * dt;
            if (ActionTime >= ActionLength) ActionTime -= ActionLength;
            continue;
        }
        CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
        if (!cell) return 0;
        if (IsWalkSubFree(cell, s.x, s.y)) {
            cell->RemoveUnitFromInner(Id, SubCol, SubRow);
            SubCol = s.x;
            SubRow = s.y;
            cell->AddUnitToInner(Id, SubCol, SubRow);
        } else {
            EnterNextCell();
        }
    } while (budget > 0.0f);
    return 0;
}
