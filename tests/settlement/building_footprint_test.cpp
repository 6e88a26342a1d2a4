// A building's plot on the grid: core and yard, the standing and door tests, the picks, the walk
// round the core, moving, the blocked-area flood, the put-down sparkle and the destroy rule.
#include <set>
#include <utility>

#include "engine/core/random.h"
#include "game/effects/particle_effect.h"
#include "game/scene/well_known_resources.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/scenery/tree.h"

namespace {
// A villager that counts the calls a move or a released tree makes.
class CountingUnit : public CUnit {
public:
    // The counters stand in for the unit's real behaviour: a call is recorded and nothing else
    // happens, so a test reads how often the building asked for a new plan, not what the unit made
    // of it.
    int32_t NextAction() override {
        ++replans;
        return 0;
    }
    void RandomizeAnimPhase() override { ++phases; }
    void Update() override { ++steps; }
    int32_t replans = 0, phases = 0, steps = 0;
};
}  // namespace

class BuildingFootprintTest : public WorldTest {
protected:
    // The base fixture must be up before the grid is laid. The id counter is reset so that ids do
    // not depend on the buildings of earlier tests. The last argument, 5, is the number of
    // sub-cells along a cell's side, so sub-cell indices run from 0 to 4.
    void SetUp() override {
        WorldTest::SetUp();
        CBuilding::ResetIdCounter();
        LayOutGrid(12, 24, 64, 32, 5);
    }
    // A kind of plot pw x ph and core cw x ch with one level of 10 work units.
    int32_t AddKind(int32_t pw, int32_t ph, int32_t cw, int32_t ch, int32_t type = 14) {
        return AddTestBuildingKind(map_, pw, ph, cw, ch, type);
    }
    // Progress 10 equals the kind's 10 work units, which is what makes the building count as
    // finished. It is set before the building is registered; a test can change it later to switch
    // between site and finished building.
    CBuilding* Place(int32_t kind, int32_t col, int32_t row, bool built) {
        auto* b = new CBuilding(kind, col, row);
        if (built) b->Progress = 10.0f;
        map_.BuildingReg.AddBuilding(b);
        return b;
    }
    // The inverse of OffsetCell: it turns a map cell back into the plot offset (i, j) from the
    // building's origin. The tests reason in these offsets and leave the conversion to the grid.
    Point2i Delta(const CBuilding& b, Point2i cell) { return map_.Grid.GetCellDelta(b.Col, b.Row, cell.x, cell.y); }
    // Takes plot offsets, not map columns and rows. Callers use the result without a null check,
    // so the offset has to land on the map.
    CMapEllement* At(const CBuilding& b, int32_t i, int32_t j) {
        const Point2i p = map_.Grid.OffsetCell(b.Col, b.Row, i, j);
        return map_.Grid.GetEllement(p.x, p.y);
    }
    // The tree is written straight into the sub-cell, so the cell's own list of trees has to be
    // rebuilt afterwards or it would not know of it.
    CTree* PlantTree(CMapEllement* cell, int32_t a, int32_t b, float age) {
        CMapInnerEllement* sub = cell->GetInnerEllement(a, b);
        sub->Tree = new CTree();
        sub->Tree->Age = age;
        cell->RebuildTreeList();
        return sub->Tree;
    }
};

TEST_F(BuildingFootprintTest, CoreAndYardFollowTheConstructionState) {
    CBuilding* b = Place(AddKind(3, 3, 2, 2), 4, 6, false);
    EXPECT_EQ(b->GetCoreWidth(), 3);  // under construction the whole plot is core
    EXPECT_EQ(b->GetCoreHeight(), 3);
    // Nothing but Progress is changed here, yet the width drops from 3 to 2: the core's size
    // follows the building's current state and is not fixed when the building is placed.
    b->Progress = 10.0f;
    EXPECT_EQ(b->GetCoreWidth(), 2);
    int32_t yard = 0;
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j) {
            const CMapEllement* c = At(*b, i, j);
            // The core covers offsets 0 and 1 on both axes, so the yard is what has i or j at 2.
            // Sub-cell (2, 2) is the middle of a 5 x 5 cell, which keeps the rules for borders out
            // of this loop.
            const bool expectYard = i == 2 || j == 2;
            EXPECT_EQ(b->IsCellInCore(c->Col, c->Row), expectYard ? 0 : 1) << i << "," << j;
            EXPECT_EQ(b->IsYardSubCell(c->Col, c->Row, 2, 2), expectYard ? 1 : 0) << i << "," << j;
            EXPECT_EQ(b->IsSubCellWalkable(c->Col, c->Row, 2, 2), expectYard ? 1 : 0);
            yard += expectYard ? 1 : 0;
        }
    // Nine plot cells less the four of the 2 x 2 core.
    EXPECT_EQ(yard, 5);
    // The core's side facing the yard: (1, 1) with a = N - 1 rings the core, not the plot.
    const CMapEllement* inner = At(*b, 1, 1);
    // Here the two tests part: the sub-cell lies on a core cell next to the yard, so it counts as
    // yard, but it is not walkable.
    EXPECT_EQ(b->IsYardSubCell(inner->Col, inner->Row, 4, 2), 1);
    EXPECT_EQ(b->IsSubCellWalkable(inner->Col, inner->Row, 4, 2), 0);
    // The plot's own ring is walkable in both tests; cells off the plot are no yard.
    const CMapEllement* origin = At(*b, 0, 0);
    EXPECT_EQ(b->IsSubCellWalkable(origin->Col, origin->Row, 0, 3), 1);
    EXPECT_EQ(b->IsYardSubCell(origin->Col, origin->Row, 0, 3), 1);
    // The same cell's middle touches neither the plot's ring nor the yard.
    EXPECT_EQ(b->IsYardSubCell(origin->Col, origin->Row, 2, 2), 0);
    // Offset 3 is the first one past a plot that is 3 wide.
    const Point2i off = map_.Grid.OffsetCell(4, 6, 3, 0);
    EXPECT_EQ(b->IsYardSubCell(off.x, off.y, 2, 2), 0);

    // Built: every random spot is on a yard cell.
    for (int32_t k = 0; k < 200; ++k) {
        Point2i cell, sub;
        b->PickRandomCellInside(&cell, &sub);
        // The picks are random, so the rule is checked over many draws instead of against one
        // fixed spot.
        EXPECT_EQ(b->IsCellInCore(cell.x, cell.y), 0);
        EXPECT_TRUE(sub.x >= 0 && sub.x < 5 && sub.y >= 0 && sub.y < 5);
    }
    // Under construction: only the plot's outer ring, and every side is reached.
    b->Progress = 0.0f;
    std::set<int32_t> sides;
    for (int32_t k = 0; k < 300; ++k) {
        Point2i cell, sub;
        b->PickRandomCellInside(&cell, &sub);
        const Point2i d = Delta(*b, cell);
        // A spot is on the ring only if its cell is on the plot's edge and its sub-cell is on that
        // cell's outward side: 0 at offset 0, 4 at offset 2. Cell (0, 1) with sub-cell (4, 2)
        // fails, as it faces inward.
        const bool ring = (d.x == 0 && sub.x == 0) || (d.x == 2 && sub.x == 4) || (d.y == 0 && sub.y == 0) ||
                          (d.y == 2 && sub.y == 4);
        EXPECT_TRUE(ring) << d.x << "," << d.y << " sub " << sub.x << "," << sub.y;
        // The numbers 3 and 0 are just labels for two of the sides, i = 0 and j = 2; with both
        // seen the set holds two entries.
        if (d.x == 0 && sub.x == 0) sides.insert(3);
        if (d.y == 2 && sub.y == 4) sides.insert(0);
    }
    EXPECT_EQ(sides.size(), 2u);

    // Without a kind everything is 0 and nothing is picked.
    CBuilding lost(60, 1, 1);
    // No kind was added under index 60, so the size is 0 and even the building's own origin (1, 1)
    // is outside its core.
    EXPECT_EQ(lost.GetCoreWidth(), 0);
    EXPECT_EQ(lost.IsCellInCore(1, 1), 0);
    EXPECT_EQ(lost.IsUnderPlacement(), 0);
    EXPECT_EQ(lost.CanBeDestroyed(), 0);
}

TEST_F(BuildingFootprintTest, RandomPicksDrawTheCellBeforeTheSubCellAndBBeforeA) {
    CBuilding* b = Place(AddKind(3, 3, 2, 2), 4, 6, true);
    // The building draws from the global seed while the test repeats the same draws on a local
    // copy. Both start at 99, so the results agree only if the number and order of the draws
    // agree.
    g_randomSeed = 99;
    int32_t seed = 99, i = 0, j = 0;
    do {
        // A pair that falls in the 2 x 2 core is thrown away and both offsets are drawn again, i
        // first. Drawing only one of them anew would give a different sequence.
        i = RandomValueToInt(RandomStep(seed), 3);
        j = RandomValueToInt(RandomStep(seed), 3);
    } while (i < 2 && j < 2);
    // The row within the cell is drawn before the column, though the resulting point is written
    // (sa, sb). Swapping these two lines would swap the values.
    const int32_t sb = RandomValueToInt(RandomStep(seed), 5);
    const int32_t sa = RandomValueToInt(RandomStep(seed), 5);
    Point2i cell, sub;
    b->PickRandomCellInside(&cell, &sub);
    EXPECT_EQ(cell, map_.Grid.OffsetCell(4, 6, i, j));
    EXPECT_EQ(sub, Point2i(sa, sb));
    // Equal seeds at the end show that the pick made no further draw, which comparing the spots
    // alone would not reveal.
    EXPECT_EQ(g_randomSeed, seed);

    // The pacing route: Q off the cell's border, P and R its neighbours on one axis, Q twice.
    for (int32_t k = 0; k < 100; ++k) {
        Point2i c[4], s[4];
        // The four pairs come out as P, Q, R, Q, all in one yard cell.
        b->PickCellAround(&c[0], &s[0], &c[1], &s[1], &c[2], &s[2], &c[3], &s[3]);
        EXPECT_EQ(b->IsCellInCore(c[0].x, c[0].y), 0);
        for (int32_t n = 1; n < 4; ++n) EXPECT_EQ(c[n], c[0]);
        EXPECT_EQ(s[3], s[1]);
        // Q keeps to 1..3 so that a step of one to either side still lies within 0..4 and the
        // route never leaves the cell.
        EXPECT_TRUE(s[1].x >= 1 && s[1].x <= 3 && s[1].y >= 1 && s[1].y <= 3);
        // Equal steps from P to Q and from Q to R mean the three lie on a straight line. With Q =
        // (2, 3) along the first axis, P is (1, 3) and R is (3, 3).
        const Point2i dp(s[1].x - s[0].x, s[1].y - s[0].y), dr(s[2].x - s[1].x, s[2].y - s[1].y);
        EXPECT_EQ(dp, dr);
        EXPECT_TRUE(dp == Point2i(1, 0) || dp == Point2i(0, 1));
    }
    // Without a yard: three sub-cells along the outer ring.
    b->Progress = 0.0f;
    for (int32_t k = 0; k < 100; ++k) {
        Point2i c[4], s[4];
        b->PickCellAround(&c[0], &s[0], &c[1], &s[1], &c[2], &s[2], &c[3], &s[3]);
        const Point2i d = Delta(*b, c[0]);
        // While the building is a site the whole plot is core, so a walkable sub-cell here can
        // only be one on the plot's ring.
        for (int32_t n = 0; n < 3; ++n) EXPECT_EQ(b->IsSubCellWalkable(c[n].x, c[n].y, s[n].x, s[n].y), 1);
        EXPECT_TRUE(d.x == 0 || d.x == 2 || d.y == 0 || d.y == 2);
    }
    // A missing output makes the pick do nothing.
    const int32_t before = g_randomSeed;
    // The unchanged seed shows that the outputs are checked before the first draw, so a refused
    // call does not shift later random results.
    b->PickRandomCellInside(&cell, nullptr);
    b->PickEntranceCell(&cell, &sub, nullptr, &sub);
    EXPECT_EQ(g_randomSeed, before);
}

TEST_F(BuildingFootprintTest, DoorPairsLieOnTheFrontRowsAndOnlyTheInwardStepCounts) {
    CBuilding* b = Place(AddKind(1, 1, 1, 1), 3, 7, true);
    std::set<int32_t> rows;
    for (int32_t k = 0; k < 100; ++k) {
        Point2i c1, s1, c2, s2;
        b->PickEntranceCell(&c1, &s1, &c2, &s2);
        EXPECT_EQ(c1, Point2i(3, 7));
        EXPECT_EQ(c2, c1);
        // The first spot is on the cell's edge and the second one straight in from it. At the
        // corner (4, 4), where both rows meet, the second spot decides: (4, 3) belongs to the
        // lower-left row, (3, 4) to the lower-right one.
        const bool lowerLeft = s1.y == 4 && s2 == Point2i(s1.x, 3);
        const bool lowerRight = s1.x == 4 && s2 == Point2i(3, s1.y);
        EXPECT_TRUE(lowerLeft || lowerRight) << s1.x << "," << s1.y << " -> " << s2.x << "," << s2.y;
        rows.insert(lowerLeft ? 0 : 1);
        EXPECT_EQ(b->IsDoorStep(c1.x, c1.y, s1.x, s1.y, c2.x, c2.y, s2.x, s2.y), 1);
        EXPECT_EQ(b->CheckDoorStep(c1.x, c1.y, s1.x, s1.y, c2.x, c2.y, s2.x, s2.y), 1);
        // The same pair with its ends swapped is refused, so the order of the arguments carries
        // the direction.
        EXPECT_EQ(b->IsDoorStep(c2.x, c2.y, s2.x, s2.y, c1.x, c1.y, s1.x, s1.y), 0);  // outward
    }
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(b->IsDoorStep(3, 7, 4, 2, 4, 7, 3, 2), 0);  // across cells
    // From (4, 2) to (3, 1) both coordinates change; the straight step in would end at (3, 2).
    EXPECT_EQ(b->IsDoorStep(3, 7, 4, 2, 3, 7, 3, 1), 0);  // not straight in

    // A 3 x 2 plot: the door's cell is on the lower-left row (j = 1) or the lower-right one (i = 2).
    CBuilding* wide = Place(AddKind(3, 2, 2, 1), 6, 12, true);
    for (int32_t k = 0; k < 50; ++k) {
        Point2i c1, s1, c2, s2;
        wide->PickEntranceCell(&c1, &s1, &c2, &s2);
        const Point2i d = Delta(*wide, c1);
        EXPECT_TRUE((d.y == 1 && s1.y == 4) || (d.x == 2 && s1.x == 4));
    }
}

TEST_F(BuildingFootprintTest, AGridOfTwoSubCellsHoldsEveryPickInside) {
    // With two sub-cells a side each one is on the border, so there is no inner spot such as 1..3
    // on a grid of five. The picks must still stay within 0..1. The grid is laid anew before the
    // building is placed on it.
    LayOutGrid(12, 24, 64, 32, 2);
    CBuilding* b = Place(AddKind(2, 2, 1, 1), 4, 6, false);
    for (int32_t k = 0; k < 50; ++k) {
        Point2i c[4], s[4];
        b->PickCellAround(&c[0], &s[0], &c[1], &s[1], &c[2], &s[2], &c[3], &s[3]);
        b->PickEntranceCell(&c[0], &s[0], &c[1], &s[1]);
        for (const Point2i& p : s) EXPECT_TRUE(p.x >= 0 && p.x < 2 && p.y >= 0 && p.y < 2) << p.x << "," << p.y;
    }
    // The first loop ran on a site, which has no yard; finishing the building sends the same pick
    // through its yard case.
    b->Progress = 10.0f;
    for (int32_t k = 0; k < 50; ++k) {
        Point2i c[4], s[4];
        b->PickCellAround(&c[0], &s[0], &c[1], &s[1], &c[2], &s[2], &c[3], &s[3]);
        for (const Point2i& p : s) EXPECT_TRUE(p.x >= 0 && p.x < 2 && p.y >= 0 && p.y < 2) << p.x << "," << p.y;
    }
}

TEST_F(BuildingFootprintTest, TheWalkRoundTheCoreTakesTheShorterWayAndWalkTwoOnATie) {
    CBuilding* b = Place(AddKind(3, 4, 2, 3), 4, 6, true);
    auto cell = [&](int32_t i, int32_t j) { return map_.Grid.OffsetCell(4, 6, i, j); };
    struct Case {
        Point2i a, b;
        std::vector<Point2i> walk;
    };
    // The 2 x 3 core has no inner cell, so its six cells form one closed ring and two cells are
    // joined by two walks. From (0, 1) to (1, 0) one passes only (0, 0), the other (0, 2), (1, 2)
    // and (1, 1). Neither end is part of the list.
    const Case cases[] = {
        {{0, 0}, {1, 2}, {{0, 1}, {0, 2}}},  // opposite corners: two each, walk 2
        {{0, 1}, {1, 0}, {{0, 0}}},          // walk 1 is shorter
        {{1, 0}, {0, 1}, {{0, 0}}},          // walk 2 is shorter
        {{0, 2}, {1, 1}, {{1, 2}}},
    };
    for (const Case& c : cases) {
        TArray<Point2i> out;
        // The leftover entry must be gone afterwards: a route that is found replaces the list's
        // content instead of adding to it.
        out.Add(Point2i(99, 99));
        const Point2i a = cell(c.a.x, c.a.y), e = cell(c.b.x, c.b.y);
        b->RouteAroundCore(a.x, a.y, e.x, e.y, &out);
        ASSERT_EQ(out.count, static_cast<int32_t>(c.walk.size())) << c.a.x << "," << c.a.y;
        for (int32_t k = 0; k < out.count; ++k) EXPECT_EQ(out[k], cell(c.walk[k].x, c.walk[k].y));
    }
    // Same cell, a cell off the core's border or behind the origin: the list stays.
    TArray<Point2i> out;
    out.Add(Point2i(7, 7));
    // The core spans i 0..1 and j 0..2, so (2, 3) is a yard cell and (-1, 0) is off the plot
    // altogether.
    const Point2i a = cell(0, 0), yard = cell(2, 3), behind = cell(-1, 0);
    b->RouteAroundCore(a.x, a.y, a.x, a.y, &out);
    b->RouteAroundCore(a.x, a.y, yard.x, yard.y, &out);
    b->RouteAroundCore(behind.x, behind.y, a.x, a.y, &out);
    b->RouteAroundCore(a.x, a.y, yard.x, yard.y, nullptr);
    ASSERT_EQ(out.count, 1);
    EXPECT_EQ(out[0], Point2i(7, 7));
}

TEST_F(BuildingFootprintTest, MovingAForestClearingClearsItsNewPlotAndReleasesTheCutter) {
    CBuilding* b = Place(AddKind(2, 2, 2, 2, 9), 2, 2, true);
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) EXPECT_EQ(At(*b, i, j)->BuildingId, b->Id);
    // The new plot at (6, 10): its origin cell (i = 0, j = 0).
    CMapEllement* target = map_.Grid.GetEllement(6, 10);
    CTree* grown = PlantTree(target, 2, 2, 120.0f);  // inside, grown: stays
    // This tree is older than the one that stays, so its place on the plot's edge, not its age, is
    // what removes it.
    PlantTree(target, 0, 2, 130.0f);                 // a = 0 on i = 0: the ring
    CTree* young = PlantTree(target, 3, 3, 40.0f);   // inside but young
    auto* cutter = new CountingUnit();
    cutter->Phase = 2;
    // Phase and the pending step start at values other than 0 so that the reset after the move can
    // be seen.
    CUnitTestAccess(*cutter).StepPending = 1;
    map_.UnitReg.AddUnit(cutter);
    // Both trees name the same cutter, one that the move removes and one that it keeps. Each
    // releases him, which is why two replans are expected below.
    young->ChopperId = cutter->Id;
    grown->ChopperId = cutter->Id;
    b->MoveTo(6, 10);
    EXPECT_EQ(b->Col, 6);
    EXPECT_EQ(b->Row, 10);
    EXPECT_EQ(map_.Grid.GetEllement(2, 2)->BuildingId, -1);
    EXPECT_EQ(target->BuildingId, b->Id);
    // Of three trees one is left. Only the kept tree's pointer is used from here on, since the
    // others have left the plot.
    ASSERT_EQ(target->TreeCells.count, 1);
    EXPECT_EQ(target->GetInnerEllement(2, 2)->Tree, grown);
    EXPECT_EQ(grown->ChopperId, -1);
    EXPECT_EQ(cutter->replans, 2);
    EXPECT_EQ(cutter->Phase, 0);
    EXPECT_EQ(CUnitTestAccess(*cutter).StepPending, 0);
    // The centre and anchor follow the plot.
    CBuilding fresh(b->DescIndex, 6, 10);
    EXPECT_EQ(b->GetCenter().x, fresh.GetCenter().x);
    EXPECT_EQ(CBuildingTestAccess(*b).AnchorY, CBuildingTestAccess(fresh).AnchorY);

    // A kind that cannot be moved stays.
    map_.BuildingReg.GetBuildingDesc(b->DescIndex)->CanBeMoved = 0;
    b->MoveTo(1, 1);
    EXPECT_EQ(b->Col, 6);
}

TEST_F(BuildingFootprintTest, MovingCarriesTheWorkersAndBuildersOnThePlot) {
    CBuilding* b = Place(AddKind(2, 2, 1, 1), 2, 4, false);
    const Point2i oldCell = map_.Grid.OffsetCell(2, 4, 1, 1);
    // A unit's place is kept twice, in its own fields and in the sub-cell's list of ids. Both are
    // filled here because the move has to change both.
    auto stand = [&](CountingUnit* u, Point2i c, int32_t a, int32_t s) {
        map_.UnitReg.AddUnit(u);
        u->Col = c.x;
        u->Row = c.y;
        u->SubCol = a;
        u->SubRow = s;
        map_.Grid.GetEllement(c.x, c.y)->AddUnitToInner(u->Id, a, s);
    };
    auto* builder = new CountingUnit();
    stand(builder, oldCell, 4, 2);
    builder->Action = UnitAction::Hammer;
    // The work cell is set to the cell he stands on, so a move that carries one and forgets the
    // other shows up.
    CUnitTestAccess(*builder).PlaceCol = oldCell.x;
    CUnitTestAccess(*builder).PlaceRow = oldCell.y;
    auto* worker = new CountingUnit();
    stand(worker, map_.Grid.OffsetCell(2, 4, 0, 1), 1, 1);
    auto* passer = new CountingUnit();  // on the plot, in neither list
    stand(passer, map_.Grid.OffsetCell(2, 4, 1, 0), 2, 2);
    auto* away = new CountingUnit();  // a worker standing elsewhere
    stand(away, Point2i(9, 20), 0, 0);
    b->Builders.Add(builder->Id);
    b->Workers.Add(worker->Id);
    b->Workers.Add(away->Id);

    b->MoveTo(5, 12);
    const Point2i newCell = map_.Grid.OffsetCell(5, 12, 1, 1);
    // The offset within the plot is kept: (1, 1) from (2, 4) becomes (1, 1) from (5, 12), with the
    // same sub-cell.
    EXPECT_EQ(Point2i(builder->Col, builder->Row), newCell);
    EXPECT_EQ(Point2i(builder->SubCol, builder->SubRow), Point2i(4, 2));
    EXPECT_EQ(Point2i(CUnitTestAccess(*builder).PlaceCol, CUnitTestAccess(*builder).PlaceRow), newCell);
    const Vector2f at = map_.Grid.InnerCellToScreen(newCell.x, newCell.y, 4, 2);
    EXPECT_EQ(builder->X, at.x);
    EXPECT_EQ(builder->Y, at.y);
    EXPECT_EQ(builder->phases, 1);
    EXPECT_EQ(builder->steps, 1);
    EXPECT_EQ(map_.Grid.GetEllement(oldCell.x, oldCell.y)->GetInnerEllement(4, 2)->UnitIds.count, 0);
    ASSERT_EQ(map_.Grid.GetEllement(newCell.x, newCell.y)->GetInnerEllement(4, 2)->UnitIds.count, 1);
    EXPECT_EQ(Point2i(worker->Col, worker->Row), map_.Grid.OffsetCell(5, 12, 0, 1));
    EXPECT_EQ(CUnitTestAccess(*worker).PlaceCol, -1);  // only a hammering builder's work cell moves
    // Standing on the plot is not enough: this unit is in neither the builders' nor the workers'
    // list. The next check is the reverse, a listed worker who is not on the plot.
    EXPECT_EQ(Point2i(passer->Col, passer->Row), map_.Grid.OffsetCell(2, 4, 1, 0));
    EXPECT_EQ(Point2i(away->Col, away->Row), Point2i(9, 20));
    EXPECT_EQ(away->steps, 0);

    // A builder doing anything else keeps its work cell.
    builder->Action = UnitAction::WalkToWork;
    b->MoveTo(2, 4);
    EXPECT_EQ(Point2i(builder->Col, builder->Row), oldCell);
    // The second move takes the builder back to his old cell, but his work cell still shows the
    // place from the first move.
    EXPECT_EQ(Point2i(CUnitTestAccess(*builder).PlaceCol, CUnitTestAccess(*builder).PlaceRow), newCell);
}

TEST_F(BuildingFootprintTest, DwellingsCanBeDestroyedWhileAnotherCounts) {
    const int32_t dwelling = AddKind(1, 1, 1, 1, 0);
    CBuilding* first = Place(dwelling, 2, 2, true);
    CBuilding* second = Place(dwelling, 5, 5, true);
    EXPECT_EQ(first->CanBeDestroyed(), 1);
    EXPECT_EQ(second->CanBeDestroyed(), 1);
    // Only one counts: the built one stays, an upgraded one too; one in its first construction goes.
    CBuildingTestAccess(*second).Damaged = 1;
    // A damaged dwelling no longer counts, which leaves the first as the only one that does.
    EXPECT_EQ(first->CanBeDestroyed(), 0);
    EXPECT_EQ(second->CanBeDestroyed(), 0);
    second->Progress = 0.0f;
    // No progress at level 0 means a first construction. The same progress at level 1, just below,
    // is an upgrade of a dwelling that already stood, and that is refused.
    EXPECT_EQ(second->CanBeDestroyed(), 1);
    second->Level = 1;
    EXPECT_EQ(second->CanBeDestroyed(), 0);
    // Other kinds: the kind's flag, on an open, unblocked origin.
    CBuilding* shed = Place(AddKind(1, 1, 1, 1, 14), 8, 8, true);
    EXPECT_EQ(shed->CanBeDestroyed(), 1);
    map_.Grid.GetEllement(8, 8)->Blocked = 1;
    EXPECT_EQ(shed->CanBeDestroyed(), 0);
    // The block is lifted before the zone is tested, so each refusal has one cause.
    map_.Grid.GetEllement(8, 8)->Blocked = 0;
    map_.Grid.GetEllement(8, 8)->ZoneTag = 2;
    EXPECT_EQ(shed->CanBeDestroyed(), 0);
    // The open level is raised to the cell's tag 2 before the kind's flag is cleared, so that the
    // flag is what is tested.
    map_.Grid.OpenZoneLevel = 2;
    map_.BuildingReg.GetBuildingDesc(shed->DescIndex)->CanBeDestroyed = 0;
    EXPECT_EQ(shed->CanBeDestroyed(), 0);
}

TEST_F(BuildingFootprintTest, PlotScansAndThePutDownSparkle) {
    CBuilding* b = Place(AddKind(3, 2, 3, 2), 4, 8, true);
    EXPECT_EQ(b->IsUnderPlacement(), 0);
    EXPECT_EQ(b->IsOnBlockedCell(), 0);
    // Offset (2, 1) is the plot's last cell, so the scan has to cover the whole plot to find it.
    At(*b, 2, 1)->GhostFlag = 1;
    At(*b, 1, 0)->Blocked = 1;
    At(*b, 2, 1)->Blocked = 1;
    EXPECT_EQ(b->IsUnderPlacement(), 1);
    EXPECT_EQ(b->IsOnBlockedCell(), 1);
    // A blocked cell off the plot, to show that clearing stops at the plot's edge.
    map_.Grid.GetEllement(3, 3)->Blocked = 1;
    b->ClearBlockedFlags();
    EXPECT_EQ(b->IsOnBlockedCell(), 0);
    EXPECT_EQ(map_.Grid.GetEllement(3, 3)->Blocked, 1);

    // Size k = max(3, 2) - 1 = 2: the third file, half the plot's diagonal up and a cell higher.
    g_particleSlots[kPyroHandMagicMove3] = 7;
    g_randomSeed = 5;
    int32_t seed = 5;
    // The emission time takes the first draw after the seed is set, so the test repeats that one
    // draw on its own copy.
    const float emit = 3.0f + static_cast<float>(RandomStep(seed)) / 32768.0f;
    b->SpawnPlacementEffect();
    // The slots are global, so they are put back right after use, before an ASSERT could end the
    // test and leave the 7 behind.
    ResetWellKnownResources();
    ASSERT_EQ(b->GetDoneEffects().count, 1);
    auto* effect = dynamic_cast<CParticleEffect*>(b->GetDoneEffects()[0]);
    ASSERT_NE(effect, nullptr);
    const Vector2f p0 = map_.Grid.CellToScreen(4, 8);
    const Point2i far = map_.Grid.OffsetCell(4, 8, 2, 1);
    const Vector2f p1 = map_.Grid.CellToScreen(far.x, far.y);
    // The far cell is at (width - 1, height - 1). Half the difference between the two cells'
    // screen points is the offset, and the 32 taken off the height is one cell.
    EXPECT_EQ(effect->x, (p0.x - p1.x) / 2.0f);
    EXPECT_EQ(effect->y, (p0.y - p1.y) / 2.0f - 32.0f);
    EXPECT_EQ(effect->emitDuration, emit);
    EXPECT_EQ(effect->descIndex, 7);
    EXPECT_EQ(effect->mapRelative, 1);
}

TEST_F(BuildingFootprintTest, TheBlockedAreaFloodsCellsAndBuildingsAlike) {
    // left (blocked) - c1 - right (blocked) - c2 - a building on a free origin - c3.
    auto step = [&](Point2i from) { return map_.Grid.OffsetCell(from.x, from.y, 1, 0); };
    const Point2i leftAt(3, 4), c1 = step(leftAt), rightAt = step(c1), c2 = step(rightAt), freeAt = step(c2),
                                c3 = step(freeAt);
    const int32_t one = AddKind(1, 1, 1, 1);
    CBuilding* left = Place(one, leftAt.x, leftAt.y, true);
    CBuilding* right = Place(one, rightAt.x, rightAt.y, true);
    CBuilding* free = Place(one, freeAt.x, freeAt.y, true);
    // The origin of the last building is left out. It is the gap in the chain, so c3 behind it is
    // blocked but must not be reached.
    for (const Point2i& q : {leftAt, c1, rightAt, c2, c3}) map_.Grid.GetEllement(q.x, q.y)->Blocked = 1;
    left->FlagBlockedArea();
    EXPECT_EQ(CBuildingTestAccess(*left).BlockedAreaFlag, 1);
    EXPECT_EQ(CBuildingTestAccess(*right).BlockedAreaFlag, 1);
    EXPECT_EQ(CBuildingTestAccess(*free).BlockedAreaFlag, 0);
    for (const Point2i& q : {leftAt, c1, rightAt, c2}) EXPECT_EQ(map_.Grid.GetEllement(q.x, q.y)->BlockedAreaFlag, 1);
    EXPECT_EQ(map_.Grid.GetEllement(freeAt.x, freeAt.y)->BlockedAreaFlag, 0);
    EXPECT_EQ(map_.Grid.GetEllement(c3.x, c3.y)->BlockedAreaFlag, 0);

    // Started from a cell the flood hands over to the buildings it meets; a flagged building
    // stops it.
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->BlockedAreaFlag = 0;
    CBuildingTestAccess(*left).BlockedAreaFlag = 1;
    CBuildingTestAccess(*right).BlockedAreaFlag = 0;
    map_.Grid.GetEllement(c2.x, c2.y)->SpreadFlag();
    EXPECT_EQ(CBuildingTestAccess(*right).BlockedAreaFlag, 1);
    EXPECT_EQ(map_.Grid.GetEllement(c1.x, c1.y)->BlockedAreaFlag, 1);
    // The flood passes from c2 through the right building to c1 and ends at the left one, whose
    // flag is already set, so that building's cell stays at 0.
    EXPECT_EQ(map_.Grid.GetEllement(leftAt.x, leftAt.y)->BlockedAreaFlag, 0);
    // Its origin is not blocked, so a flood started from this building does nothing.
    free->FlagBlockedArea();
    EXPECT_EQ(CBuildingTestAccess(*free).BlockedAreaFlag, 0);
}

TEST_F(BuildingFootprintTest, AWholeBlockedMapFloodsWithoutDeepCalls) {
    LayOutGrid(127, 127, 64, 32, 5);
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->Blocked = 1;
    CBuilding* b = Place(AddKind(2, 2, 2, 2), 60, 60, true);
    CBuilding* other = Place(AddKind(1, 1, 1, 1), 10, 100, true);
    // All 127 * 127 = 16129 cells are joined, so a flood that called itself once per cell could
    // nest thousands of calls deep. Starting in a corner makes it cross the whole map.
    map_.Grid.GetEllement(0, 0)->SpreadFlag();
    int32_t flagged = 0;
    // Each flag is 0 or 1, so the sum is the number of cells reached.
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) flagged += map_.Grid.Cells[k]->BlockedAreaFlag;
    EXPECT_EQ(flagged, 127 * 127);
    EXPECT_EQ(CBuildingTestAccess(*b).BlockedAreaFlag, 1);
    EXPECT_EQ(CBuildingTestAccess(*other).BlockedAreaFlag, 1);
}
