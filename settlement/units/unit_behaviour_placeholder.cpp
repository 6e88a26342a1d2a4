// Stand-ins until villagers walk and work: a walk sets the villager down on its target and ends
// at the next step, an action in place ends once its length has passed, and the per-frame step
// only counts the job's time, re-checks the job and moves the action on.
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
bool IsStandInWalkAction(int32_t action) {
    return action == 1 || action == 2 || action == 6 || action == 8 || action == 10;
}
}  // namespace


void CUnit::LeaveBlockedCell() {}

int32_t CUnit::AdvanceAction(float dt) {
    if (Removed || !GetDesc()) return 0;
    if (IsStandInWalkAction(Action)) return 1;
    ActionTime += dt;
    return ActionTime >= ActionLength ? 1 : 0;
}

void CUnit::StartWalk() {
    Path.Clear();
    SubPath.Clear();
    if (!g_pMap) return;
    CMapEllement* target = g_pMap->GetEllement(TargetCol, TargetRow);
    const int32_t n = g_pMap->InnerCount;
    if (!target || TargetSubCol < 0 || TargetSubRow < 0 || TargetSubCol >= n || TargetSubRow >= n) return;
    if (CMapEllement* cell = g_pMap->GetEllement(Col, Row)) cell->RemoveUnitFromInner(Id, SubCol, SubRow);
    Col = TargetCol;
    Row = TargetRow;
    SubCol = TargetSubCol;
    SubRow = TargetSubRow;
    const Vector2f at = g_pMap->InnerCellToScreen(Col, Row, SubCol, SubRow);
    X = at.x;
    Y = at.y;
    target->AddUnitToInner(Id, SubCol, SubRow);
}

void CUnit::EnterNextCell() {}
void CUnit::SmoothPath() {}

void CUnit::Animate(float dt) {
    if (Removed) return;
    if (Job == 0 || Job == 1) {
        JobTimer -= dt;
        if (JobTimer < 0.0f) JobTimer = 0.0f;
    }
    Update();
    if (!AdvanceAction(dt)) return;
    if (StepPending) {
        ++Phase;
        StepPending = 0;
    }
    if (NextAction()) {
        Strolling = 0;
        PartnerId = -1;
    } else {
        MeetUnit();
    }
}
