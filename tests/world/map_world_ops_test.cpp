// The world object's start values and resets, and its small operations: open cells, mana, the
// dragged villager, the buildings on view, villager names and the hit-test dispatch.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/tips/tips.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_desc.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/map_resources.h"
#include "world/map_world_ops.h"
#include "world/records/hit_test_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/science.h"
#include "world/rule_constants.h"
#include "world/scenery/tree.h"

namespace {
// Keeps the name and delay of each tip instead of showing it, so a test can check how many tips
// were asked for and with what arguments.
class TipLog : public cTips {
public:
    void ShowTip(const char* tipName, float delaySeconds) override { shown.emplace_back(tipName, delaySeconds); }
    std::vector<std::pair<std::string, float>> shown;
};

// Objects that hit wherever the test says, filling the result as their own hit tests do.
class HitUnit : public CUnit {
public:
    // Accepts a null result and fills in only the kind, so the dispatch test recognises a unit hit
    // by kind 5 and not by its object pointer.
    bool HitTest(int32_t, int32_t, CHitTestDesc* hit) override {
        if (hit) hit->kind = 5;
        return true;
    }
};
class HitBuilding : public CBuilding {
public:
    // Writes through the result unchecked, so it must be given one. The test's single null-result
    // call is made while no records exist and never gets here.
    int32_t HitTest(int32_t, int32_t, CHitTestDesc* hit) override {
        hit->kind = 1;
        return 1;
    }
};
class HitTree : public CTree {
public:
    // Sets the kind and the object but not the cell, so any cell and sub-cell found in the result
    // must come from the dispatch.
    int32_t HitTest(int32_t, int32_t, CHitTestDesc* hit) override {
        hit->kind = 6;
        hit->object = this;
        return 1;
    }
};
class HitObject : public CMapHitTestDesc {
public:
    int32_t HitTest(int32_t, int32_t, CHitTestDesc* hit) override {
        hit->kind = 7;
        hit->object = this;
        return 1;
    }
};
}  // namespace

class MapWorldOpsTest : public WorldTest {
protected:
    // The tips pointer goes back first because a test may have aimed it at a local TipLog, which
    // is gone by now. The rule constants are global and the mana tip doubles its delay in them, so
    // without the reset later tests would start from 360 instead of 180.
    void TearDown() override {
        g_pTips = savedTips_;
        g_ruleConstants = RuleConstants();
        WorldTest::TearDown();
    }
    // The cost is fixed at 10 points, so a progress of 10 means researched, while 2 or 3 means
    // still under way.
    void AddScience(int32_t id, int32_t progress) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = 10;
        s->Progress = progress;
        map_.Research.AddScience(s);
    }
    // Sets the id and the names before the unit is registered, the names through the test
    // accessor. The description index matters to the name test, where it tells men (0) from women
    // (1).
    CUnit* AddVillager(int32_t id, int32_t desc, int32_t first, int32_t surname) {
        auto* u = new CUnit();
        u->Id = id;
        u->DescIndex = desc;
        CUnitTestAccess(*u).FirstName = first;
        CUnitTestAccess(*u).Surname = surname;
        map_.UnitReg.AddUnit(u);
        return u;
    }
    // Read when the fixture is constructed, before a test body can replace the global pointer.
    cTips* savedTips_ = g_pTips;
};

TEST_F(MapWorldOpsTest, StartValuesReservesAndTheLevelClear) {
    CMap second;  // the world pointer stays with the first world
    EXPECT_EQ(g_pMap, &map_);
    EXPECT_EQ(second.Economy.UnitCapacity, 5);
    EXPECT_EQ(second.Economy.ResourceCapacity, 50);
    EXPECT_EQ(second.Economy.SpeedBonus, 1.0f);
    EXPECT_EQ(second.UnitReg.UnitFootOffset, 13.0f);
    EXPECT_EQ(second.HintArea.HintAreaRight, 1024);
    EXPECT_EQ(second.HintArea.HintAreaBottom, 768);
    EXPECT_EQ(second.Tips.ManaTipTimer, 10.0f);
    EXPECT_EQ(second.Upkeep.SpreadTimer, 1.0f);
    EXPECT_EQ(second.Tips.ScienceTipPending, 1);
    EXPECT_EQ(second.EffectLists.MeteorTimer, 5.0f);
    EXPECT_EQ(second.Camera.CameraTargetX, 1.0f);
    EXPECT_EQ(second.Grid.InnerOrder.count, 25);
    EXPECT_EQ(second.HitTesting.HitTests.capacity, 200);
    EXPECT_EQ(second.Grid.Cells.capacity, 1000);
    EXPECT_EQ(second.Records.MapIdTable.capacity, 500);
    // The timer is drawn at random, so only its range is checked: from 240 up to but not including
    // 600.
    EXPECT_GE(second.QuestLog.SideQuestTimer, 240.0f);
    EXPECT_LT(second.QuestLog.SideQuestTimer, 600.0f);
    EXPECT_EQ(g_ruleConstants.ManaTipDelay, 180.0f);
    EXPECT_EQ(g_ruleConstants.ResourceTipDelay, 180.0f);
    EXPECT_EQ(g_ruleConstants.ScienceTipDelay, 100.0f);

    // Everything checked after the clear is first moved off its start value, or given an entry, so
    // the checks prove a reset and not merely untouched defaults.
    FindMapHud(map_)->CreateInterface();
    map_.HitTesting.HitTests.Add(CHitTestDesc());
    map_.Economy.UnitCapacity = 40;
    map_.Trade.ShipFade = 0.5f;
    map_.Disasters.FireDisastersOn = 1;
    map_.Milestones.JunkClearedOnce = 1;
    map_.ManaBar.ManaMaxBase = 30.0f;
    map_.Upkeep.SpreadTimer = 0.2f;
    map_.EffectLists.MapEffects.Add(new CEffect(1, "effect"));
    map_.Clear();
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 0);
    EXPECT_EQ(FindMapHud(map_)->HintButtons.count, 0);
    EXPECT_EQ(map_.HitTesting.HitTests.count, 0);
    EXPECT_EQ(map_.EffectLists.MapEffects.count, 0);
    EXPECT_EQ(map_.Economy.UnitCapacity, 5);
    EXPECT_EQ(map_.Trade.ShipFade, 0.0f);
    EXPECT_EQ(map_.Disasters.FireDisastersOn, 0);
    EXPECT_EQ(map_.Milestones.JunkClearedOnce, 0);
    EXPECT_EQ(map_.ManaBar.ManaMaxBase, 0.0f);
    EXPECT_EQ(map_.Upkeep.SpreadTimer, 1.0f);
    // The flag must be down again once the clear has finished.
    EXPECT_EQ(map_.Upkeep.Clearing, 0);
}

TEST_F(MapWorldOpsTest, InterfaceControlsStartWithTheirFlags) {
    AddScience(29, 10);  // road tool 0 researched
    AddScience(15, 3);   // road tool 1 not yet
    FindMapHud(map_)->CreateInterface();
    ASSERT_EQ(FindMapHud(map_)->HudControls.count, 39);
    ASSERT_EQ(FindMapHud(map_)->HintButtons.count, 9);
    // Control 38 is in both lists: it starts disabled and hidden. The index is streamed so that a
    // failure names the control.
    for (int32_t k : {0, 1, 2, 3, 27, 28, 38}) EXPECT_EQ(FindMapHud(map_)->GetControl(k)->enabled, 0) << k;
    for (int32_t k : {4, 11, 38}) EXPECT_EQ(FindMapHud(map_)->GetControl(k)->visible, 0) << k;
    EXPECT_EQ(FindMapHud(map_)->GetControl(5)->enabled, 1);
    EXPECT_EQ(FindMapHud(map_)->GetControl(8)->enabled, 1);
    EXPECT_EQ(FindMapHud(map_)->GetControl(9)->enabled, 0);
    EXPECT_EQ(FindMapHud(map_)->GetControl(10)->enabled, 0);  // science 28 is missing
    EXPECT_EQ(FindMapHud(map_)->GetControl(7)->tag, 1);
    // If the second call added to the first set, the counts would be 78 and 18.
    FindMapHud(map_)->CreateInterface();  // replaces the first set
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 39);
    EXPECT_EQ(FindMapHud(map_)->HintButtons.count, 9);
    // The lookup finds no sprite for this entry, yet the interface above was built in full.
    EXPECT_EQ(map_.Records.GetInterfaceSprite(InterfaceEntry::HudBottomFrame), -1);
}

TEST_F(MapWorldOpsTest, OpenCellsAndResourceOperationsOnBadKinds) {
    LayOutGrid(4, 4);
    // A cell is open while its zone tag does not exceed this level: at level 1, tag 1 is open and
    // tag 2 closed.
    map_.Grid.OpenZoneLevel = 1;
    Cell(1, 1)->ZoneTag = 1;
    Cell(2, 1)->ZoneTag = 2;
    EXPECT_EQ(map_.Grid.IsCellOpen(1, 1), 1);
    EXPECT_EQ(map_.Grid.IsCellOpen(2, 1), 0);
    // The next three cells lie one step outside the 4 x 4 grid, on the left, right and bottom, and
    // must count as closed.
    EXPECT_EQ(map_.Grid.IsCellOpen(-1, 0), 0);
    EXPECT_EQ(map_.Grid.IsCellOpen(4, 0), 0);
    EXPECT_EQ(map_.Grid.IsCellOpen(0, 4), 0);
    EXPECT_EQ(map_.Economy.RemoveResource(3, 1), 0);
    EXPECT_EQ(map_.Economy.ReserveResource(-1, 1), 0);
    EXPECT_EQ(map_.Economy.UnreserveResource(99, 1), 0);
}

TEST_F(MapWorldOpsTest, ManaAtTheCapFlashesAndShowsTheTipOnlyWhenDue) {
    TipLog tips;
    g_pTips = &tips;
    map_.ManaBar.ManaMax = 20.0f;
    map_.ManaBar.Mana = 20.0f;
    map_.ManaBar.ShownMana = 18.0f;
    map_.Tips.ManaTipTimer = 0.0f;
    // 20 + 5 is cut back to the cap of 20, but the flash starts all the same. It starts from the
    // shown 18, not the real 20, so the bar moves on from what the player last saw.
    AddMana(map_, 5.0f);  // science 5 missing: no tip
    EXPECT_EQ(map_.ManaBar.Mana, 20.0f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, 1.0f);
    EXPECT_EQ(map_.ManaBar.PreviousMana, 18.0f);
    AddScience(5, 2);
    AddMana(map_, 5.0f);  // not researched
    EXPECT_TRUE(tips.shown.empty());
    map_.Research.FindScience(5)->Progress = 10;
    map_.Tips.ManaTipTimer = 0.5f;
    AddMana(map_, 5.0f);  // the timer still runs
    EXPECT_TRUE(tips.shown.empty());
    map_.Tips.ManaTipTimer = 0.0f;
    // Only now do all the conditions hold together: mana at the cap, science 5 researched and the
    // timer run out. The timer takes the current delay of 180 first, and then the delay doubles to
    // 360 for the next time.
    AddMana(map_, 5.0f);
    ASSERT_EQ(tips.shown.size(), 1u);
    EXPECT_EQ(tips.shown[0].first, "MAX_MANA_CAPACITY");
    EXPECT_EQ(tips.shown[0].second, -1.0f);
    EXPECT_EQ(map_.Tips.ManaTipTimer, 180.0f);
    EXPECT_EQ(g_ruleConstants.ManaTipDelay, 360.0f);
    map_.ManaBar.ManaFlash = 0.0f;
    map_.ManaBar.Mana = 3.0f;
    AddMana(map_, 1.0f);  // below the cap
    EXPECT_EQ(map_.ManaBar.Mana, 4.0f);
    EXPECT_EQ(map_.ManaBar.ManaFlash, 1.0f);
}

TEST_F(MapWorldOpsTest, DraggedVillagerAndBuildingsOnVisibleCells) {
    CUnit* first = AddVillager(4, -1, -1, -1);
    first->OverlayAction = Code(UnitAction::Held);
    SetDraggedUnit(map_, 4);
    EXPECT_EQ(map_.Acts.DraggedUnitId, 4);
    EXPECT_EQ(first->OverlayAction, Code(UnitAction::Held));
    // Letting go must reach the villager through the stored id before that id is overwritten, or
    // the held overlay would stay on it.
    SetDraggedUnit(map_, -1);
    EXPECT_EQ(first->OverlayAction, -1);
    EXPECT_EQ(map_.Acts.DraggedUnitId, -1);

    LayOutGrid(4, 4);
    auto* a = new CBuilding();
    a->Id = 7;
    auto* b = new CBuilding();
    b->Id = 9;
    map_.BuildingReg.AddBuilding(a);
    map_.BuildingReg.AddBuilding(b);
    Cell(0, 0)->BuildingId = 9;
    Cell(1, 0)->BuildingId = 7;
    Cell(2, 0)->BuildingId = 9;
    Cell(3, 0)->BuildingId = 33;  // names nothing
    for (int32_t col = 0; col < 4; ++col) map_.Grid.AddVisibleCell(Cell(col, 0));
    map_.Grid.AddVisibleCell(Cell(0, 1));
    TArray<CBuilding*> out;
    out.Add(a);  // emptied first
    // The cells name 9, 7, 9 and 33 in the order they were added. The repeat and the unknown id
    // drop out, leaving b and then a; had the list not been emptied, there would be three entries.
    GetBuildingsOnVisibleCells(map_, &out);
    ASSERT_EQ(out.count, 2);
    EXPECT_EQ(out[0], b);
    EXPECT_EQ(out[1], a);
    // A null list must be tolerated.
    GetBuildingsOnVisibleCells(map_, nullptr);
}

TEST_F(MapWorldOpsTest, NamesAreUniquePerSexAndASurnameTakesAtMostHalf) {
    for (int32_t k = 0; k < 6; ++k) map_.UnitReg.ManNames.Add(100 + k);
    for (int32_t k = 0; k < 4; ++k) map_.UnitReg.WomanNames.Add(200 + k);
    for (int32_t k = 0; k < 3; ++k) map_.UnitReg.Surnames.Add(300 + k);
    auto* man = new CUnitDesc();
    auto* woman = new CUnitDesc();
    woman->IsMale = 0;
    map_.UnitReg.UnitDescs.Add(man);
    map_.UnitReg.UnitDescs.Add(woman);
    // 3 surnames x half of 6 men's names: nine men, then no name is left.
    std::set<std::pair<int32_t, int32_t>> men;
    // Each picked name goes to a registered villager before the next pick, because the picker
    // learns which names are taken from the units themselves.
    for (int32_t k = 0; k < 9; ++k) {
        int32_t first = 0, surname = 0;
        map_.UnitReg.PickUnitName(1, &first, &surname);
        ASSERT_GE(first, 100);
        EXPECT_TRUE(men.emplace(first, surname).second) << first << " " << surname;
        AddVillager(k + 1, 0, first, surname);
    }
    std::map<int32_t, int32_t> perSurname;
    for (const auto& name : men) ++perSurname[name.second];
    // Nine names over three surnames with at most 6 / 2 = 3 each leave only one split, so the
    // count is exactly 3.
    for (const auto& [surname, count] : perSurname) EXPECT_EQ(count, 3) << surname;
    const int32_t seed = g_randomSeed;
    // Both start at 0, so the -1 below must have been written by the call.
    int32_t first = 0, surname = 0;
    map_.UnitReg.PickUnitName(1, &first, &surname);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(surname, -1);
    EXPECT_EQ(g_randomSeed, seed);  // no draw
    // The women share the surnames with the men but not their count.
    map_.UnitReg.PickUnitName(0, &first, &surname);
    // Each surname already has three men. The women's limit is 4 / 2 = 2, so counting the men here
    // would leave no surname free.
    EXPECT_GE(first, 200);
    EXPECT_GE(surname, 300);

    map_.UnitReg.WomanNames.Clear();
    map_.UnitReg.WomanNames.Add(200);  // one name: half is 0
    const int32_t seedBefore = g_randomSeed;
    map_.UnitReg.PickUnitName(0, &first, &surname);
    // With a limit of 1 / 2 = 0 bearers, each surname is full from the start, and the pick gives
    // up without touching the random seed.
    EXPECT_EQ(first, -1);
    EXPECT_EQ(g_randomSeed, seedBefore);
    map_.UnitReg.Surnames.Clear();
    map_.UnitReg.PickUnitName(1, &first, &surname);
    EXPECT_EQ(surname, -1);
    // A missing output pointer must not crash the call.
    map_.UnitReg.PickUnitName(1, nullptr, &surname);
}

TEST_F(MapWorldOpsTest, HitTestDispatchLaterRecordsWinAndGoneObjectsAreSkipped) {
    LayOutGrid(4, 4, 64, 32, 3);
    CHitTestDesc result;
    EXPECT_EQ(HitTest(map_, 0, 0, &result), 0);
    EXPECT_EQ(HitTest(map_, 0, 0, nullptr), 0);

    auto* unit = new HitUnit();
    unit->Id = 3;
    map_.UnitReg.AddUnit(unit);
    auto* building = new HitBuilding();
    building->Id = 8;
    map_.BuildingReg.AddBuilding(building);
    map_.HitTesting.AddHitTest(CHitTestDesc(5, 3, unit));
    map_.HitTesting.AddHitTest(CHitTestDesc(1, 8, building));
    EXPECT_EQ(HitTest(map_, 10, 10, &result), 1);
    EXPECT_EQ(result.kind, 1);                                // the later record
    map_.HitTesting.AddHitTest(CHitTestDesc(2, 3, unit));     // never hits, whatever it names
    map_.HitTesting.AddHitTest(CHitTestDesc(1, 8, nullptr));  // no object: skipped
    // The result is renewed before a repeated check so that a kind left from the last call cannot
    // pass for a new hit.
    result = CHitTestDesc();
    EXPECT_EQ(HitTest(map_, 10, 10, &result), 1);
    EXPECT_EQ(result.kind, 1);
    // The record outlives the building and still holds its old pointer, so the dispatch has to
    // find the building gone by its id before using that pointer. The hit then falls to the unit's
    // earlier record.
    map_.BuildingReg.RemoveBuilding(8);  // deleted between the draw and the click
    result = CHitTestDesc();
    EXPECT_EQ(HitTest(map_, 10, 10, &result), 1);
    EXPECT_EQ(result.kind, 5);

    // A tree copies its cell and sub-cell; one deleted after the draw is skipped.
    auto* tree = new HitTree();
    Cell(2, 1)->GetInnerEllement(1, 2)->Tree = tree;
    map_.HitTesting.AddHitTest(CHitTestDesc(6, 2, 1, 1, 2, tree));
    result = CHitTestDesc();
    EXPECT_EQ(HitTest(map_, 10, 10, &result), 1);
    EXPECT_EQ(result.kind, 6);
    EXPECT_EQ(result.object, tree);
    EXPECT_EQ(result.col, 2);
    EXPECT_EQ(result.row, 1);
    EXPECT_EQ(result.subI, 1);
    EXPECT_EQ(result.subJ, 2);
    // The record still points at the tree, so it counts only if its sub-cell still holds one. Here
    // it does not, and the unit below is hit again.
    Cell(2, 1)->RemoveAllTrees();
    result = CHitTestDesc();
    EXPECT_EQ(HitTest(map_, 10, 10, &result), 1);
    EXPECT_EQ(result.kind, 5);

    // A map object counts only over an open cell.
    auto* object = new HitObject();
    map_.HitTesting.MapHitTestDescs.Add(object);
    // The record carries no cell of its own (-1, -1), so whether the object counts depends on the
    // cell under the pointer.
    map_.HitTesting.AddHitTest(CHitTestDesc(7, -1, -1, 0, 0, object));
    Cell(1, 2)->ZoneTag = 1;  // the cell under (64, 32)
    result = CHitTestDesc();
    EXPECT_EQ(HitTest(map_, 64, 32, &result), 1);
    EXPECT_EQ(result.kind, 5);  // the object missed on the closed cell
    // Opening the zone is the only change between the two calls, so it alone turns the unit hit
    // into the object hit.
    map_.Grid.OpenZoneLevel = 1;
    EXPECT_EQ(HitTest(map_, 64, 32, &result), 1);
    EXPECT_EQ(result.kind, 7);
    EXPECT_EQ(result.object, object);

    map_.HitTesting.HitTests.Clear();
    map_.HitTesting.AddHitTest(CHitTestDesc(6, 0, 0, 0, 0, tree));  // no tree on that sub-cell
    // Replanting also empties the hit-test list, so no record is left pointing at a tree from
    // before.
    EXPECT_EQ(ReplantAllForests(map_), 0);
    EXPECT_EQ(map_.HitTesting.HitTests.count, 0);
}
