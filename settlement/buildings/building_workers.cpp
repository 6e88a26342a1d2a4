// A building's workers: when it can work, who is taken on and sent away, and the sums over its
// workers and builders that its step uses.
#include <cmath>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_grid.h"
#include "world/map_placement.h"
#include "world/map_units.h"
#include "world/paths/world_queries.h"

namespace {
// The villager of an id when it exists and works here.
CUnit* WorkersFindOwn(const CBuilding& b, int32_t id) {
    // Gives null without a map, for an id that no longer finds a unit, and for a villager whose
    // link points to another building.
    CUnit* u = g_pMap ? WorldUnitReg().FindUnit(id) : nullptr;
    return u && u->WorkBuildingId == b.Id ? u : nullptr;
}

// An overlay action of 0 or more hides the main one, so a villager busy with an overlay does not
// count as playing it.
bool WorkersIsPlaying(const CUnit& u, UnitAction action) { return u.Action == action && u.OverlayAction < 0; }

constexpr int32_t kWorkersCarrierProfession = 3;
}  // namespace

int32_t CBuilding::IsReadyForWork() const {
    // Only a Connection of 0 blocks work. A negative one, which the building's step answers by
    // calling UpdateConnection, passes.
    return !IsDamaged() && FireLevel <= 0.0f && Connection != 0 && IsBuilt() ? 1 : 0;
}

// Someone on the list is enough here; whether a worker is actually inside is HasWorkerAtWork's
// question.
int32_t CBuilding::IsWorking() const { return Workers.count > 0 && IsReadyForWork() ? 1 : 0; }

// An id of 0 or more takes on that one villager, if unemployed and of the right profession. A
// negative id fills the free places with whoever is found, and returns 1 even if nobody was.
// Houses, unbuilt and full buildings return 0.
int32_t CBuilding::AddWorkers(int32_t unitId) {
    if (!IsBuilt() || !g_pMap) return 0;
    const int32_t capacity = GetWorkerCapacity();
    if (IsHouseType(GetType()) || Workers.count >= capacity) return 0;
    const int32_t profession = GetWorkerKind();
    if (unitId >= 0) {
        CUnit* u = WorldUnitReg().FindUnit(unitId);
        if (!u || u->WorkBuildingId >= 0 || u->GetKind() != profession) return 0;
        // The list entry and the villager's WorkBuildingId are set together, since WorkersFindOwn
        // trusts an id only when both agree.
        Workers.Add(u->Id);
        u->WorkBuildingId = Id;
        return 1;
    }
    while (Workers.count < capacity) {
        CUnit* u = WorldUnitReg().FindUnit(FindUnitWithoutWork(*g_pMap, profession));
        // Running out of candidates leaves the list part full: with 3 places, 1 taken and 1
        // villager free, it ends at 2.
        if (!u) break;
        Workers.Add(u->Id);
        u->WorkBuildingId = Id;
    }
    return 1;
}

// Cuts only the villager's side of the link; the caller must take the id off Workers. A villager
// with a nonzero Job keeps doing what it does, while others restart their steps with the workplace
// already cleared, and fall back to MeetUnit when no next action is found.
void CBuilding::ReleaseWorker(CUnit& unit) {
    unit.WorkBuildingId = -1;
    if (unit.Job != 0) return;
    unit.RestartJobSteps();
    if (!unit.NextAction()) unit.MeetUnit();
}

void CBuilding::ReleaseWorkers() {
    if (IsHouseType(GetType())) return;
    for (int32_t k = 0; k < Workers.count; ++k)
        if (CUnit* u = WorkersFindOwn(*this, Workers[k])) ReleaseWorker(*u);
    // Ids that were skipped as stale or linked elsewhere leave the list here too.
    Workers.Clear();
}

int32_t CBuilding::AreAllBuildersPresent() const {
    if (Builders.count < GetBuilderCapacity() || !g_pMap) return 0;
    for (int32_t k = 0; k < Builders.count; ++k) {
        const CUnit* u = WorldUnitReg().FindUnit(Builders[k]);
        // An id without a unit is skipped, so it fills a place in the count above but cannot hold
        // up the answer.
        if (!u) continue;
        const Point2i place = u->GetPlaceCell(), placeSub = u->GetPlaceSub();
        if (!IsDoorStep(u->Col, u->Row, u->SubCol, u->SubRow, place.x, place.y, placeSub.x, placeSub.y)) return 0;
    }
    return 1;
}

int32_t CBuilding::HasWorkerAtWork() const {
    for (int32_t k = 0; k < Workers.count && g_pMap; ++k) {
        const CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (u && WorkersIsPlaying(*u, UnitAction::Inside)) return 1;
    }
    return 0;
}

int32_t CBuilding::HasRevoltingWorker() const {
    for (int32_t k = 0; k < Workers.count && g_pMap; ++k) {
        const CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (u && (u->Job == 2 || u->Job == 3)) return 1;
    }
    return 0;
}

// The mean speed-up of the workers inside: factors 1.0 and 2.0 give 1.5. With nobody inside it is
// 1.0, not 0, so the animation clocks that UpdateBuilt scales by it keep running.
float CBuilding::WorkersEfficiency() const {
    float sum = 0.0f;
    int32_t n = 0;
    for (int32_t k = 0; k < Workers.count && g_pMap; ++k) {
        const CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (!u || !WorkersIsPlaying(*u, UnitAction::Inside)) continue;
        sum += u->GetSpeedUpFactor();
        ++n;
    }
    return n > 0 ? sum / static_cast<float>(n) : 1.0f;
}

// A sum, not a mean: two hammering builders with factors 1.0 and 2.0 add 3.0 work a second. With
// nobody hammering it is 0 and construction stands still.
float CBuilding::BuildersPower() const {
    float sum = 0.0f;
    for (int32_t k = 0; k < Builders.count && g_pMap; ++k) {
        const CUnit* u = WorldUnitReg().FindUnit(Builders[k]);
        if (u && WorkersIsPlaying(*u, UnitAction::Hammer)) sum += u->GetSpeedUpFactor();
    }
    return sum;
}

void CBuilding::PickWorkPlace(Point2i* cell, Point2i* sub) const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    // The outputs stay untouched when this returns, so callers need values of their own in them
    // beforehand.
    if (!level || !cell || !sub || !g_pMap) return;
    Point2i offset(0, 0);
    level->RandomWorkPlace(&offset, sub);
    *cell = WorldGrid().OffsetCell(Col, Row, offset.x, offset.y);
}

int32_t CBuilding::IsWorkPlace(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const {
    const CBuildingDesc* desc = GetDesc();
    if (!desc || !g_pMap) return 0;
    // Work places are stored relative to the building's own cell, so the map cell is turned back
    // into an offset, the reverse of PickWorkPlace.
    const Point2i d = WorldGrid().GetCellDelta(Col, Row, col, row);
    return desc->HasWorkPlace(Level, d.x, d.y, subCol, subRow);
}

int32_t CBuilding::FindNearestCarrier(int32_t kind) const {
    if (!g_pMap) return -1;
    // The kind selects the type of building the carrier must belong to: 14 asks for type 14, and 8
    // for type 25.
    const int32_t workshopType = kind == 14 ? 14 : kind == 8 ? 25 : -1;
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (int32_t k = 0; k < WorldUnitReg().Units.count; ++k) {
        const CUnit* u = WorldUnitReg().Units[k];
        if (!u || u->GetKind() != kWorkersCarrierProfession || u->Job != 0 || u->Phase != 2) continue;
        const CBuilding* work = WorldBuildingReg().FindBuilding(u->WorkBuildingId);
        if (!work || work->GetType() != workshopType) continue;
        const Vector2f at = WorldGrid().CellToScreen(u->Col, u->Row);
        // Straight-line distance on screen to the building's centre, not the length of a path. At
        // equal distances the earlier unit in the register stays chosen.
        const float distance = std::hypot(at.x - CenterX, at.y - CenterY);
        if (best < 0 || distance < bestDistance) {
            best = u->Id;
            bestDistance = distance;
        }
    }
    return best;
}
