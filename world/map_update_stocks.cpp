// The update's economy: the production cycle, the recount start, the mana bar, and the stocks
// with their caps, shown values and the treaty sale of what the storage cannot hold.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/text_effects.h"
#include "game/music_manager.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/map_resources.h"
#include "world/map_update.h"
#include "world/records/object_count_desc.h"
#include "world/records/object_desc.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
// The economy advances in separate steps that share the state in the map. WorldStepCycle pays and
// restarts production when the cycle is full and zeroes the counts that the cell and villager
// steps fill again, so it has to run before them. WorldStepStocks cuts each stock to its capacity,
// moves the shown values and turns the surplus into gold under a treaty. WorldStepMana handles the
// bar on its own, with the sign of ManaFlash telling a gain from a loss.
constexpr int32_t kStocksFoodSeed = 456209;
constexpr int32_t kStocksProfessions = 6;
constexpr int32_t kStocksGoldCap = 20000;
constexpr int32_t kStocksResourceTabControl = 7;
constexpr int32_t kStocksTradeScience = 11;
constexpr const char* kStocksArtifacts[11] = {
    "OBJECT_ARTEFACT_3", "OBJECT_ARTEFACT_2", "OBJECT_ARTEFACT_1", "OBJECT_URN",  "OBJECT_NECKLACE", "OBJECT_FLASK",
    "OBJECT_DIADEM",     "OBJECT_SWORD",      "OBJECT_SCEPTER",    "OBJECT_RING", "OBJECT_GAUNTLETS"};

// Both seeds return to one fixed value, so draws made from them after each reset repeat the same
// series.
void StocksResetFoodSeeds() { g_randomSeed2 = g_randomSeed3 = kStocksFoodSeed; }

void StocksPlay(const char* sound) {
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName(sound);
}

bool StocksHasObject(CMap& map, const char* key) {
    const CObjectDesc* object = map.Records.FindObject(key);
    return object && object->Count > 0;
}

// Existing records are zeroed and the list is filled up to the size, each new record getting its
// own position: a list of 4 grown to 6 adds 4 and 5. A longer list is not shortened.
void StocksGrowCounts(TArray<CObjectCountDesc*>& counts, int32_t size) {
    for (int32_t k = 0; k < counts.count; ++k)
        if (counts[k]) counts[k]->Count = 0;
    while (counts.count < size) counts.Add(new CObjectCountDesc(counts.count));
}

// A capacity tip waits for its timer, which then restarts with the doubled delay.
bool StocksTipDue(float& timer, float& delay) {
    // A refusal changes nothing, but a yes restarts the timer and doubles the delay: with a delay
    // of 30 the next wait is 30, the one after it 60. The delay belongs to g_ruleConstants, so the
    // doubling stays for later calls.
    if (timer > 0.0f) return false;
    timer = delay;
    delay *= 2.0f;
    return true;
}

void StocksShowCapacityTip(CMap& map, const char* tip) {
    if (MapHudControl(map, kStocksResourceTabControl)) ShowResourceTab(map);
    if (g_pTips) g_pTips->ShowTip(tip, 0.0f);
}

// The shown stock slides toward the stock, faster the wider the gap, never past it.
void StocksSlideShown(CResource& r, float dt) {
    const float stock = static_cast<float>(r.Stock);
    const float gap = std::fabs(stock - r.ShownStock);
    // The gap is measured anew each step, so the slide slows as it closes: a gap of 150 moves at
    // 300 a second, and one of exactly 50 at 60.
    const float speed = gap > 200.0f ? 1000.0f : gap > 100.0f ? 300.0f : gap > 50.0f ? 120.0f : 60.0f;
    if (r.ShownStock < stock)
        r.ShownStock = std::min(r.ShownStock + speed * dt, stock);
    else if (r.ShownStock > stock)
        r.ShownStock = std::max(r.ShownStock - speed * dt, stock);
}

// Caps one stock; what is cut beyond the storage adds to the sale sum.
void StocksCap(CMap& map, CResource& r, float treaty, float* sale) {
    RuleConstants& rules = g_ruleConstants;
    if (r.Kind == kResourceMana) return;
    if (r.Kind == kResourceGold) {
        // Gold has a fixed cap of its own and does not depend on the storage.
        r.Stock = std::min(r.Stock, kStocksGoldCap);
    } else if (r.Kind == kResourceScience) {
        if (r.Stock <= map.Economy.ScienceCapacity) return;
        r.Stock = std::max(map.Economy.ScienceCapacity, 0);
        // StocksTipDue has to be asked last, since a yes uses up the wait. The tip returns only
        // for a capacity above the one it was last shown for.
        if (map.Economy.ScienceCapacity > map.Tips.ScienceTipCapacity &&
            StocksTipDue(map.Tips.ScienceTipTimer, rules.ScienceTipDelay)) {
            map.Tips.ScienceTipCapacity = map.Economy.ScienceCapacity;
            StocksShowCapacityTip(map, "MAX_SCIENCE_CAPACITY");
        }
    } else {
        if (r.Stock <= map.Economy.ResourceCapacity) return;
        // The surplus is measured before the stock is cut. With 50 cut, a treaty of 0.4, a price
        // of 10 and a divisor of 100, the sale grows by 50 * 0.4 * 10 / 100 = 2; without a treaty
        // it grows by nothing.
        const int32_t cut = r.Stock - map.Economy.ResourceCapacity;
        r.Stock = std::max(map.Economy.ResourceCapacity, 0);
        *sale += static_cast<float>(cut) * treaty * static_cast<float>(r.SalePrice) /
                 static_cast<float>(rules.TreatySaleDivisor);
        // Under a treaty the surplus is sold, so the player is not told about full storage.
        if (treaty > 0.0f || map.Economy.ResourceCapacity <= map.Tips.ResourceTipCapacity ||
            !StocksTipDue(map.Tips.ResourceTipTimer, rules.ResourceTipDelay))
            return;
        const CScience* trade = map.Research.FindScience(kStocksTradeScience);
        if (trade && trade->IsResearched()) {
            map.Tips.ResourceTipCapacity = map.Economy.ResourceCapacity;
            StocksShowCapacityTip(map, "MAX_RESOURCE_CAPACITY");
        }
    }
    // After a cut no more may stay reserved than is left.
    r.Reserved = std::min(r.Reserved, r.Stock);
}
}  // namespace

void WorldStepCycle(CMap& map) {
    StocksResetFoodSeeds();
    // Every building is paid before any takes the inputs of the next cycle.
    if (map.Economy.CycleTimer >= g_ruleConstants.ProductionCycleLength) {
        // The timer goes back to zero rather than keeping its excess, and WorldStepStocks takes a
        // value under 0.1 as the sign that a cycle has just begun.
        map.Economy.CycleTimer = 0.0f;
        map.BuildingReg.CollectAllIncome();
        map.BuildingReg.ProduceAll();
        StocksPlay("new_cycle");
    }
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (map.BuildingReg.BuildingDescs[k]) map.BuildingReg.BuildingDescs[k]->PlacedCount = 0;
    StocksGrowCounts(map.Records.TypeCounts, kBuildingTypeCount);
    StocksGrowCounts(map.Records.ProfessionCounts, kStocksProfessions);
}

void WorldStepMana(CMap& map, float dt) {
    const RuleConstants& rules = g_ruleConstants;
    // The exact comparison works because the end of a flash assigns 0 instead of leaving a small
    // remainder.
    if (map.ManaBar.ManaFlash == 0.0f) {
        // Mana grows only while the bar is idle.
        map.ManaBar.Mana = std::min(map.ManaBar.Mana + rules.ManaRegeneration * dt, map.ManaBar.ManaMax);
        // Keeping all three values equal while idle gives the next flash its starting point.
        map.ManaBar.ShownMana = map.ManaBar.PreviousMana = map.ManaBar.Mana;
        return;
    }
    bool crossed = false;
    if (map.ManaBar.ManaFlash > 0.0f) {
        map.ManaBar.ManaFlash -= rules.ManaGainFlashFade * dt;
        crossed = map.ManaBar.ManaFlash <= 0.0f;
    } else {
        map.ManaBar.ManaFlash += rules.ManaLossFlashFade * dt;
        crossed = map.ManaBar.ManaFlash >= 0.0f;
    }
    if (crossed) {
        map.ManaBar.ManaFlash = 0.0f;
        map.ManaBar.ShownMana = map.ManaBar.PreviousMana = map.ManaBar.Mana;
    } else {
        // The shown value moves from the previous to the current mana as the flash fades: from 40
        // to 60 with a flash of 0.75 it shows 40 + 20 * 0.25 = 45. This needs a flash between -1
        // and 1.
        map.ManaBar.ShownMana = map.ManaBar.PreviousMana + (map.ManaBar.Mana - map.ManaBar.PreviousMana) *
                                                               (1.0f - std::fabs(map.ManaBar.ManaFlash));
    }
}

void WorldStepStocks(CMap& map, float dt) {
    // The second treaty outranks the first, and the two shares are not added together.
    const float treaty = StocksHasObject(map, "TRADE_TREATY_2")   ? 0.4f
                         : StocksHasObject(map, "TRADE_TREATY_1") ? 0.2f
                                                                  : 0.0f;
    map.Stats.ArtifactCount = 0;
    // Each kind of artifact counts once, however many of it are owned, so the total is at most 11.
    for (const char* key : kStocksArtifacts)
        if (StocksHasObject(map, key)) ++map.Stats.ArtifactCount;
    StocksResetFoodSeeds();
    float sale = 0.0f;
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k) {
        CResource* r = map.Economy.Resources[k];
        if (!r) continue;
        r->Balance = 0;
        StocksCap(map, *r, treaty, &sale);
        const int32_t kind = r->Kind;
        if (kind == 0 || kind == kResourceWood || kind == 11 || kind == kResourceGold || r->Stock > 0)
            r->ShowOnHud(1, 1);
        if (kind == 8 && r->Stock > 0) map.Economy.Kind8Discovered = 1;
        StocksSlideShown(*r, dt);
        r->ClearReserved();
    }
    // The sum is rounded down once for all resources, so two sales of 0.6 still bring 1 gold.
    const int32_t gold = static_cast<int32_t>(std::floor(sale));
    if (gold <= 0) return;
    // The gold is paid after the loop, so the gold cap reaches it in the next step.
    if (CResource* r = map.Economy.GetResource(kResourceGold)) r->AddAmount(gold);
    map.EffectLists.ScreenEffects.Add(new CSellResourceEffect(0, static_cast<float>(ScreenScaleWidth()) / 2.0f,
                                                              static_cast<float>(ScreenScaleHeight()) / 2.0f, gold));
    // The cycle's own sound has just played.
    if (map.Economy.CycleTimer >= 0.1f) StocksPlay("new_cycle");
}
