// The start level as a new player gets it: the description file and the start save read back with
// the game's readers, then every cell the rules name is looked at. The gold source, the volcano
// mouths, the road quests' targets, the junk pile and the obelisk of the tips, the black swamp,
// the cells of the south-west edge and the walks' waypoints; every ground kind somewhere, the
// start zone open and a closed zone an obelisk opens, the quest givers, the spiders and
// the hiding objects placed.
#include <cstdio>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/swamp_quest.h"

namespace datagen {

namespace {
constexpr int32_t kCellsTerrainCount = 20;
constexpr int32_t kCellsHallType = 6, kCellsJunkType = 38, kCellsObeliskType = 40;

struct CellsVolcano {
    int32_t col, row, sub;
};
constexpr CellsVolcano kCellsVolcanoes[] = {{19, 25, 4}, {16, 28, 2}, {14, 10, 0}, {16, 6, 3}};
// Cells a villager must be able to stand on: the walks' waypoints and the road quests' targets.
constexpr int32_t kCellsWalkable[][2] = {{15, 20}, {13, 21}, {12, 37}, {7, 50}, {7, 60}, {20, 11}, {21, 38}};
// The south-west edge: the ground that rises when it opens, and the cells it turns to rock, two of
// which take the buildings that follow a zone opener without a zone.
constexpr int32_t kCellsEdgeRising[21][2] = {{7, 50}, {6, 51}, {7, 51}, {7, 52}, {6, 53}, {7, 53}, {7, 54},
                                             {6, 55}, {7, 55}, {7, 56}, {6, 57}, {7, 57}, {7, 58}, {6, 59},
                                             {7, 59}, {7, 60}, {6, 61}, {7, 61}, {7, 62}, {6, 63}, {7, 63}};
constexpr int32_t kCellsEdgeRock[6][2] = {{6, 52}, {6, 58}, {6, 60}, {8, 52}, {8, 58}, {8, 60}};
// The quest givers, the spiders and the objects hiding the buildings the black swamp's quest reveals.
constexpr int32_t kCellsPlacedKinds[] = {111, 112, 113, 114, 115, 116, 117, 118, 119, 123, 137};

void CellsFault(std::vector<std::string>& faults, const char* what, int32_t col, int32_t row) {
    char line[160];
    std::snprintf(line, sizeof line, "cell (%d, %d): %s", col, row, what);
    faults.emplace_back(line);
}

const CBuilding* CellsBuildingOn(CMap& map, int32_t col, int32_t row) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    return cell && cell->BuildingId >= 0 ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
}

void CellsHasType(CMap& map, int32_t col, int32_t row, int32_t type, const char* what,
                  std::vector<std::string>& faults) {
    const CBuilding* b = CellsBuildingOn(map, col, row);
    if (!b || b->GetType() != type) CellsFault(faults, what, col, row);
}

void CellsCheckFixed(CMap& map, std::vector<std::string>& faults) {
    const CMapEllement* gold = map.Grid.GetEllement(6, 16);
    if (!gold || gold->TerrainType != Terrain::Closed || gold->BuildingId >= 0 || map.GoldSource.GoldSourceOn)
        CellsFault(faults, "the gold source is not bare closed ground", 6, 16);
    CellsHasType(map, 6, 15, kCellsHallType, "no city hall stands on it", faults);
    for (const CellsVolcano& v : kCellsVolcanoes) {
        const CMapEllement* cell = map.Grid.GetEllement(v.col, v.row);
        if (!cell || cell->TerrainType != Terrain::Lava || cell->BuildingId >= 0 || v.sub >= cell->InnerCells.count)
            CellsFault(faults, "the volcano mouth is not bare lava with its smoking sub-cell", v.col, v.row);
    }
    const CBuilding* junk = CellsBuildingOn(map, 3, 17);
    if (!junk || junk->GetType() != kCellsJunkType || junk->Level != 0 || !junk->IsBuilt())
        CellsFault(faults, "no built junk pile of level 0", 3, 17);
    const CBuilding* obelisk = CellsBuildingOn(map, 9, 22);
    if (!obelisk || obelisk->GetType() != kCellsObeliskType || obelisk->Level != 0 || !obelisk->IsBuilt())
        CellsFault(faults, "no built obelisk of level 0", 9, 22);
    for (int32_t row = kSwampFirstRow; row <= kSwampLastRow; ++row)
        for (int32_t col = kSwampFirstCol; col <= kSwampLastCol; ++col) {
            const CMapEllement* cell = map.Grid.GetEllement(col, row);
            const bool swamp = cell && cell->TerrainType == Terrain::Swamp;
            if (swamp != (InSwampQuestArea(col, row) && row <= kDemoSwampWetLastRow))
                CellsFault(faults, swamp ? "swamp beside the black swamp" : "the black swamp is not swamp", col, row);
        }
    for (const auto& at : kCellsWalkable) {
        const CMapEllement* cell = map.Grid.GetEllement(at[0], at[1]);
        if (!cell || !cell->IsWalkableTerrain() || cell->Blocked || cell->BuildingId >= 0)
            CellsFault(faults, "not free walkable ground", at[0], at[1]);
    }
    for (const auto& at : kCellsEdgeRising)
        if (!map.Grid.GetEllement(at[0], at[1]) || CellsBuildingOn(map, at[0], at[1]))
            CellsFault(faults, "the edge cell is missing or built on", at[0], at[1]);
    for (const auto& at : kCellsEdgeRock)
        if (!map.Grid.GetEllement(at[0], at[1]) || CellsBuildingOn(map, at[0], at[1]))
            CellsFault(faults, "the edge cell is missing or built on", at[0], at[1]);
}

void CellsCheckWhole(const CMap& map, std::vector<std::string>& faults) {
    bool seen[kCellsTerrainCount] = {};
    bool open = false, closed = false;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        const CMapEllement* cell = map.Grid.Cells[k];
        const auto t = static_cast<int32_t>(cell->TerrainType);
        if (t >= 0 && t < kCellsTerrainCount) seen[t] = true;
        open = open || cell->ZoneTag == 0;
        closed = closed || cell->ZoneTag > map.Grid.OpenZoneLevel;
    }
    for (int32_t t = 0; t < kCellsTerrainCount; ++t)
        if (!seen[t]) faults.push_back("no cell of terrain " + std::to_string(t));
    const CMapEllement* obeliskCell = map.Grid.GetEllement(9, 22);
    if (!open || !closed || map.Grid.OpenZoneLevel != 0 || !obeliskCell || obeliskCell->ZoneTag != 0)
        faults.emplace_back("no open start zone with the obelisk and a closed zone");
    for (const int32_t kind : kCellsPlacedKinds) {
        bool placed = false;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !placed; ++k)
            placed = map.BuildingReg.Buildings[k]->DescIndex == kind;
        if (!placed) faults.push_back("no building of kind " + std::to_string(kind));
    }
}

std::vector<std::string> CellsFaults(CMap& map) {
    std::vector<std::string> faults;
    if (map.Grid.MapWidth != kDemoMapWidth || map.Grid.MapHeight != kDemoMapHeight ||
        map.Grid.Cells.count != kDemoMapWidth * kDemoMapHeight) {
        faults.push_back("the grid is not " + std::to_string(kDemoMapWidth) + " x " + std::to_string(kDemoMapHeight));
        return faults;
    }
    CellsCheckFixed(map, faults);
    CellsCheckWhole(map, faults);
    return faults;
}

}  // namespace

bool CheckMapCells(const Context& ctx) { return CheckStartSave(ctx, CellsFaults); }

}  // namespace datagen
