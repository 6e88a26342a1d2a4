// Directions, the villager's start and id counter, flames, quest signs and theatre performers.
#include <cmath>

#include "settlement/buildings/building.h"
#include "settlement/buildings/fire_desc.h"
#include "settlement/buildings/theatre_work_anim_factor_desc.h"
#include "settlement/units/unit.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/world_fixture.h"

using SubRecordsTest = WorldTest;

TEST_F(SubRecordsTest, DirectionsAndStepFactors) {
    struct Case {
        int32_t dx, dy, dir;
    };
    // Just the signs of the two deltas count: (4, 4) gives 4 and (-2, 5) gives 6. A zero delta
    // shares direction 0 with (-1, -1), so 0 alone does not tell a caller that there is anywhere
    // to go.
    for (const Case& c : {Case{0, 0, 0}, Case{-1, -1, 0}, Case{-1, 0, 7}, Case{1, 0, 3}, Case{0, 1, 5}, Case{0, -3, 1},
                          Case{2, -1, 2}, Case{4, 4, 4}, Case{-2, 5, 6}})
        EXPECT_EQ(DirectionFromDelta(c.dx, c.dy), c.dir) << c.dx << ", " << c.dy;
    LayOutGrid(4, 8, 64, 32, 3);
    // The factors match a step's screen length over the cell width: 32 / 64 = 0.5 for 0 and 4, 64
    // / 64 = 1 for 6, and sqrt(32² + 16²) / 64 = 0.559 for 3. The 9 lies past the eight directions
    // and still gets a usable factor.
    EXPECT_FLOAT_EQ(GetDirectionStepFactor(0), 0.5f);
    EXPECT_FLOAT_EQ(GetDirectionStepFactor(4), 0.5f);
    EXPECT_FLOAT_EQ(GetDirectionStepFactor(6), 1.0f);
    EXPECT_NEAR(GetDirectionStepFactor(3), 0.559f, 0.001f);
    EXPECT_NEAR(GetDirectionStepFactor(9), 0.559f, 0.001f);

    CUnit u;
    u.Col = 1;
    u.Row = 2;
    u.SubCol = 1;
    u.SubRow = 1;
    // Within one cell the sub-cells decide: from (1, 1) to (2, 1) is a delta of (1, 0), direction
    // 3.
    EXPECT_EQ(u.GetDirectionTo(1, 2, 2, 1), 3);
    const Point2i d = map_.Grid.GetCellDelta(1, 2, 2, 4);
    // Each cell counts as 3 sub-cells, as the grid was laid out; the equal sub-cells add nothing
    // to the delta.
    EXPECT_EQ(u.GetDirectionTo(2, 4, 1, 1), DirectionFromDelta(3 * d.x, 3 * d.y));
}

TEST_F(SubRecordsTest, NewVillagersAndTheIdCounter) {
    CUnit::ResetIdCounter();
    g_randomSeed = 77;
    // A local copy of the seed replays the constructor's draws, bob phase first and trail timer
    // second. The seeds agree afterwards only if the constructor draws exactly as much, so an
    // added or reordered draw fails here.
    int32_t seed = 77;
    const float bob = RandomValueToFloat(RandomStep(seed), 1.0f);
    const float trail = RandomValueToFloat(RandomStep(seed), 1.0f);
    CUnit first(3, 4, 5, 1, 2);
    EXPECT_EQ(first.Id, 1);
    EXPECT_EQ(first.DescIndex, 3);
    EXPECT_EQ(first.Action, UnitAction::Leave);
    EXPECT_EQ(first.OverlayAction, -1);
    EXPECT_EQ(CUnitTestAccess(first).StatusText, 4);
    EXPECT_EQ(first.WorkBuildingId, -1);
    EXPECT_EQ(CUnitTestAccess(first).JobTimer, 360.0f);
    EXPECT_EQ(first.GetBobPhase(), bob);
    EXPECT_EQ(CUnitTestAccess(first).TrailTimer, trail);
    EXPECT_EQ(g_randomSeed, seed);
    CUnit second;
    EXPECT_EQ(second.Id, 2);

    CUnit::ResetIdCounter();
    CUnit::RaiseIdCounter(57);
    // Raising to a lower id must not pull the counter back, or new villagers could repeat ids
    // already in use.
    CUnit::RaiseIdCounter(12);
    CUnit next;
    EXPECT_GE(next.Id, 58);

    next.Action = UnitAction::WalkToWork;
    next.RandomizeAnimPhase();
    EXPECT_LT(CUnitTestAccess(next).WalkDelay, 0.25f);
    // A standing villager and a removed one take no draw, which the unchanged shared seed shows.
    const int32_t before = g_randomSeed;
    next.Action = UnitAction::Stand;
    next.RandomizeAnimPhase();
    next.Action = UnitAction::Walk;
    next.Removed = 1;
    next.RandomizeAnimPhase();
    EXPECT_EQ(g_randomSeed, before);

    next.Job = 2;
    EXPECT_EQ(next.IsJobAtWorkBuilding(), 0);
    next.WorkBuildingId = 4;
    EXPECT_EQ(next.IsJobAtWorkBuilding(), 1);
}

TEST_F(SubRecordsTest, FlamesPerformersAndQuestSigns) {
    CFireDesc flame;
    EXPECT_GE(flame.Scale, 0.8f);
    EXPECT_LT(flame.Scale, 1.1f);
    EXPECT_GE(flame.Speed, 0.7f);
    EXPECT_EQ(flame.Ending, 0);

    CTheatreWorkAnimFactorDesc performer;
    EXPECT_LT(performer.Phase, 0.5f);
    EXPECT_GE(performer.OnTime, 5.0f);
    performer.WaitTime = 0.1f;
    performer.OnTime = 0.3f;
    performer.Advance(0.2f);
    // The values fit a change of 3 per second: 0.2 gives 0.6, the next step is held at 1, and 0.1
    // of waiting takes off 0.3 to leave 0.7.
    EXPECT_NEAR(performer.Strength, 0.6f, 1e-5f);
    performer.Advance(0.2f);  // the on time runs out: a new wait begins
    EXPECT_GE(performer.WaitTime, 2.0f);
    performer.Advance(0.1f);
    EXPECT_NEAR(performer.Strength, 0.7f, 1e-5f);  // waiting again: it fades

    CBuilding b;
    EXPECT_EQ(b.IsLinkUnset(), 1);
    EXPECT_EQ(b.IsConnected(), 1);
    b.SetLinkedQuest(3);
    EXPECT_EQ(b.IsLinkUnset(), 0);
    EXPECT_EQ(CBuildingTestAccess(b).QuestSignPhases[0], CBuildingTestAccess(b).QuestSignPhases[2]);
    EXPECT_FLOAT_EQ(CBuildingTestAccess(b).QuestSignOffsets[2][1], -10.0f);
    // With the sign partly shown, a change of quest replaces the id without drawing new random
    // numbers.
    CBuildingTestAccess(b).QuestSignAlpha = 0.5f;
    const int32_t seed = g_randomSeed;
    b.SetLinkedQuest(4);
    EXPECT_EQ(CBuildingTestAccess(b).LinkedQuestId, 4);
    EXPECT_EQ(g_randomSeed, seed);

    b.AddFireEffect();  // no kind: the flame sits at (0, 0) with its drawn scale
    ASSERT_EQ(CBuildingTestAccess(b).FireSprites.count, 1);
    EXPECT_GE(CBuildingTestAccess(b).FireSprites[0]->Scale, 0.8f);
    EXPECT_LT(CBuildingTestAccess(b).FireSprites[0]->Scale, 1.1f);
    EXPECT_EQ(CBuildingTestAccess(b).FireSprites[0]->Y, 0.0f);
    CBuildingTestAccess(b).FireSprites[0]->Alpha = 0.3f;
    b.UpdateFire(0.1f);  // not burning: the flame dies away
    ASSERT_EQ(CBuildingTestAccess(b).FireSprites.count, 1);
    EXPECT_EQ(CBuildingTestAccess(b).FireSprites[0]->Ending, 1);
    // The fade takes 2 per second, so 0.3 falls to 0.1; the next step uses up the rest and the
    // flame leaves the list.
    EXPECT_NEAR(CBuildingTestAccess(b).FireSprites[0]->Alpha, 0.1f, 1e-5f);
    b.UpdateFire(0.1f);
    EXPECT_EQ(CBuildingTestAccess(b).FireSprites.count, 0);
}
