// The demo level's ground: a coast, the temple ground with its lava and the old altar, lakes
// holding a swamp and a lava cell nobody can reach, a marsh beside the meadows, a pond with a well, the
// black swamp, the south-west strip down to the shore, the smoking volcano mouths, the gold
// source, and the city hall with a wood road and a stone road to two buildings. The waypoint
// cells of the walks between regions are land and joined.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/swamp_quest.h"

namespace datagen {

namespace {
constexpr int32_t kDemoLand = 1, kDemoGoldSourceOff = 3, kDemoSwamp = 4, kDemoWater = 6, kDemoLava = 14,
                  kDemoTemple = 15;
constexpr int32_t kDemoGoldCol = 6, kDemoGoldRow = 16, kDemoHallCol = 7, kDemoHallRow = 13;

void SetDemoTerrain(CMap& map, int32_t col, int32_t row, int32_t terrain) {
    if (CMapEllement* cell = map.Grid.GetEllement(col, row)) cell->TerrainType = static_cast<Terrain>(terrain);
}

void FillDemoRect(CMap& map, int32_t col0, int32_t row0, int32_t col1, int32_t row1, int32_t terrain) {
    for (int32_t row = row0; row <= row1; ++row)
        for (int32_t col = col0; col <= col1; ++col) SetDemoTerrain(map, col, row, terrain);
}

// The first kind of the type code, or the first kind whose level has the access type, -1 none.
int32_t FindDemoKind(const CMap& map, int32_t typeCode) {
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (map.BuildingReg.BuildingDescs[k] && map.BuildingReg.BuildingDescs[k]->TypeCode == typeCode) return k;
    return -1;
}

int32_t FindDemoKindWithAccess(const CMap& map, int32_t level, int32_t access) {
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k) {
        const CBuildingDesc* d = map.BuildingReg.BuildingDescs[k];
        const CBuildingLevelDesc* l = d ? d->GetLevelDesc(level) : nullptr;
        if (l && l->AccessType == access && d->TypeCode > 4 && d->TypeCode < 33) return k;
    }
    return -1;
}

// A finished building of the kind at that level; null without the kind.
CBuilding* PlaceDemoBuilding(CMap& map, int32_t kind, int32_t col, int32_t row, int32_t level) {
    if (kind < 0 || kind >= map.BuildingReg.BuildingDescs.count || !map.BuildingReg.BuildingDescs[kind]) return nullptr;
    auto* building = new CBuilding(kind, col, row);
    building->Level = level;
    if (const CBuildingLevelDesc* l = map.BuildingReg.BuildingDescs[kind]->GetLevelDesc(level))
        building->Progress = l->Work;
    map.BuildingReg.AddBuilding(building);
    return building;
}

// A road of `length` cells from the offset `at` of a building's origin, each a `step` further
// along the grid's two diagonal axes; returns the offset after its end.
Point2i LayDemoRoad(CMap& map, const CBuilding& from, Point2i at, Point2i step, int32_t length, bool stone) {
    for (int32_t k = 0; k < length; ++k, at = Point2i(at.x + step.x, at.y + step.y)) {
        const Point2i cellAt = map.Grid.OffsetCell(from.Col, from.Row, at.x, at.y);
        if (CMapEllement* cell = map.Grid.GetEllement(cellAt.x, cellAt.y)) {
            cell->RoadWood = stone ? 0 : 1;
            cell->RoadStone = stone ? 1 : 0;
        }
    }
    return at;
}
}  // namespace

void LayOutDemoGrid(CMap& map) {
    map.Grid.MapWidth = kDemoMapWidth;
    map.Grid.MapHeight = kDemoMapHeight;
    map.Grid.CellWidth = kDemoCellWidth;
    map.Grid.CellHeight = kDemoCellHeight;
    map.Grid.InnerCount = kDemoInnerCount;
    map.Grid.BuildInnerOrder();
    map.Grid.LayOutBlankCells();
}

void FillDemoMap(CMap& map) {
    for (int32_t row = 0; row < map.Grid.MapHeight; ++row)
        for (int32_t col = 0; col < map.Grid.MapWidth; ++col)
            SetDemoTerrain(map, col, row, row % 2 != 0 && col == map.Grid.MapWidth - 1 ? 0 : kDemoLand);
    // The coast along the top.
    FillDemoRect(map, 0, 0, map.Grid.MapWidth - 1, 1, kDemoWater);
    // The temple ground with a lava cell it gives footing to; its way out is (15, 20), (13, 21).
    FillDemoRect(map, 16, 14, 20, 19, kDemoTemple);
    SetDemoTerrain(map, 18, 16, kDemoLava);
    // A lake: a swamp and a lava cell amid water, neither with footing.
    FillDemoRect(map, 2, 20, 6, 27, kDemoWater);
    SetDemoTerrain(map, 4, 23, kDemoSwamp);
    SetDemoTerrain(map, 4, 25, kDemoLava);
    // A marsh beside the meadows, with footing.
    FillDemoRect(map, 10, 24, 11, 25, kDemoSwamp);
    // A pond with land around it and a well beside it.
    FillDemoRect(map, 15, 27, 16, 28, kDemoWater);
    // The black swamp in the south-west, with one firm cell at its north-east corner and its quest
    // area's last row firm.
    FillDemoRect(map, kSwampFirstCol, kSwampFirstRow, kSwampLastCol, kDemoSwampWetLastRow, kDemoSwamp);
    SetDemoTerrain(map, kSwampLastCol, kSwampFirstRow, kDemoLand);
    // The south-west strip between two lakes down to the shore rows.
    FillDemoRect(map, 0, 51, 5, 60, kDemoWater);
    FillDemoRect(map, 9, 51, 12, 60, kDemoWater);
    // The volcano mouths that smoke, and the gold source, closed ground until the gold mine is found.
    for (const Point2i mouth : {Point2i(19, 25), Point2i(16, 28), Point2i(14, 10), Point2i(16, 6)})
        SetDemoTerrain(map, mouth.x, mouth.y, kDemoLava);
    SetDemoTerrain(map, kDemoGoldCol, kDemoGoldRow, kDemoGoldSourceOff);

    // The old altar, crumbled, in the temple ground's corner: the temple quest has it pulled down.
    PlaceDemoBuilding(map, kDemoOldAltarKind, kDemoOldAltarCol, kDemoOldAltarRow, 0);
    PlaceDemoBuilding(map, FindDemoKind(map, 15), 13, 27, 0);
    // The city hall's front-left side holds the village's anchor cell, with the gold source just
    // in front of it.
    CBuilding* hall = PlaceDemoBuilding(map, FindDemoKind(map, 6), kDemoHallCol, kDemoHallRow, 0);
    if (!hall) return;
    map.BuildingReg.CityHallId = hall->Id;
    map.BuildingReg.CityHallCol = hall->Col;
    map.BuildingReg.CityHallRow = hall->Row;
    map.BuildingReg.CityHallWidth = hall->GetPlotWidth();
    map.BuildingReg.CityHallHeight = hall->GetPlotHeight();
    // A wood road from its right side down to a workshop, and a stone road from its back up to
    // another.
    const Point2i woodEnd = LayDemoRoad(map, *hall, Point2i(hall->GetPlotWidth(), 0), Point2i(1, 0), 2, false);
    LayDemoRoad(map, *hall, Point2i(0, -1), Point2i(0, -1), 3, true);
    const Point2i woodAt = map.Grid.OffsetCell(hall->Col, hall->Row, woodEnd.x, woodEnd.y);
    const Point2i stoneAt = map.Grid.OffsetCell(hall->Col, hall->Row, -1, -5);
    PlaceDemoBuilding(map, FindDemoKindWithAccess(map, 1, 1), woodAt.x, woodAt.y, 1);
    PlaceDemoBuilding(map, FindDemoKindWithAccess(map, 2, 2), stoneAt.x, stoneAt.y, 2);
}

}  // namespace datagen
