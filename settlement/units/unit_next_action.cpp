// The villager's job machine: the choice of the next step by job, the builder's cycle and the
// checks a worker passes before its work place's cycle.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_job_rules.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/world_queries.h"
#include "world/workers.h"

namespace {

// Re-plans call the machine again at once; a chain longer than this is a loop between jobs and
// ends with the villager idling.
constexpr int32_t kMaxReplanDepth = 32;
// One counter serves all villagers: it measures how deeply NextAction calls are nested at the
// moment, not how often one villager has re-planned.
int32_t g_replanDepth = 0;

// The destructor lowers the count on each way out of NextAction, so its many early returns cannot
// leave the depth raised.
struct ReplanDepthGuard {
    ReplanDepthGuard() { ++g_replanDepth; }
    ~ReplanDepthGuard() { --g_replanDepth; }
};

}  // namespace

// Maps a profession and a building's type code to the number of a work cycle; 0 means that this
// profession has no work there. Profession 2 at type code 8, for example, follows cycle 3.
int32_t GetWorkCycle(int32_t profession, int32_t typeCode) {
    switch (profession) {
        case 1:
            if (typeCode == 11) return 1;
            if (typeCode == 12 || typeCode == 20 || typeCode == 21 || typeCode == 22) return 2;
            return 0;
        case 2:
            if (typeCode == 8) return 3;
            if (typeCode == 10 || typeCode == 13 || typeCode == 26 || typeCode == 27 || typeCode == 29 ||
                typeCode == 31 || typeCode == 36)
                return 4;
            if (typeCode == 28) return 1;
            return 0;
        case 3:
            return typeCode == 19 || typeCode == 30 || typeCode == 46 || typeCode == 47 ? 1 : 0;
        case 4:
            return typeCode == 17 || typeCode == 18 || typeCode == 23 || typeCode == 24 ? 5 : 0;
        default:
            return 0;
    }
}

// Gives the highest Phase that still belongs to the cycle; the caller wraps to 0 only beyond it.
// Cycles 2, 3 and 4 share the last step 9.
int32_t GetWorkCycleLastStep(int32_t cycle) {
    if (cycle == 1) return 6;
    if (cycle == 5) return 3;
    return 9;
}

CBuilding* CUnit::GetBuildingBelow() const {
    if (!g_pMap) return nullptr;
    const CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
    return cell ? WorldBuildingReg().FindBuilding(cell->BuildingId) : nullptr;
}

// Looks for the id first, so joining the same site twice leaves one entry. Only the site changes,
// which is why the villager's method is const.
void CUnit::JoinBuilders(CBuilding& site) const {
    for (int32_t k = 0; k < site.Builders.count; ++k)
        if (site.Builders[k] == Id) return;
    site.Builders.Add(Id);
}

// The planner calls itself through the job functions whenever a job or phase changes without
// starting a step. Callers must set Job and Phase before the call, since these alone select the
// branch.
int32_t CUnit::NextAction() {
    if (Removed || !GetDesc() || !g_pMap) return 0;
    if (g_replanDepth >= kMaxReplanDepth) return 0;
    const ReplanDepthGuard guard;
    switch (Job) {
        case 0:
            return GetKind() == 0 ? NextBuilderAction() : NextWorkAction();
        case 1:
            return NextFreeTimeAction();
        case 2:
        case 3:
            return NextRevoltAction();
        case 4:
            return NextFireAction();
        default:
            return 0;
    }
}

// Phase 0 walks to a site, phase 1 hammers there, and a higher phase closes the round and starts
// over.
int32_t CUnit::NextBuilderAction() {
    if (Phase > 1) {
        Phase = 0;
        // The timer is looked at only between rounds, so a round under way is finished before free
        // time begins.
        if (JobTimer <= 0.0f) {
            Job = 1;
            Phase = 0;
            JobTimer = kFreeTimePeriod;
            return NextAction();
        }
    }
    // An id whose building is gone gives null here, which leads to a new search in phase 0 and to
    // a short stand in phase 1.
    CBuilding* site = WorldBuildingReg().FindBuilding(WorkBuildingId);
    StatusText = 3;
    if (Phase == 0) {
        Point2i target, targetSub, place, placeSub;
        if (site) {
            site->PickEntranceCell(&target, &targetSub, &place, &placeSub);
        } else {
            int32_t siteId = -1;
            if (!FindBuildingWithFreePlace(WorldBuildingReg(), 0, &siteId, &target, &targetSub, &place, &placeSub))
                return 0;
            WorkBuildingId = siteId;
        }
        StatusText = 19;
        PlaceCol = place.x, PlaceRow = place.y, PlaceSubCol = placeSub.x, PlaceSubRow = placeSub.y;
        WalkStep(UnitAction::WalkToWork, target, targetSub);
        // site still holds the lookup from before the search, so null marks a newly found site. A
        // builder returning to its old site is not entered again here.
        if (!site)
            if (CBuilding* found = WorldBuildingReg().FindBuilding(WorkBuildingId)) JoinBuilders(*found);
        return 1;
    }
    // The first builder to find the site finished empties its whole builder list. The others keep
    // their WorkBuildingId until they come to this check themselves.
    if (site && site->IsBuilt()) {
        WorkBuildingId = -1;
        site->Builders.Clear();
        StepPending = 1;
        return 0;
    }
    if (site) {
        StatusText = 18;
        return PlayStep(UnitAction::Hammer, true);
    }
    WorkBuildingId = -1;
    return PlayStep(UnitAction::Stand);
}

// The checks run from the broadest to the narrowest: a work place, its existence, fire, road and
// damage, and last the cycle. Only a villager that passes them all gets a step from
// NextWorkCycleAction.
int32_t CUnit::NextWorkAction() {
    StatusText = 4;
    if (WorkBuildingId == -1) {
        // With no free place for this kind, the villager keeps its job and phase and gets no step.
        if (CountFreeWorkPlaces(*g_pMap, GetKind()) <= 0) return 0;
        AssignUnitToWork(WorldBuildingReg(), WorldUnitReg(), Id);
        Phase = 0;
        // The assignment reports its outcome through WorkBuildingId: still -1 means that no place
        // was given, and the villager turns to free time.
        Job = WorkBuildingId == -1 ? 1 : 0;
        return NextAction();
    }
    CBuilding* work = WorldBuildingReg().FindBuilding(WorkBuildingId);
    if (!work) {
        WorkBuildingId = -1;
        return 0;
    }
    // Fire is tested before damage and the road, so a building that is both burning and damaged
    // sends its worker to the fire job instead of free time.
    if (work->IsOnFire()) {
        Job = 4;
        Phase = 0;
        FireBuildingId = work->Id;
        return NextAction();
    }
    if (!work->IsConnected() || work->IsDamaged()) {
        Job = 1;
        Phase = 0;
        return NextAction();
    }
    const CBuildingDesc* desc = work->GetDesc();
    const int32_t cycle = desc ? GetWorkCycle(GetKind(), desc->TypeCode) : 0;
    if (cycle == 0) return 0;
    // Cycle 1 ends at step 6, so phase 7 wraps to 0. An expired timer then leads to free time;
    // otherwise the next round starts in the same call.
    if (Phase > GetWorkCycleLastStep(cycle)) {
        Phase = 0;
        if (JobTimer <= 0.0f) {
            Job = 1;
            JobTimer = kFreeTimePeriod;
            return NextAction();
        }
    }
    return NextWorkCycleAction(cycle, *work);
}
