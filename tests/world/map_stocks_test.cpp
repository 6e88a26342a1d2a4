// Stocks by kind, the food and mana kinds, level costs with their factor, and the villagers sent
// to construction sites and work places.
#include <vector>

#include "game/effects/effect.h"
#include "tests/world/paths/paths_fixture.h"
#include "world/level_costs.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/workers.h"

// These tests check the stock records, the level cost functions and the assigning of villagers to
// buildings against a small world. SetUp lays out a 12 by 12 grid and adds one record for each
// kind from 0 to 16, so a record's position equals its kind, and it marks the food kinds as shown
// on the HUD. A test then sets stocks through Stock, builds priced kinds with AddCostKind and
// calls the world's functions. The cost lists they fill hold raw pointers, which the tests compare
// as plain pairs through Items and then release with Free.
class MapStocksTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(12, 12);
        for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k));
        for (int32_t k : kFoodKinds) map_.Economy.Resources[k]->ShownOnHud = 1;
    }
    // Indexes by kind with no check, so it suits only kinds 0 to 16 whose record is still in
    // place.
    CResource& Stock(int32_t kind) { return *map_.Economy.Resources[kind]; }
    // A kind with one level of the given cost items (kind, amount) and builder capacity.
    int32_t AddCostKind(int32_t type, const std::vector<std::pair<int32_t, int32_t>>& cost, int32_t builders = 2) {
        const int32_t kind = AddKind(1, 1, type);
        CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->Levels[0];
        level->BuilderCapacity = builders;
        for (const auto& [k, amount] : cost) level->BuildCost.Add(new CResource(k, amount));
        return kind;
    }
    static std::vector<std::pair<int32_t, int32_t>> Items(const TArray<CResource*>& list) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t k = 0; k < list.count; ++k) out.emplace_back(list[k]->Kind, list[k]->Stock);
        return out;
    }
    static void Free(TArray<CResource*>& list) {
        // Delete the items before clearing, since the list holds plain pointers and emptying it
        // does not delete what they point to.
        for (int32_t k = 0; k < list.count; ++k) delete list[k];
        list.Clear();
    }
};

TEST_F(MapStocksTest, APlainStockNeverGoesBelowZeroAndItsReservationStaysInsideIt) {
    CResource& wood = Stock(9);
    wood.Stock = 5;
    wood.Reserved = 8;  // stale: more reserved than held
    // 5 held less 8 reserved would be -3; the free amount stops at 0.
    EXPECT_EQ(wood.GetFree(), 0);
    wood.Stock = 6;
    wood.Reserved = 4;
    // Asking 10 of 6 empties the stock and pulls the reservation of 4 down with it. The results in
    // this test match the free amount left after each call.
    EXPECT_EQ(map_.Economy.RemoveResource(9, 10), 0);
    EXPECT_EQ(wood.Stock, 0);
    EXPECT_EQ(wood.Reserved, 0);
    wood.Stock = 10;
    EXPECT_EQ(map_.Economy.ReserveResource(9, 15), 0);
    EXPECT_EQ(wood.Reserved, 10);
    EXPECT_EQ(map_.Economy.UnreserveResource(9, 20), 10);
    EXPECT_EQ(wood.Reserved, 0);
    // For a plain kind a negative amount does lower the stock, here from 10 to 0 rather than to
    // -15.
    EXPECT_EQ(map_.Economy.AddResource(9, -25), 0);
    EXPECT_EQ(wood.Stock, 0);
    EXPECT_EQ(map_.Economy.AddResource(9, 7), 7);
    // A kind without a record gives 0 and changes nothing.
    EXPECT_EQ(map_.Economy.AddResource(40, 5), 0);
    EXPECT_EQ(map_.Economy.RemoveResource(-1, 5), 0);
    delete map_.Economy.Resources[10];
    // The slot is set to null rather than removed, so later records keep the position that equals
    // their kind.
    map_.Economy.Resources[10] = nullptr;
    EXPECT_EQ(map_.Economy.AddResource(10, 5), 0);
}

TEST_F(MapStocksTest, FoodIsSpreadOverTheBoundFoodKinds) {
    // The seed is fixed because the 2, 1, 1 and 1 expected below is one particular split of 5.
    g_randomSeed2 = 456209;
    EXPECT_EQ(map_.Economy.AddResource(kResourceFood, 5), 5);
    EXPECT_EQ(Stock(0).Stock, 2);
    EXPECT_EQ(Stock(1).Stock, 1);
    EXPECT_EQ(Stock(3).Stock, 1);
    EXPECT_EQ(Stock(6).Stock, 1);
    // A negative amount adds nothing; only removing lowers the food kinds.
    map_.Economy.AddResource(kResourceFood, -3);
    EXPECT_EQ(GetResourceFree(map_, kResourceFood), 5);
    map_.Economy.RemoveResource(kResourceFood, 9);
    EXPECT_EQ(GetResourceFree(map_, kResourceFood), 0);
    // A food kind not yet bound to its slot receives nothing.
    Stock(3).ShownOnHud = 0;
    map_.Economy.AddResource(kResourceFood, 30);
    EXPECT_EQ(Stock(3).Stock, 0);
    // Only the sum is checked, since how the 30 is split among the three remaining kinds is not
    // the point here.
    EXPECT_EQ(Stock(0).Stock + Stock(1).Stock + Stock(6).Stock, 30);
}

TEST_F(MapStocksTest, ManaIsTheWorldsAndPayingItStartsTheLossFlash) {
    map_.ManaBar.ManaMax = 100.0f;
    map_.ManaBar.Mana = 7.9f;
    EXPECT_EQ(GetResourceFree(map_, kResourceMana), 7);
    EXPECT_EQ(Stock(kResourceMana).GetFree(), 7);
    map_.Economy.RemoveResource(kResourceMana, 3);
    // The payment comes off the fractional value, 7.9 - 3 = 4.9, not off the whole 7 that readers
    // see.
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 4.9f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, -1.0f);
    map_.Economy.AddResource(kResourceMana, 200);
    // 4.9 + 200 is capped at ManaMax. The flash takes its sign from the direction of the change:
    // -1 for a loss, 1 for a gain.
    EXPECT_EQ(map_.ManaBar.Mana, 100.0f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, 1.0f);
}

TEST_F(MapStocksTest, ALevelCostIsTheCeilingOfTheFactorInSinglePrecision) {
    const int32_t house = AddCostKind(14, {{9, 3}, {2, 10}}, 3);
    const int32_t road = AddCostKind(33, {{9, 4}});
    struct Case {
        int32_t kind;
        float factor;
        std::vector<std::pair<int32_t, int32_t>> cost;
        int32_t builders;
    };
    // 0.3f is stored as slightly more than 0.3. In double the product with 10 stays just above 3
    // and its ceiling is 4, while in float it rounds to exactly 3 first.
    const Case cases[] = {
        {house, 1.0f, {{9, 3}, {2, 10}}, 3},
        {house, 0.25f, {{9, 1}, {2, 3}}, 3},  // 0.75 and 2.5 round up
        {house, 0.3f, {{9, 1}, {2, 3}}, 3},   // 0.3f x 10 is 3 in single precision (4 in double)
        {road, 1.0f, {{9, 4}}, 0},            // roads take no builders but still cost
    };
    TArray<CResource*> list;
    for (const Case& c : cases) {
        // Starts at -1 so that the 0 expected for a road must have been written by the call.
        int32_t builders = -1;
        GetLevelCost(map_, c.kind, 0, &builders, &list, c.factor);
        EXPECT_EQ(Items(list), c.cost) << c.kind << " " << c.factor;
        EXPECT_EQ(builders, c.builders);
        Free(list);
    }
    int32_t builders = 7;
    list.Add(new CResource(1, 1));
    CResource* const earlier = list[0];  // the list is emptied, its items stay the caller's
    // The kind has only level 0, so level 5 must clear both outputs: the old item leaves the list
    // and the 7 becomes 0.
    GetLevelCost(map_, house, 5, &builders, &list, 1.0f);
    delete earlier;
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(builders, 0);
    // Level 0 has two cost items, yet the list stays empty: when either output is null, nothing is
    // filled in.
    GetLevelCost(map_, house, 0, nullptr, &list, 1.0f);
    GetLevelCost(map_, house, 0, &builders, nullptr, 1.0f);
    EXPECT_EQ(list.count, 0);
}

TEST_F(MapStocksTest, TheShortfallListsWhatTheFreeStocksLack) {
    const int32_t house = AddCostKind(14, {{9, 10}, {2, 3}, {40, 2}});
    Stock(9).Stock = 12;
    Stock(9).Reserved = 5;  // 7 free
    Stock(2).Stock = 3;
    TArray<CResource*> list;
    // Each cost is compared with the free stock: 10 - 7 leaves 3 missing, 3 - 3 leaves nothing and
    // so is not listed.
    GetResourceShortfall(map_, house, 0, &list, 1.0f);
    // Kind 40 has no record: nothing of it is held.
    EXPECT_EQ(Items(list), (std::vector<std::pair<int32_t, int32_t>>{{9, 3}, {40, 2}}));
    Free(list);
    GetResourceShortfall(map_, house, 0, &list, 0.5f);
    // At half cost 5 of kind 9 and ceil(1.5) = 2 of kind 2 are covered, which leaves ceil(1.0) = 1
    // of kind 40.
    EXPECT_EQ(Items(list), (std::vector<std::pair<int32_t, int32_t>>{{40, 1}}));
    Free(list);
    GetResourceShortfall(map_, house, 3, &list, 1.0f);
    EXPECT_EQ(list.count, 0);
}

TEST_F(MapStocksTest, PayingALevelTakesTheScaledCostAndShowsItRising) {
    const int32_t house = AddCostKind(14, {{9, 10}, {2, 3}, {40, 2}});
    Stock(9).Stock = 12;
    Stock(2).Stock = 2;
    PayLevelCost(map_, 100, 80, house, 0, 0.25f);
    EXPECT_EQ(Stock(9).Stock, 9);  // ceil(2.5)
    EXPECT_EQ(Stock(2).Stock, 1);  // ceil(0.75)
    ASSERT_EQ(map_.EffectLists.MapEffects.count, 1);
    // A short stock does not stop the payment: 10 taken from 9 and 3 taken from 1 both end at 0.
    PayLevelCost(map_, 100, 80, house, 0, 1.0f);
    EXPECT_EQ(Stock(9).Stock, 0);
    EXPECT_EQ(Stock(2).Stock, 0);
    PayLevelCost(map_, 100, 80, house, 4, 1.0f);
    // Each paid level added one effect; the missing level 4 adds none.
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 2);
}

TEST_F(MapStocksTest, BuildersComeIdleFirstThenFromAnyJobUpToTheCapacity) {
    const int32_t builderKind = AddUnitKind(0), workerKind = AddUnitKind(2);
    const int32_t site = AddCostKind(14, {}, 3);
    CBuilding* b = Place(site, 3, 3, false);
    CUnit* worker = AddVillager(workerKind, 1);
    CUnit* revolting = AddVillager(builderKind, 2);
    revolting->Job = 3;
    revolting->Phase = 2;
    CUnit* busy = AddVillager(builderKind, 3);
    // Already bound to another building, so he is passed over even while a place is free.
    busy->WorkBuildingId = 99;
    CUnit* idle1 = AddVillager(builderKind, 4);
    CUnit* idle2 = AddVillager(builderKind, 5);
    CUnit* spare = AddVillager(builderKind, 6);
    spare->Job = 1;
    AssignIdleWorkers(map_.BuildingReg, map_.UnitReg, b->Id);
    // The two idle ones at once, then the revolting one, whose revolt gives way to the work.
    EXPECT_EQ(std::vector<int32_t>(b->Builders.items, b->Builders.items + b->Builders.count),
              (std::vector<int32_t>{4, 5, 2}));
    EXPECT_EQ(idle1->WorkBuildingId, b->Id);
    EXPECT_EQ(idle2->WorkBuildingId, b->Id);
    EXPECT_EQ(revolting->WorkBuildingId, b->Id);
    EXPECT_EQ(revolting->Job, 0);
    EXPECT_EQ(revolting->Phase, 0);
    EXPECT_EQ(worker->WorkBuildingId, -1);
    EXPECT_EQ(busy->WorkBuildingId, 99);
    EXPECT_EQ(spare->WorkBuildingId, -1);
    // A full site and a missing one take nobody.
    AssignIdleWorkers(map_.BuildingReg, map_.UnitReg, b->Id);
    AssignIdleWorkers(map_.BuildingReg, map_.UnitReg, 777);
    EXPECT_EQ(b->Builders.count, 3);
    EXPECT_EQ(spare->WorkBuildingId, -1);
    // A free place goes to the one busy with free time.
    b->Builders.RemoveAt(0);
    AssignIdleWorkers(map_.BuildingReg, map_.UnitReg, b->Id);
    EXPECT_EQ(b->Builders[2], 6);
    // Unlike the revolt, this job is kept when the work is assigned.
    EXPECT_EQ(spare->Job, 1);
}

TEST_F(MapStocksTest, ABuilderLookingForWorkFindsTheFirstSiteWithRoom) {
    const int32_t kind = AddCostKind(14, {}, 1);
    CBuilding* full = Place(kind, 2, 2, false);
    CBuilding* open = Place(kind, 6, 6, false);
    full->Builders.Add(50);
    // The entries are positions in the building list, not ids: 0 is the full site and 1 the open
    // one.
    map_.BuildingReg.ConstructionSites.Add(0);
    map_.BuildingReg.ConstructionSites.Add(7);  // a position past the end after a removal: no building
    map_.BuildingReg.ConstructionSites.Add(1);
    int32_t id = -1;
    Point2i c1(-1, -1), s1(-1, -1), c2(-1, -1), s2(-1, -1);
    EXPECT_EQ(FindBuildingWithFreePlace(map_.BuildingReg, 0, &id, &c1, &s1, &c2, &s2), 1);
    EXPECT_EQ(id, open->Id);
    EXPECT_NE(c1.x, -1);
    open->Builders.Add(51);
    // Reset so that the last check shows a failed search leaves the id untouched.
    id = -1;
    EXPECT_EQ(FindBuildingWithFreePlace(map_.BuildingReg, 0, &id, &c1, &s1, &c2, &s2), 0);
    EXPECT_EQ(id, -1);
}

TEST_F(MapStocksTest, WorkComesOnlyFromBuiltWorkplacesOfTheProfession) {
    const int32_t farmer = AddUnitKind(2);
    const int32_t dwelling = AddKind(1, 1, 2), farm = AddKind(1, 1, 8);
    // The dwelling asks for the same profession as the farm, so only its type code can rule it
    // out.
    map_.BuildingReg.BuildingDescs[dwelling]->WorkerKind = 2;
    map_.BuildingReg.BuildingDescs[farm]->WorkerKind = 2;
    Place(dwelling, 1, 1);
    CBuilding* site = Place(farm, 3, 3, false);
    CUnit* u = AddVillager(farmer, 1);
    AssignUnitToWork(map_.BuildingReg, map_.UnitReg, u->Id);
    // The dwelling is no work place and the farm is still a site, so he stays without work.
    EXPECT_EQ(u->WorkBuildingId, -1);
    CBuilding* full = Place(farm, 5, 5);
    full->Workers.Add(40);  // one place, taken
    CBuilding* open = Place(farm, 7, 7);
    AssignUnitToWork(map_.BuildingReg, map_.UnitReg, u->Id);
    EXPECT_EQ(u->WorkBuildingId, open->Id);
    EXPECT_EQ(open->Workers.count, 1);
    EXPECT_EQ(site->Workers.count, 0);
    // Nothing is checked after this call; it only has to return normally for an unknown id.
    AssignUnitToWork(map_.BuildingReg, map_.UnitReg, 12345);  // no such villager
}
