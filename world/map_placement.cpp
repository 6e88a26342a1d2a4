// The placement test of a building or road over an area of cells, and the type-code groups of its
// rules.
#include "world/map_placement.h"

#include <cstdint>

#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_placement_state.h"

namespace {
// A terrain rule: the kinds it covers, the codes that must stand on them (on one of `required`),
// and the codes allowed on them besides.
struct PlacementTerrainRule {
    int32_t terrains[2];
    int32_t codesFrom, codesTo;  // codes that require the rule's terrain
    int32_t required[2];
    int32_t exceptions[6];
    bool othersAllowed;  // every other code may stand there
    int32_t refused[3];  // ... except these
};

constexpr PlacementTerrainRule kPlacementRules[] = {
    {{15, 17}, 17, 18, {15, 17}, {33, 34, 38, 39, 40, -1}, false, {-1, -1, -1}},
    {{16, -1}, 46, 46, {16, -1}, {-1, -1, -1, -1, -1, -1}, true, {20, 21, 22}},
    {{19, -1}, 48, 53, {19, -1}, {33, 34, 38, 39, 40, 55}, false, {-1, -1, -1}},
    {{18, -1}, 47, 47, {18, -1}, {38, 39, 40, -1, -1, -1}, false, {-1, -1, -1}},
    {{11, 12}, 54, 54, {11, -1}, {38, 39, 40, -1, -1, -1}, false, {-1, -1, -1}},
    {{9, -1}, 28, 28, {9, -1}, {38, 39, 40, -1, -1, -1}, false, {-1, -1, -1}},
    {{8, -1}, 11, 11, {8, -1}, {38, 39, 40, -1, -1, -1}, false, {-1, -1, -1}},
};

template <int N>
bool PlacementListed(const int32_t (&list)[N], int32_t v) {
    for (int32_t e : list)
        if (e == v) return true;
    return false;
}

bool PlacementTerrainPasses(int32_t code, int32_t terrain) {
    for (const PlacementTerrainRule& rule : kPlacementRules) {
        if (code >= rule.codesFrom && code <= rule.codesTo) {
            if (!PlacementListed(rule.required, terrain)) return false;
        } else if (PlacementListed(rule.terrains, terrain)) {
            const bool allowed =
                rule.othersAllowed ? !PlacementListed(rule.refused, code) : PlacementListed(rule.exceptions, code);
            if (!allowed) return false;
        }
    }
    return true;
}

// Blocked flag, zone, buildable terrain and building: the tests every code shares.
bool PlacementGroundPasses(const MapGrid& grid, const MapPlacement& placement, const CMapEllement& cell) {
    if (cell.Blocked != 0 || cell.ZoneTag > grid.OpenZoneLevel) return false;
    const Terrain t = cell.TerrainType;
    if (t > Terrain::WonderGround || t == Terrain::Outside || t == Terrain::Closed || IsWaterTerrain(t) ||
        t == Terrain::GoldSource)
        return false;
    return cell.BuildingId == -1 || cell.BuildingId == placement.MovedBuildingId;
}

bool PlacementCellPasses(const MapGrid& grid, const MapPlacement& placement, const CMapEllement& cell, int32_t code,
                         bool hasFlags) {
    const Terrain t = cell.TerrainType;
    if (hasFlags) {
        const bool wet = t == Terrain::Swamp || t == Terrain::Lava;
        if (wet != (code == BuildingType::Irrigation)) return false;
    }
    const bool onReference = cell.Col == placement.RoadStartCol && cell.Row == placement.RoadStartRow;
    const bool roadsPass =
        (!cell.RoadWood && !cell.RoadStone) || (code == BuildingType::StoneRoad && cell.RoadWood) || onReference;
    if (!roadsPass || !PlacementGroundPasses(grid, placement, cell)) return false;
    if (cell.TreeCells.count > 0) return false;
    return !hasFlags || PlacementTerrainPasses(code, static_cast<int32_t>(t));
}
}  // namespace

int32_t CanPlaceBuilding(MapBuildings& buildings, const MapGrid& grid, const MapPlacement& placement, int32_t descIndex,
                         int32_t col, int32_t row, int32_t w, int32_t h) {
    const CBuildingDesc* desc = buildings.GetBuildingDesc(descIndex);
    const bool hasFlags = desc != nullptr;
    const int32_t code = desc ? desc->TypeCode : -1;
    if (code == BuildingType::ForestClearing) {
        bool allPass = true, trees = false;
        for (int32_t i = 0; i < w; ++i) {
            for (int32_t j = 0; j < h; ++j) {
                const Point2i p = grid.OffsetCell(col, row, i, j);
                const CMapEllement* cell = grid.GetEllement(p.x, p.y);
                if (!cell) return -1;
                if (!PlacementGroundPasses(grid, placement, *cell)) allPass = false;
                if (cell->TreeCells.count > 0) trees = true;
            }
        }
        return allPass && trees ? 1 : 0;
    }
    int32_t result = 1;
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < h; ++j) {
            const Point2i p = grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = grid.GetEllement(p.x, p.y);
            if (!cell) return -1;
            if (!PlacementCellPasses(grid, placement, *cell, code, hasFlags)) {
                result = 0;
                break;
            }
        }
    }
    return result;
}

bool IsHouseType(int32_t typeCode) {
    return typeCode >= Code(BuildingType::BuildersHouse) && typeCode <= Code(BuildingType::LastDwelling);
}
bool IsBuildingType20To22(int32_t typeCode) {
    return typeCode >= Code(BuildingType::FirstWaterWorkshop) && typeCode <= Code(BuildingType::LastWaterWorkshop);
}
bool IsBuildingType48To53(int32_t typeCode) {
    return typeCode >= Code(BuildingType::FirstWonder) && typeCode <= Code(BuildingType::LastWonder);
}
