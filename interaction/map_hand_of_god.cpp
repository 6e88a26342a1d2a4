// The hand of god's sub-actions: gather a building's production, finish, repair or douse a
// building, end a revolt, speed a villager up, gather a 2 x 2 area's deposits and clear junk.
#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/effects/particle_effect.h"
#include "interaction/map_controls.h"
#include "interaction/map_mouse_action.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/crowd_reactions.h"
#include "world/map.h"
#include "world/map_area.h"
#include "world/map_ellement.h"
#include "world/map_resources.h"
#include "world/map_warnings.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"
#include "world/workers.h"

namespace {
// Room reserved in the gains list before the cost call fills it; it sizes the reservation and is
// not checked as a limit on the number of gains.
constexpr int32_t kHandGainRoom = 10;
constexpr int32_t kHandAreaSide = 2;
constexpr float kHandSpeedUpTime = 30.0f;
// Added to the economy's SpeedBonus rather than replacing it: a bonus of 0.5 gives the villager
// 3.0.
constexpr float kHandSpeedUpGain = 2.5f;
constexpr float kHandTreeVanish = 2.0f;
constexpr const char* kHandGatherSound = "effect_hand_of_god_gather";
constexpr const char* kHandFinishSound = "effect_hand_of_god_finish_costruction";
constexpr const char* kHandRepairFile = "data\\effect\\Hand_MagicRepair.pyro";
constexpr const char* kHandWaterFile = "data\\effect\\Hand_MagicWater.pyro";

// The list holds owning pointers, so the records are deleted before the list is cleared. Whoever
// gets a filled list from HandPriceGathering must end with this call.
void HandFreeGains(TArray<CResource*>& gains) {
    for (int32_t k = 0; k < gains.count; ++k) delete gains[k];
    gains.Clear();
}

// The price and the gains of a gathering act; false, with the no-mana message, when it cannot be paid.
bool HandPriceGathering(CMap& map, const mouse_act::ActPointer& at, TArray<CResource*>* gains, int32_t* cost) {
    // Nothing is charged here. On true the caller owns the gains and still has to call ChargeAct;
    // on false they are already freed, so the caller can simply return.
    gains->Reserve(kHandGainRoom);
    *cost = ControlsOf(map).GetActionCost(gains);
    if (map.ManaBar.CanPayMana(*cost)) return true;
    ShowWarningText(map.EffectLists, map.Records, InterfaceEntry::NoManaMessage, at.x, at.y);
    HandFreeGains(*gains);
    return false;
}

// The mended glow over a building: water after a fire, else the repair sparkle.
void HandGlow(CMap& map, const CBuilding& b, bool doused) {
    if (doused)
        mouse_act::AddPlotGlow(map, b, kHandWaterFile, ScaleY(90.0f), 3.5f, 1.0f);
    else
        mouse_act::AddPlotGlow(map, b, kHandRepairFile, ScaleY(20.0f), 1.0f, 0.5f);
}

// An effect halfway between the pointer and the villager.
void HandUnitEffect(CMap& map, const CUnit& u, const mouse_act::ActPointer& at, const char* file) {
    // The midpoint is taken on each axis: a pointer at mapX 100 and a villager at X 140 put the
    // effect at 120.
    mouse_act::AddMapEffect(map, file, (at.mapX + u.X) / 2.0f, (at.mapY + u.Y) / 2.0f, 2.0f + RandomFloat(1.0f));
}

// Gathering does not go through Pay as the single-target acts do: the price and the gains come
// from one GetActionCost call, and the charge is made separately. The price is charged before the
// gains are handed out, so mana among the gains cannot help to pay for the act.
void HandGatherBuilding(CMap& map, const mouse_act::ActPointer& at) {
    TArray<CResource*> gains;
    int32_t cost = 0;
    if (!HandPriceGathering(map, at, &gains, &cost)) return;
    if (CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId)) UnitsExclaimAroundBuilding(map, b, 2);
    mouse_act::ShowManaLoss(map, cost, at);
    mouse_act::PlayActSound(kHandGatherSound, at);
    mouse_act::AddMapEffect(map, "data\\effect\\Hand_Grab_Building.pyro", at.mapX, at.mapY, 3.0f + RandomFloat(1.0f));
    mouse_act::ChargeAct(map, cost);
    for (int32_t k = 0; k < gains.count; ++k) {
        const CResource* item = gains[k];
        // Science and mana have their own routes; other kinds go through AddResource. Only kind
        // and amount are passed on, so the records still belong to the list and are freed after
        // the loop.
        if (item->Kind == kResourceScience) {
            if (CResource* science = map.Economy.GetResource(kResourceScience)) science->AddAmount(item->Stock);
        } else if (item->Kind == kResourceMana) {
            AddMana(map, static_cast<float>(item->Stock));
        } else {
            map.Economy.AddResource(item->Kind, item->Stock);
        }
    }
    HandFreeGains(gains);
}

void HandFinishOrRepair(CMap& map, const mouse_act::ActPointer& at) {
    CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
    // The null test comes first, so without a building Pay is never called. Pay gets no sound name
    // because the sound depends on which branch below runs.
    if (!b || !mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {b, nullptr, nullptr, 2}, nullptr))
        return;
    bool doused = false;
    // One act mends one state, the first that matches: unfinished, then damaged, then burning.
    // CursorHandOnBuilding picks the hint's text in the same order, so a change here must be made
    // there too.
    if (!b->IsBuilt()) {
        // The work is filled up to the level's full amount before the completion handler runs.
        b->Progress = b->GetLevelWork();
        b->OnConstructionDone();
        mouse_act::PlayActSound(kHandFinishSound, at);
    } else if (b->IsDamaged()) {
        b->Repaired();
        mouse_act::PlayActSound(kHandFinishSound, at);
    } else if (b->IsOnFire()) {
        b->StopFire();
        mouse_act::PlayActSound("effect_hand_of_god_stop_fire", at);
        doused = true;
    }
    HandGlow(map, *b, doused);
}

// Without a work place the villager is given one; with one, the workers' shares of the inputs are
// granted, the place produces and its workers stop protesting.
void HandResolveRevolt(CMap& map, const mouse_act::ActPointer& at) {
    CUnit* u = map.Acts.ActionTargetId >= 0 ? map.UnitReg.FindUnit(map.Acts.ActionTargetId) : nullptr;
    if (!u || !mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {nullptr, u, nullptr, 1},
                              "effect_hand_of_god_resolve_revolt"))
        return;
    if (u->WorkBuildingId < 0) {
        AssignUnitToWork(map.BuildingReg, map.UnitReg, u->Id);
    } else if (CBuilding* work = map.BuildingReg.FindBuilding(u->WorkBuildingId)) {
        // The index in Resources serves as the resource kind, so empty slots are skipped and not
        // closed up.
        for (int32_t kind = 0; kind < map.Economy.Resources.count; ++kind) {
            if (!map.Economy.Resources[kind]) continue;
            float sum = 0.0f;
            for (int32_t w = 0; w < work->Workers.count; ++w)
                if (const CUnit* worker = map.UnitReg.FindUnit(work->Workers[w]))
                    sum += worker->GetWorkConsumption(kind);
            // Kinds that the workers do not consume are passed over, so they neither touch the tip
            // timer nor reach AddResource.
            if (!(sum > 0.0f)) continue;
            // Raises the timer to at least 1 without cutting a longer one: 0.4 becomes 1, while 3
            // stays 3.
            map.Tips.ResourceTipTimer = std::max(map.Tips.ResourceTipTimer, 1.0f);
            // Shares are summed before the fraction is dropped: three workers at 0.75 make 2.25
            // and grant 2, where truncating each share would grant nothing.
            map.Economy.AddResource(kind, TruncToIntClamped(sum));
        }
        work->Produce();
        // Clears the overlay of every worker found at the place, not just of the villager under
        // the pointer.
        for (int32_t w = 0; w < work->Workers.count; ++w)
            if (CUnit* worker = map.UnitReg.FindUnit(work->Workers[w])) worker->OverlayAction = -1;
    }
    HandUnitEffect(map, *u, at, "data\\effect\\Hand_Antistrike.pyro");
}

void HandSpeedUp(CMap& map, const mouse_act::ActPointer& at) {
    CUnit* u = map.UnitReg.FindUnit(map.Acts.ActionTargetId);
    if (!u || !mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {nullptr, u, nullptr, 1},
                              "effect_hand_of_god_speed_up_unit"))
        return;
    HandUnitEffect(map, *u, at, "data\\effect\\Hand_SpeedUp01.pyro");
    u->SpeedUp(kHandSpeedUpTime, map.Economy.SpeedBonus + kHandSpeedUpGain);
}

// Null means that the terrain has no deposit to show; HandGatherCell relies on this to tell
// whether the cell gets a deposit effect.
const char* HandDepositFile(Terrain terrain) {
    if (IsWaterTerrain(terrain)) return "data\\effect\\Hand_Grab_Fish.pyro";
    if (terrain == Terrain::GoldSource) return "data\\effect\\Hand_Grab_Gold.pyro";
    if (terrain == Terrain::Stone) return "data\\effect\\Hand_Grab_Stone.pyro";
    return nullptr;
}

// The standing trees of a cell are taken with their sparkle; a deposit terrain shows its own.
void HandGatherCell(CMap& map, CMapEllement& cell) {
    // Villagers react even when the cell turns out to hold nothing, since this runs before the
    // early return.
    UnitsExclaimAroundCell(map, &cell, 1);
    bool standing = false;
    // Stops at the first tree still standing; one is enough to make the cell worth handling.
    for (int32_t k = 0; k < cell.TreeCells.count && !standing; ++k) {
        const CMapInnerEllement* sub = cell.GetInnerEllement(cell.TreeCells[k].x, cell.TreeCells[k].y);
        standing = sub && sub->Tree && !sub->Tree->Falling;
    }
    const char* deposit = HandDepositFile(cell.TerrainType);
    if (!standing && !deposit) return;
    for (int32_t k = 0; k < cell.TreeCells.count; ++k) {
        const Point2i s = cell.TreeCells[k];
        CMapInnerEllement* sub = cell.GetInnerEllement(s.x, s.y);
        // Trees already falling keep their own LieTime and get no sparkle.
        if (!sub || !sub->Tree || sub->Tree->Falling) continue;
        sub->Tree->LieTime = kHandTreeVanish;
        const Vector2f c = map.Grid.InnerCellToScreen(cell.Col, cell.Row, s.x, s.y);
        sub->Effects.Add(
            new CParticleEffect(1, c.x, c.y, 3.0f + RandomFloat(1.0f), "data\\effect\\Hand_Grab_Wood.pyro"));
    }
    // Rebuilt once after the loop, when all the sparkles are in their inner cells.
    cell.RebuildEffectList();
    if (!deposit) return;
    const Vector2f c = map.Grid.CellToScreen(cell.Col, cell.Row);
    // Scatters the effect to either side of the cell's point: a draw of 15 out of 20 gives -5
    // before scaling.
    const float dx = ScaleX(10.0f - RandomFloat(20.0f));
    const float dy = ScaleX(5.0f - RandomFloat(10.0f));
    auto* effect = new CParticleEffect(1, c.x + dx, c.y + dy, 3.0f + RandomFloat(1.0f), deposit);
    // Inner cells count from 0, so with an InnerCount of 4 the keeper is cell (3, 3). It only
    // holds the effect, whose position was worked out above.
    const int32_t last = map.Grid.InnerCount - 1;
    if (CMapInnerEllement* keeper = cell.GetInnerEllement(last, last)) {
        keeper->Effects.Add(effect);
        cell.RebuildEffectList();
    } else {
        // With no inner cell to take the effect, nothing else would own it.
        delete effect;
    }
}

// Cells are visited before FellTrees because HandGatherCell looks for trees not yet falling. The
// gains were worked out earlier still, while the area was untouched.
void HandGatherDeposits(CMap& map, const mouse_act::ActPointer& at) {
    TArray<CResource*> gains;
    int32_t cost = 0;
    if (!HandPriceGathering(map, at, &gains, &cost)) return;
    mouse_act::ShowManaLoss(map, cost, at);
    mouse_act::PlayActSound(kHandGatherSound, at);
    if (map.Grid.GetEllement(map.Acts.ActionCellCol, map.Acts.ActionCellRow))
        for (int32_t i = 0; i < kHandAreaSide; ++i)
            for (int32_t j = 0; j < kHandAreaSide; ++j) {
                // i and j run over 0 and 1, giving the action cell and three neighbours; those
                // beyond the map's edge come back null and are skipped.
                const Point2i p = map.Grid.OffsetCell(map.Acts.ActionCellCol, map.Acts.ActionCellRow, i, j);
                if (CMapEllement* cell = map.Grid.GetEllement(p.x, p.y)) HandGatherCell(map, *cell);
            }
    mouse_act::ChargeAct(map, cost);
    FellTrees(map, map.Acts.ActionCellCol, map.Acts.ActionCellRow);
    for (int32_t k = 0; k < gains.count; ++k) {
        const CResource* item = gains[k];
        if (item->Kind == kResourceScience)
            map.Economy.AddSciencePoints(item->Stock);
        else if (item->Kind == kResourceMana)
            AddMana(map, static_cast<float>(item->Stock));
        else
            map.Economy.AddResource(item->Kind, item->Stock);
    }
    HandFreeGains(gains);
}

// Every condition is tested before Pay, so a refused act costs no mana.
void HandClearJunk(CMap& map, const mouse_act::ActPointer& at) {
    CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
    if (!b || !b->IsBuilt() || b->GetType() != BuildingType::Junk) return;
    const CMapEllement* cell = map.Grid.GetEllement(b->Col, b->Row);
    // A zone tag equal to the open level passes: with level 2 open, tag 2 is accepted and tag 3
    // refused.
    if (!cell || cell->Blocked || cell->ZoneTag > map.Grid.OpenZoneLevel) return;
    if (!mouse_act::Pay(map, ControlsOf(map).GetActionCost(nullptr), at, {b, nullptr, nullptr, 2}, nullptr)) return;
    // The upgrade comes first so that GetLevelWork is asked of the upgraded building; completion
    // then follows as in HandFinishOrRepair.
    b->Upgrade(1);
    b->Progress = b->GetLevelWork();
    b->OnConstructionDone();
    mouse_act::PlayActSound(kHandFinishSound, at);
    HandGlow(map, *b, false);
}
}  // namespace

namespace mouse_act {

// Runs the sub-action already chosen in map.Acts, whose target id or cell the handlers read for
// themselves. Numbers without a case, among them 4 and 6, do nothing and cost nothing; the cursor
// hint shows those two as plain labels without a price. A new paid sub-action needs a case both
// here and in CursorHandContent.
void ApplyHandOfGod(CMap& map, const ActPointer& at) {
    switch (map.Acts.HandOfGodAction) {
        case 0:
            HandGatherBuilding(map, at);
            break;
        case 1:
            HandFinishOrRepair(map, at);
            break;
        case 2:
            HandResolveRevolt(map, at);
            break;
        case 3:
            HandSpeedUp(map, at);
            break;
        case 5:
            HandGatherDeposits(map, at);
            break;
        case 7:
            HandClearJunk(map, at);
            break;
        default:
            break;
    }
}

}  // namespace mouse_act
