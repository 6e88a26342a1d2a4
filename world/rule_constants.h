#pragma once
#include <cstdint>

// The rule constants the world shares with the buildings and the HUD. Most stay as they are; the
// delays of the three capacity tips double each time their tip is shown and stay doubled for the
// rest of the run.
struct RuleConstants {
    float ManaTipDelay = 180.0f;
    float ResourceTipDelay = 180.0f;
    float ScienceTipDelay = 100.0f;

    float ProductionCycleLength = 35.0f;
    // An earthquake's length; it shakes while its timer is at least the shake end; each shake
    // direction's amplitude.
    float QuakeDuration = 3.6f;
    float QuakeShakeEnd = 2.0f;
    float QuakeAmplitudeMin = 50.0f;
    float QuakeAmplitudeMax = 80.0f;
    // Timers drawn as min + range x random.
    float SideQuestDelayMin = 240.0f;
    float SideQuestDelayRange = 360.0f;
    float FireDisasterDelayMin = 300.0f;
    float FireDisasterDelayRange = 300.0f;
    float DamageDisasterDelayMin = 300.0f;
    float DamageDisasterDelayRange = 300.0f;
    // Mana gained per second while the bar is idle, and how fast the bar's gain and loss flashes fade.
    float ManaRegeneration = 0.25f;
    float ManaGainFlashFade = 2.0f;
    float ManaLossFlashFade = 1.5f;
    // Stock cut at the capacity sells for amount x treaty factor x price / this.
    int32_t TreatySaleDivisor = 10;
    int32_t BaseUnitCapacity = 5;
    int32_t BaseResourceCapacity = 50;
    int32_t BaseScienceCapacity = 0;
    // Bonuses per building by level index 0, 1, 2 (and 3 for type code 14).
    int32_t UnitCapacityByLevel[4] = {5, 10, 15, 50};     // type code 14, to the villager capacity
    int32_t StorageCapacityByLevel[3] = {20, 35, 50};     // type code 7, to the resource capacity
    int32_t AltarManaByLevel17[3] = {10, 20, 30};         // type code 17, to the mana maximum
    int32_t AltarManaByLevel18[3] = {30, 60, 100};        // type code 18, to the mana maximum
    int32_t SchoolScienceByLevel23[3] = {50, 70, 90};     // type code 23, to the science capacity
    int32_t SchoolScienceByLevel24[3] = {300, 500, 700};  // type code 24, to the science capacity
    // Seconds a research started in the science tree runs.
    float ResearchTime = 5.0f;
    // Seconds a caravan or a ship paid by a trade quest takes to arrive.
    float TradeArrivalTime = 5.0f;
    // Units of a resource one market sale takes.
    int32_t MarketBatchSize = 10;
    // The box a science's description is laid out in.
    int32_t ScienceTextWidth = 350;
    int32_t ScienceTextHeight = 88;
    // Mana prices of the mouse acts. Moving and destroying cost per plot cell, a road the
    // per-cell price once.
    float MoveCostPerCell = 1.0f;
    float DestroyCostPerCell = 2.0f;
    float DestroySpecialCost = 100.0f;  // descriptions 115 to 118
    float FireCostPerLevel = 2.0f;
    float RemainingWorkFactor = 0.5f;
    float JunkBuilderFactor = 5.0f;
    float CostShare = 0.3f;
    float RepairShare = 0.35f;
    float RepairCostPerCell = 5.0f;
    int32_t GatherMultiplier = 2;
    float RevoltCostWithoutWork = 1.0f;
    float RevoltConsumptionFactor = 1.0f;
    float SpeedUpCost = 15.0f;
};

extern RuleConstants g_ruleConstants;
