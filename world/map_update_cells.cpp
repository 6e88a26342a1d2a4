// The update's grid steps: the HUD controls, the release of stale tree claims, the passability
// rebuild, the growth spread, the cells near the view every frame and the far ones every 2 s,
// and the restart of the capacities the buildings add to.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/controls/control.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_update.h"
#include "world/paths/map_passability.h"
#include "world/records/object_count_desc.h"
#include "world/rule_constants.h"
#include "world/scenery/tree.h"

namespace {
// Each step runs the timed jobs over the whole grid, then updates the cells while counting terrain
// and roads, and last sets capacities and building lists back to their starting values. The counts
// add into records that WorldStepCycle zeroes, so that step has to come first in an update. The
// building pass has to follow, because it adds to the restarted capacities.
constexpr float kCellsCleanupInterval = 10.0f;
constexpr float kCellsFarInterval = 2.0f;
constexpr float kCellsSpreadRate = 0.05f;
constexpr int32_t kCellsWoodcutter = 2;  // the profession that fells trees
constexpr int32_t kCellsWoodcutterHut = 8;

// A claim stays while its villager fells trees for a woodcutter's hut, or swings its axe.
bool CellsClaimHolds(CMap& map, const CUnit& unit) {
    if (unit.GetKind() != kCellsWoodcutter) return false;
    // A swinging axe keeps the claim whatever Job and Phase say, so this test stands before the
    // one that reads them.
    if (unit.OverlayAction == UnitAction::Chop) return true;
    if (unit.Job != 0 || unit.Phase < 0 || unit.Phase > 2) return false;
    const CBuilding* work = map.BuildingReg.FindBuilding(unit.WorkBuildingId);
    return work && work->GetType() == kCellsWoodcutterHut;
}

// Counts one cell a road or irrigation kind stands for under its type code.
void CellsCountAs(CMap& map, int32_t typeCode) {
    if (CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(map.BuildingReg.RandomBuildingDesc(typeCode)))
        ++desc->PlacedCount;
    // Only the upper end is checked, so a code must not be negative; the callers pass 33 to 35.
    if (typeCode < map.Records.TypeCounts.count && map.Records.TypeCounts[typeCode])
        ++map.Records.TypeCounts[typeCode]->Count;
}

void CellsUpdateAll(CMap& map, float dt) {
    const int32_t w = ScreenScaleWidth(), h = ScreenScaleHeight();
    const Point2i corner =
        map.Grid.ScreenToCell(TruncToIntClamped(-map.Camera.CameraX), TruncToIntClamped(-map.Camera.CameraY));
    const int32_t col0 = corner.x - 1, row0 = corner.y - 1;
    // One spare column is kept on each side: 1024 pixels of 100-pixel cells give ceil(10.24) = 11,
    // and 2 more make 13, from corner.x - 1 to corner.x + 11.
    const int32_t cols =
        static_cast<int32_t>(std::ceil(static_cast<float>(w) / static_cast<float>(std::max(map.Grid.CellWidth, 1)))) +
        2;
    // Rows are counted at half a cell height, so 768 pixels with cells 50 high need ceil(768 / 25)
    // = 31 rows plus 2. The max keeps a height of 0 or 1 from dividing by zero.
    const int32_t rows = static_cast<int32_t>(std::ceil(static_cast<float>(h) /
                                                        static_cast<float>(std::max(map.Grid.CellHeight / 2, 1)))) +
                         2;
    map.Upkeep.FarCellTime += dt;
    const bool farDue = map.Upkeep.FarCellTime >= kCellsFarInterval;
    map.Stats.SwampCellCount = 0;
    map.Stats.Terrain14CellCount = 0;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell) continue;
        const bool near = cell->Col >= col0 && cell->Col < col0 + cols && cell->Row >= row0 && cell->Row < row0 + rows;
        if (near)
            cell->Update(dt);
        else if (farDue)
            cell->Update(map.Upkeep.FarCellTime);
        if (cell->TerrainType == Terrain::Swamp) ++map.Stats.SwampCellCount;
        if (cell->TerrainType == Terrain::Lava) ++map.Stats.Terrain14CellCount;
        if (cell->TerrainType == Terrain::IrrigatedSwamp || cell->TerrainType == Terrain::IrrigatedLava)
            CellsCountAs(map, 35);
        // A cell with both road flags counts once, as wood; an irrigated cell with a road counts
        // under both codes.
        if (cell->RoadWood)
            CellsCountAs(map, 33);
        else if (cell->RoadStone)
            CellsCountAs(map, 34);
    }
    if (farDue) map.Upkeep.FarCellTime -= kCellsFarInterval;
}
}  // namespace

void CMap::Cleanup() {
    for (int32_t k = 0; k < Grid.Cells.count; ++k) {
        CMapEllement* cell = Grid.Cells[k];
        if (!cell) continue;
        for (int32_t t = 0; t < cell->TreeCells.count; ++t) {
            const Point2i at = cell->TreeCells[t];
            CMapInnerEllement* sub = cell->GetInnerEllement(at.x, at.y);
            CTree* tree = sub ? sub->Tree : nullptr;
            if (!tree || tree->ChopperId <= 0) continue;
            const CUnit* unit = UnitReg.FindUnit(tree->ChopperId);
            // A claim whose villager no longer exists is released as well, so the tree cannot stay
            // taken for good.
            if (!unit || !CellsClaimHolds(*this, *unit)) tree->ChopperId = -1;
        }
    }
}

void WorldStepCells(CMap& map, float dt) {
    if (CMapControlsHooks* controls = map.Controls()) controls->UpdateHud(dt);
    map.Upkeep.CleanupTimer -= dt;
    if (map.Upkeep.CleanupTimer <= 0.0f) {
        // Adding the interval keeps the overshoot: a timer at -0.02 goes to 9.98.
        map.Upkeep.CleanupTimer += kCellsCleanupInterval;
        map.Cleanup();
    }
    if (map.PassGrids.PassabilityDirty) RebuildPassability(map);
    // At 0.05 a second a full round takes 20 s; the timer starts at 1, so the first step already
    // spreads.
    map.Upkeep.SpreadTimer += kCellsSpreadRate * dt;
    if (map.Upkeep.SpreadTimer >= 1.0f) {
        map.Upkeep.SpreadTimer -= 1.0f;
        // The whole grid is zeroed before the first SpreadValue call, so no rate is wiped once
        // spreading has begun.
        for (int32_t k = 0; k < map.Grid.Cells.count; ++k)
            if (map.Grid.Cells[k]) map.Grid.Cells[k]->GrowthRate = 0.0f;
        for (int32_t k = 0; k < map.Grid.Cells.count; ++k)
            if (map.Grid.Cells[k]) map.Grid.Cells[k]->SpreadValue();
    }
    CellsUpdateAll(map, dt);
    // The capacities are summed again by the building pass.
    const RuleConstants& rules = g_ruleConstants;
    // Sites are tallied in one field and published in the other, so readers get the finished count
    // while the new one grows.
    map.Upkeep.Terrain15SiteCount = map.Upkeep.Terrain15SiteCounting;
    map.Upkeep.Terrain15SiteCounting = 0;
    map.ManaBar.ManaMax = map.ManaBar.ManaMaxBase;
    // WorldStepStocks cuts the stocks to this value, so it must not run until the buildings have
    // added their share.
    map.Economy.ResourceCapacity =
        WorldCapacitySum(TruncToIntClamped(map.Economy.StorageBonus), rules.BaseResourceCapacity);
    map.Economy.UnitCapacity = rules.BaseUnitCapacity;
    map.Economy.ScienceCapacity = rules.BaseScienceCapacity;
    // Opened map edges count as one built building.
    map.Stats.BuiltBuildingCount = map.Scenery.MapEdgesOpened ? 1 : 0;
    map.BuildingReg.ConstructionSites.Clear();
    map.BuildingReg.BurningBuildings.Clear();
}
