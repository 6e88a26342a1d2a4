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

// Ground nothing stands on: the map's edge, a closed cell (or the sleeping gold source), the gold
// source, any kind past the last one.
bool PlacementGroundIsBare(Terrain t) {
    return t > Terrain::WonderGround || t == Terrain::Outside || t == Terrain::Closed || t == Terrain::GoldSource;
}

// Zone, water, bare ground and the blocked flag: the ground every code needs, forest clearings
// included.
PlacementRefusal PlacementGroundRefusal(const MapGrid& grid, const CMapEllement& cell) {
    if (cell.ZoneTag > grid.OpenZoneLevel) return PlacementRefusal::kFog;
    if (IsWaterTerrain(cell.TerrainType)) return PlacementRefusal::kWater;
    if (PlacementGroundIsBare(cell.TerrainType)) return PlacementRefusal::kBareGround;
    if (cell.Blocked != 0) return PlacementRefusal::kCutOff;
    return PlacementRefusal::kNone;
}

bool PlacementOnOtherBuilding(const MapPlacement& placement, const CMapEllement& cell) {
    return cell.BuildingId != -1 && cell.BuildingId != placement.MovedBuildingId;
}

// Every rule of a cell for a code other than the forest clearing's, in the order the player is
// told of them: the ground first, then what stands or grows on it, then the kind's own ground.
PlacementRefusal PlacementCellRefusal(const MapGrid& grid, const MapPlacement& placement, const CMapEllement& cell,
                                      int32_t code, bool hasFlags) {
    const Terrain t = cell.TerrainType;
    const bool wet = t == Terrain::Swamp || t == Terrain::Lava;
    const bool channel = code == BuildingType::Irrigation;
    if (const PlacementRefusal ground = PlacementGroundRefusal(grid, cell); ground != PlacementRefusal::kNone) {
        // A wet cell is cut off while no cell beside it gives footing: the channels that drain
        // the cells beside it first reach it.
        if (ground == PlacementRefusal::kCutOff && wet && channel && hasFlags) return PlacementRefusal::kWetUnreached;
        return ground;
    }
    if (hasFlags) {
        if (wet && !channel) return t == Terrain::Lava ? PlacementRefusal::kLava : PlacementRefusal::kSoftGround;
        if (!wet && channel) return PlacementRefusal::kNotSwamp;
    }
    if (PlacementOnOtherBuilding(placement, cell)) return PlacementRefusal::kBuilding;
    const bool onReference = cell.Col == placement.RoadStartCol && cell.Row == placement.RoadStartRow;
    const bool roadsPass =
        (!cell.RoadWood && !cell.RoadStone) || (code == BuildingType::StoneRoad && cell.RoadWood) || onReference;
    if (!roadsPass) return PlacementRefusal::kRoad;
    if (cell.TreeCells.count > 0) return PlacementRefusal::kTree;
    if (hasFlags && !PlacementTerrainPasses(code, static_cast<int32_t>(t))) return PlacementRefusal::kWrongGround;
    return PlacementRefusal::kNone;
}

PlacementRefusal PlacementForestCellRefusal(const MapGrid& grid, const MapPlacement& placement,
                                            const CMapEllement& cell) {
    const PlacementRefusal ground = PlacementGroundRefusal(grid, cell);
    if (ground != PlacementRefusal::kNone) return ground;
    return PlacementOnOtherBuilding(placement, cell) ? PlacementRefusal::kBuilding : PlacementRefusal::kNone;
}

PlacementRefusalAt PlacementRefusedAt(PlacementRefusal reason, const CMapEllement& cell) {
    PlacementRefusalAt at;
    at.reason = reason;
    at.col = cell.Col;
    at.row = cell.Row;
    if (reason == PlacementRefusal::kBuilding) at.buildingId = cell.BuildingId;
    return at;
}
}  // namespace

int32_t PlacementNeededGround(int32_t typeCode) {
    for (const PlacementTerrainRule& rule : kPlacementRules)
        if (typeCode >= rule.codesFrom && typeCode <= rule.codesTo) return rule.required[0];
    return -1;
}

bool PlacementGroundSuits(int32_t typeCode, Terrain terrain) {
    if (IsWaterTerrain(terrain) || PlacementGroundIsBare(terrain)) return false;
    if (typeCode == BuildingType::ForestClearing) return true;
    const bool wet = terrain == Terrain::Swamp || terrain == Terrain::Lava;
    if (wet != (typeCode == BuildingType::Irrigation)) return false;
    return PlacementTerrainPasses(typeCode, static_cast<int32_t>(terrain));
}

PlacementRefusalAt WhyPlacementRefused(MapBuildings& buildings, const MapGrid& grid, const MapPlacement& placement,
                                       int32_t descIndex, int32_t col, int32_t row, int32_t w, int32_t h) {
    const CBuildingDesc* desc = buildings.GetBuildingDesc(descIndex);
    const bool hasFlags = desc != nullptr;
    const int32_t code = desc ? desc->TypeCode : -1;
    PlacementRefusalAt first;
    bool trees = false;
    // Every cell is visited, since a cell off the map in a later row still counts; the first
    // refused cell in area order gives the reason.
    for (int32_t i = 0; i < w; ++i) {
        for (int32_t j = 0; j < h; ++j) {
            const Point2i p = grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = grid.GetEllement(p.x, p.y);
            if (!cell) {
                PlacementRefusalAt off;
                off.reason = PlacementRefusal::kOffMap;
                off.col = p.x;
                off.row = p.y;
                return off;
            }
            if (cell->TreeCells.count > 0) trees = true;
            const PlacementRefusal reason = code == BuildingType::ForestClearing
                                                ? PlacementForestCellRefusal(grid, placement, *cell)
                                                : PlacementCellRefusal(grid, placement, *cell, code, hasFlags);
            if (reason == PlacementRefusal::kNone) continue;
            if (first.reason == PlacementRefusal::kNone) first = PlacementRefusedAt(reason, *cell);
            // The rest of a refused row is skipped, as the test skips it.
            if (code != BuildingType::ForestClearing) break;
        }
    }
    if (first.reason == PlacementRefusal::kNone && code == BuildingType::ForestClearing && !trees) {
        first.reason = PlacementRefusal::kNoTrees;
        first.col = col;
        first.row = row;
    }
    if (first.reason != PlacementRefusal::kNone) first.descIndex = descIndex;
    if (first.reason == PlacementRefusal::kWrongGround) first.neededGround = PlacementNeededGround(code);
    return first;
}

int32_t CanPlaceBuilding(MapBuildings& buildings, const MapGrid& grid, const MapPlacement& placement, int32_t descIndex,
                         int32_t col, int32_t row, int32_t w, int32_t h) {
    const PlacementRefusal reason = WhyPlacementRefused(buildings, grid, placement, descIndex, col, row, w, h).reason;
    if (reason == PlacementRefusal::kOffMap) return -1;
    return reason == PlacementRefusal::kNone ? 1 : 0;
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
