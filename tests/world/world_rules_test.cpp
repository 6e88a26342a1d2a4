// The resource accounts, the food spread, conditions, sciences, events, unlocks and meteors on a
// world laid out in code.
#include <cmath>
#include <set>

#include "game/controls/control.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "interaction/hud_tabs.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/world/world_fixture.h"
#include "world/effects/resource_effects.h"
#include "world/map_events.h"
#include "world/map_resources.h"
#include "world/map_warnings.h"
#include "world/records/condition_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
// A quest that keeps the events it was given.
class EventQuest : public CQuest {
public:
    // The base handler is not called, so the quest does nothing but record each event in the order
    // it came.
    void OnEvent(int32_t event) override { events.push_back(event); }
    std::vector<int32_t> events;
};
}  // namespace

// The inherited SetUp points g_pMap at map_, which lets free functions and records reach this
// test's world. The resource table, the sciences and the building kinds start out unfilled, so a
// test adds just what its rule needs.
class WorldRulesTest : public WorldTest {
protected:
    // A table of 17 kinds with the given kinds discovered.
    void MakeResources(std::initializer_list<int32_t> discovered) {
        // The index in the table doubles as the kind, which is how the tests look records up. Call
        // this once per test: a second call would append 17 more records behind the first ones.
        for (int32_t k = 0; k < 17; ++k) map_.Economy.Resources.Add(new CResource(k));
        // The kinds not listed keep their records, and a test can still give them stock.
        for (int32_t k : discovered) map_.Economy.Resources[k]->ShownOnHud = 1;
    }
    int32_t StockOf(int32_t kind) { return map_.Economy.Resources[kind]->Stock; }
    // Cost and progress together decide whether the science counts as researched: AddScience(3,
    // 10, 10) is done, AddScience(5, 30) is not.
    CScience* AddScience(int32_t id, int32_t cost, int32_t progress = 0) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = cost;
        s->Progress = progress;
        map_.Research.AddScience(s);
        return s;
    }
    // Node type 0 gives the plain result of the tests in the node, and type 1 its negation. The
    // node is on the heap, so it must be deleted, or hung on a parent or a science.
    static CConditionDesc* Leaf(int32_t nodeType = 0) {
        auto* c = new CConditionDesc();
        c->NodeType = nodeType;
        return c;
    }
};

TEST_F(WorldRulesTest, FoodAddedInTurnWhenEveryStockIsEmpty) {
    MakeResources({0, 3});
    map_.Economy.FoodAddUnits(5);  // 0, 3, 0, 3, 0
    EXPECT_EQ(StockOf(0), 3);
    EXPECT_EQ(StockOf(3), 2);
    EXPECT_EQ(StockOf(1) + StockOf(6), 0);
    // Units go round in turn only while there are no stocks to weigh by, so the stocks are emptied
    // again before the balance is spread.
    map_.Economy.Resources[0]->Stock = map_.Economy.Resources[3]->Stock = 0;
    map_.Economy.Resources[14]->AddBalance(-3);  // the balance goes the same way, one unit at a time
    // Three steps of -1 go to kinds 0, 3 and 0, hence -2 and -1. Read back through kind 14 they
    // add up to -3.
    EXPECT_EQ(map_.Economy.Resources[0]->Balance, -2);
    EXPECT_EQ(map_.Economy.Resources[3]->Balance, -1);
    EXPECT_EQ(map_.Economy.GetResourceBalance(14), -3);
}

TEST_F(WorldRulesTest, FoodRemovalStopsWhenTheStocksAreUsedUp) {
    MakeResources({0, 1, 3, 6});
    map_.Economy.Resources[1]->Stock = 3;
    map_.Economy.Resources[6]->Stock = 1;
    map_.Economy.Resources[6]->Reserved = 1;
    // Only 3 + 1 = 4 units exist, so the removal has to end early instead of looking for six more.
    map_.Economy.FoodRemove(10);
    EXPECT_EQ(map_.Economy.GetResourceStock(14), 0);
    // A reservation cannot outlast its stock: when the one unit of kind 6 goes, its reserved count
    // drops with it.
    EXPECT_EQ(map_.Economy.Resources[6]->Reserved, 0);
}

TEST_F(WorldRulesTest, AnUndiscoveredFoodKindNeverChanges) {
    MakeResources({0});
    map_.Economy.Resources[0]->Stock = 5;
    // The 50 units would draw most of the weighted picks if this kind took part, so a wrong filter
    // would show at once in the checks below.
    map_.Economy.Resources[6]->Stock = 50;
    map_.Economy.FoodRemove(3);
    map_.Economy.FoodAddUnits(4);
    map_.Economy.FoodReserve(2);
    map_.Economy.FoodAddBalance(7);
    EXPECT_EQ(StockOf(6), 50);
    EXPECT_EQ(map_.Economy.Resources[6]->Reserved, 0);
    EXPECT_EQ(map_.Economy.Resources[6]->Balance, 0);
    // All the changes land on kind 0: 5 - 3 + 4 = 6, with the whole reservation of 2 and the whole
    // balance of 7.
    EXPECT_EQ(StockOf(0), 6);
    EXPECT_EQ(map_.Economy.Resources[0]->Reserved, 2);
    EXPECT_EQ(map_.Economy.Resources[0]->Balance, 7);
    // The stock counts the undiscovered kind all the same.
    EXPECT_EQ(map_.Economy.GetResourceStock(14), 56);
}

TEST_F(WorldRulesTest, LargeFoodWeightsPickWithoutOverflow) {
    MakeResources({0, 1});
    map_.Economy.Resources[0]->Stock = 70000;
    map_.Economy.Resources[1]->Stock = 70000;
    for (int32_t draw = 0; draw < 20; ++draw) {
        // The step is taken on a copy of the seed, so the draw is foretold without using it up.
        // FoodAddUnits then makes the same draw from g_randomSeed2 itself.
        int32_t seed = g_randomSeed2;
        // The product needs 64 bits: with a total weight of 140000, a step of 15340 or more
        // already gives 2147600000, which is past the int32_t limit.
        const int64_t r = int64_t{140000} * RandomStep(seed) / 32768;
        // The first 70000 values belong to kind 0 and the rest to kind 1.
        const int32_t expected = r < 70000 ? 0 : 1;
        const int32_t before = StockOf(expected);
        map_.Economy.FoodAddUnits(1);
        EXPECT_EQ(StockOf(expected), before + 1) << "draw " << draw;
        // Putting the added unit back keeps both weights at 70000, so the total of 140000 used
        // above holds for the next draw too.
        map_.Economy.Resources[expected]->Stock = 70000;
    }
}

TEST_F(WorldRulesTest, FoodUnreserveWeighsByReservedAmount) {
    MakeResources({0, 3});
    map_.Economy.Resources[0]->Stock = 10;
    map_.Economy.Resources[3]->Stock = 10;
    map_.Economy.Resources[3]->Reserved = 4;
    // Both stocks are 10, so weighing by stock would also pick kind 0, which has nothing reserved.
    // The request of 6 is more than the 4 reserved, and the extra 2 are dropped without going
    // below zero.
    map_.Economy.Resources[14]->Unreserve(6);
    EXPECT_EQ(map_.Economy.Resources[0]->Reserved, 0);
    EXPECT_EQ(map_.Economy.Resources[3]->Reserved, 0);
    // Reserve returns what is still free afterwards: 20 in stock less 5 reserved is 15. How the 5
    // split over the two kinds is left to the draw, so only their sum is checked.
    EXPECT_EQ(map_.Economy.Resources[14]->Reserve(5), 15);
    EXPECT_EQ(map_.Economy.Resources[0]->Reserved + map_.Economy.Resources[3]->Reserved, 5);
    // Clearing the food record clears the kinds behind it, and all 20 units are free again.
    map_.Economy.Resources[14]->ClearReserved();
    EXPECT_EQ(GetResourceFree(map_, 14), 20);
    CResource& clay = *map_.Economy.Resources[2];
    clay.AddAmount(4);
    // A single kind follows the same limits. Reserving 9 of 4 holds all 4 and leaves 0 free, and
    // removing 10 empties the stock and takes the reservation along.
    EXPECT_EQ(clay.Reserve(9), 0);
    EXPECT_EQ(clay.Reserved, 4);
    EXPECT_EQ(clay.Remove(10), 0);
    EXPECT_EQ(clay.Stock, 0);
    EXPECT_EQ(clay.Reserved, 0);
}

TEST_F(WorldRulesTest, AccessorsTolerateMissingKindsAndComputeFoodAndMana) {
    // The table is still empty here, so these calls must not index into it. A missing kind gives
    // 0, or -1 for the icon.
    EXPECT_EQ(map_.Economy.GetResourceValue(20), 0);
    EXPECT_EQ(map_.Economy.GetResourceIcon(20), -1);
    EXPECT_EQ(map_.Economy.GetResourceStock(-1), 0);
    MakeResources({});
    for (int32_t k : {0, 1, 3, 6}) map_.Economy.Resources[k]->Stock = k + 1;
    map_.Economy.Resources[14]->Stock = 99;
    // Kind 14 is worked out from kinds 0, 1, 3 and 6, which gives 14. The 99 written into its own
    // record is ignored.
    EXPECT_EQ(map_.Economy.GetResourceStock(14), 1 + 2 + 4 + 7);
    // Shown amounts are floats and are cut, not rounded, when read as whole numbers: 12.9 gives
    // 12.
    map_.Economy.Resources[2]->ShownStock = 12.9f;
    EXPECT_EQ(map_.Economy.GetResourceShownStock(2), 12);
    map_.ManaBar.Mana = 9.7f;
    map_.ManaBar.ShownMana = 7.99f;
    // Kind 15 reads the mana bar instead of a stock of its own, again cut to whole numbers.
    EXPECT_EQ(map_.Economy.GetResourceStock(15), 9);
    EXPECT_EQ(map_.Economy.GetResourceShownStock(15), 7);
    map_.Economy.Resources[5]->Stock = 3;
    // With more reserved than in stock, the free amount stops at 0 rather than becoming -2.
    map_.Economy.Resources[5]->Reserved = 5;
    EXPECT_EQ(GetResourceFree(map_, 5), 0);
    EXPECT_EQ(map_.Economy.GetResourceValue(4), 1);
    EXPECT_TRUE(map_.Economy.IsResourceDiscovered(3));
    EXPECT_FALSE(map_.Economy.IsResourceDiscovered(8));
    map_.ManaBar.ManaMax = 12.0f;
    // 9.7 + 5 would be 14.7, so the gain stops at ManaMax. The limit has to be set before the
    // amount is added.
    map_.Economy.Resources[15]->AddAmount(5);
    EXPECT_EQ(map_.ManaBar.Mana, 12.0f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, 1.0f);
    // Taking 20 from 12 stops at 0, and the flash changes sign to mark a loss.
    map_.Economy.Resources[15]->Remove(20);
    EXPECT_EQ(map_.ManaBar.Mana, 0.0f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, -1.0f);
    // PreviousMana holds the value the bar was showing, 7.99, and not the real mana before the
    // change.
    EXPECT_EQ(map_.ManaBar.PreviousMana, 7.99f);
}

TEST_F(WorldRulesTest, ResourceBarSlotsAndTabs) {
    // The index is the kind and the value its control on the HUD, with -1 for kinds 7, 8, 14 and
    // 15, which have no slot. The order breaks at the end: kind 13 uses slot 24 and kind 16 slot
    // 23.
    const int32_t slots[17] = {12, 13, 14, 15, 16, 17, 18, -1, -1, 19, 20, 21, 22, 24, -1, -1, 23};
    for (int32_t k = 0; k < 17; ++k) EXPECT_EQ(ResourceHudSlot(k), slots[k]) << k;

    // The HUD list holds pointers into this vector, so the vector must not grow after they are
    // added. The list is cleared at the end of the test, before the vector goes out of scope.
    std::vector<CControl> controls(38);
    for (CControl& c : controls) FindMapHud(map_)->HudControls.Add(&c);
    controls[6].tag = 0;
    controls[7].tag = 1;
    MakeResources({});
    // Kind 9 maps to slot 19, so its icon and hint text are expected on controls[19].
    CResource& wood = *map_.Economy.Resources[9];
    wood.IconId = 5;
    wood.NameTextId = 8;
    wood.ShowOnHud(1, 1);  // the resource tab is closed: no fireworks
    EXPECT_EQ(controls[19].Sprite(CControl::kNormal, CControl::kLeft), 5);
    EXPECT_EQ(controls[19].hintText, 8);
    EXPECT_EQ(controls[19].y, 685);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 0);
    EXPECT_EQ(wood.ShownOnHud, 1);

    // From here the resource tab is open, which is what lets a newly shown resource add its screen
    // effect.
    ShowResourceTab(map_);
    EXPECT_TRUE(controls[7].highlighted);
    EXPECT_FALSE(controls[7].enabled);
    EXPECT_TRUE(controls[12].visible);
    EXPECT_FALSE(controls[29].visible);
    CResource& gold = *map_.Economy.Resources[13];
    gold.ShowOnHud(1, 1);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);
    gold.ShowOnHud(1, 1);  // already discovered: nothing more
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);
    gold.ShowOnHud(0, 1);
    EXPECT_EQ(gold.ShownOnHud, 0);
    // The food kind has no slot, so it is marked as shown but adds no effect.
    map_.Economy.Resources[14]->ShowOnHud(1, 1);
    EXPECT_EQ(map_.Economy.Resources[14]->ShownOnHud, 1);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 1);

    // Pressing the button with tag 0 leaves the resource tab: its slots 12 and 24 are hidden,
    // control 37 appears, and the button with tag 1 can be pressed again.
    OnHudTabButton(&controls[6]);
    EXPECT_FALSE(controls[7].highlighted);
    EXPECT_TRUE(controls[7].enabled);
    EXPECT_FALSE(controls[12].visible);
    EXPECT_FALSE(controls[24].visible);
    EXPECT_TRUE(controls[37].visible);
    EXPECT_EQ(OnHudTabButton(nullptr), 1);
    FindMapHud(map_)->HudControls.Clear();
}

TEST_F(WorldRulesTest, ConditionNodesAndNamedStates) {
    LayOutGrid(4, 4);
    map_.Economy.UnitCapacity = 0;  // no villager and no room: the maximum is reached
    // The helper deletes the node after one evaluation, so pass it heap nodes only and do not use
    // them again.
    auto eval = [](CConditionDesc* c) {
        const bool r = c->Evaluate();
        delete c;
        return r;
    };
    // Bare nodes fix the results for empty input: types 3 and 0 hold, while types 2 and 1 do not.
    // A type outside the set, such as 7, fails rather than holds.
    EXPECT_TRUE(eval(Leaf(3)));
    EXPECT_FALSE(eval(Leaf(2)));
    EXPECT_TRUE(eval(Leaf(0)));
    EXPECT_FALSE(eval(Leaf(1)));
    EXPECT_FALSE(eval(Leaf(7)));
    struct Named {
        const char* name;
        int32_t col;
        bool expected;
    };
    // Below 15 records there is no food record: only the zero balance holds.
    for (const Named& n :
         {Named{"NO_JUNK_AT", 9, false}, Named{"NO_JUNK_AT", 2, true}, Named{"is_fire", 0, false},
          Named{"IS_FIRE", 0, false}, Named{"ZERO_FOOD_BALANCE", 0, true}, Named{"NEGATIVE_FOOD_BALANCE", 0, false},
          Named{"IS_UNIT_MAXIMUM", 0, true}, Named{"IS_REVOLT", 0, false}}) {
        // Each name runs plain and negated. Column 9 lies outside the 4 x 4 grid, so NO_JUNK_AT
        // fails there, while on the blank cell in column 2 it holds.
        for (int32_t type : {0, 1}) {
            CConditionDesc* c = Leaf(type);
            c->StateName = n.name;
            c->Col = n.col;
            EXPECT_EQ(eval(c), type == 0 ? n.expected : !n.expected) << n.name << " type " << type;
        }
    }
    CConditionDesc* quest = Leaf(0);
    map_.QuestLog.Quests.Add(new CQuest());
    map_.QuestLog.Quests[0]->Id = 5;
    map_.QuestLog.Quests[0]->IsFinished = 1;
    quest->QuestId = 5;
    // The finished quest answers to state 1 and not to state 3. The negated node further down
    // therefore holds for state 3.
    quest->QuestState = 3;
    EXPECT_FALSE(quest->Evaluate());
    quest->QuestState = 1;
    EXPECT_TRUE(quest->Evaluate());
    quest->NodeType = 1;
    quest->QuestState = 3;
    EXPECT_TRUE(eval(quest));
}

TEST_F(WorldRulesTest, ConditionBuildingCountsAndFailingParts) {
    map_.BuildingReg.BuildingDescs.Add(new CBuildingDesc());
    map_.BuildingReg.BuildingDescs[0]->TypeCode = 12;
    map_.BuildingReg.BuildingDescs[0]->Levels.Add(new CBuildingLevelDesc());
    // One count record for each type code from 0 to 55, so that TypeCounts[12] below is the record
    // for type 12.
    for (int32_t k = 0; k < 56; ++k) map_.Records.TypeCounts.Add(new CObjectCountDesc(k));
    auto* site = new CBuilding();
    site->Id = 1;
    site->DescIndex = 0;
    map_.BuildingReg.AddBuilding(site);

    CConditionDesc c;
    // The single building is not looked at here: the result turns from false to true just by
    // raising the count in the record.
    c.TypeCode = 12;  // no level test: the world's count of built buildings
    EXPECT_FALSE(c.Evaluate());
    map_.Records.TypeCounts[12]->Count = 1;
    EXPECT_TRUE(c.Evaluate());
    c.MinLevel = 1;  // level test: the construction site does not count
    site->Level = 1;
    EXPECT_FALSE(c.Evaluate());
    // Now the level test accepts the building, as it has progress on top of Level 1 and its kind
    // has a second level record.
    site->Progress = 10.0f;
    map_.BuildingReg.BuildingDescs[0]->Levels.Add(new CBuildingLevelDesc());
    EXPECT_TRUE(c.Evaluate());
    CConditionDesc bare;
    bare.MinCount = 1;  // a bare count takes every building, built or not
    site->Progress = 0.0f;
    EXPECT_TRUE(bare.Evaluate());
    bare.MinCount = 2;
    EXPECT_FALSE(bare.Evaluate());
    // A failed part decides, whatever the named state says; negated it holds.
    CConditionDesc stock;
    // There are no resource records in this test, so a stock of 1 cannot be met, though
    // ZERO_FOOD_BALANCE would hold by itself. Negation applies to the joined result and not to
    // each part.
    stock.ResourceKind = 9;
    stock.MinAmount = 1;
    stock.StateName = "ZERO_FOOD_BALANCE";
    EXPECT_FALSE(stock.Evaluate());
    stock.NodeType = 1;
    EXPECT_TRUE(stock.Evaluate());

    TArray<int32_t> ids;
    // Collecting walks the children, negated ones too. The type code 12 is turned into description
    // index 0, index 7 is taken as it stands, and the child without a MinCount adds nothing.
    CConditionDesc any;
    any.NodeType = 2;
    any.Children.Add(Leaf(1));
    any.Children[0]->TypeCode = 12;
    any.Children[0]->MinCount = 1;
    any.Children.Add(Leaf(0));
    any.Children[1]->DescIndex = 7;
    any.Children[1]->MinCount = 2;
    any.Children.Add(Leaf(0));
    any.Children[2]->DescIndex = 3;
    any.CollectIds(&ids);
    ASSERT_EQ(ids.count, 2);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 7);
    // A null list must be accepted and simply collects nothing.
    any.CollectIds(nullptr);
}

TEST_F(WorldRulesTest, ScienceResearchTestAndGraph) {
    CScience* s = AddScience(10, 100);
    s->MinPopulation = 50;
    // The gate uses the shown population: 49.9 keeps the science closed even though the real
    // population is 60.
    map_.Economy.ShownPopulation = 49.9f;
    map_.Economy.Population = 60;
    EXPECT_EQ(s->CanResearch(), 0);
    map_.Economy.ShownPopulation = 50.0f;
    EXPECT_EQ(s->CanResearch(), 1);
    s->Prerequisites.Add(33);  // no such science: does not block
    EXPECT_EQ(s->CanResearch(), 1);
    CScience* first = AddScience(4, 10);
    s->Prerequisites.Add(4);
    EXPECT_EQ(s->CanResearch(), 0);
    first->Progress = 10;
    EXPECT_EQ(s->CanResearch(), 1);
    // An empty node of type 2 does not hold, so it closes a science whose other demands are met.
    s->Condition = Leaf(2);
    EXPECT_EQ(s->CanResearch(), 0);
    // With cost 0, a progress of 0 is already enough, and what is researched cannot be researched
    // again.
    CScience* free = AddScience(6, 0);
    EXPECT_TRUE(free->IsResearched());
    EXPECT_EQ(free->CanResearch(), 0);

    AddScience(12, 5)->Prerequisites.Add(4);
    // The graph is built anew from the prerequisites, so this stale 99 must vanish. Science 4 ends
    // up with 10 and 12, in the order they were added, and the unknown prerequisite 33 does no
    // harm.
    first->Dependents.Add(99);
    map_.Research.BuildScienceGraph();
    ASSERT_EQ(first->Dependents.count, 2);
    EXPECT_EQ(first->Dependents[0], 10);
    EXPECT_EQ(first->Dependents[1], 12);

    CScience* copy = s->Clone();
    EXPECT_EQ(copy->Prerequisites.count, 2);
    ASSERT_NE(copy->Condition, nullptr);
    // The copy needs a condition of its own, since it is deleted below while the original stays in
    // the map.
    EXPECT_NE(copy->Condition, s->Condition);
    TArray<int32_t> ids;
    // The 5 shows that the list is emptied before collecting; the condition itself has no ids to
    // give.
    ids.Add(5);
    copy->CollectConditionIds(&ids);
    EXPECT_EQ(ids.count, 0);
    delete copy;
}

TEST_F(WorldRulesTest, EventsReachEveryQuestAndRaiseTheirCounters) {
    auto* a = new EventQuest();
    auto* b = new EventQuest();
    map_.QuestLog.Quests.Add(a);
    // A null entry in the list must be stepped over, and the quests after it still get the event.
    map_.QuestLog.Quests.Add(nullptr);
    map_.QuestLog.SpawnedQuests.Add(b);
    // Event 1 is sent twice, so FiresPutOutCount ends at 2. The four counters add up to 5 for six
    // events: one event raises none of them but still reaches both quests.
    for (int32_t e : {0, 1, 1, 2, 3, 5}) OnEvent(map_, e);
    EXPECT_EQ(map_.Stats.RepairedCount, 1);
    EXPECT_EQ(map_.Stats.FiresPutOutCount, 2);
    EXPECT_EQ(map_.Stats.JunkClearedCount, 1);
    EXPECT_EQ(map_.Stats.ObjectsOpenedCount, 1);
    EXPECT_EQ(a->events, (std::vector<int32_t>{0, 1, 1, 2, 3, 5}));
    EXPECT_EQ(b->events, a->events);
}

TEST_F(WorldRulesTest, UnlocksWaitForThePopulationAndSkipRoadKinds) {
    for (int32_t type : {12, 33, 34, 35, 14}) {
        auto* d = new CBuildingDesc();
        d->TypeCode = type;
        d->ScienceId = 8;
        d->NewSeen = 1;
        map_.BuildingReg.BuildingDescs.Add(d);
    }
    // The last kind needs 40 people while the population is 30, so the unlock passes it over even
    // though its science matches.
    map_.BuildingReg.BuildingDescs[4]->PopulationThreshold = 40;
    map_.BuildingReg.BuildingDescs[4]->ScienceId = 8;
    map_.Economy.Population = 30;
    UnlockBuildingGroup(map_, 8);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[0]->IsNew, 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[0]->NewSeen, 0);
    // Indices 1 to 3 stay closed because of their type codes 33 to 35, and index 4 because of the
    // population.
    for (int32_t k = 1; k < 5; ++k) EXPECT_EQ(map_.BuildingReg.BuildingDescs[k]->IsNew, 0) << k;

    const int32_t before = g_pScene->ProgressScreenCount();
    // Adding nobody leaves 30 and opens no screen. Adding 15 makes 45, which crosses the threshold
    // of 40 and opens exactly one.
    map_.Economy.AddPopulation(0, 1, 2);
    EXPECT_EQ(g_pScene->ProgressScreenCount(), before);
    map_.Economy.AddPopulation(15, 1, 2);
    ASSERT_EQ(g_pScene->ProgressScreenCount(), before + 1);
    // The scene is global and the fixture's TearDown does not reset it, so the test removes the
    // screen it caused.
    g_pScene->ClearProgressScreens();
    EXPECT_EQ(MapEconomy::GetPopulationMax(), 2000);
}

TEST_F(WorldRulesTest, MeteorsFallOnFreeCellsInView) {
    LayOutGrid(12, 30);
    map_.Camera.CameraX = 0.0f;
    map_.Camera.CameraY = 0.0f;
    const Point2i origin = map_.Grid.ScreenToCell(0, 0);
    std::set<int32_t> rows;
    for (int32_t k = 0; k < 200; ++k) DropMeteor(map_);
    int32_t effects = 0;
    for (int32_t i = 0; i < map_.Grid.Cells.count; ++i) {
        CMapEllement* cell = map_.Grid.Cells[i];
        // With five inner cells to a side, (2, 2) is the middle one, and a meteor is attached
        // there.
        CMapInnerEllement* centre = cell->GetInnerEllement(2, 2);
        if (centre->Effects.count == 0) continue;
        effects += centre->Effects.count;
        rows.insert(cell->Row);
        EXPECT_GE(cell->Col, 1);
        EXPECT_GE(cell->Row, origin.y + 1);
        // The last rows are kept free: with 30 rows, 26 is the lowest a meteor may hit.
        EXPECT_LE(cell->Row, map_.Grid.MapHeight - 4);
        auto* meteor = dynamic_cast<CMeteorEffect*>(centre->Effects[0]);
        ASSERT_NE(meteor, nullptr);
        EXPECT_EQ(meteor->col, cell->Col);
        EXPECT_EQ(meteor->row, cell->Row);
    }
    // Several meteors may share a cell, so effects are summed rather than cells counted. A total
    // of 200 proves that each call dropped one and that none landed off centre.
    EXPECT_EQ(effects, 200);
    EXPECT_GT(rows.size(), 5u);

    // No candidate: no meteor and no draw.
    for (int32_t i = 0; i < map_.Grid.Cells.count; ++i) map_.Grid.Cells[i]->RoadWood = 1;
    // An unchanged seed proves that no random number was drawn, which keeps later draws the same
    // whether or not a cell was free.
    const int32_t seed = g_randomSeed;
    DropMeteor(map_);
    EXPECT_EQ(g_randomSeed, seed);
}

TEST_F(WorldRulesTest, WarningsUseTheTableOrNoText) {
    // Each entry holds its own index, so a text index read later tells which entry was used. With
    // 250 entries the table is too short for this message, which still appears but with text -1.
    for (int32_t k = 0; k < 250; ++k) map_.Records.MapIdTable.Add(k);
    ShowWarningText(map_.EffectLists, map_.Records, InterfaceEntry::NoManaMessage, 10, 20);
    ASSERT_EQ(map_.EffectLists.ScreenEffects.count, 1);
    auto* text = dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textIndex, -1);
    while (map_.Records.MapIdTable.count < 400) map_.Records.MapIdTable.Add(map_.Records.MapIdTable.count);
    ShowWarningText(map_.EffectLists, map_.Records, InterfaceEntry::NoPathMessage, 1, 2);
    ShowWarningText(map_.EffectLists, map_.Records, InterfaceEntry::LowUnitCapacityMessage, 1, 2);
    EXPECT_EQ(dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[1])->textIndex, 334);
    EXPECT_EQ(dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[2])->textIndex, 326);
    TArray<CResource*> missing;
    // An empty list still gives the resource text, while a null list falls back to a plain
    // message, entry 251.
    ShowNoResourceMessage(map_.EffectLists, map_.Records, 5, 5, &missing, 1.5f);
    EXPECT_NE(dynamic_cast<CResourceEffectText*>(map_.EffectLists.ScreenEffects[3]), nullptr);
    ShowNoResourceMessage(map_.EffectLists, map_.Records, 5, 5, nullptr, 1.0f);
    EXPECT_EQ(dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[4])->textIndex, 251);
    // The table now has 400 entries, so 400 is the first index past its end.
    EXPECT_EQ(map_.Records.GetInterfaceSprite(static_cast<InterfaceEntry>(400)), -1);
}

TEST_F(WorldRulesTest, AScienceNamingItselfNeverOpensButCanStillBeDiscovered) {
    CScience* self = AddScience(8, 40);
    self->Prerequisites.Add(8);
    EXPECT_EQ(self->CanResearch(), 0);
    // The search for the cheapest science does not ask whether it can be researched, so the
    // self-blocked science is still found.
    EXPECT_EQ(map_.Research.FindCheapestScience(), 8);
    CScience* gone = AddScience(9, -3);  // cost 0 or below: researched from the start, never researchable
    EXPECT_TRUE(gone->IsResearched());
    EXPECT_EQ(gone->CanResearch(), 0);
    // Now both sciences count as researched, so nothing is left to find and the result is -1.
    self->Progress = 40;
    EXPECT_EQ(map_.Research.FindCheapestScience(), -1);
}

TEST_F(WorldRulesTest, TheCheapestGoesToTheEarlierOnATieAndSkipsRunningSlots) {
    AddScience(20, 50);
    AddScience(5, 30);
    AddScience(12, 30);
    AddScience(3, 10, 10);                              // researched
    EXPECT_EQ(map_.Research.FindCheapestScience(), 5);  // list order decides a tie, not the id
    // A slot holds its science back only while its timer is above zero. With 5 running, the tie at
    // cost 30 goes to 12; with both running, only 20 at cost 50 remains.
    map_.Research.ResearchScienceId = 5;
    map_.Research.ResearchTimer = 2.0f;
    EXPECT_EQ(map_.Research.FindCheapestScience(), 12);
    map_.Research.ResearchScienceId2 = 12;
    map_.Research.ResearchTimer2 = 1.0f;
    EXPECT_EQ(map_.Research.FindCheapestScience(), 20);
    map_.Research.ResearchTimer = 0.0f;  // a slot that has run out no longer holds its science back
    EXPECT_EQ(map_.Research.FindCheapestScience(), 5);

    CScience* shown = AddScience(30, 5);
    shown->MinPopulation = 30;
    map_.Economy.Population = 100;
    // The real population of 100 does not help: the science opens when the shown value reaches
    // exactly 30.
    map_.Economy.ShownPopulation = 29.9f;
    EXPECT_EQ(shown->CanResearch(), 0);
    map_.Economy.ShownPopulation = 30.0f;
    EXPECT_EQ(shown->CanResearch(), 1);
}
