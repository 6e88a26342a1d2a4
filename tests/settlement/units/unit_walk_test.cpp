/*
 * Drives walking villagers frame by frame and checks where they end up, how fast they move and how
 * they deal with obstacles. A walk has two levels: Path lists the cells to cross and SubPath the
 * sub-cells inside the current one. StartWalk plans towards the target, EnterNextCell lays out the
 * sub-path to the next exit, and AdvanceAction moves the villager, returning 1 once the action is
 * over. Some tests fill the paths by hand to put one rule on its own. Through it all a villager
 * must be listed on exactly the sub-cell its fields name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/settlement/units/unit_walk_fixture.h"
#include "tests/support/unit_test_access.h"
#include "world/paths/map_passability.h"

namespace {

// The path still holds one entry, the villager's own cell, so a walk without any distance ends
// through the normal arrival and needs no special handling by the caller.
TEST_F(UnitWalkTest, AWalkToItsOwnPlaceEndsAtTheNextStep) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::WalkToWork);
    Target(u, 5, 10, 2, 2);
    u->StartWalk();
    EXPECT_EQ(CUnitTestAccess(*u).Path.count, 1);
    EXPECT_EQ(u->AdvanceAction(0.02f), 1);
    EXPECT_EQ(Place4(u), "5,10,2,2");
}

TEST_F(UnitWalkTest, AWalkArrivesOnItsTargetListedOnExactlyOneSubCellEveryFrame) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::WalkToWork);
    Target(u, 8, 15, 1, 3);
    u->StartWalk();
    ASSERT_GT(CUnitTestAccess(*u).Path.count, 2);
    int32_t frames = 0;
    // The limit of 2000 frames, 100 seconds of walking, turns a villager that never arrives into a
    // failure instead of an endless loop.
    while (frames < 2000 && !u->AdvanceAction(0.05f)) {
        ++frames;
        const std::vector<std::string> at = Listings(u->Id);
        ASSERT_EQ(at.size(), 1u) << "frame " << frames;
        ASSERT_EQ(at[0], Place4(u)) << "frame " << frames;
    }
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(Place4(u), "8,15,1,3");
    const Vector2f centre = map_.Grid.InnerCellToScreen(8, 15, 1, 3);
    // On arrival the position is exactly the sub-cell's centre, so small errors from the many
    // steps do not add up over several walks.
    EXPECT_FLOAT_EQ(u->X, centre.x);
    EXPECT_FLOAT_EQ(u->Y, centre.y);
}

TEST_F(UnitWalkTest, WalkingRightCoversTheSpeedTimesTheGroundFactorInASecond) {
    // Four steps of 80 pixels to the right inside one cell: 100 pixels on plain ground, 200 on
    // stone road, 50 in the swamp; an unloaded walk at half the speed, one under a load at 60.
    const struct {
        UnitAction action;
        int32_t stone, terrain;
        float moved;
    } cases[] = {{UnitAction::WalkToWork, 0, 1, 100.0f},
                 {UnitAction::WalkToWork, 1, 1, 200.0f},
                 {UnitAction::WalkToWork, 0, 4, 50.0f},
                 {UnitAction::Walk, 0, 1, 50.0f},
                 {UnitAction::WalkCarrying, 0, 1, 60.0f}};
    int32_t id = 1;
    for (const auto& c : cases) {
        Cell(5, 10)->RoadStone = c.stone;
        Cell(5, 10)->TerrainType = static_cast<Terrain>(c.terrain);
        // Going from sub-cell (0, 4) to (4, 0) raises one index and lowers the other, which on
        // screen is a straight line to the right. The line is 320 pixels long and the fastest case
        // covers 200, so no case arrives and each call returns 0.
        CUnit* u = Stand(5, 10, 0, 4, c.action, id++);
        Target(u, 5, 10, 4, 0);
        // The paths are filled in directly, so the path finder has no part in the distance
        // measured.
        CUnitTestAccess(*u).Path.Add(Point2i(5, 10));
        for (int32_t k = 0; k < 5; ++k) CUnitTestAccess(*u).SubPath.Add(Point2i(k, 4 - k));
        const float x0 = u->X, y0 = u->Y;
        EXPECT_EQ(u->AdvanceAction(1.0f), 0);
        EXPECT_NEAR(u->X - x0, c.moved, 0.01f) << Code(c.action) << " " << c.stone << " " << c.terrain;
        EXPECT_FLOAT_EQ(u->Y, y0);
        EXPECT_EQ(CUnitTestAccess(*u).Direction, 2);
        map_.UnitReg.RemoveUnit(u->Id);
    }
}

// The factor speeds up the movement and the animation clock together. In 0.125 seconds at 100
// pixels a second the villager moves 12.5 pixels at factor 1 and 25 at factor 2.
TEST_F(UnitWalkTest, ASpeedFactorOfTwoPlaysTheWalkTwiceAsFast) {
    float grown[2] = {};
    for (int32_t k = 0; k < 2; ++k) {
        CUnit* u = Stand(5, 10, 0, 4, UnitAction::WalkToWork, k + 1);
        Target(u, 5, 10, 4, 0);
        // A long action keeps ActionTime from wrapping round within the step, so the growth can be
        // read off directly.
        CUnitTestAccess(*u).ActionLength = 10.0f;
        CUnitTestAccess(*u).SpeedFactor = k == 0 ? 1.0f : 2.0f;
        CUnitTestAccess(*u).Path.Add(Point2i(5, 10));
        for (int32_t s = 0; s < 5; ++s) CUnitTestAccess(*u).SubPath.Add(Point2i(s, 4 - s));
        const float x0 = u->X;
        u->AdvanceAction(0.125f);
        grown[k] = CUnitTestAccess(*u).ActionTime;
        EXPECT_FLOAT_EQ(u->X - x0, 12.5f * CUnitTestAccess(*u).SpeedFactor);
        map_.UnitReg.RemoveUnit(u->Id);
    }
    EXPECT_FLOAT_EQ(grown[0], 0.125f);
    EXPECT_FLOAT_EQ(grown[1], 0.25f);
}

// From sub-cell (4, 2) a move to the right enters the next cell at (0, 2). With a tree there, rows
// 1 and 3 are possible, and the result shows row 3 being taken.
TEST_F(UnitWalkTest, AStraightMoveIntoATakenEntryTriesTheNeighbouringRowsADiagonalOneWaits) {
    const Point2i next = map_.Grid.OffsetCell(5, 10, 1, 0);
    CUnit* u = Stand(5, 10, 4, 2, UnitAction::WalkToWork);
    Target(u, next.x, next.y, 3, 2);
    PlantTree(next.x, next.y, 0, 2);
    CUnitTestAccess(*u).Path.Add(Point2i(5, 10));
    CUnitTestAccess(*u).Path.Add(next);
    u->AdvanceAction(0.01f);
    EXPECT_EQ(Place4(u), std::to_string(next.x) + "," + std::to_string(next.y) + ",0,3");
    ASSERT_EQ(Listings(u->Id).size(), 1u);

    // Both neighbours taken too: it waits.
    CUnit* w = Stand(5, 12, 4, 2, UnitAction::WalkToWork, 2);
    const Point2i next2 = map_.Grid.OffsetCell(5, 12, 1, 0);
    // With rows 1, 2 and 3 all planted there is no entry left to try. Waiting means returning 0
    // without leaving the old sub-cell.
    for (int32_t b : {1, 2, 3}) PlantTree(next2.x, next2.y, 0, b);
    CUnitTestAccess(*w).Path.Add(Point2i(5, 12));
    CUnitTestAccess(*w).Path.Add(next2);
    EXPECT_EQ(w->AdvanceAction(0.01f), 0);
    EXPECT_EQ(Place4(w), "5,12,4,2");

    // A diagonal move into a taken entry waits even with free neighbours.
    CUnit* d = Stand(9, 6, 4, 4, UnitAction::WalkToWork, 3);
    // A diagonal move leaves at (4, 4) and enters at the single corner sub-cell (0, 0), so it has
    // no neighbouring row to turn to.
    const Point2i corner = map_.Grid.OffsetCell(9, 6, 1, 1);
    PlantTree(corner.x, corner.y, 0, 0);
    CUnitTestAccess(*d).Path.Add(Point2i(9, 6));
    CUnitTestAccess(*d).Path.Add(corner);
    EXPECT_EQ(d->AdvanceAction(0.01f), 0);
    EXPECT_EQ(Place4(d), "9,6,4,4");
}

TEST_F(UnitWalkTest, TheExitOfACellIsItsOwnLineFirstThenTheFirstWithAFreeEntry) {
    const Point2i next = map_.Grid.OffsetCell(5, 10, 1, 0);
    CUnit* u = Stand(5, 10, 1, 3, UnitAction::WalkToWork);
    CUnitTestAccess(*u).Path.Add(Point2i(5, 10));
    CUnitTestAccess(*u).Path.Add(next);
    // The last entry of SubPath is the exit from this cell. Standing in row 3 with a free entry
    // opposite, the villager leaves at (4, 3).
    u->EnterNextCell();
    ASSERT_GE(CUnitTestAccess(*u).SubPath.count, 2);
    EXPECT_EQ(CUnitTestAccess(*u).SubPath[CUnitTestAccess(*u).SubPath.count - 1].x, 4);
    EXPECT_EQ(CUnitTestAccess(*u).SubPath[CUnitTestAccess(*u).SubPath.count - 1].y, 3);
    // Its own line's entry and both its neighbours taken: the entry row 3 is no good, (4, 0) wins.
    for (int32_t b : {2, 3, 4}) PlantTree(next.x, next.y, 0, b);
    // With entries 2, 3 and 4 planted, row 3 has neither its own entry nor a neighbour's. The
    // other exits are then tried from row 0 on, and (4, 0) is the first that leads to a free
    // entry.
    u->EnterNextCell();
    ASSERT_GE(CUnitTestAccess(*u).SubPath.count, 2);
    EXPECT_EQ(CUnitTestAccess(*u).SubPath[CUnitTestAccess(*u).SubPath.count - 1].x, 4);
    EXPECT_EQ(CUnitTestAccess(*u).SubPath[CUnitTestAccess(*u).SubPath.count - 1].y, 0);
}

TEST_F(UnitWalkTest, AVillagerUnderANewCoreIsMovedBeforeItsNextStepAndWalksOn) {
    CUnit* u = Stand(6, 10, 2, 2, UnitAction::WalkToWork);
    Target(u, 6, 18, 2, 2);
    u->StartWalk();
    ASSERT_GT(CUnitTestAccess(*u).Path.count, 1);
    // Starting the 3 by 3 building one cell before the villager on both axes puts its middle cell
    // under the villager, which the two asserts below confirm.
    const Point2i origin = map_.Grid.OffsetCell(6, 10, -1, -1);
    CBuilding* b = Place(AddTestBuildingKind(map_, 3, 3, 3, 3, 14), origin.x, origin.y);
    ASSERT_EQ(Cell(6, 10)->BuildingId, b->Id);
    ASSERT_FALSE(Cell(6, 10)->IsInnerCellFree(2, 2));
    // The walking grid has to be rebuilt after the building is placed, since the villager plans a
    // new path as it is moved.
    RebuildPassability(map_);
    EXPECT_EQ(u->LeaveBlockedCell(), 1);
    EXPECT_TRUE(Cell(u->Col, u->Row)->IsInnerCellFree(u->SubCol, u->SubRow)) << Place4(u);
    ASSERT_EQ(Listings(u->Id).size(), 1u);
    EXPECT_EQ(Listings(u->Id)[0], Place4(u));
    EXPECT_EQ(u->Action, UnitAction::WalkToWork);
    ASSERT_GT(CUnitTestAccess(*u).Path.count, 0);
    // The path now starts somewhere else but still ends in the target's cell (6, 18); being moved
    // does not change where the villager is heading.
    EXPECT_EQ(CUnitTestAccess(*u).Path[CUnitTestAccess(*u).Path.count - 1].x, 6);
    EXPECT_EQ(CUnitTestAccess(*u).Path[CUnitTestAccess(*u).Path.count - 1].y, 18);
}

// Zone tag 5 against an open level of 0 closes every cell, so there is no free place to be moved
// to. The villager may still walk off a taken sub-cell if it has a path.
TEST_F(UnitWalkTest, ABlockedVillagerWithNowhereToGoStaysPutAndLeavesAlongItsPath) {
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->ZoneTag = 5;
    map_.Grid.OpenZoneLevel = 0;
    RebuildPassability(map_);
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::WalkToWork);
    const Point2i next = map_.Grid.OffsetCell(5, 10, 0, 1);
    Target(u, next.x, next.y, 2, 2);
    PlantTree(5, 10, 2, 2);
    EXPECT_EQ(u->LeaveBlockedCell(), 0);
    u->StartWalk();  // no path over closed cells, and no endless restart
    EXPECT_EQ(Place4(u), "5,10,2,2");
    // Both lists are emptied first, so that only the two cells added by hand decide the next step.
    CUnitTestAccess(*u).Path.Clear();
    CUnitTestAccess(*u).SubPath.Clear();
    CUnitTestAccess(*u).Path.Add(Point2i(5, 10));
    CUnitTestAccess(*u).Path.Add(next);
    EXPECT_EQ(u->AdvanceAction(0.01f), 0);
    EXPECT_EQ(u->Col, next.x);
    EXPECT_EQ(u->Row, next.y);
    EXPECT_EQ(Listings(u->Id).size(), 1u);
}

// The path runs through five cells, the middle one inside the building's core. SmoothPath replaces
// that one with the route along the border and keeps the other four, which gives 4 plus the length
// of the route.
TEST_F(UnitWalkTest, APathAcrossACoreTakesTheWalkAlongItsBorder) {
    CBuilding* b = Place(AddTestBuildingKind(map_, 2, 3, 2, 3, 14), 6, 10);
    const Point2i before = map_.Grid.OffsetCell(6, 10, -1, 0);
    const Point2i first = map_.Grid.OffsetCell(6, 10, 0, 0);
    const Point2i middle = map_.Grid.OffsetCell(6, 10, 1, 1);
    const Point2i last = map_.Grid.OffsetCell(6, 10, 1, 2);
    const Point2i after = map_.Grid.OffsetCell(6, 10, 1, 3);
    CUnit* u = Stand(before.x, before.y, 2, 2, UnitAction::WalkToWork);
    for (const Point2i& p : {before, first, middle, last, after}) CUnitTestAccess(*u).Path.Add(p);
    TArray<Point2i> route;
    // The building is asked directly for the expected route, so the test holds whichever way round
    // the core it goes.
    b->RouteAroundCore(first.x, first.y, last.x, last.y, &route);
    ASSERT_GT(route.count, 1);
    u->SmoothPath();
    ASSERT_EQ(CUnitTestAccess(*u).Path.count, 4 + route.count);
    EXPECT_EQ(CUnitTestAccess(*u).Path[1], first);
    for (int32_t k = 0; k < route.count; ++k) EXPECT_EQ(CUnitTestAccess(*u).Path[2 + k], route[k]) << k;
    EXPECT_EQ(CUnitTestAccess(*u).Path[CUnitTestAccess(*u).Path.count - 2], last);
    EXPECT_EQ(CUnitTestAccess(*u).Path[CUnitTestAccess(*u).Path.count - 1], after);
}

TEST_F(UnitWalkTest, AWalkStartsAfterItsRandomDelayAndATakenTargetMovesToAFreeNeighbour) {
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::WalkToWork);
    Target(u, 5, 14, 2, 2);
    u->RandomizeAnimPhase();
    ASSERT_GT(CUnitTestAccess(*u).WalkDelay, 0.0f);
    ASSERT_LT(CUnitTestAccess(*u).WalkDelay, 0.25f);
    // Passing exactly the remaining delay uses it up. The walk is planned at that moment and not
    // before, and the action itself is not over.
    EXPECT_EQ(u->AdvanceAction(CUnitTestAccess(*u).WalkDelay), 0);
    EXPECT_FLOAT_EQ(CUnitTestAccess(*u).WalkDelay, 0.0f);
    EXPECT_GT(CUnitTestAccess(*u).Path.count, 1) << "the delay's end started the walk";
    PlantTree(5, 14, 2, 2);
    // The target is looked at again while walking. Sub-cell (2, 2) is now taken, and (1, 1) is the
    // neighbour chosen for it.
    u->AdvanceAction(0.01f);
    EXPECT_EQ(CUnitTestAccess(*u).TargetSubCol, 1);
    EXPECT_EQ(CUnitTestAccess(*u).TargetSubRow, 1);
}

}  // namespace

namespace {

// Runs planning and walking together through Animate: the standing action ends, a walk is planned
// and played, and the arrival moves the phase from 0 to 1.
TEST_F(UnitWalkTest, AWorkerWalksToItsWorkPlaceThenItsStepAdvancesToEnteringIt) {
    map_.UnitReg.UnitDescs[kind_]->Profession = 3;
    CBuilding* work = Place(AddKind(2, 2, 19), 8, 16);
    RebuildPassability(map_);
    CUnit* u = Stand(5, 10, 2, 2, UnitAction::Stand);
    u->WorkBuildingId = work->Id;
    // Shorter than one frame of 0.025 seconds, so the first Animate already ends the standing and
    // asks for the next step.
    CUnitTestAccess(*u).ActionLength = 0.01f;
    u->Animate(0.025f);
    ASSERT_EQ(u->Action, UnitAction::WalkToWork);
    ASSERT_EQ(CUnitTestAccess(*u).StepPending, 1);
    // The target is kept as text now, because planning the entering step may change the target
    // fields before they can be compared.
    const std::string target =
        std::to_string(CUnitTestAccess(*u).TargetCol) + "," + std::to_string(CUnitTestAccess(*u).TargetRow) + "," +
        std::to_string(CUnitTestAccess(*u).TargetSubCol) + "," + std::to_string(CUnitTestAccess(*u).TargetSubRow);
    // Starts at 1 to count the Animate call above. The timer check at the end multiplies this
    // number by the frame time, so a missed frame would show there.
    int32_t frames = 1;
    while (u->Action == UnitAction::WalkToWork && frames < 3000) {
        u->Animate(0.025f);
        ++frames;
    }
    EXPECT_GT(frames, 20) << "it walked there";
    EXPECT_LT(frames, 3000);
    EXPECT_EQ(Place4(u), target);
    EXPECT_EQ(Cell(u->Col, u->Row)->BuildingId, work->Id);
    EXPECT_EQ(u->Phase, 1);
    EXPECT_EQ(u->Action, UnitAction::Enter);
    // The job timer runs down by the frame time in every frame, walking included. After 100
    // frames, for example, it would stand at 357.5.
    EXPECT_NEAR(CUnitTestAccess(*u).JobTimer, 360.0f - 0.025f * static_cast<float>(frames), 0.001f);
}

}  // namespace
