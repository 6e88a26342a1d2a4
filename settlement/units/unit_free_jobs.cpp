// The villager's jobs outside its work cycle: free time (home, rest, prayer), the revolt of a
// worker whose inputs were short, and fighting a fire.
#include <cstdint>

#include "engine/core/random.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "settlement/units/unit_job_rules.h"
#include "world/effects/resource_effects.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_economy.h"
#include "world/map_effect_lists.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_resources.h"
#include "world/map_units.h"
#include "world/paths/cell_searches.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"
#include "world/workers.h"

namespace {

// Plans the next step of a villager in free time, in revolt or at a fire. Each Next method reads
// Job and Phase, starts one step through WalkStep, PlayStep or a similar call, or returns 0 with
// none started. When the situation has changed, it rewrites Job and Phase first and then returns
// NextAction(), so the new plan is taken up in the same call. The three jobs lead into each other:
// a burning home or work building turns into Job 4, and a fire that is out leads to Job 0.
// CheckDestination relies on the same phase numbers during the walks.
void PlayFreeTimeSound(const CUnit& unit, const char* name) {
    if (!g_pMusicManager) return;
    g_pMusicManager->PlaySoundAtPoint(name, static_cast<int32_t>(unit.X + WorldCamera().CameraX),
                                      static_cast<int32_t>(unit.Y + WorldCamera().CameraY));
}

// The prayer's gain: the altar's output to the mana, shown rising over the villager.
void TakeAltarOutput(const CUnit& unit) {
    const CMapEllement* cell = WorldGrid().GetEllement(unit.Col, unit.Row);
    const CBuilding* altar = cell ? WorldBuildingReg().FindBuilding(cell->BuildingId) : nullptr;
    const int32_t output = altar ? altar->AltarOutput() : 0;
    // No altar under the villager, or one without output, gives neither mana nor effect nor sound.
    if (output <= 0) return;
    AddMana(*g_pMap, static_cast<float>(output));
    TArray<CResource*> shown;
    // The entry belongs to this function: the effect's constructor gets the list by address, and
    // the entry is deleted right after.
    shown.Add(new CResource(kResourceMana, output));
    WorldEffectLists().MapEffects.Add(
        new CResourceEffect(1, unit.X, unit.Y - WorldUnitReg().UnitFootOffset, &shown, nullptr, 1.0f));
    DeleteAllAndClear(shown);
    PlayFreeTimeSound(unit, "effect_resource_mana");
}

// Some carried entry of a discovered kind has run out.
bool RevoltShortOfInputs(const CUnit& unit) {
    for (int32_t k = 0; k < unit.GetCarriedList().count; ++k) {
        // Null entries are skipped, and so are kinds not yet discovered, whose empty stock is no
        // reason to revolt.
        const CResource* entry = unit.GetCarriedList()[k];
        if (entry && entry->Stock <= 0 && WorldEconomy().IsResourceDiscovered(entry->Kind)) return true;
    }
    return false;
}

}  // namespace

int32_t CUnit::NextFreeTimeAction() {
    if (GetKind() == 0) {
        // For kind 0 an existing work building goes before free time, and without one a building
        // with a free place is looked for. Only when both fail does it rest or pray like the
        // others.
        if (WorldBuildingReg().FindBuilding(WorkBuildingId)) {
            Job = 0;
            Phase = 0;
            return NextAction();
        }
        WorkBuildingId = -1;
        int32_t siteId = -1;
        Point2i c1, s1, c2, s2;
        if (FindBuildingWithFreePlace(WorldBuildingReg(), 0, &siteId, &c1, &s1, &c2, &s2)) {
            WorkBuildingId = siteId;
            if (CBuilding* site = WorldBuildingReg().FindBuilding(siteId)) JoinBuilders(*site);
            Job = 0;
            Phase = 0;
            return NextAction();
        }
    }
    StatusText = 0;
    if (Phase > 6) {
        // Phase 7 is idling: 0 is returned until JobTimer has run out, then the timer is refilled
        // and work begins at Phase 0.
        if (JobTimer <= 0.0f) {
            Phase = 0;
            Job = 0;
            JobTimer = kWorkPeriod;
            return NextAction();
        }
        Phase = 7;
    }
    CBuilding* home = WorldBuildingReg().FindBuilding(HomeBuildingId);
    if (!home) {
        // Phases 0 to 3 belong to the home, so without one the plan skips to the altar phase.
        if (Phase < 4) Phase = 4;
    } else if (Phase < 4) {
        if (home->IsOnFire()) {
            Job = 4;
            Phase = 0;
            FireBuildingId = home->Id;
            return NextAction();
        }
        if (!home->IsConnected() || home->IsDamaged()) Phase = 4;
    }
    const auto replanAt = [&](int32_t phase) {
        Phase = phase;
        return NextAction();
    };
    const bool homeBuilt = home && home->IsBuilt();
    switch (Phase) {
        case 0: {
            // Phases 1 and 2 come back to this phase when the home isn't built, and the chain of
            // calls ends here with 0.
            if (!homeBuilt) return 0;
            Point2i cell(home->Col, home->Row), sub(0, 0);
            home->PickWorkPlace(&cell, &sub);
            return WalkStep(UnitAction::Walk, cell, sub);
        }
        case 1:
            return homeBuilt ? PlayStep(UnitAction::Enter) : replanAt(0);
        case 2:
            return homeBuilt ? PlayForStep(UnitAction::Rest, kHomeRestLength) : replanAt(0);
        case 3:
            return PlayStep(UnitAction::Leave);
        case 4: {
            StatusText = 24;
            const float draw = RandomFloat(1.0f);
            Point2i cell, sub;
            // The search for an altar runs only after a lucky draw. The second comparison makes a
            // chance of 1 or more certain whatever the draw; a failure of either kind goes on to
            // idling.
            if ((draw < kAltarVisitChance || kAltarVisitChance >= 1.0f) && GoToNearestAltar(&cell, &sub))
                return WalkStep(UnitAction::Walk, cell, sub);
            return replanAt(7);
        }
        case 5: {
            StatusText = 25;
            // The altar may have gone or changed during the walk, so the place is tested again
            // where the villager now stands.
            if (!FindAltarPlace(WorldGrid(), WorldBuildingReg(), Col, Row, SubCol, SubRow)) return replanAt(7);
            PlayStep(UnitAction::Pray);
            if (RandomInt(2) == 0) {
                const CUnitDesc* desc = GetDesc();
                // Set after PlayStep, so this facing is the one that stays; without a Pray record
                // the direction is left as it was.
                if (const CUnitActionDesc* record = desc ? desc->GetAction(UnitAction::Pray) : nullptr)
                    Direction = record->GetDirection(1);
            }
            PlayFreeTimeSound(*this, "anim_pray");
            return 1;
        }
        case 6:
            StatusText = 25;
            // Mana comes at the end of the prayer and only if the altar place still exists.
            if (FindAltarPlace(WorldGrid(), WorldBuildingReg(), Col, Row, SubCol, SubRow)) TakeAltarOutput(*this);
            return replanAt(7);
        default:
            return 0;
    }
}

int32_t CUnit::NextRevoltAction() {
    FireBuildingId = -1;
    SpareBuildingId = -1;
    if (Job == 3) StatusText = 0;
    if (WorkBuildingId == -1) {
        // Walking in Phase 0 and standing in Phase 1 take turns; a higher phase starts the pair
        // again.
        if (Phase > 1) Phase = 0;
        if (Phase == 0) {
            if (CBuilding* storage = WorldBuildingReg().FindBuilding(FindNearestStorage(*g_pMap, Col, Row))) {
                Point2i cell, sub;
                storage->PickRandomCellInside(&cell, &sub);
                WalkStep(UnitAction::RevoltWalk, cell, sub);
                StatusText = 23;
                return 1;
            }
            // With no storage to walk to, the villager goes straight to standing where it is.
            Phase = 1;
            return NextAction();
        }
        StatusText = 23;
        return PlayStep(UnitAction::RevoltStand);
    }
    if (IsRevoltAction(Action)) {
        const CMapEllement* cell = WorldGrid().GetEllement(Col, Row);
        // The status tells revolting on the work building's cells (1) from revolting elsewhere
        // (20).
        StatusText = cell && cell->BuildingId == WorkBuildingId ? 1 : 20;
    }
    CBuilding* work = WorldBuildingReg().FindBuilding(WorkBuildingId);
    if (!work) {
        WorkBuildingId = -1;
        Job = 0;
        Phase = 0;
        return NextAction();
    }
    // Fire is tested before the inputs, so a burning work building ends the revolt even while
    // stock is short.
    if (work->IsOnFire()) {
        Job = 4;
        Phase = 0;
        FireBuildingId = work->Id;
        return NextAction();
    }
    if (RevoltShortOfInputs(*this)) {
        if (Phase > 1) Phase = 0;
        if (Phase == 0) {
            Point2i cell, sub;
            PickWanderCellNearWork(&cell, &sub);
            return WalkStep(UnitAction::RevoltWalk, cell, sub);
        }
        return PlayStep(UnitAction::RevoltStand);
    }
    // Inputs are back: Job 2 returns to 0 and Job 3 to 1, as endRevolt does in CheckDestination.
    Job = Job == 2 ? 0 : 1;
    Phase = 0;
    return NextAction();
}

int32_t CUnit::NextFireAction() {
    StatusText = 31;
    SpareBuildingId = -1;
    // After the throw in Phase 4 the round starts again with a walk for water.
    if (Phase > 4) Phase = 0;
    const CBuilding* burning = WorldBuildingReg().FindBuilding(FireBuildingId);
    // A building that has vanished or stopped burning is dropped, which starts the search for
    // another fire below.
    if (!burning || !burning->IsOnFire()) FireBuildingId = -1;
    if (FireBuildingId == -1) {
        FireBuildingId = WorldBuildingReg().FindBurningBuilding(Col, Row);
        if (FireBuildingId == -1) {
            Job = 0;
            Phase = 0;
            StepPending = 0;
            return NextAction();
        }
        // The villager had reached the old fire with its water, so it goes back only to Phase 3
        // and carries the water to the new one.
        if (Phase == 4) {
            Phase = 3;
            StepPending = 0;
            return NextAction();
        }
    }
    // Looked up again because the search above may have changed FireBuildingId; burning can still
    // be the old building or null.
    CBuilding* fire = WorldBuildingReg().FindBuilding(FireBuildingId);
    if (!fire) return 0;
    switch (Phase) {
        case 0: {
            StatusText = 21;
            const Point2i centre = GetBuildingCentreCell(*fire);
            Point2i c, s, pc, ps;
            // Water is sought around the burning building's centre, not around the villager. If
            // none is found, status 21 stays and no step starts; otherwise it becomes 10.
            if (!FindWorkCellNear(WorldGrid(), WorldBuildingReg(), centre.x, centre.y, 0, &c, &s, &pc, &ps)) return 0;
            StatusText = 10;
            // CheckDestination tests the passage between target and place during this walk, so
            // both must come from the same search.
            PlaceCol = pc.x, PlaceRow = pc.y, PlaceSubCol = ps.x, PlaceSubRow = ps.y;
            return WalkStep(UnitAction::WalkToWork, c, s);
        }
        case 1:
            return GatherStep(BuildingType::DeepWell, kGatherFactorFirst);
        case 2:
            return GatherStep(BuildingType::Well, kGatherFactorSecond);
        case 3: {
            StatusText = 30;
            if (!fire->IsOnFire()) return 0;
            Point2i c, s, pc, ps;
            fire->PickEntranceCell(&c, &s, &pc, &ps);
            PlaceCol = pc.x, PlaceRow = pc.y, PlaceSubCol = ps.x, PlaceSubRow = ps.y;
            return WalkStep(UnitAction::WalkWithWater, c, s);
        }
        default:
            StatusText = 31;
            return fire->IsOnFire() ? PlayStep(UnitAction::ThrowWater, true) : 0;
    }
}
