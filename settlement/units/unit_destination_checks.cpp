// While a villager walks to a step's destination, the destination is checked against the world:
// a building that burns, closes or is gone, a storage that stops taking goods, an altar place or
// a tree taken meanwhile. The walk goes on, turns to a new place, or the villager re-plans.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_economy.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/paths/map_road_links.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"

namespace {

// Tests, for a villager on its way, whether the place it walks to still serves, and changes course
// when it doesn't. CheckDestination branches on Job and then on Phase, so each check fits one walk
// of the villager's plan. A check ends in one of three ways: it returns and the walk goes on, it
// calls WalkStep with a new target, or it calls Replan. The Target fields hold where the villager
// will stand and the Place fields the spot it then deals with, such as a tree, so the two must
// stay a matching pair.
bool IsDestReadyStorage(const CBuilding* b) {
    if (!b || !b->IsReadyForWork()) return false;
    const int32_t type = b->GetType();
    return IsStorageType(type);
}

}  // namespace

void CUnit::CheckDestination() {
    MapGrid& grid = WorldGrid();
    MapBuildings& buildings = WorldBuildingReg();
    // Returns early while the target is still one of the building's work places, so a good walk
    // isn't restarted. The building's own cell is only the starting value handed to PickWorkPlace.
    const auto retarget = [&](const CBuilding& building, UnitAction action) {
        if (building.IsWorkPlace(TargetCol, TargetRow, TargetSubCol, TargetSubRow)) return;
        Point2i c(building.Col, building.Row), s(0, 0);
        building.PickWorkPlace(&c, &s);
        WalkStep(action, c, s);
    };
    const auto toNewEntrance = [&](const CBuilding& building, UnitAction action) {
        if (building.IsDoorStep(TargetCol, TargetRow, TargetSubCol, TargetSubRow, PlaceCol, PlaceRow, PlaceSubCol,
                                PlaceSubRow))
            return;
        Point2i c, s, pc, ps;
        building.PickEntranceCell(&c, &s, &pc, &ps);
        // WalkStep receives the target alone, so the Place half is stored here. Left out, the next
        // IsDoorStep test would compare the new target with the old entrance.
        PlaceCol = pc.x, PlaceRow = pc.y, PlaceSubCol = ps.x, PlaceSubRow = ps.y;
        WalkStep(action, c, s);
    };
    const auto stepTestFails = [&]() {
        return !CanPassThrough(grid, buildings, TargetCol, TargetRow, TargetSubCol, TargetSubRow, PlaceCol, PlaceRow,
                               PlaceSubCol, PlaceSubRow);
    };
    // The storage walked to, else the nearest one that takes goods; none: re-plan.
    const auto checkStorage = [&](UnitAction action) {
        // The building standing on the target cell decides, not a remembered id, so another ready
        // storage on that cell is accepted too. A missing cell counts as no storage.
        const CMapEllement* cell = grid.GetEllement(TargetCol, TargetRow);
        if (IsDestReadyStorage(cell ? buildings.FindBuilding(cell->BuildingId) : nullptr)) return;
        const CBuilding* storage = buildings.FindBuilding(FindNearestStorage(*g_pMap, Col, Row));
        if (!storage) {
            Replan();
            return;
        }
        retarget(*storage, action);
    };
    const auto endRevolt = [&]() {
        // Job 2 goes back to 0 and Job 3 to 1, each starting over at Phase 0.
        Job = Job == 2 ? 0 : 1;
        Phase = 0;
        Replan();
    };

    if (Job == 4) {
        if (RecheckFireBuilding()) return;
        const CBuilding* fire = buildings.FindBuilding(FireBuildingId);
        // Phases 0 and 3 are the two walks that NextFireAction starts, to the water and to the
        // fire; in its other phases nothing is checked here.
        if (Phase == 0 && stepTestFails())
            Replan();
        else if (Phase == 3 && fire)
            toNewEntrance(*fire, UnitAction::WalkWithWater);
        return;
    }
    if (Job == 2 || Job == 3) {
        if (WorkBuildingId == -1) {
            // Without a work building the revolt lasts until a work place for this kind is free.
            if (CountFreeWorkPlaces(*g_pMap, GetKind()) <= 0) endRevolt();
            return;
        }
        if (!buildings.FindBuilding(WorkBuildingId)) {
            WorkBuildingId = -1;
            Job = 0;
            Phase = 0;
            Replan();
            return;
        }
        MapEconomy& economy = WorldEconomy();
        // One empty entry of a discovered kind keeps the revolt going. The test has to agree with
        // RevoltShortOfInputs, or this check would end revolts that the planner still continues.
        for (int32_t k = 0; k < Carried.count; ++k)
            if (Carried[k] && Carried[k]->Stock <= 0 && economy.IsResourceDiscovered(Carried[k]->Kind)) return;
        endRevolt();
        return;
    }
    if (Job == 1) {
        if (Phase == 0) {
            const CBuilding* home = buildings.FindBuilding(HomeBuildingId);
            if (!home) {
                // The id is cleared only when the building is gone; a home that is merely not
                // ready keeps its villager.
                HomeBuildingId = -1;
                Replan();
            } else if (!home->IsReadyForWork()) {
                Replan();
            } else {
                retarget(*home, UnitAction::Walk);
            }
        } else if (Phase == 4 && !FindAltarPlace(grid, buildings, TargetCol, TargetRow, TargetSubCol, TargetSubRow)) {
            Point2i c, s;
            if (!GoToNearestAltar(&c, &s)) {
                Replan();
                return;
            }
            WalkStep(UnitAction::Walk, c, s);
            StatusText = 24;
        }
        return;
    }
    if (Job != 0) return;
    const CBuilding* work = buildings.FindBuilding(WorkBuildingId);
    const int32_t kind = GetKind();
    if (kind == 0) {
        if (Phase != 0) return;
        if (!work) {
            WorkBuildingId = -1;
            Replan();
        } else {
            toNewEntrance(*work, UnitAction::WalkToWork);
        }
        return;
    }
    // Unlike kind 0 above, the other kinds leave a lost work building alone here.
    if (!work) return;
    const int32_t type = work->GetType();
    const int32_t cycle = GetWorkCycle(kind, type);
    const bool ready = work->IsReadyForWork() != 0;
    if (cycle == 2) {
        if (Phase == 0 && stepTestFails())
            Replan();
        else if (Phase == 3 && !ready)
            Replan();
        else if (Phase == 3)
            retarget(*work, UnitAction::WalkWithWater);
        else if (Phase == 7)
            checkStorage(UnitAction::WalkCarrying);
        return;
    }
    if (cycle == 3 || cycle == 4) {
        if (Phase == 3) {
            if (!ready)
                Replan();
            else
                retarget(*work, UnitAction::WalkCarrying);
        } else if (Phase == 7) {
            checkStorage(UnitAction::WalkCarrying);
        } else if (Phase == 0 && cycle == 3) {
            const CMapEllement* cell = grid.GetEllement(PlaceCol, PlaceRow);
            const CMapInnerEllement* sub = cell ? cell->GetInnerEllement(PlaceSubCol, PlaceSubRow) : nullptr;
            // The tree must still name this villager in ChopperId; a tree that is gone or claimed
            // by another Id ends the walk.
            if (!sub || !sub->Tree || sub->Tree->ChopperId != Id) Replan();
        } else if (Phase == 0) {
            checkStorage(UnitAction::WalkToWork);
        }
        return;
    }
    // Cycles 1 and 5.
    if (Phase == 0) {
        if (!ready)
            Replan();
        else
            retarget(*work, UnitAction::WalkToWork);
    } else if (Phase == 4 && cycle == 1) {
        checkStorage(UnitAction::WalkCarrying);
    }
}
