// The work cycles of the professions at their work places: fetch and carry, draw water, chop,
// take in goods and make them, pray and teach.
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
#include "world/map_resources.h"
#include "world/paths/cell_searches.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"

namespace {

// Compares the free stock of each consumed good with the amount one level entry asks for, so an
// entry of 4 with 3 free fails the whole check. A building without a level description counts as
// not covered, while an empty consumption list passes. Nothing is set aside here, so the answer
// holds only for this moment.
bool CycleInputsCovered(const CBuilding& work) {
    const CBuildingLevelDesc* level = work.GetLevelDesc();
    if (!level) return false;
    for (int32_t k = 0; k < level->Consumption.count; ++k) {
        const CResource* entry = level->Consumption[k];
        if (entry && GetResourceFree(*g_pMap, entry->Kind) < entry->Stock) return false;
    }
    return true;
}

// The search measures from the unit's own cell, not from its work place. The result can be null,
// and both callers test it before use.
CBuilding* CycleNearestStorage(const CUnit& unit) {
    return WorldBuildingReg().FindBuilding(FindNearestStorage(*g_pMap, unit.Col, unit.Row));
}

}  // namespace

// The status shown while cycle 4 lacks its inputs, chosen by the building's type code. A work
// place without a description is passed as 0 and gets the default 5.
int32_t GetWorkCycleWaitStatus(int32_t typeCode) {
    switch (typeCode) {
        case 10:
        case 27:
            return 38;
        case 13:
            return 7;
        case 26:
            return 35;
        case 29:
            return 34;
        case 31:
            return 36;
        case 36:
            return 37;
        default:
            return 5;
    }
}

// Starts the step that belongs to the current Phase. Zero means that no step could start, and
// StatusText is set before such a return so that it tells why the unit waits.
int32_t CUnit::NextWorkCycleAction(int32_t cycle, CBuilding& work) {
    const bool built = work.IsBuilt() != 0;
    const auto toWorkPlace = [&](UnitAction action) {
        Point2i cell(work.Col, work.Row), sub(0, 0);
        work.PickWorkPlace(&cell, &sub);
        return WalkStep(action, cell, sub);
    };
    // Moves to another phase and chooses again at once, so the unit does not lose a turn on a step
    // that no longer applies.
    const auto replanAt = [&](int32_t phase) {
        Phase = phase;
        return NextAction();
    };
    // To the nearest storage's work place, when there is a built one.
    const auto toStorage = [&]() {
        // Status 5 remains if no built storage is found; 12 replaces it once there is somewhere to
        // walk.
        StatusText = 5;
        CBuilding* storage = CycleNearestStorage(*this);
        if (!storage || !storage->IsBuilt()) return 0;
        StatusText = 12;
        Point2i cell(storage->Col, storage->Row), sub(0, 0);
        storage->PickWorkPlace(&cell, &sub);
        return WalkStep(UnitAction::WalkCarrying, cell, sub);
    };
    // The walk ends at c and s, while the Place fields keep pc and ps, the spot to be worked on.
    // The two can differ, as with a woodcutter standing beside a tree.
    const auto setTargetAndPlace = [&](const Point2i& c, const Point2i& s, const Point2i& pc, const Point2i& ps) {
        PlaceCol = pc.x, PlaceRow = pc.y, PlaceSubCol = ps.x, PlaceSubRow = ps.y;
        return WalkStep(UnitAction::WalkToWork, c, s);
    };

    // Both cycles work inside first and then visit the storage in phases 4 to 6. They part in
    // phase 2, where cycle 5 is governed by JobTimer.
    if (cycle == 1 || cycle == 5) {
        switch (Phase) {
            case 0:
                StatusText = 20;
                return built ? toWorkPlace(UnitAction::WalkToWork) : 0;
            case 1:
                StatusText = 20;
                return built ? PlayStep(UnitAction::Enter) : replanAt(0);
            case 2:
                if (cycle == 5) {
                    StatusText = 32;
                    if (!built) return replanAt(0);
                    // A spent JobTimer goes straight to leaving. With time left, another stretch
                    // inside is set up by hand, starting from zero.
                    if (JobTimer <= 0.0f) return replanAt(3);
                    Action = UnitAction::Inside;
                    ActionLength = work.GetWorkActionTime();
                    ActionTime = 0.0f;
                    return 1;
                }
                StatusText = 2;
                return built ? PlayForStep(UnitAction::Inside, work.GetWorkActionTime()) : replanAt(0);
            case 3:
                StatusText = cycle == 5 ? 32 : 2;
                // Leaving does not depend on the building still being built, so a unit inside can
                // come out either way.
                return PlayStep(UnitAction::Leave);
            case 4:
                return toStorage();
            case 5:
                StatusText = 12;
                return PlayStep(UnitAction::Enter);
            case 6:
                StatusText = 12;
                return PlayStep(UnitAction::Leave);
            default:
                return 0;
        }
    }

    // Cycles 2 (water), 3 (wood) and 4 (goods taken in): a first half of their own, then the
    // common way back into the work place and on to the storage.
    switch (Phase) {
        case 0: {
            Point2i c, s, pc, ps;
            if (cycle == 4) {
                const CBuildingDesc* desc = work.GetDesc();
                StatusText = GetWorkCycleWaitStatus(desc ? desc->TypeCode : 0);
                // The inputs are checked before the walk, so the unit does not set out for a
                // storage that cannot supply them.
                if (!CycleInputsCovered(work)) return 0;
                StatusText = 5;
                CBuilding* storage = CycleNearestStorage(*this);
                if (!storage || !storage->IsReadyForWork()) return 0;
                c = Point2i(storage->Col, storage->Row), s = Point2i(0, 0);
                storage->PickWorkPlace(&c, &s);
                WalkStep(UnitAction::WalkToWork, c, s);
                StatusText = 9;
                return 1;
            }
            // Trees and water are searched for around the work place, wherever the unit happens to
            // be.
            const Point2i centre = GetBuildingCentreCell(work);
            if (cycle == 3) {
                StatusText = 6;
                // The search leaves the stand place alone when both spots beside the tree are
                // taken: the woodcutter then heads for the tree's own place.
                c = s = Point2i(-1, -1);
                if (!FindTreeCellNear(WorldGrid(), centre.x, centre.y, 0, &c, &s, &pc, &ps)) return 0;
                if (c.x < 0) c = pc, s = ps;
                StatusText = 8;
                setTargetAndPlace(c, s, pc, ps);
                // The mark goes on the tree at pc and ps, not on the cell where the unit stands.
                // Any missing link on the way leaves it unset.
                if (const CMapEllement* cell = WorldGrid().GetEllement(pc.x, pc.y))
                    if (const CMapInnerEllement* sub = cell->GetInnerEllement(ps.x, ps.y))
                        if (sub->Tree) sub->Tree->ChopperId = Id;
                return 1;
            }
            StatusText = 21;
            if (!FindWorkCellNear(WorldGrid(), WorldBuildingReg(), centre.x, centre.y, 0, &c, &s, &pc, &ps)) return 0;
            StatusText = 10;
            return setTargetAndPlace(c, s, pc, ps);
        }
        case 1:
            if (cycle == 3) {
                StatusText = 14;
                return PlayStep(UnitAction::Chop, true);
            }
            if (cycle == 4) {
                StatusText = 9;
                return PlayStep(UnitAction::Enter);
            }
            // Only cycle 2 gets this far, since 3 and 4 have returned; its drawing is split over
            // this phase and the next, each with its own building type and factor.
            return GatherStep(BuildingType::DeepWell, kGatherFactorFirst);
        case 2:
            if (cycle == 3) {
                StatusText = 15;
                return PlayStep(UnitAction::WorkAtPlace, true);
            }
            if (cycle == 4) {
                StatusText = 11;
                return PlayStep(UnitAction::Leave);
            }
            return GatherStep(BuildingType::Well, kGatherFactorSecond);
        case 3:
            StatusText = cycle == 2 ? 13 : 11;
            // From here the three cycles share their steps. If the work place is not built, the
            // unit waits in this phase with its load.
            return built ? toWorkPlace(cycle == 2 ? UnitAction::WalkWithWater : UnitAction::WalkCarrying) : 0;
        case 4:
            StatusText = cycle == 2 ? 13 : 11;
            // Falls back to phase 3 rather than 0, because the load is already fetched and
            // starting over would send the unit out for another.
            return built ? PlayStep(UnitAction::Enter) : replanAt(3);
        case 5:
            StatusText = 2;
            return built ? PlayForStep(UnitAction::Inside, work.GetWorkActionTime()) : replanAt(3);
        case 6:
            StatusText = 2;
            return PlayStep(UnitAction::Leave);
        case 7:
            return toStorage();
        case 8:
            StatusText = 12;
            return PlayStep(UnitAction::Enter);
        case 9:
            StatusText = 12;
            return PlayStep(UnitAction::Leave);
        default:
            return 0;
    }
}
