// The start level of the demo, built in the world with the game's own classes over the demo map:
// every terrain, the start zone, a closed zone behind an obelisk and a far zone behind it, more
// roads, forests, the fixed cells and buildings the rules name, a work place of every kind
// villagers work at, the starting stocks and the first quest, offered.
#include <algorithm>
#include <cstdint>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_damage_rules.h"
#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_setup.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/scenery/tree.h"
#include "world/swamp_quest.h"

namespace datagen {

namespace {
constexpr int32_t kStartWoodRoadScience = 15;
constexpr int32_t kStartFirstQuest = 0;
constexpr int32_t kStartMarketType = 19, kStartSchoolType = 23, kStartAcademyType = 24;
constexpr float kStartScreenWidth = 1024.0f, kStartScreenHeight = 768.0f;
// The starting stocks (kind, amount): wood for what the tutorial has the player do (the first
// building, clearing the junk pile, the school's upgrade, a repair), the woodcutters' cycles
// paying for the second pile, the quest's repairs and the first quest's wood, some
// stone, food and gold, and the tools the academy teaches with until the toolmaker's first cycle
// pays. Each below what the stores hold, so that it can grow.
constexpr int32_t kStartStocks[][2] = {{0, 30}, {5, 5}, {9, 80}, {11, 10}, {13, 60}};
struct StartCellRect {
    int32_t col0, row0, col1, row1, terrain;
};
// Ground beyond the demo map's, in the order laid: later rectangles win.
constexpr StartCellRect kStartGround[] = {
    {0, 0, 22, 0, 5},      // deep water along the top
    {1, 2, 22, 2, 16},     // the beach; (0, 2) is closed ground
    {0, 2, 0, 2, 3},       //
    {8, 8, 10, 11, 2},     // meadow
    {12, 8, 13, 9, 9},     // quarry stone
    {10, 17, 10, 17, 4},   // a swamp on the way from the builders' house to the sites
    {4, 12, 4, 18, 9},     // a stone ridge between the dwelling and the city hall
    {5, 13, 5, 17, 14},    // and cooled lava along it
    {14, 9, 14, 9, 10},    // gold vein
    {11, 9, 11, 9, 8},     //
    {21, 33, 21, 33, 7},   //
    {10, 45, 10, 45, 11},  // zone-opener site
    {19, 45, 19, 45, 17},  //
    {20, 40, 20, 40, 18},  // port site
    {21, 30, 21, 30, 19},  // wonder site
    {0, 63, 0, 63, 12},    //
    {1, 63, 1, 63, 13},    //
};
// Rows from here on belong to the closed zone the obelisk opens, and from the second on to the
// zone the zone opener's site in the first leads to, the south-west strip with its shore. A closed
// cell's cloud thins out over about three rows beyond it: the far zone starts four rows below the
// black swamp's quest area, so that none of its cells lies under the cloud once the first zone is open.
constexpr int32_t kStartClosedFromRow = 32, kStartFarFromRow = kSwampLastRow + 4;
constexpr int32_t kStartClosedZone = 1, kStartFarZone = 2;

struct StartPlacement {
    int32_t kind;  // description index; below 0: the first kind of type code -kind - 1
    int32_t col, row, level;
    float workLeft;  // 0 finished; the work its builders still owe
    int32_t damaged = 0;
    float fire = 0.0f;  // its fire level; burning above 0
};
constexpr int32_t StartType(int32_t typeCode) { return -typeCode - 1; }
constexpr int32_t kStartClearingCol = 20, kStartClearingRow = 22;
constexpr float kStartNotBegun = 1.0e6f;
// A fire as it breaks out: it spreads only once it has grown to full strength.
constexpr float kStartFireLevel = kFireDamageRules.StartLevel;
constexpr StartPlacement kStartBuildings[] = {
    {StartType(0), 11, 13, 0, 0.0f},         // builders' house
    {StartType(10), 12, 17, 0, 0.0f},        // a workshop
    {StartType(1), 2, 14, 0, 0.0f, 1},       // a dwelling, damaged by the storm: the tutorial's repair
    {StartType(1), 12, 20, 1, 4.0f},         // a dwelling rising, its builder nearly done
    {StartType(7), 3, 8, 2, 0.0f},           // a hangar at its last level: the stores hold 100 each
    {kDemoVillageJunkKind, 3, 17, 0, 0.0f},  // junk: the tutorial's pile, and a second one
    {kDemoVillageJunkKind, 12, 23, 0, 0.0f},
    {StartType(40), 9, 22, 0, 0.0f},  // the obelisk of the closed zone, and the rubble at its foot
    {kDemoVillageJunkKind, kDemoObeliskRubbleCol, kDemoObeliskRubbleRow, 0, 0.0f},
    {114, 14, 24, 0, 0.0f},  // quest givers and spiders
    {119, 17, 22, 0, 0.0f},
    {123, 5, 29, 0, 0.0f},
    {137, 19, 10, 0, 0.0f},
    {115, 8, 28, 0, 0.0f},
    {116, 11, 29, 0, 0.0f},
    {117, 13, 30, 0, 0.0f},
    {118, 2, 29, 0, 0.0f},
    {111, 9, 40, 0, 0.0f},  // what hides the buildings the black swamp's quest reveals
    {112, 14, 42, 0, 0.0f},
    {113, 16, 47, 0, 0.0f},
    {StartType(8), 17, 8, 0, 0.0f},  // a woodcutter: its worker fells trees for wood
    {StartType(9), kStartClearingCol, kStartClearingRow, 0, kStartNotBegun},  // a forest clearing over the wood
    // Buildings in trouble, to show their signs: damaged, a fire just broken out (young enough for
    // the villagers to put out before it spreads), far from any road, unfinished.
    {StartType(11), 16, 18, 0, 0.0f, 1},
    {StartType(12), 18, 20, 0, 0.0f, 0, kStartFireLevel},
    {StartType(13), 17, 14, 1, 0.0f},
    {StartType(19), 15, 22, 0, 6.0f},
};

// The stone street east of the city hall, up the grid's diagonal from the workshop past the
// builders' house to the academy; it reaches none of the city hall's roads.
constexpr int32_t kStartStoneStreet[][2] = {{11, 17}, {12, 16}, {12, 15}, {13, 14}};

// Forest cells: each gets grown trees on a few of its sub-cells; (16, 11) and (17, 12) are the
// woodcutter's woodland.
constexpr int32_t kStartForest[][2] = {{1, 10},  {2, 11},  {1, 12}, {20, 24}, {21, 25},
                                       {20, 26}, {14, 13}, {3, 33}, {16, 11}, {17, 12}};

int32_t StartFindKind(const CMap& map, int32_t kind) {
    if (kind >= 0) return kind < map.BuildingReg.BuildingDescs.count ? kind : -1;
    for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
        if (map.BuildingReg.BuildingDescs[k] && map.BuildingReg.BuildingDescs[k]->TypeCode == -kind - 1) return k;
    return -1;
}

void StartLayGround(CMap& map) {
    for (int32_t row = 0; row < map.Grid.MapHeight; ++row)
        for (int32_t col = 0; col < map.Grid.MapWidth; ++col)
            map.Grid.GetEllement(col, row)->ZoneTag = row >= kStartFarFromRow      ? kStartFarZone
                                                      : row >= kStartClosedFromRow ? kStartClosedZone
                                                                                   : 0;
    for (const StartCellRect& r : kStartGround)
        for (int32_t row = r.row0; row <= r.row1; ++row)
            for (int32_t col = r.col0; col <= r.col1; ++col)
                if (CMapEllement* cell = map.Grid.GetEllement(col, row))
                    cell->TerrainType = static_cast<Terrain>(r.terrain);
    // A wood road south of the city hall and a stone street east of it, each a chain of cells that
    // share an edge: the only steps a road link takes.
    for (int32_t row = 19; row <= 23; ++row) map.Grid.GetEllement(7, row)->RoadWood = 1;
    for (const auto& at : kStartStoneStreet) map.Grid.GetEllement(at[0], at[1])->RoadStone = 1;
    for (const auto& at : kStartForest) {
        CMapEllement* cell = map.Grid.GetEllement(at[0], at[1]);
        for (int32_t k = 0; k < 3; ++k) cell->GrowTrees(kTreeGrownAge);
    }
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) map.Grid.Cells[k]->ChooseOverlay();
}

bool StartPlotIsFree(const CMap& map, const CBuildingDesc& desc, int32_t col, int32_t row) {
    for (int32_t i = 0; i < std::max(desc.PlotWidth, 1); ++i)
        for (int32_t j = 0; j < std::max(desc.PlotHeight, 1); ++j) {
            const Point2i at = map.Grid.OffsetCell(col, row, i, j);
            const CMapEllement* cell = map.Grid.GetEllement(at.x, at.y);
            if (!cell || cell->BuildingId >= 0) return false;
        }
    return true;
}

void StartPlaceBuildings(CMap& map) {
    for (const StartPlacement& p : kStartBuildings) {
        const int32_t kind = StartFindKind(map, p.kind);
        // A place the demo map has built on already, on any cell of the plot, is left to it:
        // plots that overlap would leave the map view no painter's order for them.
        if (kind < 0 || !StartPlotIsFree(map, *map.BuildingReg.BuildingDescs[kind], p.col, p.row)) continue;
        auto* building = new CBuilding(kind, p.col, p.row);
        building->Level = p.level;
        const CBuildingLevelDesc* level = map.BuildingReg.BuildingDescs[kind]->GetLevelDesc(p.level);
        const float work = level ? level->Work : 0.0f;
        building->Progress = p.workLeft < work ? work - p.workLeft : 0.0f;
        building->SetDamageMark(p.damaged);
        building->FireLevel = p.fire;
        map.BuildingReg.AddBuilding(building);
    }
}
// The forest clearing stands over grown trees, away from its plot's outer ring, for its builder
// to fell.
void StartPlantClearing(CMap& map) {
    const CMapEllement* origin = map.Grid.GetEllement(kStartClearingCol, kStartClearingRow);
    const CBuilding* clearing = origin ? map.BuildingReg.FindBuilding(origin->BuildingId) : nullptr;
    if (!clearing) return;
    for (int32_t i = 0; i < clearing->GetPlotWidth(); ++i)
        for (int32_t j = 0; j < clearing->GetPlotHeight(); ++j) {
            const Point2i p = map.Grid.OffsetCell(kStartClearingCol, kStartClearingRow, i, j);
            CMapEllement* cell = map.Grid.GetEllement(p.x, p.y);
            if (!cell) continue;
            for (const Point2i sub : {Point2i(2, 2), Point2i(3, 1)}) {
                CMapInnerEllement* inner = cell->GetInnerEllement(sub.x, sub.y);
                if (!inner || inner->Tree) continue;
                const Vector2f at = map.Grid.InnerCellToScreen(p.x, p.y, sub.x, sub.y);
                inner->PlantTree(at.x, at.y, kTreeGrownAge);
            }
            cell->RebuildTreeList();
        }
}

// The storm has damaged the small lodge as well. The tutorial repairs the first damaged building,
// the dwelling west of the city hall; the repair quest, which the damage wakes, then asks for the
// rest: the fishery beside the fire the tutorial ends at, and this lodge, in the opening view
// north-east of the city hall.
void StartDamageSmallLodge(CMap& map) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (b && b->GetType() == kDemoLodgeType && b->Level == 0 && b->IsBuilt()) {
            b->SetDamageMark(1);
            return;
        }
    }
}

// A finished school or market opens its HUD button when its construction ends; those the level
// starts with have opened theirs already, and the save keeps the flags.
void StartEarnButtons(CMap& map) {
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || !b->IsBuilt()) continue;
        const int32_t type = b->GetType();
        if (type == kStartSchoolType || type == kStartAcademyType) map.Milestones.ScienceButtonUnlocked = 1;
        if (type == kStartMarketType) map.Milestones.MarketButtonUnlocked = 1;
    }
}
}  // namespace

void FillStartLevel(CMap& map) {
    map.Clear();
    LayOutDemoGrid(map);
    FillDemoMap(map);
    StartLayGround(map);
    StartPlaceBuildings(map);
    StartPlantClearing(map);
    AddDemoVillagers(map);
    AddStartWorkPlaces(map);
    StartDamageSmallLodge(map);
    StartEarnButtons(map);

    map.Grid.OpenZoneLevel = 0;
    map.Tips.ScienceTipPending = map.Tips.MarketTipPending = 1;
    map.Economy.Population = 5;
    map.Economy.ShownPopulation = 5.0f;
    map.ManaBar.Mana = 20.0f;
    // With the altars standing, the bar holds the hand's dearest act: a fire at full strength.
    map.ManaBar.ManaMaxBase = 70.0f;
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k)
        map.Economy.Resources[k]->ShownOnHud = k == 0 || k == 9 || k == 11 || k == 13;
    for (const auto& stock : kStartStocks)
        if (stock[0] < map.Economy.Resources.count && map.Economy.Resources[stock[0]]) {
            map.Economy.Resources[stock[0]]->Stock = stock[1];
            map.Economy.Resources[stock[0]]->ShownStock = static_cast<float>(stock[1]);
        }
    // The first quest is offered from the start: its window is the first a new player sees, and
    // closing it starts the tutorial. Clearing the level put every quest back to sleep.
    for (int32_t k = 0; k < map.QuestLog.Quests.count; ++k) {
        CQuest* quest = map.QuestLog.Quests[k];
        if (!quest || quest->Id != kStartFirstQuest) continue;
        quest->IsActive = quest->IsOffered = 1;
        quest->OfferDelayLeft = 0.0f;
    }
    // What a load derives (blocked marks, the starting sciences) is saved as a load leaves it, so
    // that the start save read and written again keeps its bytes.
    PrepareLevel(map);
    // The view opens on the village: the city hall in the middle of a 1024 x 768 screen, as far as
    // the map's edge lets it.
    if (const CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId)) {
        const Point2i middle =
            map.Grid.OffsetCell(hall->Col, hall->Row, hall->GetPlotWidth() / 2, hall->GetPlotHeight() / 2);
        const Vector2f at = map.Grid.CellToScreen(middle.x, middle.y);
        map.Camera.CameraX = std::min(0.0f, kStartScreenWidth / 2.0f - at.x);
        map.Camera.CameraY = std::min(0.0f, kStartScreenHeight / 2.0f - at.y);
    }
    // The wood road is known from the start, so its button works on the first day.
    if (CScience* woodRoad = map.Research.FindScience(kStartWoodRoadScience)) woodRoad->Progress = woodRoad->PointsCost;
}

}  // namespace datagen
