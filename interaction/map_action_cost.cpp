// The mana price of every mouse act, and what the two gathering acts give. Prices are worked out
// in single precision term by term, then cut toward zero to whole mana points; the cursor hint
// asks for them every frame and the act pays with the same number.
#include <algorithm>
#include <cstdint>

#include "engine/core/value_types.h"
#include "interaction/map_controls.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/buildings/tear_down_offer.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace {
constexpr int32_t kCostDepositRoom = 10;

int32_t CostTrunc(float value) { return TruncToIntClamped(value); }

bool CostIsRoadCell(const CMapEllement* cell) { return cell && (cell->RoadWood || cell->RoadStone); }

// The plot size of the building's kind, 0 x 0 without one.
int32_t CostPlotCells(const CBuilding& building) {
    const CBuildingDesc* desc = building.GetDesc();
    return desc ? desc->PlotWidth * desc->PlotHeight : 0;
}

// Σ value(k) × share × part × a over a cost list, each term multiplied left to right.
float CostShareSum(CMap& map, const TArray<CResource*>& cost, float share, float part) {
    // With value 5, stock 10, share 0.5 and part 0.4 a term is 10. Regrouping the factors may
    // round differently and shift the truncated price by a point.
    float sum = 0.0f;
    for (int32_t k = 0; k < cost.count; ++k)
        if (const CResource* item = cost[k])
            sum += static_cast<float>(map.Economy.GetResourceValue(item->Kind)) * share * part *
                   static_cast<float>(item->Stock);
    return sum;
}

// Each item (k, a) adds value(k) × a × multiplier and lists (k, a × multiplier).
int32_t CostGather(CMap& map, const TArray<CResource*>& items, TArray<CResource*>* gains) {
    // Everything stays in integers here: value 4, stock 3 and multiplier 2 cost 24 and list a gain
    // of 6. A null gains asks for the price alone.
    const int32_t m = g_ruleConstants.GatherMultiplier;
    int32_t cost = 0;
    for (int32_t k = 0; k < items.count; ++k) {
        const CResource* item = items[k];
        if (!item) continue;
        cost += map.Economy.GetResourceValue(item->Kind) * item->Stock * m;
        // A fresh object per item, so the list shares no pointers with a level's Production or
        // with the deposits that CostGatherDeposits frees.
        if (gains) gains->Add(new CResource(item->Kind, item->Stock * m));
    }
    return cost;
}

int32_t CostMove(CMap& map) {
    // A building found by ActionTargetId takes precedence over a road on the action cell. At 1.5
    // per cell a 3 x 2 plot costs 9, and a road cell costs 1 after truncation.
    if (CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId))
        return CostTrunc(static_cast<float>(CostPlotCells(*b)) * g_ruleConstants.MoveCostPerCell);
    return CostIsRoadCell(map.Grid.GetEllement(map.Acts.ActionCellCol, map.Acts.ActionCellRow))
               ? CostTrunc(g_ruleConstants.MoveCostPerCell)
               : 0;
}

int32_t CostDestroy(CMap& map) {
    // Same precedence as CostMove, but a building's price comes from TearDownManaCost rather than
    // from its plot.
    if (CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId))
        return TearDownManaCost(b->DescIndex, b->GetDesc());
    return CostIsRoadCell(map.Grid.GetEllement(map.Acts.ActionCellCol, map.Acts.ActionCellRow))
               ? CostTrunc(g_ruleConstants.DestroyCostPerCell)
               : 0;
}

int32_t CostGatherBuilding(CMap& map, TArray<CResource*>* gains) {
    const CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
    const CBuildingLevelDesc* level = b ? b->GetLevelDesc() : nullptr;
    return level ? CostGather(map, level->Production, gains) : 0;
}

// Finish a construction, stop a fire or repair, in that order of precedence.
int32_t CostFinishOrRepair(CMap& map) {
    const RuleConstants& rc = g_ruleConstants;
    const CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
    if (!b) return 0;
    const CBuildingLevelDesc* level = b->GetLevelDesc();
    // An unfinished building is priced for completion even when it burns, as this branch always
    // returns.
    if (!b->IsBuilt()) {
        const float work = level ? level->Work : 0.0f;
        if (!level || !(b->Progress < work)) return 0;
        // The divisor is held at 1 or more, so a tiny Work cannot blow up the ratio. Work 200 with
        // Progress 50 leaves missing at 0.75: the price is 150 points of work times its factor
        // plus three quarters of the build cost share.
        const float d = work >= 1.0f ? work : 1.0f;
        const float missing = std::clamp(1.0f - b->Progress / d, 0.0f, 1.0f);
        return CostTrunc((work - b->Progress) * rc.RemainingWorkFactor +
                         CostShareSum(map, level->BuildCost, rc.CostShare, missing));
    }
    // A burning building that is also damaged pays for the fire alone; the repair is priced once
    // the fire is out.
    if (b->IsOnFire()) {
        // OBJECT_FLASK without BLOCK_OBJECT_FLASK makes the price 1 whatever the fire level.
        if (map.Records.HasObject("OBJECT_FLASK") && !map.Records.HasObject("BLOCK_OBJECT_FLASK")) return 1;
        return CostTrunc(b->FireLevel * rc.FireCostPerLevel);
    }
    if (b->IsDamaged() && level) {
        const float cells = static_cast<float>(b->GetPlotWidth() * b->GetPlotHeight());
        // The build cost is scaled twice, by CostShare inside the sum and by RepairShare outside
        // it.
        return CostTrunc(cells * rc.RepairCostPerCell +
                         rc.RepairShare * CostShareSum(map, level->BuildCost, rc.CostShare, 1.0f));
    }
    return 0;
}

int32_t CostRevolt(CMap& map) {
    const CUnit* unit = map.UnitReg.FindUnit(map.Acts.ActionTargetId);
    if (!unit) return 0;
    // A villager without a workplace has a flat price; with one, the price covers the workers of
    // that building and not just the target.
    if (unit->WorkBuildingId < 0) return CostTrunc(g_ruleConstants.RevoltCostWithoutWork);
    const CBuilding* work = map.BuildingReg.FindBuilding(unit->WorkBuildingId);
    if (!work) return 0;
    int32_t cost = 0;
    for (int32_t w = 0; w < work->Workers.count; ++w) {
        const CUnit* worker = map.UnitReg.FindUnit(work->Workers[w]);
        if (!worker) continue;
        // The index into Resources doubles as the resource kind for both consumption and value.
        for (int32_t k = 0; k < map.Economy.Resources.count; ++k) {
            if (!map.Economy.Resources[k]) continue;
            const float c = worker->GetWorkConsumption(k);
            // Each product is truncated before it is added, so two of 1.6 cost 2 and not 3.
            if (c > 0.0f)
                cost += CostTrunc(c * static_cast<float>(map.Economy.GetResourceValue(k)) *
                                  g_ruleConstants.RevoltConsumptionFactor);
        }
    }
    return cost;
}

int32_t CostGatherDeposits(CMap& map, TArray<CResource*>* gains) {
    TArray<CResource*> found;
    found.Reserve(kCostDepositRoom);
    // Reads the hover cell, unlike the move and demolish prices, which read the action cell.
    map.Grid.CollectDeposits(map.Grid.HoverCol, map.Grid.HoverRow, &found);
    const int32_t cost = CostGather(map, found, gains);
    for (int32_t k = 0; k < found.count; ++k) delete found[k];
    return cost;
}

int32_t CostClearJunk(CMap& map) {
    const RuleConstants& rc = g_ruleConstants;
    const CBuilding* b = map.BuildingReg.FindBuilding(map.Acts.ActionTargetId);
    if (!b || !b->IsBuilt() || b->GetType() != BuildingType::Junk) return 0;
    const CMapEllement* cell = map.Grid.GetEllement(b->Col, b->Row);
    if (!cell || cell->Blocked || cell->ZoneTag > map.Grid.OpenZoneLevel) return 0;
    const CBuildingDesc* desc = b->GetDesc();
    // Clearing is priced as the step to the next level, so a kind without one costs 0.
    const CBuildingLevelDesc* next = desc ? desc->GetLevelDesc(b->Level + 1) : nullptr;
    if (!next) return 0;
    // Twice the CostShare used for finishing a construction, and the whole cost list counts.
    return CostTrunc(next->Work * rc.RemainingWorkFactor +
                     CostShareSum(map, next->BuildCost, rc.CostShare * 2.0f, 1.0f) +
                     static_cast<float>(next->BuilderCapacity) * rc.JunkBuilderFactor);
}

int32_t CostHandOfGod(CMap& map, TArray<CResource*>* gains) {
    // Actions without a case here, 4 and 6 among them, cost 0.
    switch (map.Acts.HandOfGodAction) {
        case 0:
            return CostGatherBuilding(map, gains);
        case 1:
            return CostFinishOrRepair(map);
        case 2:
            return CostRevolt(map);
        case 3:
            return map.UnitReg.FindUnit(map.Acts.ActionTargetId) ? CostTrunc(g_ruleConstants.SpeedUpCost) : 0;
        case 5:
            return CostGatherDeposits(map, gains);
        case 7:
            return CostClearJunk(map);
        default:
            return 0;
    }
}
}  // namespace

int32_t CMapControls::GetActionCost(TArray<CResource*>* gains) {
    // Cleared before the switch, so acts that gather nothing leave no items from an earlier call.
    if (gains) gains->Clear();
    switch (map_.Acts.Mode) {
        case MouseMode::Move:
            return CostMove(map_);
        case MouseMode::Destroy:
            return CostDestroy(map_);
        case MouseMode::HandOfGod:
            return CostHandOfGod(map_, gains);
        default:
            return 0;
    }
}
