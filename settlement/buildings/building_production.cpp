// Production: every worker is handed its share of the inputs ahead of a cycle, and the building
// pays every worker's outputs at the cycle's end unless someone waits for inputs. Dwellings take
// no part: their list holds residents.
#include "engine/core/screen_scale.h"
#include "game/music_manager.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/effects/resource_effects.h"
#include "world/map_access.h"
#include "world/map_camera.h"
#include "world/map_economy.h"
#include "world/map_effect_lists.h"
#include "world/map_placement.h"
#include "world/map_resources.h"
#include "world/map_units.h"
#include "world/records/resource.h"

namespace {
// The displays of taken inputs start below the sprite centre, those of income above it.
constexpr float kProductionDisplayLift = 10.0f;
// A supply plays its sound only while the cycle clock runs (not at the cycle's own pass).
constexpr float kProductionSoundClock = 0.00001f;

// The level's input list, or null when the building has no production rules.
const CBuildingLevelDesc* ProductionLevel(const CBuilding& b) {
    if (!g_pMap || IsHouseType(b.GetType())) return nullptr;
    return b.GetLevelDesc();
}

// The carried list equals the consumption entry by entry.
bool ProductionIsSupplied(const CUnit& u, const TArray<CResource*>& consumption) {
    const TArray<CResource*>& carried = u.GetCarriedList();
    if (carried.count != consumption.count) return false;
    for (int32_t k = 0; k < consumption.count; ++k) {
        const CResource* want = consumption[k];
        const CResource* have = carried[k];
        if (!want) continue;
        if (!have || have->Kind != want->Kind || have->Stock != want->Stock) return false;
    }
    return true;
}

// Adds an amount to the kind's entry of a net list, appending the entry when new.
void ProductionAddNet(TArray<CResource*>& net, int32_t kind, int32_t amount) {
    for (int32_t k = 0; k < net.count; ++k)
        if (net[k]->Kind == kind) {
            net[k]->Stock += amount;
            return;
        }
    net.Add(new CResource(kind, amount));
}

// Drops the ids of Workers that no longer name a villager working here.
void ProductionDropStrangers(CBuilding& b) {
    for (int32_t k = 0; k < b.Workers.count;) {
        const CUnit* u = WorldUnitReg().FindUnit(b.Workers[k]);
        if (u && u->WorkBuildingId == b.Id) {
            ++k;
            continue;
        }
        b.Workers.RemoveAt(k);
    }
}

// A floating display of a list at the sprite centre, lifted (income) or lowered (inputs).
void ProductionShowDisplay(const CBuilding& b, const TArray<CResource*>* gained, const TArray<CResource*>* spent,
                           float lift) {
    float x = 0.0f, y = 0.0f;
    b.GetSpriteCentre(&x, &y);
    WorldEffectLists().MapEffects.Add(new CResourceEffect(1, x, y + lift, gained, spent, 1.0f));
}

// A waiting worker: job 0 and 1 go to 2 and 3 and re-plan; one outside the village area is
// brought back.
void ProductionSendWaiting(CUnit& u) {
    if (u.Job != 0 && u.Job != 1) return;
    u.Job = u.Job == 0 ? 2 : 3;
    u.Phase = 0;
    u.NextAction();
    if (!u.IsInVillageArea(u.Col, u.Row, u.SubCol, u.SubRow)) u.StartRelocation();
}

// A level that takes no inputs: a worker who still waits for the inputs of an earlier work place
// (or an earlier level) hands its shares back to the stocks and goes back to its work or its free
// time. Left alone it would wait for ever and keep the building from paying.
void ProductionEndStaleWaits(const CBuilding& b) {
    for (int32_t k = 0; k < b.Workers.count; ++k) {
        CUnit* u = WorldUnitReg().FindUnit(b.Workers[k]);
        if (!u || u->WorkBuildingId != b.Id || (u->Job != 2 && u->Job != 3)) continue;
        for (int32_t c = 0; c < u->GetCarriedList().count; ++c)
            if (const CResource* item = u->GetCarriedList()[c])
                if (CResource* stock = WorldEconomy().GetResource(item->Kind)) stock->AddAmount(item->Stock);
        u->DropCarried();
        u->Job = u->Job == 3 ? 1 : 0;
        u->Phase = 0;
        u->NextAction();
    }
}
}  // namespace

void CBuilding::Produce() {
    const CBuildingLevelDesc* level = ProductionLevel(*this);
    if (!level) return;
    if (level->Consumption.count == 0) {
        ProductionEndStaleWaits(*this);
        return;
    }
    const TArray<CResource*>& consumption = level->Consumption;
    if (!IsWorking()) {
        for (int32_t k = 0; k < Workers.count; ++k) {
            CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
            if (!u || (u->Job != 2 && u->Job != 3)) continue;
            u->Job = u->Job == 3 ? 1 : 0;
            u->Phase = 0;
            u->NextAction();
        }
        return;
    }
    // A listed villager that now works elsewhere is not in order either: its share goes back.
    bool allSupplied = true;
    for (int32_t k = 0; k < Workers.count && allSupplied; ++k) {
        const CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (u && (u->WorkBuildingId != Id || !ProductionIsSupplied(*u, consumption))) allSupplied = false;
    }
    if (allSupplied) return;

    TArray<CResource*> net;
    for (int32_t k = 0; k < Workers.count; ++k) {
        CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (!u) continue;
        const TArray<CResource*>& carried = u->GetCarriedList();
        for (int32_t c = 0; c < carried.count; ++c) {
            const CResource* item = carried[c];
            if (!item) continue;
            if (CResource* stock = WorldEconomy().GetResource(item->Kind)) stock->AddAmount(item->Stock);
            ProductionAddNet(net, item->Kind, -item->Stock);
        }
        u->DropCarried();
    }
    // What was taken for an id that names no worker here would vanish: such ids go before the
    // taking.
    ProductionDropStrangers(*this);
    const int32_t supplied = HasAllInputs();
    if (supplied) {
        const int32_t n = Workers.count;
        for (int32_t c = 0; c < consumption.count; ++c) {
            const CResource* item = consumption[c];
            if (!item) continue;
            if (CResource* stock = WorldEconomy().GetResource(item->Kind)) stock->Remove(n * item->Stock);
            ProductionAddNet(net, item->Kind, n * item->Stock);
        }
    }
    for (int32_t k = 0; k < net.count;) {
        if (net[k]->Stock > 0) {
            ++k;
            continue;
        }
        delete net[k];
        net.RemoveAt(k);
    }
    if (net.count > 0) {
        ProductionShowDisplay(*this, nullptr, &net, ScaleY(kProductionDisplayLift));
        if (WorldEconomy().CycleTimer > kProductionSoundClock && g_pMusicManager) {
            float x = 0.0f, y = 0.0f;
            GetSpriteCentre(&x, &y);
            g_pMusicManager->PlaySoundAtPoint("effect_resource", static_cast<int32_t>(x + WorldCamera().CameraX),
                                              static_cast<int32_t>(y + WorldCamera().CameraY));
        }
    }
    DeleteAllAndClear(net);

    for (int32_t k = 0; k < Workers.count;) {
        CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (!u || u->WorkBuildingId != Id) {
            Workers.RemoveAt(k);
            continue;
        }
        for (int32_t c = 0; c < consumption.count; ++c)
            if (const CResource* item = consumption[c]) u->AppendCarried(item->Kind, supplied ? item->Stock : 0);
        if (!supplied) ProductionSendWaiting(*u);
        ++k;
    }
}

void CBuilding::CollectIncome() {
    const CBuildingLevelDesc* level = ProductionLevel(*this);
    if (!level || Workers.count == 0 || !IsBuilt() || Connection == 0 || FireLevel > 0.0f || IsDamaged() ||
        HasRevoltingWorker())
        return;
    for (int32_t k = 0; k < Workers.count;) {
        CUnit* u = WorldUnitReg().FindUnit(Workers[k]);
        if (!u || u->WorkBuildingId != Id) {
            Workers.RemoveAt(k);
            continue;
        }
        for (int32_t c = 0; c < u->GetCarriedList().count; ++c)
            if (const CResource* item = u->GetCarriedList()[c]) u->ClearCarried(item->Kind);
        ++k;
    }
    const int32_t n = Workers.count;
    TArray<CResource*> paid;
    for (int32_t c = 0; c < level->Production.count; ++c) {
        const CResource* item = level->Production[c];
        if (!item) continue;
        const int32_t amount = n * item->Stock;
        if (item->Kind == kResourceMana)
            AddMana(*g_pMap, static_cast<float>(amount));
        else if (CResource* stock = WorldEconomy().GetResource(item->Kind))
            stock->AddAmount(amount);
        paid.Add(new CResource(item->Kind, amount));
    }
    if (paid.count > 0) ProductionShowDisplay(*this, &paid, nullptr, -ScaleY(kProductionDisplayLift));
    DeleteAllAndClear(paid);
}

void CBuilding::UpdateProductionBalance() {
    const CBuildingLevelDesc* level = ProductionLevel(*this);
    if (!level || level->Consumption.count == 0 || !IsWorking()) return;
    const int32_t n = Workers.count;
    for (int32_t c = 0; c < level->Consumption.count; ++c)
        if (const CResource* item = level->Consumption[c])
            if (CResource* stock = WorldEconomy().GetResource(item->Kind)) stock->AddBalance(-n * item->Stock);
    if (HasRevoltingWorker()) return;
    for (int32_t c = 0; c < level->Production.count; ++c)
        if (const CResource* item = level->Production[c])
            if (CResource* stock = WorldEconomy().GetResource(item->Kind)) stock->AddBalance(n * item->Stock);
}

int32_t CBuilding::HasAllInputs() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!level || !g_pMap) return 0;
    for (int32_t c = 0; c < level->Consumption.count; ++c) {
        const CResource* item = level->Consumption[c];
        if (!item) continue;
        const CResource* stock = WorldEconomy().GetResource(item->Kind);
        const int32_t free = stock ? stock->GetFree() : 0;
        if (free < Workers.count * item->Stock) return 0;
    }
    return 1;
}

int32_t CBuilding::HasProduction() const {
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!level) return 0;
    const int32_t type = GetType();
    const bool altar = IsAltarType(type);
    for (int32_t c = 0; c < level->Production.count; ++c) {
        const CResource* item = level->Production[c];
        if (item && (!altar || item->Kind != kResourceMana)) return 1;
    }
    return 0;
}

int32_t CBuilding::AltarOutput() const {
    const int32_t type = GetType();
    const CBuildingLevelDesc* level = GetLevelDesc();
    if (!IsAltarType(type) || !level) return 0;
    int32_t sum = 0;
    for (int32_t c = 0; c < level->Production.count; ++c)
        if (level->Production[c] && level->Production[c]->Kind == kResourceMana) sum += level->Production[c]->Stock;
    return sum;
}
