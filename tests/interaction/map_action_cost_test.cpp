/*
 * Checks the mana price that GetActionCost gives for the act set up in the map's mouse state: the
 * mode, the hand action and the target. A table covers one price per row through a shared Price
 * helper, while two longer tests follow a revolt and a gathering through several calls. The prices
 * build on resource values, which the tests set themselves so that the sums can be worked out by
 * hand.
 */
#include "tests/interaction/mouse_act_fixture.h"
#include "tests/support/building_test_access.h"

#include <functional>
#include <ostream>
#include <string>

using mouse_act_test::LevelShape;
using mouse_act_test::MouseActTest;

namespace {

// Declared ahead because CostCase takes a reference to it in its setUp, while the class itself
// uses CostCase.
class ActionCostTestBase;

// One priced act: the world is set up, then the mode and sub-action ask for the price.
struct CostCase {
    const char* name;
    int32_t mode, handAction;
    std::function<void(ActionCostTestBase&, CMap&)> setUp;
    int32_t cost;
};

// GoogleTest finds this by its name and argument type and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

// The using lines make the fixture's helpers public, since the setUp lambdas are not members and
// could not call protected ones.
class ActionCostTestBase : public MouseActTest {
public:
    int32_t Price(const CostCase& c) {
        // Target and cell are cleared before setUp runs, so a row that sets neither is priced as
        // having no target. Mode and action come after it and override anything setUp did to them.
        map_.Acts.ActionTargetId = -1;
        map_.Acts.ActionCellCol = map_.Acts.ActionCellRow = -1;
        c.setUp(*this, map_);
        map_.Acts.Mode = static_cast<MouseMode>(c.mode);
        map_.Acts.HandOfGodAction = c.handAction;
        return ControlsOf(map_).GetActionCost(nullptr);
    }
    // A kind of plot w x h built at (5, 20) as the target.
    void Target(int32_t w, int32_t h, int32_t type, const std::vector<LevelShape>& levels, float progress) {
        map_.Acts.ActionTargetId = Build(AddKind(w, h, type, levels), 5, 20, progress)->Id;
    }
    CBuilding* TargetBuilding() { return map_.BuildingReg.FindBuilding(map_.Acts.ActionTargetId); }
    using MouseActTest::AddUnit;
    using MouseActTest::Build;
    using MouseActTest::Own;
    using MouseActTest::SetValue;
};

// The plain fixture serves the tests that take several steps, and the parameterised one below
// serves the table.
class ActionCostTest : public ActionCostTestBase {};
class ActionCostTableTest : public ActionCostTestBase, public ::testing::WithParamInterface<CostCase> {};

const LevelShape kCostSite{40.0f, 1, {{9, 10}}, {}, {}};

// Moving costs one point per cell and destroying two, so 3 x 2 cells give 6 and 12 and a single
// road cell 1 and 2. Description 116 has a price of its own for destroying, 100 instead of the
// area's.
const CostCase kCostCases[] = {
    {"move with no target", 0, 0, [](ActionCostTestBase&, CMap&) {}, 0},
    {"move 3 x 2 building", 0, 0, [](ActionCostTestBase& t, CMap&) { t.Target(3, 2, 8, {LevelShape{}}, 10.0f); }, 6},
    {"destroy 3 x 2 building", 1, 0, [](ActionCostTestBase& t, CMap&) { t.Target(3, 2, 8, {LevelShape{}}, 10.0f); },
     12},
    {"destroy description 116", 1, 0,
     [](ActionCostTestBase& t, CMap& m) { m.Acts.ActionTargetId = t.Build(116, 5, 20, 10.0f)->Id; }, 100},
    {"move a road", 0, 0,
     [](ActionCostTestBase&, CMap& m) {
         // A road has no building id, so it is targeted by its cell while ActionTargetId stays at
         // -1.
         m.Grid.GetEllement(4, 8)->RoadWood = 1;
         m.Acts.ActionCellCol = 4;
         m.Acts.ActionCellRow = 8;
     },
     1},
    {"destroy a road", 1, 0,
     [](ActionCostTestBase&, CMap& m) {
         m.Grid.GetEllement(4, 8)->RoadStone = 1;
         m.Acts.ActionCellCol = 4;
         m.Acts.ActionCellRow = 8;
     },
     2},
    {"site at progress 0", 2, 1,
     [](ActionCostTestBase& t, CMap&) {
         t.SetValue(9, 3);
         t.Target(1, 1, 8, {kCostSite}, 0.0f);
     },
     29},
    {"site at progress 20", 2, 1,
     [](ActionCostTestBase& t, CMap&) {
         // With 20 of the 40 work done, half of the 29 is left: 14.5, cut to 14.
         t.SetValue(9, 3);
         t.Target(1, 1, 8, {kCostSite}, 20.0f);
     },
     14},
    {"fire 12.5", 2, 1,
     [](ActionCostTestBase& t, CMap&) {
         t.Target(1, 1, 8, {LevelShape{}}, 10.0f);
         // Putting out a fire costs twice its level, so 12.5 gives 25.
         t.TargetBuilding()->FireLevel = 12.5f;
     },
     25},
    {"fire with the flask", 2, 1,
     [](ActionCostTestBase& t, CMap&) {
         t.Target(1, 1, 8, {LevelShape{}}, 10.0f);
         t.TargetBuilding()->FireLevel = 12.5f;
         t.Own("OBJECT_FLASK");
     },
     1},
    {"fire with the flask blocked", 2, 1,
     [](ActionCostTestBase& t, CMap&) {
         t.Target(1, 1, 8, {LevelShape{}}, 10.0f);
         t.TargetBuilding()->FireLevel = 12.5f;
         t.Own("OBJECT_FLASK");
         // Owning the blocking object as well cancels the flask, and the full 25 is back.
         t.Own("BLOCK_OBJECT_FLASK");
     },
     25},
    {"damaged 2 x 2", 2, 1,
     [](ActionCostTestBase& t, CMap&) {
         t.SetValue(9, 3);
         t.Target(2, 2, 8, {LevelShape{10.0f, 1, {{9, 10}}, {}, {}}}, 10.0f);
         // The building is fully built, so the price comes from the damage flag alone; without it
         // the act costs 0, as the intact row shows.
         CBuildingTestAccess(*t.TargetBuilding()).Damaged = 1;
     },
     23},
    {"built and intact", 2, 1, [](ActionCostTestBase& t, CMap&) { t.Target(1, 1, 8, {LevelShape{}}, 10.0f); }, 0},
    {"revolt without work", 2, 2, [](ActionCostTestBase& t, CMap& m) { m.Acts.ActionTargetId = t.AddUnit(0, {})->Id; },
     1},
    {"gather 3 of value 2", 2, 0,
     [](ActionCostTestBase& t, CMap&) {
         // The yield of 3 is doubled and multiplied by the value: 3 x 2 x 2 = 12.
         t.SetValue(4, 2);
         t.Target(1, 1, 8, {LevelShape{10.0f, 1, {}, {{4, 3}}, {}}}, 10.0f);
     },
     12},
    // 10 x 0.5 + 3 x 0.6 x 15 in single precision is 32.000002; double arithmetic gives 31.
    {"junk", 2, 7,
     [](ActionCostTestBase& t, CMap&) {
         t.SetValue(9, 3);
         // The price is taken from the second level, the one the junk would rise to; its work of
         // 10 and 15 of kind 9 are the numbers in the sum above.
         t.Target(1, 1, 38, {LevelShape{}, LevelShape{10.0f, 0, {{9, 15}}, {}, {}}}, 10.0f);
     },
     32},
    {"junk without a next level", 2, 7, [](ActionCostTestBase& t, CMap&) { t.Target(1, 1, 38, {LevelShape{}}, 10.0f); },
     0},
    {"speed up", 2, 3, [](ActionCostTestBase& t, CMap& m) { m.Acts.ActionTargetId = t.AddUnit(0, {})->Id; }, 15},
    {"speed up a lost villager", 2, 3, [](ActionCostTestBase&, CMap& m) { m.Acts.ActionTargetId = 77; }, 0},
    {"spell", 3, 0, [](ActionCostTestBase& t, CMap&) { t.Target(3, 2, 8, {LevelShape{}}, 10.0f); }, 0},
};

TEST_P(ActionCostTableTest, EveryActHasItsPriceInWholeManaPoints) {
    EXPECT_EQ(Price(GetParam()), GetParam().cost) << GetParam().name;
}
// Each row becomes a test with a fixture of its own, so no world set up for one price reaches the
// next.
INSTANTIATE_TEST_SUITE_P(Acts, ActionCostTableTest, ::testing::ValuesIn(kCostCases));

TEST_F(ActionCostTest, ARevoltCostsTheWorkersConsumptionEachTermCutOnItsOwn) {
    SetValue(9, 3);
    SetValue(11, 1);
    // Only the last list, the consumption, enters the price: 2 x 3 for kind 9 and 1 x 1 for kind
    // 11 make 7, and the check below expects 14. The yield of kind 4 stays out of it.
    CBuilding* work = Build(AddKind(1, 1, 8, {LevelShape{10.0f, 0, {}, {{4, 1}}, {{9, 2}, {11, 1}}}}), 5, 20, 10.0f);
    for (int32_t k = 0; k < 2; ++k) {
        CUnit* u = AddUnit(1, {});
        // The link is made from both sides, the villager naming its workplace and the workplace
        // listing the villager.
        u->WorkBuildingId = work->Id;
        work->Workers.Add(u->Id);
    }
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Acts.HandOfGodAction = 2;
    // The target is a villager, and the price is reached through its workplace.
    map_.Acts.ActionTargetId = map_.UnitReg.FindUnit(work->Workers[0])->Id;
    EXPECT_EQ(ControlsOf(map_).GetActionCost(nullptr), 2 * (2 * 3 + 1 * 1));
    work->FireLevel = 5.0f;  // a burning place consumes nothing
    EXPECT_EQ(ControlsOf(map_).GetActionCost(nullptr), 0);
    // A workplace id with no building behind it gives 0, unlike a villager without work, who costs
    // 1 in the table.
    map_.UnitReg.FindUnit(map_.Acts.ActionTargetId)->WorkBuildingId = 999;
    EXPECT_EQ(ControlsOf(map_).GetActionCost(nullptr), 0);
}

TEST_F(ActionCostTest, GatheringListsTwiceTheYieldAndEmptiesTheListFirst) {
    SetValue(4, 2);
    SetValue(13, 5);
    map_.Acts.ActionTargetId =
        Build(AddKind(1, 1, 8, {LevelShape{10.0f, 1, {}, {{4, 3}, {13, 1}}, {}}}), 5, 20, 10.0f)->Id;
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Acts.HandOfGodAction = 0;
    TArray<CResource*> gains;
    // The stocks listed are already doubled, 6 and 2, and the price is their worth: 6 x 2 + 2 x 5
    // = 22.
    EXPECT_EQ(ControlsOf(map_).GetActionCost(&gains), 2 * 3 * 2 + 5 * 1 * 2);
    ASSERT_EQ(gains.count, 2);
    EXPECT_EQ(gains[0]->Kind, 4);
    EXPECT_EQ(gains[0]->Stock, 6);
    EXPECT_EQ(gains[1]->Kind, 13);
    EXPECT_EQ(gains[1]->Stock, 2);
    // The caller owns the listed resources. The freed pointers are still in the list at the next
    // call, which must empty it without following them.
    for (int32_t k = 0; k < gains.count; ++k) delete gains[k];

    // Deposits of the 2 x 2 area under the pointer: a stone cell and a gold cell.
    map_.Grid.GetEllement(6, 10)->TerrainType = Terrain::Stone;
    // The neighbour's coordinates come from OffsetCell, so the test does not assume how the grid
    // numbers adjoining cells.
    map_.Grid.GetEllement(map_.Grid.OffsetCell(6, 10, 1, 0).x, map_.Grid.OffsetCell(6, 10, 1, 0).y)->TerrainType =
        Terrain::GoldSource;
    // Action 5 works on the area under the pointer, so the hover cell is set here instead of a new
    // target.
    map_.Grid.HoverCol = 6;
    map_.Grid.HoverRow = 10;
    map_.Acts.HandOfGodAction = 5;
    const int32_t cost = ControlsOf(map_).GetActionCost(&gains);
    // The amounts are not fixed here. The price is checked against the list itself, and the even
    // stocks reflect the doubling.
    int32_t expected = 0;
    for (int32_t k = 0; k < gains.count; ++k) {
        expected += map_.Economy.GetResourceValue(gains[k]->Kind) * gains[k]->Stock;
        EXPECT_EQ(gains[k]->Stock % 2, 0);
        delete gains[k];
    }
    EXPECT_EQ(gains.count, 2);
    EXPECT_EQ(cost, expected);
    // An act that gathers nothing still has to clear the list, or the entries deleted above would
    // remain in it.
    map_.Acts.HandOfGodAction = 4;
    EXPECT_EQ(ControlsOf(map_).GetActionCost(&gains), 0);
    EXPECT_EQ(gains.count, 0);
}

}  // namespace
