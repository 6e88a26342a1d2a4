// The start level as a new player gets it: the description file and the start save read back with
// the game's readers, then every cell the rules name is looked at. The gold source, the volcano
// mouths, the road quests' targets, the junk pile and the obelisk of the tips, the black swamp,
// the cells of the south-west edge and the walks' waypoints; every ground kind somewhere, the
// start zone open and a closed zone an obelisk opens, the quest givers, the spiders and
// the hiding objects placed.
#include <cstdio>
#include <string>

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/records/tree_desc.h"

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

bool CellsFault(const char* what, int32_t col, int32_t row) {
    std::fprintf(stderr, "data\\start_save.dat: cell (%d, %d): %s\n", col, row, what);
    return false;
}

const CBuilding* CellsBuildingOn(CMap& map, int32_t col, int32_t row) {
    const CMapEllement* cell = map.Grid.GetEllement(col, row);
    return cell && cell->BuildingId >= 0 ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
}

bool CellsHasType(CMap& map, int32_t col, int32_t row, int32_t type, const char* what) {
    const CBuilding* b = CellsBuildingOn(map, col, row);
    if (!b || b->GetType() != type) return CellsFault(what, col, row);
    return true;
}

bool CellsCheckFixed(CMap& map) {
    bool ok = true;
    const CMapEllement* gold = map.Grid.GetEllement(6, 16);
    if (!gold || gold->TerrainType != Terrain::Closed || gold->BuildingId >= 0 || map.GoldSource.GoldSourceOn)
        ok = CellsFault("the gold source is not bare closed ground", 6, 16);
    ok = CellsHasType(map, 6, 15, kCellsHallType, "no city hall stands on it") && ok;
    for (const CellsVolcano& v : kCellsVolcanoes) {
        const CMapEllement* cell = map.Grid.GetEllement(v.col, v.row);
        if (!cell || cell->TerrainType != Terrain::Lava || cell->BuildingId >= 0 || v.sub >= cell->InnerCells.count)
            ok = CellsFault("the volcano mouth is not bare lava with its smoking sub-cell", v.col, v.row);
    }
    const CBuilding* junk = CellsBuildingOn(map, 3, 17);
    if (!junk || junk->GetType() != kCellsJunkType || junk->Level != 0 || !junk->IsBuilt())
        ok = CellsFault("no built junk pile of level 0", 3, 17);
    const CBuilding* obelisk = CellsBuildingOn(map, 9, 22);
    if (!obelisk || obelisk->GetType() != kCellsObeliskType || obelisk->Level != 0 || !obelisk->IsBuilt())
        ok = CellsFault("no built obelisk of level 0", 9, 22);
    for (int32_t row = 37; row <= 50; ++row)
        for (int32_t col = 2; col <= 6; ++col) {
            const CMapEllement* cell = map.Grid.GetEllement(col, row);
            const bool swamp = cell && cell->TerrainType == Terrain::Swamp;
            if (swamp != !(col == 6 && row == 37))
                ok = CellsFault(swamp ? "swamp beside the black swamp" : "the black swamp is not swamp", col, row);
        }
    for (const auto& at : kCellsWalkable) {
        const CMapEllement* cell = map.Grid.GetEllement(at[0], at[1]);
        if (!cell || !cell->IsWalkableTerrain() || cell->Blocked || cell->BuildingId >= 0)
            ok = CellsFault("not free walkable ground", at[0], at[1]);
    }
    for (const auto& at : kCellsEdgeRising)
        if (!map.Grid.GetEllement(at[0], at[1]) || CellsBuildingOn(map, at[0], at[1]))
            ok = CellsFault("the edge cell is missing or built on", at[0], at[1]);
    for (const auto& at : kCellsEdgeRock)
        if (!map.Grid.GetEllement(at[0], at[1]) || CellsBuildingOn(map, at[0], at[1]))
            ok = CellsFault("the edge cell is missing or built on", at[0], at[1]);
    return ok;
}

bool CellsCheckWhole(const CMap& map) {
    bool ok = true;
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
        if (!seen[t]) {
            std::fprintf(stderr, "data\\start_save.dat: no cell of terrain %d\n", t);
            ok = false;
        }
    const CMapEllement* obeliskCell = map.Grid.GetEllement(9, 22);
    if (!open || !closed || map.Grid.OpenZoneLevel != 0 || !obeliskCell || obeliskCell->ZoneTag != 0) {
        std::fprintf(stderr, "data\\start_save.dat: no open start zone with the obelisk and a closed zone\n");
        ok = false;
    }
    for (const int32_t kind : kCellsPlacedKinds) {
        bool placed = false;
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !placed; ++k)
            placed = map.BuildingReg.Buildings[k]->DescIndex == kind;
        if (!placed) {
            std::fprintf(stderr, "data\\start_save.dat: no building of kind %d\n", kind);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool CheckMapCells(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    g_pMap->Reset();
    bool ok = ReadWorldFile(ctx.runDir + "/data/description.dat", WorldFile::kDescriptions);
    // The trees of the cells are looked at without their pictures.
    for (int32_t k = 0; k < WorldTreeKinds().TreeDescs.count; ++k)
        if (CTreeDesc* tree = WorldTreeKinds().TreeDescs[k]) tree->StandingPicture = tree->FellingPicture = -1;
    ok = ok && ReadWorldFile(ctx.runDir + "/data/start_save.dat", WorldFile::kLevel);
    if (ok && (WorldGrid().MapWidth != kDemoMapWidth || WorldGrid().MapHeight != kDemoMapHeight ||
               WorldGrid().Cells.count != kDemoMapWidth * kDemoMapHeight)) {
        std::fprintf(stderr, "data\\start_save.dat: the grid is not %d x %d\n", kDemoMapWidth, kDemoMapHeight);
        ok = false;
    }
    if (ok) {
        const bool fixed = CellsCheckFixed(*g_pMap);
        ok = CellsCheckWhole(*g_pMap) && fixed;
    }
    g_pMap->Clear();
    g_pMap->Reset();
    g_pScene->Clear();
    g_pScene->ClearProgressScreens();
    return ok;
}

}  // namespace datagen
