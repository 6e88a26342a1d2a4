/*
 * Checks how a villager picks the places it walks to: wandering near work or home, visiting an
 * altar, and meeting a partner half way. The pickers fill in a cell and a sub-cell and return 1,
 * or return 0 when no place can be had. IsInVillageArea is tested first and then used to judge the
 * wander picks. Random picks are drawn many times over and checked against limits, not against
 * exact places.
 */
#include <gtest/gtest.h>

#include "tests/world/paths/paths_fixture.h"

namespace {

class UnitPickersTest : public PathsWorldTest {
protected:
    // The rectangle is small, 3 by 2 cells, and the villager stands on its origin. Offsets from
    // (5, 10) are therefore offsets in the rectangle as well.
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(16, 24);
        map_.BuildingReg.SetVillageAreaOrigin(5, 10);
        map_.BuildingReg.CityHallWidth = 3;
        map_.BuildingReg.CityHallHeight = 2;
        unit_ = AddVillager(AddUnitKind(1), 1);
        unit_->Col = 5;
        unit_->Row = 10;
        unit_->SubCol = 2;
        unit_->SubRow = 2;
    }
    // Takes every sub-cell of a cell, which makes the cell useless to the pickers without blocking
    // or closing it.
    void FillWithTrees(int32_t col, int32_t row) {
        for (int32_t i = 0; i < map_.Grid.InnerCount; ++i)
            for (int32_t j = 0; j < map_.Grid.InnerCount; ++j) PlantTree(col, row, i, j);
    }
    CUnit* unit_ = nullptr;
    // Output places shared by the calls of a test; each pick overwrites them.
    Point2i cell_, sub_;
};

// Offsets 0 to 2 across and 0 to 1 down are inside, so (2, 1) is the last cell that counts and (3,
// 0) the first one out. Sub-cells run from 0 to 4 on both axes.
TEST_F(UnitPickersTest, TheVillageAreaIsTheRectangleOrTheWorkPlotOnFreeWalkableOpenGround) {
    const Point2i inside = map_.Grid.OffsetCell(5, 10, 2, 1);
    struct Case {
        const char* what;
        Point2i cell;
        int32_t a, b;
        int32_t expected;
    } cases[] = {
        {"origin", Point2i(5, 10), 2, 2, 1},
        {"far corner", inside, 4, 4, 1},
        {"one past the width", map_.Grid.OffsetCell(5, 10, 3, 0), 0, 0, 0},
        {"one before the origin", map_.Grid.OffsetCell(5, 10, 0, -1), 0, 0, 0},
        {"sub-cell past N - 1", Point2i(5, 10), 5, 0, 0},
        {"negative sub-cell", Point2i(5, 10), 0, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(unit_->IsInVillageArea(c.cell.x, c.cell.y, c.a, c.b), c.expected) << c.what;

    PlantTree(5, 10, 1, 1);
    EXPECT_EQ(unit_->IsInVillageArea(5, 10, 1, 1), 0) << "a tree takes the sub-cell";
    Cell(inside.x, inside.y)->Blocked = 1;
    EXPECT_EQ(unit_->IsInVillageArea(inside.x, inside.y, 0, 0), 0) << "blocked";
    // Each obstacle is taken away before the next is set, so every 0 has a single cause. The tree
    // may stay, since it takes only sub-cell (1, 1) of another cell.
    Cell(inside.x, inside.y)->Blocked = 0;
    Cell(inside.x, inside.y)->ZoneTag = 3;
    EXPECT_EQ(unit_->IsInVillageArea(inside.x, inside.y, 0, 0), 0) << "closed";
    Cell(inside.x, inside.y)->ZoneTag = 0;
    Cell(inside.x, inside.y)->TerrainType = Terrain::Water;
    EXPECT_EQ(unit_->IsInVillageArea(inside.x, inside.y, 0, 0), 0) << "water";

    // With a work building its plot is the area; its own walk test decides on its cells.
    CBuilding* work = Place(AddKind(2, 2, 11), 2, 4);
    unit_->WorkBuildingId = work->Id;
    // The very place that counted at the start is now refused: the work plot replaces the
    // rectangle and is not added to it.
    EXPECT_EQ(unit_->IsInVillageArea(5, 10, 2, 2), 0);
    for (int32_t a = 0; a < map_.Grid.InnerCount; ++a)
        EXPECT_EQ(unit_->IsInVillageArea(2, 4, a, 0), work->IsSubCellWalkable(2, 4, a, 0)) << a;
    // A work id naming nothing falls back to the village rectangle.
    unit_->WorkBuildingId = 99;
    EXPECT_EQ(unit_->IsInVillageArea(5, 10, 2, 2), 1);
}

TEST_F(UnitPickersTest, WanderPlacesLieInTheAreaAndADeadAreaEndsOnTheVillagersOwnPlace) {
    for (int32_t k = 0; k < 40; ++k) {
        ASSERT_EQ(unit_->PickWanderCellNearWork(&cell_, &sub_), 1);
        EXPECT_EQ(unit_->IsInVillageArea(cell_.x, cell_.y, sub_.x, sub_.y), 1);
    }
    // Every sub-cell of every area cell holds a tree (a saved forest): the draws end.
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i at = map_.Grid.OffsetCell(5, 10, i, j);
            FillWithTrees(at.x, at.y);
        }
    // The return value is 0, yet the outputs are still set, to the villager's own cell and
    // sub-cell. A caller that ignores the result gets a place that keeps the villager where it is.
    EXPECT_EQ(unit_->PickWanderCellNearWork(&cell_, &sub_), 0);
    EXPECT_EQ(cell_, Point2i(5, 10));
    EXPECT_EQ(sub_, Point2i(2, 2));
    // N = 1 with its one sub-cell taken.
    LayOutGrid(16, 24, 10, 10, 1);
    // Here the whole grid is planted, because strolls near home also reach beyond the rectangle.
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k)
        PlantTree(map_.Grid.Cells[k]->Col, map_.Grid.Cells[k]->Row, 0, 0);
    EXPECT_EQ(unit_->PickWanderCellNearHome(&cell_, &sub_), 0);
    EXPECT_EQ(cell_, Point2i(5, 10));
}

// Two cells of margin around 3 by 2 give offsets from -2 to 4 across and -2 to 3 down. The flag
// makes sure the margin is really used and the picks do not just stay inside.
TEST_F(UnitPickersTest, StrollsReachTwoCellsPastTheRectangleAndBuildingCellsUseTheirOwnPick) {
    bool outside = false;
    for (int32_t k = 0; k < 200; ++k) {
        ASSERT_EQ(unit_->PickWanderCellNearHome(&cell_, &sub_), 1);
        const Point2i d = map_.Grid.GetCellDelta(5, 10, cell_.x, cell_.y);
        EXPECT_GE(d.x, -2);
        EXPECT_LT(d.x, 5);
        EXPECT_GE(d.y, -2);
        EXPECT_LT(d.y, 4);
        outside = outside || d.x < 0 || d.y < 0 || d.x >= 3 || d.y >= 2;
    }
    EXPECT_TRUE(outside);
    // A home of one cell: half the strolls stay on it, inside its walkable sub-cells.
    CBuilding* home = Place(AddKind(1, 1, 1), 1, 20);
    unit_->HomeBuildingId = home->Id;
    int32_t atHome = 0;
    for (int32_t k = 0; k < 200; ++k) {
        ASSERT_EQ(unit_->PickWanderCellNearHome(&cell_, &sub_), 1);
        // Strolls that leave the home cell follow the rules checked above; only those on the
        // home's own cell have to respect its walkable sub-cells.
        if (cell_ != Point2i(1, 20)) continue;
        ++atHome;
        EXPECT_EQ(home->IsSubCellWalkable(1, 20, sub_.x, sub_.y), 1);
    }
    // The draws are random, so the test asks for at least one stroll at home and not for an exact
    // share.
    EXPECT_GT(atHome, 0);
}

TEST_F(UnitPickersTest, TheAltarPickNeedsAnAltarThatTakesVisitors) {
    EXPECT_EQ(unit_->GoToNearestAltar(&cell_, &sub_), 0);
    CBuilding* altar = Place(AddKind(2, 2, 17), 8, 12);
    EXPECT_EQ(unit_->GoToNearestAltar(&cell_, &sub_), 0) << "no priest: no visitors";
    // Id 99 names no villager added here. An entry in the worker list is enough for the altar to
    // take visitors.
    altar->Workers.Add(99);
    ASSERT_EQ(unit_->GoToNearestAltar(&cell_, &sub_), 1);
    EXPECT_EQ(map_.Grid.GetEllement(cell_.x, cell_.y)->BuildingId, altar->Id);
}

// The partner is 4 across and 2 down, so the middle is the cell at (2, 1). All four cells returned
// are that one; the two villagers differ only in the sub-cell they stand on.
TEST_F(UnitPickersTest, MeetingPlacesAreTwoSubCellsAroundAFreeMiddleHalfWayToThePartner) {
    const Point2i partner = map_.Grid.OffsetCell(5, 10, 4, 2);
    const Point2i middle = map_.Grid.OffsetCell(5, 10, 2, 1);
    Point2i t, ts, p, ps, pt, pts, pp, pps;
    ASSERT_EQ(unit_->PickMeetingPlaces(&t, &ts, &p, &ps, partner.x, partner.y, &pt, &pts, &pp, &pps), 1);
    EXPECT_EQ(t, middle);
    EXPECT_EQ(pt, middle);
    EXPECT_EQ(p, middle);
    EXPECT_EQ(pp, middle);
    EXPECT_EQ(ps, pps);
    EXPECT_EQ(ps, Point2i(1, 1)) << "the scan starts at (1, 1)";
    // Both standing places are one step from the shared middle sub-cell, in opposite directions
    // and never diagonally. Around (1, 1) that is (0, 1) with (2, 1), or (1, 0) with (1, 2).
    const Point2i d1(ts.x - ps.x, ts.y - ps.y), d2(pts.x - ps.x, pts.y - ps.y);
    EXPECT_EQ(d1.x, -d2.x);
    EXPECT_EQ(d1.y, -d2.y);
    EXPECT_EQ(std::abs(d1.x) + std::abs(d1.y), 1);

    // A middle cell full of trees: the next ring's first usable cell.
    FillWithTrees(middle.x, middle.y);
    ASSERT_EQ(unit_->PickMeetingPlaces(&t, &ts, &p, &ps, partner.x, partner.y, &pt, &pts, &pp, &pps), 1);
    EXPECT_EQ(t, map_.Grid.OffsetCell(middle.x, middle.y, -1, -1));

    // Nothing usable anywhere: nothing set.
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->Blocked = 1;
    // A marker that is no cell of the grid, to show that a failed pick leaves its outputs alone,
    // unlike the wander picks.
    t = Point2i(-7, -7);
    EXPECT_EQ(unit_->PickMeetingPlaces(&t, &ts, &p, &ps, partner.x, partner.y, &pt, &pts, &pp, &pps), 0);
    EXPECT_EQ(t, Point2i(-7, -7));
}

}  // namespace
