/*
 * Puts a villager into a chosen Job and Phase by hand, asks it for its next step, and reads back
 * what it planned. Most tests call NextAction, which returns 1 when a step was planned and 0 when
 * the villager gave up, and then check Action, the status text, the walk target and StepPending.
 * The later ones call Update or CheckTargetBuilding after changing the world under a running
 * action, to see that the villager plans again. Phases are mostly written directly, because these
 * tests seldom play an action to its end. Timers, carried goods and damage flags are reached
 * through the test access classes.
 */
#include <gtest/gtest.h>

#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_job_rules.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/paths/paths_fixture.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {

// A seeded world with one villager of a profession standing at (5, 10).
class UnitJobTest : public PathsWorldTest {
protected:
    // The base set-up runs first because the grid and the village rectangle are written into its
    // map_. The rectangle is 6 by 6 cells with its origin at (3, 8).
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(16, 24);
        map_.BuildingReg.SetVillageAreaOrigin(3, 8);
        map_.BuildingReg.CityHallWidth = 6;
        map_.BuildingReg.CityHallHeight = 6;
    }
    // Every call adds a unit kind of its own, so action descriptions given to one worker do not
    // reach another. Workers living side by side in one test need different ids. Only the position
    // fields are written here; the villager is not entered in the sub-cell's unit list.
    CUnit* AddWorker(int32_t profession, int32_t id = 1) {
        CUnit* u = AddVillager(AddUnitKind(profession), id);
        u->Col = 5;
        u->Row = 10;
        u->SubCol = 2;
        u->SubRow = 2;
        return u;
    }
    // Each call makes a new 2 by 2 kind of the type, so a Consumption entry added to one
    // building's level does not carry over to the next building of a loop. Pass built = false for
    // a construction site.
    CBuilding* PlaceOfType(int32_t type, int32_t col, int32_t row, bool built = true) {
        return Place(AddKind(2, 2, type), col, row, built);
    }
};

// Phase 1 is the builder's hammering step. The same phase is asked twice, first with the site
// unfinished and then finished, so the site's progress alone makes the difference.
TEST_F(UnitJobTest, ABuilderLeavesAFinishedSiteAndEmptiesItsBuilderList) {
    CUnit* u = AddWorker(0);
    CBuilding* site = PlaceOfType(14, 8, 12, false);
    u->WorkBuildingId = site->Id;
    site->Builders.Add(u->Id);
    // Id 9 names no villager added here. It is in the list so that the count of 0 below shows the
    // whole list being emptied, not just this builder's own entry.
    site->Builders.Add(9);
    u->Phase = 1;
    EXPECT_EQ(u->NextAction(), 1) << "an unfinished site: hammer";
    EXPECT_EQ(u->Action, UnitAction::Hammer);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 18);

    // This much progress makes the site count as finished. StepPending is cleared next, so the 1
    // expected at the end can only come from the second call, which sets it although it returns 0.
    site->Progress = 10.0f;
    CUnitTestAccess(*u).StepPending = 0;
    EXPECT_EQ(u->NextAction(), 0);
    EXPECT_EQ(u->WorkBuildingId, -1);
    EXPECT_EQ(site->Builders.count, 0);
    EXPECT_EQ(CUnitTestAccess(*u).StepPending, 1);
}

// Follows a builder through three states: on its way to the site, at the end of a period with the
// site still there, and at the end of a period with the site gone.
TEST_F(UnitJobTest, ABuilderWalksToAnEntranceOfItsSiteAndAWorkingPeriodEndsInFreeTime) {
    CUnit* u = AddWorker(0);
    CBuilding* site = PlaceOfType(14, 8, 12, false);
    u->WorkBuildingId = site->Id;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Action, UnitAction::WalkToWork);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 19);
    EXPECT_EQ(CUnitTestAccess(*u).StepPending, 1);
    // The target is checked by the building that owns its cell and not by coordinates, so
    // whichever entrance is picked will pass.
    EXPECT_EQ(map_.Grid.GetEllement(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow)->BuildingId,
              site->Id);
    // The cycle over with the timer out: free time, which sends a builder with a site straight
    // back to it.
    u->Phase = 2;
    // Phase 2 lies past the builder's steps, so a timer at 0 ends the period. Job is back at 0
    // within the same call, and the timer holding kFreeTimePeriod is the trace that free time was
    // entered on the way.
    CUnitTestAccess(*u).JobTimer = 0.0f;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Job, 0);
    EXPECT_EQ(u->Action, UnitAction::WalkToWork);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).JobTimer, kFreeTimePeriod);
    // Without a site and none to join: free time proper.
    map_.BuildingReg.RemoveBuilding(site->Id);
    // WorkBuildingId still holds the removed site's id at this point. NextAction has to notice
    // that it names nothing and reset it to -1.
    u->Phase = 2;
    CUnitTestAccess(*u).JobTimer = 0.0f;
    u->NextAction();
    EXPECT_EQ(u->Job, 1);
    EXPECT_EQ(u->WorkBuildingId, -1);
}

// Phase 2 is the praying step. Unlike the other steps it leaves StepPending at 0, so the phase
// does not move on and the same step is planned again until the timer runs out.
TEST_F(UnitJobTest, APriestPraysUntilItsPeriodEndsThenLeavesForFreeTime) {
    CUnit* u = AddWorker(4);
    CBuilding* temple = PlaceOfType(18, 8, 12);
    u->WorkBuildingId = temple->Id;
    u->Phase = 2;
    // Any time above 0 keeps the prayer going. NextAction does not run the timer down, so all
    // three rounds see the same state.
    CUnitTestAccess(*u).JobTimer = 5.0f;
    for (int32_t k = 0; k < 3; ++k) {
        ASSERT_EQ(u->NextAction(), 1);
        EXPECT_EQ(u->Action, UnitAction::Inside);
        EXPECT_EQ(CUnitTestAccess(*u).StepPending, 0) << "the step repeats";
        EXPECT_EQ(u->Phase, 2);
        EXPECT_EQ(CUnitTestAccess(*u).StatusText, 32);
    }
    // With the timer out, NextAction moves the phase from 2 to 3 itself and plans the way out in
    // the same call.
    CUnitTestAccess(*u).JobTimer = 0.0f;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Phase, 3);
    EXPECT_EQ(u->Action, UnitAction::Leave);
    // Setting phase 4 stands for the leaving action having been played. No step is left there, so
    // the period ends and free time begins with a fresh timer.
    u->Phase = 4;
    u->NextAction();
    EXPECT_EQ(u->Job, 1);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).JobTimer, kFreeTimePeriod);
}

TEST_F(UnitJobTest, WithoutAStorageTheCarryStepGivesUpAndKeepsItsPhase) {
    // The carrying step sits at a different phase for different work: at 4 for types 11 and 19, at
    // 7 for type 12.
    struct Case {
        int32_t profession, type, phase;
    } cases[] = {{1, 11, 4}, {1, 12, 7}, {3, 19, 4}};
    int32_t id = 1;
    for (const Case& c : cases) {
        CUnit* u = AddWorker(c.profession, id++);
        CBuilding* work = PlaceOfType(c.type, 8, 12);
        u->WorkBuildingId = work->Id;
        u->Phase = c.phase;
        // Giving up must leave the phase alone. The villager then asks for the same step again
        // later, which is what lets the second half of the round succeed without touching the
        // phase.
        EXPECT_EQ(u->NextAction(), 0) << c.type;
        EXPECT_EQ(u->Phase, c.phase) << c.type;
        EXPECT_EQ(CUnitTestAccess(*u).StatusText, 5) << c.type;
        // A ready storage: on to its work place.
        CBuilding* storage = PlaceOfType(7, 1, 2);
        // Nothing about the villager was changed since it gave up; the new storage alone turns the
        // 0 into a 1.
        EXPECT_EQ(u->NextAction(), 1) << c.type;
        EXPECT_EQ(u->Action, UnitAction::WalkCarrying);
        EXPECT_EQ(CUnitTestAccess(*u).StatusText, 12);
        EXPECT_EQ(map_.Grid.GetEllement(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow)->BuildingId,
                  storage->Id);
        // Both buildings go before the next round. A storage left standing would keep the next
        // worker from giving up, and the next work place needs the same cells.
        map_.BuildingReg.RemoveBuilding(storage->Id);
        map_.BuildingReg.RemoveBuilding(work->Id);
    }
}

// The stock check comes at phase 0, before any walking. Each building type reports the shortage
// with its own status text, for example 7 for type 13 and 35 for type 26, and the phase stays at 0
// for another try.
TEST_F(UnitJobTest, ATakingInCycleShortOfStockGivesUpWithItsTypesStatus) {
    const struct { int32_t type, status; } cases[] = {{13, 7}, {26, 35}, {10, 38}, {36, 37}};
    int32_t id = 1;
    for (const auto& c : cases) {
        CUnit* u = AddWorker(2, id++);
        CBuilding* work = PlaceOfType(c.type, 8, 12);
        // The level asks for 3 wood while this test puts none into the economy, so the check fails
        // in each round.
        work->GetLevelDesc()->Consumption.Add(new CResource(kResourceWood, 3));
        u->WorkBuildingId = work->Id;
        EXPECT_EQ(u->NextAction(), 0) << c.type;
        EXPECT_EQ(CUnitTestAccess(*u).StatusText, c.status) << c.type;
        EXPECT_EQ(u->Phase, 0);
        map_.BuildingReg.RemoveBuilding(work->Id);
    }
}

// The villager has to learn of the fire from its own work place, since the search for burning
// buildings does not list it yet. Job 4 must also hold after the call, and not be turned back to
// work because that search came up empty.
TEST_F(UnitJobTest, AWorkerAtABurningWorkPlaceFightsItsFireWithoutBouncingBack) {
    CUnit* u = AddWorker(1);
    CBuilding* work = PlaceOfType(11, 8, 12);
    u->WorkBuildingId = work->Id;
    // Lit after the building's update turn: not yet among the world's burning buildings.
    work->FireLevel = 10.0f;
    // Guards the premise: if the search already found the fire, the test would pass without
    // covering the case it is meant for.
    ASSERT_EQ(map_.BuildingReg.FindBurningBuilding(5, 10), -1);
    u->NextAction();
    EXPECT_EQ(u->Job, 4);
    EXPECT_EQ(u->FireBuildingId, work->Id);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 21) << "no water anywhere: the step gives up";
    // The fire out: back to work.
    work->FireLevel = 0.0f;
    // With FireLevel back at 0 the next call drops both the job and the building id; a stale
    // FireBuildingId would keep pointing at a fire that is out.
    u->NextAction();
    EXPECT_EQ(u->Job, 0);
    EXPECT_EQ(u->FireBuildingId, -1);
}

// Free time runs through numbered steps: the walk home at phase 0, home steps after it, then the
// altar step, with phase 7 where that one ends. A home that cannot be used moves the villager
// forward to the altar step instead of stopping it.
TEST_F(UnitJobTest, FreeTimeSkipsToTheAltarWhenTheHomeIsDamagedOrGone) {
    CUnit* u = AddWorker(1);
    CBuilding* home = PlaceOfType(1, 8, 12);
    u->HomeBuildingId = home->Id;
    u->Job = 1;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Action, UnitAction::Walk) << "home to rest";
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 0);
    CBuildingTestAccess(*home).Damaged = 1;
    // Phase 1 is still one of the home steps, so the damage matters here. One call goes through
    // the altar step as well and comes out at phase 7.
    u->Phase = 1;
    u->NextAction();
    EXPECT_EQ(u->Phase, 7) << "the altar step found no altar and ended the free steps";
    // Steps used up with the timer out: back to work.
    CUnitTestAccess(*u).JobTimer = 0.0f;
    // Phase 8 is past the last free step. Together with a timer at 0 this leads back to Job 0, and
    // the timer is refilled with the work period, not the free one.
    u->Phase = 8;
    u->NextAction();
    EXPECT_EQ(u->Job, 0);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).JobTimer, kWorkPeriod);
}

TEST_F(UnitJobTest, APrayerAtAWorkingAltarGivesItsOutputAsMana) {
    CUnit* u = AddWorker(1);
    // The altar is placed on the villager's own cell, since the praying step at phase 5 looks for
    // an altar place where the villager stands.
    CBuilding* altar = PlaceOfType(17, 5, 10);
    u->Job = 1;
    u->Phase = 5;
    // Whether the sub-cell under the villager is walkable depends on the building's layout.
    // Without an altar place there the praying step could not be planned, so the test is skipped,
    // not failed.
    if (!FindAltarPlace(map_.Grid, map_.BuildingReg, 5, 10, u->SubCol, u->SubRow))
        GTEST_SKIP() << "no walkable sub-cell here";
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Action, UnitAction::Pray);
    // Damage makes the place lookup return 0. The same step, asked again at the same spot, then
    // ends at phase 7 instead of praying on.
    CBuildingTestAccess(*altar).Damaged = 1;
    EXPECT_EQ(FindAltarPlace(map_.Grid, map_.BuildingReg, 5, 10, u->SubCol, u->SubRow), 0);
    u->NextAction();
    EXPECT_EQ(u->Phase, 7);
}

// A talk needs both villagers to name each other and the partner to be standing still. The test
// breaks these conditions one after the other: first the partner is busy, then it names somebody
// else.
TEST_F(UnitJobTest, TheIdleChoiceTalksWithAPartnerThatWaitsAndSwitchesPeriods) {
    CUnit* u = AddWorker(1, 1);
    CUnit* partner = AddWorker(1, 2);
    auto* talk = new CUnitActionDesc(5);
    talk->Length = 2.0f;
    talk->Cycles = 4;
    // The entries go in by rising action code, so the talk description with code 5 ends up at
    // index 5. The five before it only fill the places.
    u->GetDesc()->Actions.Add(new CUnitActionDesc(0));
    for (int32_t k = 1; k < 5; ++k) u->GetDesc()->Actions.Add(new CUnitActionDesc(k));
    u->GetDesc()->Actions.Add(talk);
    CUnitTestAccess(*u).PartnerId = 2;
    CUnitTestAccess(*partner).PartnerId = 1;
    partner->Action = UnitAction::StandStill;
    ASSERT_EQ(u->MeetUnit(), 1);
    EXPECT_EQ(u->Action, UnitAction::Talk);
    EXPECT_EQ(CUnitTestAccess(*u).ActionCycles, 4);
    // The played length is varied around the description's 2.0 seconds and the talk may start
    // slightly into its time, so ranges are checked here and not exact values.
    EXPECT_GE(CUnitTestAccess(*u).ActionLength, 1.9f);
    EXPECT_LE(CUnitTestAccess(*u).ActionLength, 2.1f);
    EXPECT_LT(CUnitTestAccess(*u).ActionTime, 0.2f);
    EXPECT_EQ(partner->Action, UnitAction::Talk) << "the partner talks too";
    EXPECT_FLOAT_EQ(CUnitTestAccess(*partner).ActionLength, 1.0f) << "its kind has no talk action: its values stay";
    // A partner busy elsewhere: stand and wait.
    partner->Action = UnitAction::WalkToWork;
    // The partner still names this villager, so the pair is kept and the villager only waits.
    // PartnerId is dropped in the last part alone.
    u->MeetUnit();
    EXPECT_EQ(u->Action, UnitAction::Stand);
    // A partner naming someone else is dropped.
    CUnitTestAccess(*partner).PartnerId = 7;
    // Running the timer out together with the broken pairing checks two results in one call: the
    // partner is forgotten and the working period gives way to free time.
    CUnitTestAccess(*u).JobTimer = 0.0f;
    u->MeetUnit();
    EXPECT_EQ(CUnitTestAccess(*u).PartnerId, -1);
    EXPECT_EQ(u->Job, 1) << "the period over: free time";
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).JobTimer, kFreeTimePeriod);
}

}  // namespace

namespace {

// CheckTargetBuilding returns 0 when the walk may go on and 1 when it has planned something else.
TEST_F(UnitJobTest, AVillagerWalkingHomeReplansAtOnceWhenTheHomeIsDamagedOrBurns) {
    CUnit* u = AddWorker(1);
    CBuilding* home = PlaceOfType(1, 8, 12);
    u->HomeBuildingId = home->Id;
    u->Job = 1;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->CheckTargetBuilding(), 0);
    CBuildingTestAccess(*home).Damaged = 1;
    EXPECT_EQ(u->CheckTargetBuilding(), 1);
    EXPECT_EQ(u->Phase, 7) << "skipped to the altar step, which found none";
    // The damage is taken back and the phase returned to a home step, so that the fire alone can
    // cause the next change.
    CBuildingTestAccess(*home).Damaged = 0;
    u->Phase = 1;
    home->FireLevel = 5.0f;
    EXPECT_EQ(u->CheckTargetBuilding(), 1);
    EXPECT_EQ(u->Job, 4);
    EXPECT_EQ(u->FireBuildingId, home->Id);
    // Past the home steps the home is not watched.
    u->Job = 1;
    // The home is still burning here, as FireLevel was not reset. The 0 therefore shows that phase
    // 4 no longer looks at the home, not that the home is fine again.
    u->Phase = 4;
    EXPECT_EQ(u->CheckTargetBuilding(), 0);
}

}  // namespace

namespace {

// Update is the per-frame check and may swap the target of a running walk. Both type 6 and type 7
// serve as storages, so losing the near one leaves the far one to turn to.
TEST_F(UnitJobTest, TheFrameChecksReplanWhenTheWorldChangesUnderTheAction) {
    // A carrier walking to a storage that stops taking goods turns to the next one, else re-plans.
    CUnit* u = AddWorker(1, 1);
    CBuilding* work = PlaceOfType(11, 8, 12);
    CBuilding* near = PlaceOfType(7, 5, 12);
    CBuilding* far = PlaceOfType(6, 1, 2);
    u->WorkBuildingId = work->Id;
    u->Phase = 4;
    u->Col = 9;  // start away from the storage's cells
    ASSERT_EQ(u->NextAction(), 1);
    ASSERT_EQ(map_.Grid.GetEllement(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow)->BuildingId,
              near->Id);
    // A burning storage takes no goods. The villager keeps its carrying action and only its target
    // changes.
    near->FireLevel = 3.0f;
    u->Update();
    EXPECT_EQ(map_.Grid.GetEllement(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow)->BuildingId, far->Id);
    EXPECT_EQ(u->Action, UnitAction::WalkCarrying);
    // The near storage is still burning, so damage to the far one leaves none at all. The carrying
    // step then gives up and, as elsewhere, keeps phase 4.
    CBuildingTestAccess(*far).Damaged = 1;
    u->Update();
    EXPECT_EQ(u->Phase, 4) << "no storage left: re-planned, gave up and idles";
    EXPECT_NE(u->Action, UnitAction::WalkCarrying);

    // Entering a building damaged at that moment: the inside step is skipped.
    u->Phase = 1;
    // Puts the villager on the work place's own cell at the entering step, so that Update looks at
    // this building while Enter is being played.
    u->Col = 8;
    u->Row = 12;
    u->PlayStep(UnitAction::Enter);
    CBuildingTestAccess(*work).Damaged = 1;
    u->Update();
    EXPECT_EQ(u->Job, 1) << "phase 2, and a damaged work place sends it to free time";
}

// The two sides take turns at listening, and a villager whose partner is gone stops only in its
// own listening turn. In the cases side 0 listens at 0.5 and 4.5 seconds and side 1 at 2.5, so
// side 0 at 2.5 still talks on.
TEST_F(UnitJobTest, ATalkEndsAtTheListeningHalfOnceThePartnerHasLeft) {
    CUnit* u = AddWorker(1, 1);
    u->Action = UnitAction::Talk;
    CUnitTestAccess(*u).ActionCycles = 8;
    CUnitTestAccess(*u).ActionLength = 8.0f;
    CUnitTestAccess(*u).PartnerId = 2;  // names no villager
    const struct {
        int32_t side;
        float time;
        bool ends;
    } cases[] = {{0, 0.5f, true}, {0, 2.5f, false}, {1, 0.5f, false}, {1, 2.5f, true}, {0, 4.5f, true}};
    for (const auto& c : cases) {
        // A case that ends the talk leaves another action behind, so the action and the partner
        // are set anew before each case.
        u->Action = UnitAction::Talk;
        CUnitTestAccess(*u).PartnerId = 2;
        CUnitTestAccess(*u).TalkSide = c.side;
        CUnitTestAccess(*u).ActionTime = c.time;
        u->Update();
        EXPECT_EQ(u->Action != UnitAction::Talk, c.ends) << c.side << " at " << c.time;
    }
}

// A builder hammers only while it stands at its site. Moved away, it must return to phase 0 and
// walk again, with the same status 19 as on its first way there.
TEST_F(UnitJobTest, ABuilderPushedOffItsDoorStepWalksBackToANewEntrance) {
    CUnit* u = AddWorker(0);
    CBuilding* site = PlaceOfType(14, 8, 12, false);
    u->WorkBuildingId = site->Id;
    ASSERT_EQ(u->NextAction(), 1);
    // One short frame is enough here to get from the planned walk to the hammering step.
    u->Animate(0.025f);
    ASSERT_EQ(u->Action, UnitAction::Hammer) << "hammering at the door";
    // Cell (1, 1) is well away from the site at (8, 12). Only the fields are changed, so Update
    // has to find out from the position that the builder is no longer at the door.
    u->Col = 1;
    u->Row = 1;
    u->Update();
    EXPECT_EQ(u->Action, UnitAction::WalkToWork);
    EXPECT_EQ(u->Phase, 0);
    EXPECT_EQ(CUnitTestAccess(*u).StepPending, 1);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 19);
}

}  // namespace

namespace {

// A claim is the villager's id in the tree's ChopperId, written when the walk is planned and
// checked again on every Update while chopping.
TEST_F(UnitJobTest, AWoodcutterClaimsTheNearestTreeAndDropsItWhenItIsNoLongerItsOwn) {
    CUnit* u = AddWorker(2);
    CBuilding* work = PlaceOfType(8, 8, 12);
    u->WorkBuildingId = work->Id;
    EXPECT_EQ(u->NextAction(), 0) << "no tree: gives up";
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 6);
    CTree* tree = PlantTree(8, 16, 2, 2);
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 8);
    EXPECT_EQ(u->Action, UnitAction::WalkToWork);
    EXPECT_EQ(tree->ChopperId, u->Id);
    // The tree's cell is remembered apart from the walk target, because the villager may stand
    // beside the tree and not on it.
    EXPECT_EQ(Point2i(CUnitTestAccess(*u).PlaceCol, CUnitTestAccess(*u).PlaceRow), Point2i(8, 16));
    // Chopping goes on while the tree stays its own and grown.
    u->Phase = 1;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Action, UnitAction::Chop);
    u->Update();
    EXPECT_EQ(u->Action, UnitAction::Chop);
    // Handing the tree to id 42 breaks the claim. It is the only tree, so the renewed search finds
    // nothing and the phase stays at 0.
    tree->ChopperId = 42;
    u->Update();
    EXPECT_EQ(u->Phase, 0) << "another's tree: back to the search";
}

// The two spots are sub-cells (3, 2) and (2, 3), next to the tree at (2, 2). With both planted,
// the walk goes to (2, 2) itself, and the tree is claimed all the same.
TEST_F(UnitJobTest, AWoodcutterWithBothSpotsBesideItsTreeTakenHeadsForTheTree) {
    CUnit* u = AddWorker(2);
    u->WorkBuildingId = PlaceOfType(8, 8, 12)->Id;
    CTree* tree = PlantTree(8, 16, 2, 2);
    PlantTree(8, 16, 3, 2);
    PlantTree(8, 16, 2, 3);
    // Whatever the walk target held before, it does not leak into the new walk.
    CUnitTestAccess(*u).TargetCol = CUnitTestAccess(*u).TargetRow = CUnitTestAccess(*u).TargetSubCol =
        CUnitTestAccess(*u).TargetSubRow = 99;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 8);
    EXPECT_EQ(Point2i(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow), Point2i(8, 16));
    EXPECT_EQ(Point2i(CUnitTestAccess(*u).TargetSubCol, CUnitTestAccess(*u).TargetSubRow), Point2i(2, 2));
    EXPECT_EQ(tree->ChopperId, u->Id);
}

// Job 2 is a revolt that began at work and returns to 0; job 3 began in free time and returns to
// 1. These villagers carry nothing, so nothing can be short and the revolt ends on the first call.
TEST_F(UnitJobTest, ARevoltEndsInTheJobItCameFromOnceNothingCarriedIsShort) {
    const struct { int32_t job, back; } cases[] = {{2, 0}, {3, 1}};
    int32_t id = 1;
    for (const auto& c : cases) {
        CUnit* u = AddWorker(1, id++);
        CBuilding* work = PlaceOfType(11, 8, 12);
        u->WorkBuildingId = work->Id;
        u->Job = c.job;
        // A leftover building id, there to show that the end of the revolt clears it to -1.
        u->FireBuildingId = 5;
        u->NextAction();
        EXPECT_EQ(u->Job, c.back) << c.job;
        EXPECT_EQ(u->FireBuildingId, -1);
        map_.BuildingReg.RemoveBuilding(work->Id);
    }
    // Without a work building it delivers: no storage, so it stands and waits (action 9).
    CUnit* u = AddWorker(1, id++);
    u->Job = 2;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Phase, 1);
    EXPECT_EQ(u->Action, UnitAction::RevoltStand);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 23);
}

}  // namespace

namespace {

// Cycle 4 past its stock check: to the storage for the inputs, back into the work place, the
// work, and out to the storage with the goods; then round again while the period lasts.
TEST_F(UnitJobTest, ATakingInCycleFetchesItsInputsWorksAndCarriesTheGoodsOut) {
    // The list is filled from kind 0 upwards so that wood lies at the index of its kind. Its
    // amount of 3 equals what the level consumes, which is just enough to pass the stock check.
    for (int32_t k = 0; k <= kResourceWood; ++k)
        map_.Economy.Resources.Add(new CResource(k, k == kResourceWood ? 3 : 0));
    CUnit* u = AddWorker(2);
    CBuilding* work = PlaceOfType(13, 8, 12);
    work->GetLevelDesc()->Consumption.Add(new CResource(kResourceWood, 3));
    CBuilding* storage = PlaceOfType(7, 1, 2);
    u->WorkBuildingId = work->Id;
    // Time left in the period is what makes phase 10 start over at 0; with the timer out the
    // worker would go into free time instead.
    CUnitTestAccess(*u).JobTimer = 100.0f;
    const struct {
        int32_t phase;
        UnitAction action;
        int32_t status;
        const CBuilding* walkTo;  // null: played in place
    } steps[] = {{0, UnitAction::WalkToWork, 9, storage}, {1, UnitAction::Enter, 9, nullptr},
                 {2, UnitAction::Leave, 11, nullptr},     {3, UnitAction::WalkCarrying, 11, work},
                 {4, UnitAction::Enter, 11, nullptr},     {5, UnitAction::Inside, 2, nullptr},
                 {6, UnitAction::Leave, 2, nullptr},      {7, UnitAction::WalkCarrying, 12, storage},
                 {8, UnitAction::Enter, 12, nullptr},     {9, UnitAction::Leave, 12, nullptr}};
    for (const auto& s : steps) {
        // The phase is set for each step, so a wrong step does not shift those after it.
        // StepPending is cleared so that the 1 below is this call's own doing.
        u->Phase = s.phase;
        CUnitTestAccess(*u).StepPending = 0;
        ASSERT_EQ(u->NextAction(), 1) << "step " << s.phase;
        EXPECT_EQ(u->Action, s.action) << "step " << s.phase;
        EXPECT_EQ(CUnitTestAccess(*u).StatusText, s.status) << "step " << s.phase;
        EXPECT_EQ(CUnitTestAccess(*u).StepPending, 1) << "step " << s.phase;
        EXPECT_EQ(u->Phase, s.phase);
        if (s.walkTo) {
            EXPECT_EQ(map_.Grid.GetEllement(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow)->BuildingId,
                      s.walkTo->Id)
                << "step " << s.phase;
        }
        if (s.action == UnitAction::Inside) {
            // The time spent inside comes from the building and not from the villager's action
            // description.
            EXPECT_FLOAT_EQ(CUnitTestAccess(*u).ActionLength, work->GetWorkActionTime());
        }
    }
    u->Phase = 10;
    ASSERT_EQ(u->NextAction(), 1) << "past the last step: round again";
    EXPECT_EQ(u->Phase, 0);
    EXPECT_EQ(u->Job, 0);
    EXPECT_EQ(u->Action, UnitAction::WalkToWork);
    // Unfinished again (an upgrade begun): the work steps fall back to the way in.
    work->Progress = 0.0f;
    u->Phase = 4;
    EXPECT_EQ(u->NextAction(), 0);
    EXPECT_EQ(u->Phase, 3);
}

// A revolting worker whose carried goods ran short wanders inside its work place's plot (walk 8),
// then stands (action 9), and round again; goods of a kind not discovered yet do not count.
TEST_F(UnitJobTest, ARevoltWithShortCarriedGoodsWandersAndStandsInsideItsWorkPlace) {
    CUnit* u = AddWorker(1);
    CBuilding* work = PlaceOfType(11, 8, 12);
    u->WorkBuildingId = work->Id;
    u->Job = 2;
    // An amount of 0 is what makes a carried good short and keeps the revolt going.
    CUnitTestAccess(*u).Carried.Add(new CResource(kResourceWood, 0));
    // Phase 0 is the wandering step. Phase 5 lies past the last step and has to wrap round to the
    // same one, so both rounds expect phase 0.
    for (const int32_t phase : {0, 5}) {
        u->Phase = phase;
        CUnitTestAccess(*u).StepPending = 0;
        ASSERT_EQ(u->NextAction(), 1);
        EXPECT_EQ(u->Job, 2);
        EXPECT_EQ(u->Phase, 0);
        EXPECT_EQ(u->Action, UnitAction::RevoltWalk);
        EXPECT_EQ(CUnitTestAccess(*u).StepPending, 1);
        // With a work building set, the village area test covers that building's plot, so this
        // also shows that the chosen sub-cell can be stood on.
        EXPECT_TRUE(u->IsInVillageArea(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow,
                                       CUnitTestAccess(*u).TargetSubCol, CUnitTestAccess(*u).TargetSubRow));
        EXPECT_EQ(map_.Grid.GetEllement(CUnitTestAccess(*u).TargetCol, CUnitTestAccess(*u).TargetRow)->BuildingId,
                  work->Id);
    }
    // Arrived on its target.
    u->Col = CUnitTestAccess(*u).TargetCol, u->Row = CUnitTestAccess(*u).TargetRow,
    u->SubCol = CUnitTestAccess(*u).TargetSubCol, u->SubRow = CUnitTestAccess(*u).TargetSubRow;
    u->Phase = 1;
    ASSERT_EQ(u->NextAction(), 1);
    EXPECT_EQ(u->Action, UnitAction::RevoltStand);
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 1) << "standing on its work place's cells";
    // Cell (5, 10) is outside the 2 by 2 plot at (8, 12). The action stays the same there and only
    // the status text changes from 1 to 20.
    u->Col = 5;
    u->Row = 10;
    u->NextAction();
    EXPECT_EQ(CUnitTestAccess(*u).StatusText, 20) << "standing off them";

    // The kind is changed in place and the amount is still 0. Only the kind being undiscovered can
    // end the revolt here.
    CUnitTestAccess(*u).Carried[0]->Kind = 8;  // not discovered yet
    u->Phase = 0;
    u->NextAction();
    EXPECT_EQ(u->Job, 0);
}

}  // namespace
