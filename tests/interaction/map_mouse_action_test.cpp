/*
 * Runs the acts of the pointer modes (moving, destroying, the hand of god and spells) on a small
 * map and checks what they cost and change. Many tests set the mana, put up a target and run the
 * act through ActOn; others send a press and a release, so that the target is found under the
 * pointer. The price depends on the mode, sub-action and target held in map_.Acts, so these are
 * set before GetActionCost is asked. HandGatherCount rises by one for an act that goes through,
 * whatever its mode, and stays put when one is refused.
 */
#include "tests/interaction/mouse_act_fixture.h"

#include <ostream>

#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "interaction/map_controls.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"

using map_input_test::Box, map_input_test::kCentre;
using mouse_act_test::LevelShape;
using mouse_act_test::MouseActTest;

namespace {

// The mana the bar shows, the mana left and the act's price; whether the act is paid.
struct PayCase {
    // shown is what the bar displays and current is what is really left; the two differ while the
    // bar is still catching up.
    float shown, current;
    bool spell;  // the spell costs 0; otherwise moving a 4 x 2 building costs 8
    bool paid;
    // The mana really left afterwards: 10 - 8 = 2 when the move is paid, and the unchanged current
    // when it is refused.
    float manaAfter;
};
void PrintTo(const PayCase& c, std::ostream* os) {
    *os << c.shown << ", " << c.current << (c.spell ? ", spell" : ", 8");
}

class PayingTest : public MouseActTest, public ::testing::WithParamInterface<PayCase> {};

// Both values must cover the price. With 10 shown and 2 left, or 5 shown and 20 left, a price of 8
// is refused, while a spell for 0 goes through even at 0 and 0.
TEST_P(PayingTest, AnActIsPaidOnlyFromManaBothShownAndLeft) {
    const PayCase& c = GetParam();
    CBuilding* b = Build(AddKind(4, 2, 8, {LevelShape{}}), 5, 20, 10.0f);
    SetMana(c.shown, c.current);
    const int32_t messages = map_.EffectLists.ScreenEffects.count, effects = map_.EffectLists.MapEffects.count;
    ActOn(c.spell ? MouseMode::Spell : MouseMode::Move, 0, b->Id);
    EXPECT_EQ(map_.Stats.HandGatherCount, c.paid ? 1 : 0);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, c.manaAfter);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, messages + (c.paid ? 0 : 1));  // the no-mana message
    EXPECT_EQ(map_.EffectLists.MapEffects.count, effects + (c.paid ? 1 : 0));      // the rising loss
    EXPECT_EQ(map_.Placement.MovedBuildingId, c.paid && !c.spell ? b->Id : -1);
}
INSTANTIATE_TEST_SUITE_P(Table, PayingTest,
                         ::testing::Values(PayCase{10.0f, 10.0f, false, true, 2.0f},
                                           PayCase{10.0f, 2.0f, false, false, 2.0f},  // a stale bar
                                           PayCase{5.0f, 20.0f, false, false, 20.0f},
                                           PayCase{0.0f, 0.0f, true, true, 0.0f},
                                           PayCase{3.0f, 7.0f, true, true, 7.0f}));

TEST_F(MouseActTest, ASecondActBeforeTheBarCatchesUpIsRefused) {
    SetMana(10.0f, 10.0f);
    CBuilding* b = Build(AddKind(2, 2, 8, {LevelShape{}}), 5, 20, 10.0f);  // destroyed for 8
    ActOn(MouseMode::Destroy, 0, b->Id);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 2.0f);
    EXPECT_FLOAT_EQ(map_.ManaBar.ShownMana, 10.0f);  // the bar still shows the old value
    CBuilding* other = Build(AddKind(2, 2, 8, {LevelShape{}}), 10, 20, 10.0f);
    map_.Acts.Mode = MouseMode::Destroy;
    map_.Acts.ActionTargetId = other->Id;
    // The price is again 8: the 10 still shown would cover it, the 2 really left do not.
    EXPECT_FALSE(map_.ManaBar.CanPayMana(ControlsOf(map_).GetActionCost(nullptr)));
    ControlsOf(map_).ApplyMouseAction();
    EXPECT_EQ(other->PendingRemoval, 0);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 2.0f);
    EXPECT_EQ(map_.Stats.HandGatherCount, 1);
}

TEST_F(MouseActTest, TakingUpStartsTheCarryAndARightPressLeavesTheBuildingWithTheManaSpent) {
    SetMana(20.0f, 20.0f);
    // Moving costs one mana for each cell of the plot, so this 2 x 1 building costs 2.
    CBuilding* b = Build(AddKind(2, 1, 8, {LevelShape{}}), 5, 20, 10.0f);
    ActOn(MouseMode::Move, 0, b->Id);
    EXPECT_EQ(Count("effect_get_building"), 1);
    EXPECT_EQ(map_.Placement.MovedBuildingId, b->Id);
    EXPECT_EQ(map_.Placement.PlacementDesc, b->DescIndex);
    EXPECT_EQ(map_.Placement.PlacementWidth, 2);
    const Point2i under = map_.Grid.ScreenToCell(500, 380);
    EXPECT_EQ(map_.Placement.PlacementCol, under.x);
    EXPECT_EQ(map_.Placement.PlacementRow, under.y);
    EXPECT_EQ(map_.Placement.PlacementResult, 1);
    EXPECT_EQ(GhostCount(), 2);
    ASSERT_NE(map_.Placement.PlacementEffect, nullptr);
    // A second take-up while carrying does nothing.
    ActOn(MouseMode::Move, 0, b->Id);
    EXPECT_EQ(map_.Stats.HandGatherCount, 1);
    // The right press ends the carry by clearing the placement state and the ghosts. The building
    // is found on its old cell, and the 2 mana are not given back.
    map_.OnInput(2, At(600, 380));
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.Placement.MovedBuildingId, -1);
    EXPECT_EQ(GhostCount(), 0);
    EXPECT_EQ(b->Col, 5);
    EXPECT_EQ(b->Row, 20);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 18.0f);
}

TEST_F(MouseActTest, ARoadIsTakenUpAsItsKindAndDestroyedWithDust) {
    SetMana(20.0f, 20.0f);
    CMapEllement* cell = map_.Grid.GetEllement(4, 8);
    cell->RoadStone = 1;
    map_.Acts.ActionCellCol = 4;
    map_.Acts.ActionCellRow = 8;
    // Target -1 names no building, so the act falls to the road on the action cell set above.
    ActOn(MouseMode::Move, 0, -1);
    EXPECT_EQ(Count("effect_get_road"), 1);
    // The stone road is carried as the kind with type code 34, and the cell it came from is kept
    // as the road's start.
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));
    EXPECT_EQ(map_.Placement.RoadStartCol, 4);
    EXPECT_EQ(map_.Placement.RoadStartRow, 8);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 19.0f);
    ControlsOf(map_).ResetMouseAction();
    // Cleared so that the 1 checked below comes from the demolition: passability has to be worked
    // out anew once the road is gone.
    map_.PassGrids.PassabilityDirty = 0;
    ActOn(MouseMode::Destroy, 0, -1);
    EXPECT_EQ(cell->RoadStone, 0);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    EXPECT_EQ(map_.EffectLists.Lightnings.count, 1);
    EXPECT_EQ(CellEffects(4, 8), 1);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 17.0f);
    // A bare cell: nothing to take or tear down.
    ActOn(MouseMode::Destroy, 0, -1);
    EXPECT_EQ(map_.Stats.HandGatherCount, 2);
}

TEST_F(MouseActTest, DemolitionMarksTheBuildingAndCountsAllButTheSpecialObjects) {
    SetMana(500.0f, 500.0f);
    CBuilding* b = Build(AddKind(2, 2, 8, {LevelShape{}}), 5, 20, 10.0f);
    ActOn(MouseMode::Destroy, 0, b->Id);
    // The building is marked for removal rather than deleted on the spot, so b can still be read
    // here.
    EXPECT_EQ(b->PendingRemoval, 1);
    EXPECT_EQ(map_.Stats.SpareStatCount, 1);
    EXPECT_EQ(map_.EffectLists.Lightnings.count, 1);
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i p = map_.Grid.OffsetCell(5, 20, i, j);
            EXPECT_EQ(CellEffects(p.x, p.y), 1);
        }
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 492.0f);
    // Kind 117 is charged 100 (492 - 100 = 392) and marked like the other building, but
    // SpareStatCount stays at 1.
    CBuilding* special = Build(117, 10, 10, 10.0f);
    ActOn(MouseMode::Destroy, 0, special->Id);
    EXPECT_EQ(special->PendingRemoval, 1);
    EXPECT_EQ(map_.Stats.SpareStatCount, 1);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 392.0f);
    ActOn(MouseMode::Destroy, 0, 9999);  // a target that is gone: nothing charged
    EXPECT_EQ(map_.Stats.HandGatherCount, 2);
}

// Sub-action 1 does exactly one of finish, repair and douse; an intact building only glows.
struct MendCase {
    const char* name;
    float progress;
    int32_t damaged;
    float fire;
    const char* sound;
    // How far above the plot's middle the glow is drawn: 90 when a fire is put out, 20 in the
    // other cases.
    float lift;
};
void PrintTo(const MendCase& c, std::ostream* os) { *os << c.name; }

class MendTest : public MouseActTest, public ::testing::WithParamInterface<MendCase> {};

TEST_P(MendTest, TheHandFinishesRepairsOrDousesAndGlows) {
    const MendCase& c = GetParam();
    SetMana(100.0f, 100.0f);
    CBuilding* b = Build(AddKind(2, 2, 8, {LevelShape{}}), 5, 20, c.progress);
    CBuildingTestAccess(*b).Damaged = c.damaged;
    b->FireLevel = c.fire;
    // The price is read before the act, because the act changes the building that is being priced.
    // The lambda fills in the mode, sub-action and target that GetActionCost looks at.
    const int32_t cost = [&] {
        map_.Acts.Mode = MouseMode::HandOfGod;
        map_.Acts.HandOfGodAction = 1;
        map_.Acts.ActionTargetId = b->Id;
        return ControlsOf(map_).GetActionCost(nullptr);
    }();
    ActOn(MouseMode::HandOfGod, 1, b->Id);
    EXPECT_EQ(map_.Stats.HandGatherCount, 1);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 100.0f - static_cast<float>(cost));
    EXPECT_EQ(b->IsBuilt(), 1);
    EXPECT_EQ(b->IsDamaged(), 0);
    EXPECT_EQ(b->IsOnFire(), 0);
    // Finishing and repairing share one sound, so the sum over both names catches a second piece
    // of work of either kind.
    int32_t sounds = 0;
    for (const char* s : {"effect_hand_of_god_finish_costruction", "effect_hand_of_god_stop_fire"}) sounds += Count(s);
    EXPECT_EQ(sounds, c.sound ? 1 : 0);
    if (c.sound) {
        EXPECT_EQ(Count(c.sound), 1);
    }
    // The glow is kept in inner cell (4, 4) of the plot's far corner, which is offset (1, 1) for a
    // 2 x 2 plot.
    const Point2i far = map_.Grid.OffsetCell(5, 20, 1, 1);
    const CMapInnerEllement* keeper = map_.Grid.GetEllement(far.x, far.y)->GetInnerEllement(4, 4);
    ASSERT_EQ(keeper->Effects.count, 1);
    const auto* glow = static_cast<const CParticleEffect*>(keeper->Effects[0]);
    // The plot's middle height is halfway between its first and its far cell; the lift is
    // subtracted because y grows downwards on the screen.
    const float midY = (map_.Grid.CellToScreen(5, 20).y + map_.Grid.CellToScreen(far.x, far.y).y) / 2.0f;
    EXPECT_FLOAT_EQ(glow->y, midY - c.lift);
}
INSTANTIATE_TEST_SUITE_P(
    States, MendTest,
    ::testing::Values(MendCase{"unfinished", 2.0f, 0, 0.0f, "effect_hand_of_god_finish_costruction", 20.0f},
                      MendCase{"damaged", 10.0f, 1, 0.0f, "effect_hand_of_god_finish_costruction", 20.0f},
                      MendCase{"burning", 10.0f, 0, 12.5f, "effect_hand_of_god_stop_fire", 90.0f},
                      MendCase{"intact", 10.0f, 0, 0.0f, nullptr, 20.0f}));

TEST_F(MouseActTest, ARevoltEndsInWorkOrWithTheInputsGranted) {
    SetMana(100.0f, 100.0f);
    // Without a work place the villager is given one.
    CBuilding* free = Build(AddKind(1, 1, 8, {LevelShape{}}), 12, 10, 10.0f);
    // Unit kind 1 has profession 2, so this makes the building a work place that the idle villager
    // can take.
    map_.BuildingReg.BuildingDescs[free->DescIndex]->WorkerKind = 2;
    map_input_test::BoxUnit* idle = AddUnit(1, {});
    ActOn(MouseMode::HandOfGod, 2, idle->Id);
    EXPECT_EQ(Count("effect_hand_of_god_resolve_revolt"), 1);
    EXPECT_EQ(idle->WorkBuildingId, free->Id);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 99.0f);

    // With one, the inputs its workers wait for are granted and handed out.
    SetValue(9, 3);
    CBuilding* work = Build(AddKind(1, 1, 8, {LevelShape{10.0f, 0, {}, {{4, 1}}, {{9, 2}}}}), 5, 20, 10.0f);
    for (int32_t k = 0; k < 2; ++k) {
        CUnit* u = AddUnit(1, {});
        u->WorkBuildingId = work->Id;
        u->Job = 2;
        u->OverlayAction = Code(UnitAction::SelectedRevolting);
        work->Workers.Add(u->Id);
    }
    map_.Tips.ResourceTipTimer = 0.0f;
    const int32_t effects = map_.EffectLists.MapEffects.count;
    // One villager is the target, yet the whole work place is calmed: both workers lose their
    // overlay and carry 2 of resource 9.
    ActOn(MouseMode::HandOfGod, 2, work->Workers[0]);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 99.0f - 12.0f);
    EXPECT_FLOAT_EQ(map_.Tips.ResourceTipTimer, 1.0f);
    for (int32_t k = 0; k < 2; ++k) {
        const CUnit* u = map_.UnitReg.FindUnit(work->Workers[k]);
        EXPECT_EQ(u->OverlayAction, -1);
        EXPECT_FLOAT_EQ(u->GetCarried(9), 2.0f);
    }
    EXPECT_GE(map_.EffectLists.MapEffects.count, effects + 2);  // the loss and the calm, and the shares handed out
}

TEST_F(MouseActTest, ASpedUpVillagerRunsThirtySecondsAboveTheBaseSpeed) {
    SetMana(100.0f, 100.0f);
    map_.Economy.SpeedBonus = 1.25f;
    map_input_test::BoxUnit* u = AddUnit(0, {});
    // Time left from an earlier speed-up, to show that the act adds its 30 seconds instead of
    // starting over: 5 + 30 = 35.
    CUnitTestAccess(*u).SpeedUpTime = 5.0f;
    ActOn(MouseMode::HandOfGod, 3, u->Id);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).SpeedUpTime, 35.0f);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).SpeedFactor, 3.75f);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 85.0f);
    EXPECT_EQ(Count("effect_hand_of_god_speed_up_unit"), 1);
}

TEST_F(MouseActTest, GatheringABuildingCreditsTwiceItsYield) {
    SetMana(100.0f, 100.0f);
    SetValue(4, 2);
    // The yields are 3 of resource 4, 1 of 15 and 2 of 16. Twice that reaches the stocks as 6 and
    // 4, while the 2 of resource 15 come back as mana: 100 - 18 + 2 = 84.
    CBuilding* b = Build(AddKind(1, 1, 8, {LevelShape{10.0f, 0, {}, {{4, 3}, {15, 1}, {16, 2}}, {}}}), 5, 20, 10.0f);
    ActOn(MouseMode::HandOfGod, 0, b->Id);
    EXPECT_EQ(map_.Economy.GetResource(4)->Stock, 6);
    EXPECT_EQ(map_.Economy.GetResource(16)->Stock, 4);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 100.0f - 18.0f + 2.0f);  // 2 x 3 x 2 + 1 x 1 x 2 + 1 x 2 x 2
    EXPECT_EQ(Count("effect_hand_of_god_gather"), 1);
    // A building that is gone: the act costs 0 and gives nothing.
    ActOn(MouseMode::HandOfGod, 0, 9999);
    EXPECT_EQ(map_.Stats.HandGatherCount, 2);
    EXPECT_EQ(map_.Economy.GetResource(4)->Stock, 6);
}

TEST_F(MouseActTest, GatheringDepositsFellsTheTreesAndCreditsWhatWasListed) {
    SetMana(100.0f, 100.0f);
    PlantTrees(6, 10);
    map_.Grid.GetEllement(map_.Grid.OffsetCell(6, 10, 0, 1).x, map_.Grid.OffsetCell(6, 10, 0, 1).y)->TerrainType =
        Terrain::Stone;
    ASSERT_GT(StandingTrees(6, 10), 0);
    map_.Grid.HoverCol = map_.Acts.ActionCellCol = 6;
    map_.Grid.HoverRow = map_.Acts.ActionCellRow = 10;
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Acts.HandOfGodAction = 5;
    TArray<CResource*> listed;
    // The list is filled before the act, since the felled trees could no longer be counted
    // afterwards. The credited stocks are compared with it.
    const int32_t cost = ControlsOf(map_).GetActionCost(&listed);
    ActOn(MouseMode::HandOfGod, 5, -1);
    EXPECT_EQ(StandingTrees(6, 10), 0);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 100.0f - static_cast<float>(cost));
    // The listed entries belong to the caller and are deleted here once compared; after the loop
    // the test reads just the count, not the pointers.
    for (int32_t k = 0; k < listed.count; ++k) {
        EXPECT_EQ(map_.Economy.GetResource(listed[k]->Kind)->Stock, listed[k]->Stock);
        delete listed[k];
    }
    EXPECT_EQ(listed.count, 2);  // wood and stone
    EXPECT_GT(CellEffects(map_.Grid.OffsetCell(6, 10, 0, 1).x, map_.Grid.OffsetCell(6, 10, 0, 1).y), 0);

    // Bare land: nothing felled, nothing credited, the act still counted.
    for (int32_t k = 0; k < map_.Economy.Resources.count; ++k) map_.Economy.Resources[k]->Stock = 0;
    map_.Grid.HoverCol = map_.Acts.ActionCellCol = 12;
    map_.Grid.HoverRow = map_.Acts.ActionCellRow = 30;
    ActOn(MouseMode::HandOfGod, 5, -1);
    for (int32_t k = 0; k < map_.Economy.Resources.count; ++k) EXPECT_EQ(map_.Economy.Resources[k]->Stock, 0);
    EXPECT_EQ(map_.Stats.HandGatherCount, 2);
}

TEST_F(MouseActTest, ClearingJunkRaisesItToItsNextLevelFinished) {
    SetMana(100.0f, 100.0f);
    CBuilding* junk = Build(138, 8, 12, 5.0f);
    // Progress is raised to the level's own work, so the junk starts out finished at level 0,
    // whatever that work is.
    junk->Progress = junk->GetLevelWork();
    ActOn(MouseMode::HandOfGod, 7, junk->Id);
    EXPECT_EQ(junk->Level, 1);
    EXPECT_EQ(junk->IsBuilt(), 1);
    EXPECT_EQ(Count("effect_hand_of_god_finish_costruction"), 1);
    // Closed land: no act.
    CBuilding* closed = Build(138, 10, 12, 10.0f);
    // The zone tag closes the land and the act is refused: the level stays at 0 and the act count
    // at 1.
    map_.Grid.GetEllement(10, 12)->ZoneTag = 3;
    ActOn(MouseMode::HandOfGod, 7, closed->Id);
    EXPECT_EQ(closed->Level, 0);
    EXPECT_EQ(map_.Stats.HandGatherCount, 1);
}

TEST_F(MouseActTest, TheReleaseInDestroyModeDemolishesTheBuildingUnderThePointer) {
    SetMana(50.0f, 50.0f);
    map_.Acts.Mode = MouseMode::Destroy;
    // The box covers (500, 380), so the click finds the building by hit testing; its id is not
    // handed over as in the tests above.
    auto* b = AddBuilding(AddKind(1, 1, 8, {LevelShape{}}), kCentre, 5, 20);
    b->Progress = 10.0f;
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(b->PendingRemoval, 1);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 48.0f);
}

TEST_F(MouseActTest, TheHandLeavesAVillagerThatWalkedUnderThePointerToTheBuildingBehind) {
    SetMana(50.0f, 50.0f);
    map_.Acts.Mode = MouseMode::HandOfGod;
    auto* site = AddBuilding(AddKind(1, 1, 8, {LevelShape{}}), kCentre, 5, 20);  // unfinished: the hand finishes it
    MoveTo(500, 380);
    // A villager walks in front of the site after the pointer came to rest there.
    auto* walker = AddUnit(0, kCentre);
    // The click comes without a new move, so it goes to the site that was pointed at, though the
    // walker's box now covers the same point.
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(CUnitTestAccess(*walker).SpeedUpTime, 0.0f);
    EXPECT_TRUE(site->IsBuilt());
    EXPECT_EQ(map_.Stats.HandGatherCount, 1);
    // Pointed at itself, the villager takes the click and is hurried.
    MoveTo(502, 382);
    map_.OnInput(1, At(502, 382));
    map_.OnMouseButtonUp(1, At(502, 382));
    EXPECT_EQ(CUnitTestAccess(*walker).SpeedUpTime, 30.0f);
    EXPECT_EQ(map_.Stats.HandGatherCount, 2);
}

TEST_F(MouseActTest, AClickInMoveModeOnABuildingThatCannotMoveSaysSo) {
    SetMana(50.0f, 50.0f);
    map_.Acts.Mode = MouseMode::Move;
    const int32_t kind = AddKind(2, 2, 6, {LevelShape{}});
    // This flag is what keeps the building in place; the 50 mana would easily cover moving its
    // four cells.
    map_.BuildingReg.BuildingDescs[kind]->CanBeMoved = 0;
    auto* hall = AddBuilding(kind, kCentre, 5, 20);
    hall->Progress = 10.0f;
    const int32_t messages = map_.EffectLists.ScreenEffects.count;
    map_.OnInput(1, At(500, 380));
    map_.OnMouseButtonUp(1, At(500, 380));
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, messages + 1);
    EXPECT_NE(dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[messages]), nullptr);
    EXPECT_EQ(map_.Placement.MovedBuildingId, -1);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 50.0f);
}

// A click in destroy mode on a building that stays says why, and costs nothing.
struct KeptCase {
    const char* what;
    int32_t type;         // the kind's type code (0: builders' house)
    int32_t destroyable;  // the kind's own flag
    const char* text;     // the key of the rising text
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.what; }

class DestroyRefusalTest : public MouseActTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(DestroyRefusalTest, AClickInDestroyModeOnABuildingThatStaysSaysWhy) {
    const KeptCase& c = GetParam();
    SetMana(50.0f, 50.0f);
    map_.Acts.Mode = MouseMode::Destroy;
    const int32_t kind = AddKind(2, 2, c.type, {LevelShape{}});
    map_.BuildingReg.BuildingDescs[kind]->CanBeDestroyed = c.destroyable;
    auto* kept = AddBuilding(kind, kCentre, 5, 20);
    kept->Progress = 10.0f;
    // The building's own answer weighs more than the kind's flag: the builders' house has the flag
    // at 1 and is still refused, because it is the last one.
    ASSERT_EQ(kept->CanBeDestroyed(), 0);
    const int32_t messages = map_.EffectLists.ScreenEffects.count;
    map_.OnInput(1, At(500, 380));
    map_.OnMouseButtonUp(1, At(500, 380));
    ASSERT_EQ(map_.EffectLists.ScreenEffects.count, messages + 1);
    const auto* said = dynamic_cast<CTextEffect*>(map_.EffectLists.ScreenEffects[messages]);
    ASSERT_NE(said, nullptr);
    // The text is compared by the index looked up from its key, so its wording does not matter
    // here.
    EXPECT_EQ(said->textIndex, g_pScene->FindText(c.text, "GlobalText", 1));
    EXPECT_EQ(kept->PendingRemoval, 0);
    EXPECT_FLOAT_EQ(map_.ManaBar.Mana, 50.0f);
}
INSTANTIATE_TEST_SUITE_P(Table, DestroyRefusalTest,
                         ::testing::Values(KeptCase{"a kind that stays", 8, 0, "CANT_DESTROY_MESSAGE_TEXT"},
                                           KeptCase{"the last builders' house", 0, 1,
                                                    "CANT_DESTROY_LAST_HOUSE_MESSAGE_TEXT"}));

TEST_F(MouseActTest, TheDepositTintUsesThePaymentTest) {
    // 10 are shown but 2 are left, and the assert below makes sure that the price lies above the
    // 2.
    SetMana(10.0f, 2.0f);
    map_.Grid.GetEllement(6, 10)->TerrainType = Terrain::Stone;
    SetValue(11, 1);
    map_.Grid.HoverCol = map_.Acts.ActionCellCol = 6;
    map_.Grid.HoverRow = map_.Acts.ActionCellRow = 10;
    map_.Acts.Mode = MouseMode::HandOfGod;
    map_.Acts.HandOfGodAction = 5;
    const int32_t cost = ControlsOf(map_).GetActionCost(nullptr);
    ASSERT_GT(cost, 2);
    EXPECT_FALSE(map_.ManaBar.CanPayMana(cost));
    // Mana exactly equal to the price, both shown and left, is enough.
    SetMana(cost, cost);
    EXPECT_TRUE(map_.ManaBar.CanPayMana(cost));
}

}  // namespace
