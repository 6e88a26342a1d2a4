// The job step's checks each frame: the world may have changed under the villager's action (a
// partner gone, a tree taken, a site finished or moved, a building burning or damaged); the
// villager then re-plans at once.
#include <cmath>
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_job_rules.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_units.h"
#include "world/paths/map_road_links.h"
#include "world/paths/world_queries.h"
#include "world/scenery/tree.h"
#include "world/workers.h"

namespace {

// The range test comes before the cell is asked, so callers may pass a sub-cell plus an offset
// unchecked. From sub-column 0 an offset of -1 gives -1 and is refused, so a search around a
// target never leaves its cell.
bool IsReplanSubFree(const CMapEllement& cell, int32_t a, int32_t b) {
    const int32_t n = WorldGrid().InnerCount;
    return a >= 0 && b >= 0 && a < n && b < n && cell.IsInnerCellFree(a, b);
}

bool IsWaterWorkType(int32_t type) { return type == BuildingType::MilkFarm || IsBuildingType20To22(type); }

}  // namespace

// Strolling and the partner are cleared before NextAction chooses. Job, Phase and StepPending stay
// as they are, so a caller that wants another step must set them first. MeetUnit is tried only
// when NextAction returns 0.
void CUnit::Replan() {
    Strolling = 0;
    PartnerId = -1;
    if (!NextAction()) MeetUnit();
}

// The villager is first put off a covered sub-cell, so the later checks see where it really
// stands. A nonzero CheckTargetBuilding ends the update there.
void CUnit::Update() {
    LeaveBlockedCell();
    if (CheckTargetBuilding() || !GetDesc() || !g_pMap) return;
    // A villager of kind 0 in free time goes back to work as soon as its building exists or
    // another has a free place. If neither holds, its current action is checked like any other.
    if (Job == 1 && GetKind() == 0) {
        if (WorldBuildingReg().FindBuilding(WorkBuildingId)) {
            Job = 0;
            Phase = 0;
            NextAction();
            return;
        }
        // The old id finds no building, so it is dropped before the search; a failed search then
        // leaves -1.
        WorkBuildingId = -1;
        int32_t siteId = -1;
        Point2i c1, s1, c2, s2;
        if (FindBuildingWithFreePlace(WorldBuildingReg(), 0, &siteId, &c1, &s1, &c2, &s2)) {
            WorkBuildingId = siteId;
            PlaceCol = c2.x, PlaceRow = c2.y, PlaceSubCol = s2.x, PlaceSubRow = s2.y;
            if (CBuilding* site = WorldBuildingReg().FindBuilding(siteId)) JoinBuilders(*site);
            Job = 0;
            Phase = 0;
            NextAction();
            return;
        }
    }
    CheckCurrentAction();
}

// Returns 1 when the villager has already re-planned, and the caller must then stop, as its action
// and phase may have changed. Returns 0 when the current action may go on, perhaps with another
// burning building in FireBuildingId.
int32_t CUnit::RecheckFireBuilding() {
    const CBuilding* burning = WorldBuildingReg().FindBuilding(FireBuildingId);
    if (burning && burning->IsOnFire()) return 0;
    FireBuildingId = WorldBuildingReg().FindBurningBuilding(Col, Row);
    if (FireBuildingId == -1) {
        Job = 0;
        Phase = 0;
        StepPending = 0;
        NextAction();
        return 1;
    }
    // The fire it was at is out but another burns: step 4 goes back to 3 for the new building. In
    // other steps only the id changes.
    if (Phase == 4) {
        Phase = 3;
        StepPending = 0;
        NextAction();
        return 1;
    }
    return 0;
}

void CUnit::CheckCurrentAction() {
    MapGrid& grid = WorldGrid();
    MapBuildings& buildings = WorldBuildingReg();
    MapUnits& units = WorldUnitReg();
    const auto replanAt = [&](int32_t phase) {
        Phase = phase;
        StepPending = 0;
        Replan();
    };
    const auto stepTestFails = [&]() {
        return !CanPassThrough(grid, buildings, Col, Row, SubCol, SubRow, PlaceCol, PlaceRow, PlaceSubCol, PlaceSubRow);
    };
    // A standing pair holds only while each names the other. A villager without a partner just
    // goes on standing.
    if (Action == UnitAction::Stand || Action == UnitAction::StandStill) {
        const CUnit* partner = PartnerId != -1 ? units.FindUnit(PartnerId) : nullptr;
        if (PartnerId != -1 && (!partner || partner->PartnerId != Id)) Replan();
        return;
    }
    if (Action == UnitAction::Talk) {
        const CUnit* partner = units.FindUnit(PartnerId);
        if (partner && partner->PartnerId == Id && partner->Action == UnitAction::Talk) return;
        // Counts the cycles played so far; the length test avoids dividing by zero. With 8 cycles,
        // time 1.5 and length 4, n is 3 and h is 1: side 1 re-plans now, while the other side
        // waits until n reaches 4 and h is 2.
        const int32_t n =
            ActionLength > 0.00001f
                ? static_cast<int32_t>(std::floor(static_cast<float>(ActionCycles) * ActionTime / ActionLength))
                : 0;
        const int32_t h = n / 2;
        if ((TalkSide == 1) == (h % 2 != 0)) Replan();
        return;
    }
    if (IsWalkAction(Action)) {
        const CMapEllement* target = grid.GetEllement(TargetCol, TargetRow);
        if (!target) {
            Replan();
            return;
        }
        // The target was taken during the walk: the first free neighbour in the same cell replaces
        // it, and StartWalk plans the path again. With none free the villager re-plans.
        if (!IsReplanSubFree(*target, TargetSubCol, TargetSubRow)) {
            static const int32_t kAround[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
            bool moved = false;
            for (const auto& d : kAround) {
                if (!IsReplanSubFree(*target, TargetSubCol + d[0], TargetSubRow + d[1])) continue;
                TargetSubCol += d[0];
                TargetSubRow += d[1];
                StartWalk();
                moved = true;
                break;
            }
            if (!moved) {
                Replan();
                return;
            }
        }
        // Runs after the target may have shifted, so the destination is checked with the new
        // sub-cell.
        if (StepPending) CheckDestination();
        return;
    }
    switch (Action) {
        case UnitAction::Chop: {
            const CMapEllement* cell = grid.GetEllement(PlaceCol, PlaceRow);
            const CMapInnerEllement* sub = cell ? cell->GetInnerEllement(PlaceSubCol, PlaceSubRow) : nullptr;
            const CTree* tree = sub ? sub->Tree : nullptr;
            // The tree must still stand at the place, be claimed by this villager and be old
            // enough; otherwise the work starts over from step 0.
            if (!tree || tree->ChopperId != Id || tree->Age < kMinChopGrowth) replanAt(0);
            return;
        }
        case UnitAction::Hammer: {
            CBuilding* site = buildings.FindBuilding(WorkBuildingId);
            if (!site) {
                WorkBuildingId = -1;
                replanAt(0);
                return;
            }
            // The site stands, but the villager and its place no longer form a door step of it. It
            // takes a new entrance, walks there and starts again from step 0, without going
            // through Replan.
            if (!site->IsDoorStep(Col, Row, SubCol, SubRow, PlaceCol, PlaceRow, PlaceSubCol, PlaceSubRow)) {
                Point2i c, s, pc, ps;
                site->PickEntranceCell(&c, &s, &pc, &ps);
                PlaceCol = pc.x, PlaceRow = pc.y, PlaceSubCol = ps.x, PlaceSubRow = ps.y;
                Phase = 0;
                WalkStep(UnitAction::WalkToWork, c, s);
                StatusText = 19;
                return;
            }
            Direction = GetDirectionTo(PlaceCol, PlaceRow, PlaceSubCol, PlaceSubRow);
            return;
        }
        case UnitAction::WorkAtPlace:
            if (Job == 4) {
                // After a 1 the phase may be new, so the step test below must not run on it.
                if (RecheckFireBuilding()) return;
                if ((Phase == 1 || Phase == 2) && stepTestFails()) replanAt(0);
                return;
            }
            if (Job == 0 && GetKind() == 1) {
                const CBuilding* work = buildings.FindBuilding(WorkBuildingId);
                if (!work) {
                    WorkBuildingId = -1;
                    Replan();
                    return;
                }
                // Only these building types need the way from the villager to its place tested,
                // and only in steps 1 and 2.
                if (IsWaterWorkType(work->GetType()) && (Phase == 1 || Phase == 2) && stepTestFails()) replanAt(0);
            }
            return;
        case UnitAction::RevoltStand:
            if (Job == 2 && StepPending) CheckDestination();
            return;
        case UnitAction::Pray:
            if (!FindAltarPlace(grid, buildings, Col, Row, SubCol, SubRow)) replanAt(4);
            return;
        case UnitAction::Inside: {
            if (Job != 0) return;
            const CBuilding* work = buildings.FindBuilding(WorkBuildingId);
            if (GetKind() == 3 && (!work || !work->GetDesc())) {
                WorkBuildingId = -1;
                Replan();
                return;
            }
            // The step moves back relative to the current one, so 3 becomes 1, and StepPending is
            // kept, unlike with replanAt.
            if (work && !work->IsBuilt()) {
                Phase -= 2;
                Replan();
            }
            return;
        }
        case UnitAction::Enter: {
            const CBuilding* below = GetBuildingBelow();
            // The building below can no longer be worked in, so the villager skips one step ahead
            // instead of going back.
            if (below && !below->IsReadyForWork()) {
                Phase += 1;
                Replan();
            }
            return;
        }
        case UnitAction::Rest: {
            const CBuilding* home = buildings.FindBuilding(HomeBuildingId);
            // A home that is not found leaves the rest undisturbed; only one that exists but is
            // not ready sends the villager two steps back.
            if (home && !home->IsReadyForWork()) {
                Phase -= 2;
                Replan();
            }
            return;
        }
        default:
            return;
    }
}
