/*
 * Checks the arithmetic of the diamond grid, between cells, sub-cells and screen points, and the
 * camera that glides over it. The screen conversions need just the cell size and indexes, so their
 * tests set sizes directly; looking up a cell object is the case that lays out a map. Sub-cell
 * centres are tested against their inverse, and neighbours and deltas against OffsetCell, so a
 * change to one formula has to be matched in its partner. In the camera tests a target of 1 on
 * both axes means no target.
 */
#include "tests/world/world_fixture.h"

using MapGridTest = WorldTest;

TEST_F(MapGridTest, CellCentresStaggerOddRowsIncludingNegativeOnes) {
    map_.Grid.CellWidth = 64;
    map_.Grid.CellHeight = 32;
    // Odd rows shift by half a width: 2 * 64 + 32 = 160 for row 1. Rows lie 16 apart, half the
    // height.
    const Vector2f a = map_.Grid.CellToScreen(2, 0), b = map_.Grid.CellToScreen(2, 1),
                   c = map_.Grid.CellToScreen(2, -1);
    EXPECT_EQ(a.x, 128.0f);
    EXPECT_EQ(a.y, 0.0f);
    EXPECT_EQ(b.x, 160.0f);
    EXPECT_EQ(b.y, 16.0f);
    // The remainder keeps its sign: an odd negative row sticks out to the left.
    EXPECT_EQ(c.x, 96.0f);
    EXPECT_EQ(c.y, -16.0f);
}

TEST_F(MapGridTest, SubCellCentresAndTheirInverse) {
    map_.Grid.CellWidth = 100;
    map_.Grid.CellHeight = 50;
    map_.Grid.InnerCount = 5;
    const Vector2f top = map_.Grid.InnerCellToScreen(3, 4, 0, 0);
    EXPECT_FLOAT_EQ(top.x, 300.0f);
    EXPECT_FLOAT_EQ(top.y, 100.0f - 25.0f + 5.0f);
    // A step in i moves 10 right and 5 down, a fifth of half the cell, so i = 4 lands at 300 + 40.
    const Vector2f right = map_.Grid.InnerCellToScreen(3, 4, 4, 0);
    EXPECT_FLOAT_EQ(right.x, 340.0f);
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t j = 0; j < 5; ++j) {
            const Vector2f p = map_.Grid.InnerCellToScreen(3, 4, i, j);
            Point2i sub;
            const Point2i cell = map_.Grid.ScreenToCell(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), &sub);
            EXPECT_EQ(cell, Point2i(3, 4));
            EXPECT_EQ(sub, Point2i(i, j)) << i << "," << j;
        }
    }
    map_.Grid.InnerCount = 1;
    EXPECT_EQ(map_.Grid.InnerCellToScreen(3, 4, 2, 2).x, map_.Grid.CellToScreen(3, 4).x);
    Point2i sub(7, 7);
    map_.Grid.ScreenToCell(300, 100, &sub);
    EXPECT_EQ(sub, Point2i(0, 0));
}

TEST_F(MapGridTest, ScreenToCellFindsDiamondsAndBreaksTiesBySmallerColumnThenRow) {
    map_.Grid.CellWidth = 64;
    map_.Grid.CellHeight = 32;
    // A point is in a diamond when |dx| / 32 + |dy| / 16 is at most 1. (144, 8) gives 16 / 32 + 8
    // / 16 = 1 for both (2, 0) and (2, 1), hence the tie below.
    EXPECT_EQ(map_.Grid.ScreenToCell(128, 0), Point2i(2, 0));
    EXPECT_EQ(map_.Grid.ScreenToCell(160, 16), Point2i(2, 1));
    // The corner shared by (1, 0), (2, 0), (1, 1) and (2, -1): the smallest column, then row.
    EXPECT_EQ(map_.Grid.ScreenToCell(96, 0), Point2i(1, 0));
    // On the edge between (2, 0) and (2, 1) only: the smaller row.
    EXPECT_EQ(map_.Grid.ScreenToCell(144, 8), Point2i(2, 0));
    // Left of and above the map: negative answers, not clipped.
    EXPECT_LT(map_.Grid.ScreenToCell(-40, 0).x, 0);
    EXPECT_LT(map_.Grid.ScreenToCell(10, -30).y, 0);
    // A height of zero must be answered with no cell instead of a division by it.
    map_.Grid.CellHeight = 0;
    Point2i sub;
    EXPECT_EQ(map_.Grid.ScreenToCell(10, 10, &sub), Point2i(-1, -1));
}

TEST_F(MapGridTest, OffsetCellAndNeighbourAgree) {
    // i and j both lead downwards, so (1, 1) drops two rows in the same column, while (1, -1)
    // cancels the rows and moves one column right.
    EXPECT_EQ(map_.Grid.OffsetCell(3, 4, 1, 1), Point2i(3, 6));
    EXPECT_EQ(map_.Grid.OffsetCell(3, 4, 1, -1), Point2i(4, 4));
    EXPECT_EQ(map_.Grid.OffsetCell(3, 4, -1, -1), Point2i(3, 2));
    // One odd and one even row, because the column shift depends on the parity.
    for (int32_t row = 3; row <= 4; ++row)
        for (int32_t c = -1; c <= 1; ++c)
            for (int32_t d = -1; d <= 1; ++d)
                EXPECT_EQ(map_.Grid.NeighbourCell(3, row, c, d), map_.Grid.OffsetCell(3, row, c, d)) << row << c << d;
}

TEST_F(MapGridTest, CellDeltaInvertsOffsets) {
    map_.Grid.CellWidth = 64;
    map_.Grid.CellHeight = 32;
    for (int32_t row = 8; row <= 9; ++row)
        for (int32_t i = -3; i <= 3; ++i)
            for (int32_t j = -3; j <= 3; ++j) {
                const Point2i to = map_.Grid.OffsetCell(5, row, i, j);
                EXPECT_EQ(map_.Grid.GetCellDelta(5, row, to.x, to.y), Point2i(i, j)) << row << " " << i << " " << j;
            }
    EXPECT_EQ(map_.Grid.GetCellDelta(5, 5, 5, 5), Point2i(0, 0));
    map_.Grid.CellWidth = 0;
    EXPECT_EQ(map_.Grid.GetCellDelta(0, 0, 5, 5), Point2i(0, 0));
}

TEST_F(MapGridTest, GetEllementRejectsCellsOffTheMap) {
    LayOutGrid(4, 3);
    EXPECT_NE(map_.Grid.GetEllement(3, 2), nullptr);
    EXPECT_EQ(map_.Grid.GetEllement(3, 2)->Col, 3);
    EXPECT_EQ(map_.Grid.GetEllement(4, 0), nullptr);
    EXPECT_EQ(map_.Grid.GetEllement(0, 3), nullptr);
    EXPECT_EQ(map_.Grid.GetEllement(-1, 0), nullptr);
    map_.Grid.MapHeight = 5;  // larger than the cell list
    // Row 4 passes the height check, but index 4 * 4 = 16 is beyond the 12 cells.
    EXPECT_EQ(map_.Grid.GetEllement(0, 4), nullptr);
}

TEST_F(MapGridTest, CameraGlideSnapsOnTheLastStepAndClamps) {
    map_.Camera.CameraMinX = -2000.0f;
    map_.Camera.CameraMinY = -2000.0f;
    map_.Camera.CameraTargetX = -500.0f;
    map_.Camera.CameraTargetY = 0.0f;
    map_.Camera.UpdateCameraScroll(0.25f, map_.Disasters);  // 250 pixels at 1024 wide
    EXPECT_FLOAT_EQ(map_.Camera.CameraX, -250.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, -500.0f);
    map_.Camera.UpdateCameraScroll(0.25f, map_.Disasters);  // exactly the remaining distance
    EXPECT_EQ(map_.Camera.CameraX, -500.0f);
    // 1 can mark the lack of a target because CenterCameraOn clamps real ones to 0 at most.
    EXPECT_EQ(map_.Camera.CameraTargetX, 1.0f);
    EXPECT_EQ(map_.Camera.CameraTargetY, 1.0f);

    // No target: nothing moves, drift included.
    map_.Disasters.QuakeShakeStep = 2.0f;
    map_.Disasters.QuakeDirX = -10.0f;
    map_.Camera.UpdateCameraScroll(1.0f, map_.Disasters);
    EXPECT_EQ(map_.Camera.CameraX, -500.0f);

    // The drift is added after the glide; the result stays within the limits.
    map_.Camera.CameraTargetX = -1990.0f;
    map_.Camera.CameraTargetY = -10.0f;
    map_.Camera.UpdateCameraScroll(10.0f, map_.Disasters);
    EXPECT_EQ(map_.Camera.CameraX, -2000.0f);
    EXPECT_EQ(map_.Camera.CameraY, -10.0f);
}

TEST_F(MapGridTest, CentringAimsAtTheScreenCentreWithinLimits) {
    map_.Camera.CameraMinX = -1000.0f;
    map_.Camera.CameraMinY = -1000.0f;
    // The target is half the 1024 x 768 screen minus the point: 512 - 812 = -300 and 384 - 584 =
    // -200.
    map_.Camera.CenterCameraOn(812.0f, 584.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, -300.0f);
    EXPECT_EQ(map_.Camera.CameraTargetY, -200.0f);
    map_.Camera.CenterCameraOn(100.0f, 100.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, 0.0f);
    map_.Camera.CenterCameraOn(5000.0f, 100.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, -1000.0f);
    // A negative x is no place to look at: both axes get 1, no target, rather than a clamped 0.
    map_.Camera.CenterCameraOn(-1.0f, 100.0f);
    EXPECT_EQ(map_.Camera.CameraTargetX, 1.0f);
    EXPECT_EQ(map_.Camera.CameraTargetY, 1.0f);
}
