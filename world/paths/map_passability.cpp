// The walk and road grids the path finder searches, the blocked marks of cells nobody can reach,
// and the two ways the map opens: a zone at a time, and the south-west edge once.
#include "world/paths/map_passability.h"

#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/cell_searches.h"
#include "world/paths/map_road_links.h"
#include "world/paths/path_finder.h"
#include "world/records/quest.h"

namespace {
// The cells that become meadow, and the ones that become water, when the edges open.
constexpr int32_t kEdgeMeadowCells[21][2] = {{7, 50}, {6, 51}, {7, 51}, {7, 52}, {6, 53}, {7, 53}, {7, 54},
                                             {6, 55}, {7, 55}, {7, 56}, {6, 57}, {7, 57}, {7, 58}, {6, 59},
                                             {7, 59}, {7, 60}, {6, 61}, {7, 61}, {7, 62}, {6, 63}, {7, 63}};
// No cell is in both lists, so the two passes of OpenMapEdges never overwrite each other's
// terrain.
constexpr int32_t kEdgeWaterCells[6][2] = {{6, 52}, {6, 58}, {6, 60}, {8, 52}, {8, 58}, {8, 60}};

// The quests a road to a fixed cell completes, with the cell.
constexpr int32_t kRoadQuestId = 104, kRoadQuestCol = 20, kRoadQuestRow = 11;
// This quest is checked on the fast road grid, the one above on the grid of any road.
constexpr int32_t kStoneRoadQuestId = 108, kStoneRoadQuestCol = 21, kStoneRoadQuestRow = 38;

bool IsSwampOrLava(Terrain terrain) { return terrain == Terrain::Swamp || terrain == Terrain::Lava; }

// Firm open ground beside a shut-in building.
bool IsFirmGroundTerrain(Terrain terrain) {
    switch (terrain) {
        case Terrain::Land:
        case Terrain::BareLand:
        case Terrain::Clay:
        case Terrain::Stone:
        case Terrain::OpenerSite:
        case Terrain::Barren:
        case Terrain::IrrigatedSwamp:
            return true;
        default:
            // This is a range over the enum's order: a terrain inserted between these two values
            // becomes firm ground too.
            return terrain >= Terrain::TempleGround && terrain <= Terrain::WonderGround;
    }
}

// A swamp or lava neighbour that a villager can step onto from.
bool GivesFooting(const CMap& map, int32_t col, int32_t row) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    // Blocked may be this computation's mark or the previous one's, depending on whether
    // UpdateBlockedCells has already passed the neighbour.
    return cell && !IsSwampOrLava(cell->TerrainType) && cell->IsWalkableTerrain() &&
           cell->ZoneTag <= map.Grid.OpenZoneLevel && !cell->Blocked && !cell->HasSpecialBuilding();
}

// Looks only at the four cells that share an edge with this one, not at those touching by a
// corner. One usable neighbour is enough.
bool SwampHasFooting(const CMap& map, const CMapEllement& cell) {
    const int32_t c = cell.Col, r = cell.Row;
    // Lower right, upper left, lower left, upper right.
    const int32_t even[4][2] = {{c, r + 1}, {c - 1, r - 1}, {c - 1, r + 1}, {c, r - 1}};
    // Odd rows are shifted half a cell, so their columns differ: cell (5, 4) has neighbours (5,
    // 5), (4, 3), (4, 5) and (5, 3), while cell (5, 5) has (6, 6), (5, 4), (5, 6) and (6, 4).
    const int32_t odd[4][2] = {{c + 1, r + 1}, {c, r - 1}, {c, r + 1}, {c + 1, r - 1}};
    const auto& around = r % 2 == 0 ? even : odd;
    for (const auto& at : around)
        if (GivesFooting(map, at[0], at[1])) return true;
    return false;
}

// Whether a border cell of a shut-in building lets villagers reach it.
bool FreesShutIn(CMap& map, const CBuilding& building, int32_t col, int32_t row) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    // The map's border frees nothing, so a building can be shut in against it.
    if (!cell) return false;
    if (cell->BuildingId < 0)
        return IsFirmGroundTerrain(cell->TerrainType) && cell->ZoneTag <= map.Grid.OpenZoneLevel && !cell->Blocked;
    if (cell->BuildingId == building.Id) return false;
    const CBuilding* other = map.BuildingReg.FindBuilding(cell->BuildingId);
    // An id whose building is gone or about to go counts as a way in, whatever the terrain below.
    if (!other || other->PendingRemoval) return true;
    // Another found thing keeps the building shut in; a building of any other type frees it.
    return !IsFoundThingType(other->GetType());
}

// Tests the cells along the four sides of the plot, without the corners, and stops at the first
// that frees it. A 2 by 1 plot has six: (0, -1), (0, 1), (1, -1), (1, 1), (-1, 0) and (2, 0).
bool IsShutIn(CMap& map, const CBuilding& building, int32_t w, int32_t h) {
    auto frees = [&](int32_t i, int32_t j) {
        const Point2i at = map.Grid.OffsetCell(building.Col, building.Row, i, j);
        return FreesShutIn(map, building, at.x, at.y);
    };
    for (int32_t i = 0; i < w; ++i)
        if (frees(i, -1) || frees(i, h)) return false;
    for (int32_t j = 0; j < h; ++j)
        if (frees(-1, j) || frees(w, j)) return false;
    return true;
}

void AdvanceRoadQuest(CMap& map, int32_t questId, int32_t col, int32_t row, bool stone) {
    CQuest* quest = map.QuestLog.FindQuestById(questId);
    // Progress only goes from 0 to 1 here, so a quest already advanced costs no further search,
    // and a road broken later does not take the progress back.
    if (!quest || !quest->IsActive || quest->Progress > 0 || map.BuildingReg.CityHallId < 0) return;
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    // A hall id without a building gives a null hall, which both link functions answer with 0.
    const int32_t linked = stone ? IsLinkedByFastRoad(map.Grid, map.PassGrids, hall, col, row)
                                 : IsLinkedByRoad(map.Grid, map.PassGrids, hall, col, row);
    if (linked) quest->Progress = 1;
}

// Moves the villagers off a cell that turned to water, each to the nearest free place.
void MoveUnitsOffCell(CMap& map, CMapEllement& cell) {
    for (int32_t s = 0; s < cell.InnerCells.count; ++s) {
        CMapInnerEllement* sub = cell.InnerCells[s];
        if (!sub) continue;
        const TArray<int32_t> ids = sub->UnitIds;
        for (int32_t k = 0; k < ids.count; ++k) {
            CUnit* unit = map.UnitReg.FindUnit(ids[k]);
            if (!unit) continue;
            Point2i at, inner;
            if (!FindFreeCellNear(map.Grid, unit->Col, unit->Row, unit->SubCol, unit->SubRow, &at, &inner)) {
                // With no free place the unit is marked removed and keeps its old position; its id
                // still leaves this cell with the Clear below.
                unit->Removed = 1;
                continue;
            }
            // Cell, sub-cell and screen position change together, and the id is entered in the
            // target's sub-cell, so the unit and the grid agree on where it stands.
            unit->Col = at.x;
            unit->Row = at.y;
            unit->SubCol = inner.x;
            unit->SubRow = inner.y;
            const Vector2f centre = map.Grid.InnerCellToScreen(at.x, at.y, inner.x, inner.y);
            unit->X = centre.x;
            unit->Y = centre.y;
            if (CMapEllement* target = map.Grid.GetEllement(at.x, at.y))
                target->AddUnitToInner(unit->Id, inner.x, inner.y);
        }
        sub->UnitIds.Clear();
    }
}
}  // namespace

void RebuildPassability(CMap& map) {
    // The flag is cleared before the work, so a request raised by the calls further down survives
    // for the next rebuild.
    map.PassGrids.PassabilityDirty = 0;
    // HallRoadsOf hands this count to Refresh, which is how stale road labels are noticed.
    ++map.PassGrids.Rebuilds;
    for (uint8_t** grid : {&map.PassGrids.WalkPassMap, &map.PassGrids.RoadPassMap, &map.PassGrids.FastRoadPassMap,
                           &map.PassGrids.PassScratch}) {
        // The pointers are nulled as well as freed: when the map has no size they stay null, and
        // SearchLink tests for that.
        delete[] * grid;
        *grid = nullptr;
    }
    // A grid without cells (no map.ini) gets no grids: searches refuse them.
    if (map.Grid.MapWidth > 0 && map.Grid.MapHeight > 0) {
        // Both sides are widened before the product so it is not computed in 32 bits.
        const size_t size = static_cast<size_t>(map.Grid.MapWidth) * static_cast<size_t>(map.Grid.MapHeight);
        map.PassGrids.WalkPassMap = new uint8_t[size];
        map.PassGrids.RoadPassMap = new uint8_t[size];
        map.PassGrids.FastRoadPassMap = new uint8_t[size];
        // Only the scratch grid needs zeroing; the loop below writes every byte of the other
        // three.
        map.PassGrids.PassScratch = new uint8_t[size]();
        for (int32_t row = 0; row < map.Grid.MapHeight; ++row)
            for (int32_t col = 0; col < map.Grid.MapWidth; ++col) {
                // Cells are stored row after row, as the path finder indexes them: with a width of
                // 10, cell (3, 2) is entry 23.
                const size_t k =
                    static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(map.Grid.MapWidth);
                const CMapEllement* cell = map.Grid.GetEllement(col, row);
                // Costs are narrowed to a byte, so they must stay within 0 to 255. A position
                // without a cell is blocked.
                map.PassGrids.WalkPassMap[k] = static_cast<uint8_t>(cell ? cell->GetWalkCost() : kCellCostBlocked);
                map.PassGrids.RoadPassMap[k] = static_cast<uint8_t>(cell ? cell->GetAnyRoadCost() : kCellCostBlocked);
                map.PassGrids.FastRoadPassMap[k] =
                    static_cast<uint8_t>(cell ? cell->GetFastRoadCost() : kCellCostBlocked);
            }
    }
    // The walks over the new grid find the finder ready.
    if (g_pPathFinder && g_pMap == &map)
        g_pPathFinder->Prepare(T_PathFinder::kStaggered8, map.Grid.MapWidth, map.Grid.MapHeight);
    // Walkers take a new path over the new grid.
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k)
        if (map.UnitReg.Units[k]) map.UnitReg.Units[k]->RandomizeAnimPhase();
    // Connections and quests come after the grids are filled, since the quest searches read the
    // new road grids.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k]) map.BuildingReg.Buildings[k]->UpdateConnection();
    AdvanceRoadQuest(map, kRoadQuestId, kRoadQuestCol, kRoadQuestRow, false);
    AdvanceRoadQuest(map, kStoneRoadQuestId, kStoneRoadQuestCol, kStoneRoadQuestRow, true);
}

// The any-road and stone-road labels are kept apart, so asking for one does not discard the other.
// The reference points into map.PassGrids, and a later call may change what it shows.
const HallRoadReach& HallRoadsOf(CMap& map, bool stone) {
    MapPassGrids& grids = map.PassGrids;
    HallRoadReach& reach = stone ? grids.HallStoneRoads : grids.HallRoads;
    reach.Refresh(map.Grid, stone ? grids.FastRoadPassMap : grids.RoadPassMap, grids.Rebuilds, map.BuildingReg);
    return reach;
}

bool RoadQuestTarget(int32_t questId, int32_t* col, int32_t* row, bool* stone) {
    // For other quests the three outputs are left untouched, so callers must test the result
    // before reading them.
    if (questId != kRoadQuestId && questId != kStoneRoadQuestId) return false;
    *stone = questId == kStoneRoadQuestId;
    *col = *stone ? kStoneRoadQuestCol : kRoadQuestCol;
    *row = *stone ? kStoneRoadQuestRow : kRoadQuestRow;
    return true;
}

void UpdateBlockedCells(CMap& map) {
    // A mark is cleared only when the walk reaches its cell: later neighbours are judged by the
    // mark they kept from the previous computation.
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell) continue;
        cell->Blocked = 0;
        // Swamp and lava are settled before the buildings, because IsShutIn reads the marks of the
        // cells around a plot.
        if (IsSwampOrLava(cell->TerrainType) && !SwampHasFooting(map, *cell)) cell->Blocked = 1;
    }
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* building = map.BuildingReg.Buildings[k];
        if (!building || building->PendingRemoval) continue;
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(building->DescIndex);
        if (!desc || !IsFoundThingType(desc->TypeCode)) continue;
        const int32_t w = building->GetPlotWidth(), h = building->GetPlotHeight();
        // A building that can be reached needs no unmarking: the first pass already cleared its
        // cells.
        if (!IsShutIn(map, *building, w, h)) continue;
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < h; ++j) {
                const Point2i at = map.Grid.OffsetCell(building->Col, building->Row, i, j);
                if (CMapEllement* cell = map.Grid.GetEllement(at.x, at.y)) cell->Blocked = 1;
            }
    }
    map.Grid.CloudLayerDirty = 1;
    // Only a request: the cost grids keep their old values until RebuildPassability runs.
    map.PassGrids.PassabilityDirty = 1;
}

void OpenZone(CMap& map, int32_t zoneTag, int32_t force) {
    int32_t changed = 0;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        CMapEllement* cell = map.Grid.Cells[k];
        if (!cell || cell->ZoneTag != zoneTag) continue;
        // The tag becomes 0, so a second call for the same non-zero zone finds nothing to change
        // and returns early unless forced.
        cell->ZoneTag = 0;
        cell->ClearCloudAbove();
        ++changed;
    }
    if (!changed && !force) return;
    UpdateBlockedCells(map);
    map.Grid.CloudLayerDirty = 1;
    map.PassGrids.PassabilityDirty = 1;
}

void OpenMapEdges(CMap& map) {
    if (map.Scenery.MapEdgesOpened) return;
    // Set before the work, so the edges open once per map however often this is called.
    map.Scenery.MapEdgesOpened = 1;
    for (const auto& at : kEdgeMeadowCells)
        if (CMapEllement* cell = map.Grid.GetEllement(at[0], at[1])) {
            cell->RemoveAllTrees();
            cell->TerrainType = Terrain::Barren;
        }
    for (const auto& at : kEdgeWaterCells)
        if (CMapEllement* cell = map.Grid.GetEllement(at[0], at[1])) {
            cell->RemoveAllTrees();
            cell->TerrainType = Terrain::Closed;
            // The terrain is changed first, so the grid given to the search for free places
            // already holds this cell as closed.
            MoveUnitsOffCell(map, *cell);
        }
    map.PassGrids.PassabilityDirty = 1;
    // Rebuilt at once instead of waiting for the flag, so walkers plan over the new terrain
    // straight away.
    RebuildPassability(map);
}
