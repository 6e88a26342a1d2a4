/*
 * Checks the searches and counts that the world runs over its map: where fire spreads, the nearest
 * storage or altar, villagers and work places by profession, the price of a level, and the order
 * in which cells are drawn. Every test builds a small map through the fixture's helpers, then
 * changes one condition at a time between calls, so an expected value usually depends on the state
 * left by the lines above it. Kinds are shared descriptions: changing a flag on one affects all
 * buildings placed from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/building_test_access.h"
#include "tests/world/paths/paths_fixture.h"
#include "world/paths/map_draw_order.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {

// gtest makes a new fixture object and calls SetUp for each test, so buildings and villagers
// placed by one test are not there for the next.
class WorldQueriesTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(12, 12);
    }
};

TEST_F(WorldQueriesTest, FireSpreadsToTheLastBurnableBuildingOfTheFirstRingThatOffersOne) {
    const int32_t house = AddKind(1, 1, 14);
    map_.BuildingReg.BuildingDescs[house]->CanBurn = 1;
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 0), nullptr);
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 3), nullptr);
    // Both cells lie in the first ring around (5, 5). The search is expected to settle on (1, -1),
    // so a change in the scan order shows up here.
    const Point2i first = map_.Grid.OffsetCell(5, 5, -1, 1), last = map_.Grid.OffsetCell(5, 5, 1, -1);
    const Point2i far = map_.Grid.OffsetCell(5, 5, 2, 2);
    Place(house, first.x, first.y);
    CBuilding* b = Place(house, last.x, last.y);
    Place(house, far.x, far.y);
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 1), b);
    // Burning, damaged, unbuilt and fireproof buildings are passed over.
    b->FireLevel = 1.0f;
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 1)->Col, first.x);
    // The fire is put out first, so the damage alone has to rule the building out in the next
    // check.
    b->FireLevel = 0.0f;
    CBuildingTestAccess(*b).Damaged = 1;
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 1)->Col, first.x);
    // All three buildings share this description, so clearing the flag rules out the one in the
    // second ring as well, which radius 2 would otherwise reach.
    map_.BuildingReg.BuildingDescs[house]->CanBurn = 0;
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 2), nullptr);
    // A blocked start, or a ring without usable cells, ends the search.
    map_.BuildingReg.BuildingDescs[house]->CanBurn = 1;
    // The building at the first cell is burnable and whole again, so a null result can only come
    // from the blocked start.
    Cell(5, 5)->Blocked = 1;
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 2), nullptr);
    Cell(5, 5)->Blocked = 0;
    // Tags the eight cells around the start and leaves the start itself as it was. The burnable
    // building in the second ring is within radius 2, yet it must not be found, because the search
    // stops at a ring it cannot use.
    for (int32_t i = -1; i <= 1; ++i)
        for (int32_t j = -1; j <= 1; ++j)
            if (i || j) CellAt(5, 5, i, j)->ZoneTag = 4;
    EXPECT_EQ(FindBuildingNear(map_, 5, 5, 2), nullptr);
}

TEST_F(WorldQueriesTest, StoragesAndAltarsAreTheNearestReadyOnesAndTiesGoToTheEarlier) {
    // Types 6 and 7 both count as storages, while 17 is looked up only by the altar search.
    const int32_t hall = AddKind(1, 1, 6), hangar = AddKind(1, 1, 7), altar = AddKind(1, 1, 17);
    EXPECT_EQ(FindNearestStorage(map_, 5, 5), -1);
    const Point2i east = map_.Grid.OffsetCell(5, 5, 2, 0), west = map_.Grid.OffsetCell(5, 5, -2, 0);
    const Point2i nearer = map_.Grid.OffsetCell(5, 5, 1, 0);
    // East and west are both two cells away, so the order of placing decides the tie: the hangar
    // comes first and wins.
    CBuilding* a = Place(hangar, east.x, east.y);
    CBuilding* b = Place(hall, west.x, west.y);
    EXPECT_EQ(FindNearestStorage(map_, 5, 5), a->Id);
    CBuilding* c = Place(hall, nearer.x, nearer.y, false);
    EXPECT_EQ(FindNearestStorage(map_, 5, 5), a->Id);  // not built
    // Progress 10 makes the hall count as built, which leaves the missing connection as the only
    // reason to pass it over.
    c->Progress = 10.0f;
    CBuildingTestAccess(*c).Connection = 0;
    EXPECT_EQ(FindNearestStorage(map_, 5, 5), a->Id);  // not linked
    CBuildingTestAccess(*c).Connection = -1;
    EXPECT_EQ(FindNearestStorage(map_, 5, 5), c->Id);
    // With one storage damaged and the nearest one burning, the search falls back to the western
    // hall, the loser of the earlier tie.
    CBuildingTestAccess(*a).Damaged = 1;
    c->FireLevel = 2.0f;
    EXPECT_EQ(FindNearestStorage(map_, 5, 5), b->Id);

    CBuilding* temple = Place(altar, east.x + 2, east.y);
    EXPECT_EQ(FindNearestAltar(map_, 5, 5), -1);
    // An altar is ready once its worker list has an entry. No villager 9 is added here, so the
    // entry alone is enough.
    temple->Workers.Add(9);
    EXPECT_EQ(FindNearestAltar(map_, 5, 5), temple->Id);
}

TEST_F(WorldQueriesTest, VillagersAndWorkPlacesAreCountedByProfession) {
    const int32_t builder = AddUnitKind(0), farmer = AddUnitKind(2);
    AddVillager(builder, 1);
    AddVillager(builder, 2)->WorkBuildingId = 7;
    AddVillager(farmer, 3)->HomeBuildingId = 4;
    AddVillager(farmer, 4);
    AddVillager(-1, 5);
    // Only villager 1 counts: villager 2 has a work building, and the jobless farmers are not of
    // profession 0.
    EXPECT_EQ(CountIdleWorkers(map_), 1);
    // Farmers 3 and 4 both lack work and the earlier is returned. Villager 3 has a home, so the
    // search for a homeless farmer gives 4.
    EXPECT_EQ(FindUnitWithoutWork(map_, 2), 3);
    EXPECT_EQ(FindUnitWithoutHome(map_, 2), 4);
    EXPECT_EQ(FindUnitWithoutWork(map_, -1), 5);
    EXPECT_EQ(FindUnitWithoutWork(map_, 3), -1);

    const int32_t farm = AddKind(1, 1, 10), dwelling = AddKind(1, 1, 0);
    map_.BuildingReg.BuildingDescs[farm]->WorkerKind = 2;
    map_.BuildingReg.BuildingDescs[farm]->Levels[0]->WorkerCapacity = 3;
    map_.BuildingReg.BuildingDescs[dwelling]->WorkerKind = 2;
    CBuilding* f = Place(farm, 1, 1);
    f->Workers.Add(3);
    Place(farm, 3, 1, false);
    Place(dwelling, 5, 1);
    // The built farm has 3 places and 1 worker, which leaves 2. The unbuilt farm would raise this
    // to 5 if it counted, and the dwelling adds nothing although its WorkerKind matches.
    EXPECT_EQ(CountFreeWorkPlaces(map_, 2), 2);
    EXPECT_EQ(CountFreeWorkPlaces(map_, 3), 0);
    EXPECT_EQ(HasAtMostOneType0Building(map_), 1);
    CBuilding* second = Place(dwelling, 7, 1);
    EXPECT_EQ(HasAtMostOneType0Building(map_), 0);
    // A damaged building is left out of the count, so two dwellings pass as one.
    CBuildingTestAccess(*second).Damaged = 1;
    EXPECT_EQ(HasAtMostOneType0Building(map_), 1);
}

TEST_F(WorldQueriesTest, ALevelIsAffordableWithIdleBuildersAndTheScaledCost) {
    const int32_t house = AddKind(1, 1, 14), road = AddKind(1, 1, 33);
    for (int32_t kind : {house, road}) {
        map_.BuildingReg.BuildingDescs[kind]->Levels[0]->BuilderCapacity = 1;
        map_.BuildingReg.BuildingDescs[kind]->Levels[0]->BuildCost.Add(new CResource(2, 3));
    }
    for (int32_t k = 0; k < 3; ++k) map_.Economy.Resources.Add(new CResource(k, 0));
    EXPECT_EQ(HasIdleBuildersForLevel(map_, house, 0), 0);
    // Type 33 needs no idle builder even though its level has a BuilderCapacity of 1; the house
    // with the same capacity does.
    EXPECT_EQ(HasIdleBuildersForLevel(map_, road, 0), 1);
    EXPECT_EQ(HasIdleBuildersForLevel(map_, house, 1), 0);
    EXPECT_EQ(CanAffordBuildingLevel(map_, 99, 0, 1.0f), 0);
    struct Case {
        int32_t kind, stock;
        float factor;
        int32_t expected;
    };
    // The level costs 3 of resource 2. At factor 0.5 that is 1.5, which a stock of 2 covers and a
    // stock of 1 does not, so the cost must not be cut down to 1. At factor 1.0 the full 3 are
    // needed.
    const Case cases[] = {
        {road, 2, 0.5f, 1}, {road, 1, 0.5f, 0},  {road, 2, 1.0f, 0},
        {road, 3, 1.0f, 1}, {house, 3, 1.0f, 0},  // no idle builder
    };
    for (const Case& c : cases) {
        map_.Economy.Resources[2]->Stock = c.stock;
        EXPECT_EQ(CanAffordBuildingLevel(map_, c.kind, 0, c.factor), c.expected) << c.stock << " " << c.factor;
    }
    // The stock is still 3 from the last case, so the new idle builder is all that turns the
    // house's answer from 0 to 1.
    AddVillager(AddUnitKind(0), 1);
    EXPECT_EQ(CanAffordBuildingLevel(map_, house, 0, 1.0f), 1);
}

TEST_F(WorldQueriesTest, TheDrawOrderPlacesEachFootprintOnceAfterTheCellsBehindIt) {
    const int32_t big = AddKind(2, 2, 14);
    CBuilding* b = Place(big, 4, 4);
    // The window runs over columns 2 to 8 and rows 2 to 9, both ends included: 7 times 8 cells,
    // with the 2 by 2 plot wholly inside.
    CollectVisibleCells(map_.Grid, map_.BuildingReg, map_.Placement, 2, 2, 8, 9);
    std::vector<CMapEllement*> order(map_.Grid.VisibleCells.items,
                                     map_.Grid.VisibleCells.items + map_.Grid.VisibleCells.count);
    int32_t anchors = 0;
    for (CMapEllement* cell : order) anchors += cell == Cell(b->Col, b->Row) ? 1 : 0;
    EXPECT_EQ(anchors, 1);
    // Every cell of the window is placed: the plot's other three cells through its anchor.
    EXPECT_EQ(static_cast<int32_t>(order.size()), 7 * 8 - 3);
    // A cell's place is its footprint's: the anchor's place in the order.
    auto placeOf = [&](const CMapEllement* cell) {
        // Cells covered by the plot are not in the order themselves, so they are looked up through
        // the building's own column and row.
        if (const CBuilding* on = map_.BuildingReg.FindBuilding(cell->BuildingId)) cell = Cell(on->Col, on->Row);
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] == cell) return static_cast<int32_t>(k);
        return -1;
    };
    for (size_t k = 0; k < order.size(); ++k) {
        const CMapEllement* anchor = order[k];
        const bool isPlot = map_.BuildingReg.FindBuilding(anchor->BuildingId) != nullptr;
        const int32_t w = isPlot ? 2 : 1, h = isPlot ? 2 : 1;
        auto checkBehind = [&](int32_t i, int32_t j) {
            const Point2i at = map_.Grid.OffsetCell(anchor->Col, anchor->Row, i, j);
            // Neighbours outside the window are never placed, so they have no position to compare.
            if (at.x < 2 || at.x > 8 || at.y < 2 || at.y > 9) return;
            EXPECT_LT(placeOf(Cell(at.x, at.y)), static_cast<int32_t>(k)) << anchor->Col << "," << anchor->Row;
        };
        // Walks the edge behind the footprint, corner included: three neighbours for a single
        // cell, five for the 2 by 2 plot. Each must come earlier in the order, or it would be
        // drawn over what stands in front of it.
        for (int32_t i = 0; i <= w; ++i) checkBehind(i - 1, -1);
        for (int32_t j = 0; j < h; ++j) checkBehind(-1, j);
    }
    EXPECT_EQ(Cell(0, 0)->DrawEmitted, 0);
}

}  // namespace
