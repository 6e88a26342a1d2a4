// The start level's work places: a finished building of every type code a villager profession
// works at that the level does not have yet, an altar and a great altar on the temple ground and
// a well beside water, and a lodge grown to its last level and a small one, whose room houses the
// start's villagers and those its sites bring, with places to spare for the first upgrades and workshops.
// Each takes the first free place of the open land, scanning row by row,
// with a free ring around its plot so that its villagers can walk round it. The schools come with
// their teachers, the toolmaker and the mine with their workers, so that the academy has its tools
// and the village's stone grows from the start.
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace datagen {

namespace {
constexpr int32_t kWorkPlaceLand = 1, kWorkPlaceTemple = 15;
constexpr int32_t kWorkPlaceFirstRow = 3, kWorkPlaceLastRow = 31;
// The work places that stand staffed from the start, in this order: the schools, the toolmaker
// that keeps the academy in tools and the mine.
constexpr int32_t kWorkPlacesStaffed[] = {23, 24, 10, 28};
// What is left of each worker's first working period, in seconds: staggered, as the others'.
constexpr float kWorkPlaceShifts[] = {290.0f, 210.0f, 130.0f, 270.0f};
constexpr int32_t kWorkPlaceShiftCount = sizeof kWorkPlaceShifts / sizeof kWorkPlaceShifts[0];
// Cells left free: the wood-road quest's target and the temple ground's way out.
constexpr int32_t kWorkPlaceKeepFree[][2] = {{20, 11}, {15, 20}, {13, 21}};

bool WorkPlaceKeptFree(const Point2i& at) {
    for (const auto& cell : kWorkPlaceKeepFree)
        if (at.x == cell[0] && at.y == cell[1]) return true;
    return false;
}

struct WorkPlaceWanted {
    int32_t typeCode;
    int32_t terrain;        // every plot cell's ground
    bool besideWater;       // one cell next to the plot is water
    int32_t level = 0;      // the level it stands at, finished
    bool another = false;   // placed even where one of the type stands
    int32_t firstKind = 0;  // the kind is the first of the type code from this index on
};
// The temple ground's altars are of the kinds whose removal from it leaves the old pile that the
// temple quest (103) asks to clear: the quest is played by pulling one of them down.
constexpr int32_t kWorkPlaceTempleKinds = 47;
// In the order placed: the temple ground and the water first, where places are few.
constexpr WorkPlaceWanted kWorkPlacesWanted[] = {
    {17, kWorkPlaceTemple, false, 0, false, kWorkPlaceTempleKinds},
    {18, kWorkPlaceTemple, false, 0, false, kWorkPlaceTempleKinds},
    {15, kWorkPlaceLand, true},
    {8, kWorkPlaceLand, false},
    {10, kWorkPlaceLand, false},
    {11, kWorkPlaceLand, false},
    {12, kWorkPlaceLand, false},
    {13, kWorkPlaceLand, false},
    {19, kWorkPlaceLand, false},
    {20, kWorkPlaceLand, false},
    {21, kWorkPlaceLand, false},
    {22, kWorkPlaceLand, false},
    {23, kWorkPlaceLand, false},
    {24, kWorkPlaceLand, false},
    {26, kWorkPlaceLand, false},
    {27, kWorkPlaceLand, false},
    {28, kWorkPlaceLand, false},
    {29, kWorkPlaceLand, false},
    {30, kWorkPlaceLand, false},
    {31, kWorkPlaceLand, false},
    {36, kWorkPlaceLand, false},
    {46, kWorkPlaceLand, false},
    {47, kWorkPlaceLand, false},
    {kDemoLodgeType, kWorkPlaceLand, false, 2},
    // A second, small lodge: room for the toolmaker's worker and the miner.
    {kDemoLodgeType, kWorkPlaceLand, false, 0, true},
};

int32_t WorkPlaceKindOf(const CMap& map, int32_t typeCode, int32_t firstKind) {
    for (int32_t k = firstKind; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (map.BuildingReg.BuildingDescs[k] && map.BuildingReg.BuildingDescs[k]->TypeCode == typeCode) return k;
    return -1;
}

// A finished, sound building of the type stands already (the level's buildings in trouble do not
// count: nobody works there).
bool WorkPlaceTypePresent(const CMap& map, int32_t typeCode) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->GetType() == typeCode && b->IsBuilt() && !b->IsDamaged() && b->FireLevel <= 0.0f) return true;
    }
    return false;
}

bool WorkPlaceIsWater(const CMapEllement* cell) {
    return cell && (cell->TerrainType == Terrain::DeepWater || cell->TerrainType == Terrain::Water);
}

bool WorkPlaceHasVillager(const CMap& map, int32_t col, int32_t row) {
    for (int32_t k = 0; k < map.UnitReg.Units.count; ++k)
        if (map.UnitReg.Units[k] && map.UnitReg.Units[k]->Col == col && map.UnitReg.Units[k]->Row == row) return true;
    return false;
}

// The plot of w x h at (col, row) is bare open ground of the terrain, and the ring around it holds
// no building (unless the ring may be built on) and, when asked, some water.
bool WorkPlaceFits(const CMap& map, const WorkPlaceWanted& want, int32_t col, int32_t row, int32_t w, int32_t h,
                   bool freeRing) {
    bool water = false;
    for (int32_t i = -1; i <= w; ++i)
        for (int32_t j = -1; j <= h; ++j) {
            const Point2i at = map.Grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = map.Grid.GetEllement(at.x, at.y);
            const bool inside = i >= 0 && j >= 0 && i < w && j < h;
            if (!inside) {
                if (freeRing && cell && cell->BuildingId >= 0) return false;
                water = water || WorkPlaceIsWater(cell);
                continue;
            }
            if (!cell || WorkPlaceKeptFree(at) || cell->BuildingId >= 0 ||
                static_cast<int32_t>(cell->TerrainType) != want.terrain || cell->ZoneTag != 0 || cell->Blocked ||
                cell->TreeCells.count > 0 || cell->RoadWood || cell->RoadStone || WorkPlaceHasVillager(map, at.x, at.y))
                return false;
        }
    return water || !want.besideWater;
}

void PlaceWorkPlace(CMap& map, const WorkPlaceWanted& want) {
    const int32_t kind = WorkPlaceKindOf(map, want.typeCode, want.firstKind);
    if (kind < 0 || (!want.besideWater && !want.another && WorkPlaceTypePresent(map, want.typeCode))) return;
    const CBuildingDesc& desc = *map.BuildingReg.BuildingDescs[kind];
    const int32_t w = desc.PlotWidth > 0 ? desc.PlotWidth : 1, h = desc.PlotHeight > 0 ? desc.PlotHeight : 1;
    // Where the land is crowded, a plot may touch another building.
    for (const bool freeRing : {true, false})
        for (int32_t row = kWorkPlaceFirstRow; row <= kWorkPlaceLastRow; ++row)
            for (int32_t col = 0; col < map.Grid.MapWidth; ++col) {
                if (!WorkPlaceFits(map, want, col, row, w, h, freeRing)) continue;
                auto* building = new CBuilding(kind, col, row);
                const CBuildingLevelDesc* level = desc.GetLevelDesc(want.level);
                if (level) building->Level = want.level;
                if (const CBuildingLevelDesc* built = building->GetLevelDesc()) building->Progress = built->Work;
                map.BuildingReg.AddBuilding(building);
                return;
            }
}
// The first villager kind of the profession, so that the level comes out the same on every run.
int32_t WorkPlaceUnitKind(const CMap& map, int32_t profession) {
    for (int32_t k = 0; k < map.UnitReg.UnitDescs.count; ++k)
        if (map.UnitReg.UnitDescs[k] && map.UnitReg.UnitDescs[k]->Profession == profession) return k;
    return -1;
}

// The village has no idle hands of these professions: the building gets the workers a finished
// construction brings along, standing on its work places.
void StaffWorkPlace(CMap& map, CBuilding& place, int32_t& staffed) {
    const CBuildingDesc* desc = place.GetDesc();
    const CBuildingLevelDesc* level = place.GetLevelDesc();
    const int32_t kind = desc ? WorkPlaceUnitKind(map, desc->WorkerKind) : -1;
    if (!level || kind < 0 || !place.IsBuilt()) return;
    for (int32_t k = 0;
         k < level->WorkCells.count && k < level->WorkSubCells.count && place.Workers.count < level->WorkerCapacity;
         ++k) {
        const Point2i cell = map.Grid.OffsetCell(place.Col, place.Row, level->WorkCells[k].x, level->WorkCells[k].y);
        auto* u = new CUnit(kind, cell.x, cell.y, level->WorkSubCells[k].x, level->WorkSubCells[k].y);
        if (u->Removed) {
            delete u;
            continue;
        }
        u->StartShift(kWorkPlaceShifts[staffed++ % kWorkPlaceShiftCount]);
        u->WorkBuildingId = place.Id;
        map.UnitReg.AddUnit(u);
        place.Workers.Add(u->Id);
    }
}
}  // namespace

void AddStartWorkPlaces(CMap& map) {
    for (const WorkPlaceWanted& want : kWorkPlacesWanted) PlaceWorkPlace(map, want);
    int32_t staffed = 0;
    for (const int32_t type : kWorkPlacesStaffed)
        for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
            CBuilding* b = map.BuildingReg.Buildings[k];
            if (b && b->GetType() == type) StaffWorkPlace(map, *b, staffed);
        }
}

}  // namespace datagen
