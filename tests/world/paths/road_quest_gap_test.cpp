// What a road quest still lacks: the road pieces between the city hall's plot and the quest's
// cell, counted from both ends, over cells where a piece may go.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/world/paths/paths_fixture.h"
#include "world/paths/map_passability.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"

namespace {

// A 2 x 2 hall at (8, 14) on a 20 x 34 grid of open land with the two road kinds; cells are named
// by offsets along the grid's axes from the hall's origin. The quest's cell lies nine steps along
// the first axis: seven free cells part it from the hall's plot.
class RoadQuestGapTest : public PathsWorldTest {
protected:
    static constexpr int32_t kHallCol = 8, kHallRow = 14;
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(20, 34);
        hall_ = Place(AddKind(2, 2, 6), kHallCol, kHallRow);
        map_.BuildingReg.CityHallId = hall_->Id;
        woodKind_ = AddKind(1, 1, 33);
        stoneKind_ = AddKind(1, 1, 34);
        shedKind_ = AddKind(1, 1, 14);
    }
    Point2i Where(int32_t i, int32_t j) const { return map_.Grid.OffsetCell(kHallCol, kHallRow, i, j); }
    CMapEllement* At(int32_t i, int32_t j) { return CellAt(kHallCol, kHallRow, i, j); }
    RoadQuestGap Gap(bool stone) {
        const Point2i target = Where(9, 0);
        return FindRoadQuestGap(map_, stone, target.x, target.y);
    }
    // The gap's cells as offsets from the hall's origin, "i,j" each.
    std::vector<std::string> Offsets(const RoadQuestGap& gap) const {
        std::vector<std::string> out;
        for (const Point2i p : gap.cells)
            for (int32_t i = -3; i <= 12; ++i)
                for (int32_t j = -6; j <= 6; ++j)
                    if (Where(i, j).x == p.x && Where(i, j).y == p.y)
                        out.push_back(std::to_string(i) + "," + std::to_string(j));
        return out;
    }
    CBuilding* hall_ = nullptr;
    int32_t woodKind_ = -1, stoneKind_ = -1, shedKind_ = -1;
};

std::vector<std::string> Along(int32_t from, int32_t to) {
    std::vector<std::string> out;
    for (int32_t i = from; i <= to; ++i) out.push_back(std::to_string(i) + ",0");
    return out;
}

// Road laid from either end (or between them) counts; the cells shown are the ones still free.
TEST_F(RoadQuestGapTest, RoadLaidFromEitherEndCountsAndOnlyTheFreeCellsAreShown) {
    struct Case {
        const char* name;
        std::vector<int32_t> wood, stone;  // offsets i along j = 0
        bool stoneQuest;
        int32_t missing;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"nothing laid", {}, {}, false, 7, Along(2, 8)},
        {"three pieces from the hall's side", {2, 3, 4}, {}, false, 4, Along(5, 8)},
        {"three pieces from the quest's side", {6, 7, 8}, {}, false, 4, Along(2, 5)},
        {"two from each end", {2, 3, 7, 8}, {}, false, 3, Along(4, 6)},
        {"a piece in the middle, joined to neither", {5}, {}, false, 6, {"2,0", "3,0", "4,0", "6,0", "7,0", "8,0"}},
        {"a stone road serves the wooden road's quest", {}, {2, 3, 4, 5, 6, 7, 8}, false, 0, {}},
        {"wood does not serve the stone road's quest, a stone piece goes over it",
         {2, 3, 4, 5, 6, 7, 8},
         {},
         true,
         7,
         Along(2, 8)},
        {"stone from the quest's side", {2, 3}, {7, 8}, true, 5, Along(2, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t i = 2; i <= 8; ++i) At(i, 0)->RoadWood = At(i, 0)->RoadStone = 0;
        for (const int32_t i : c.wood) At(i, 0)->RoadWood = 1;
        for (const int32_t i : c.stone) At(i, 0)->RoadStone = 1;
        const RoadQuestGap gap = Gap(c.stoneQuest);
        EXPECT_EQ(gap.missing, c.missing);
        EXPECT_EQ(Offsets(gap), c.cells);
        EXPECT_EQ(gap.waiting, 0);
    }
}

// Cells that refuse a piece are gone round; the way shown steps across edges from the hall's
// plot to the quest's cell on cells that take a piece.
TEST_F(RoadQuestGapTest, TheGapGoesRoundWhatRefusesAPieceAndStepsAcrossEdges) {
    PlantTree(Where(5, 0).x, Where(5, 0).y, 2, 2);
    At(5, 0)->RebuildTreeList();
    Place(shedKind_, Where(5, 1).x, Where(5, 1).y);  // a building's plot
    // Round the tree and the shed by the row beyond: two cells more than the straight way.
    const RoadQuestGap gap = Gap(false);
    ASSERT_EQ(gap.missing, 9);
    ASSERT_EQ(gap.cells.size(), 9u);
    std::vector<Point2i> way = {Where(1, 0)};
    way.insert(way.end(), gap.cells.begin(), gap.cells.end());
    way.push_back(Where(9, 0));
    for (size_t k = 1; k < way.size(); ++k) {
        const Point2i d = map_.Grid.GetCellDelta(way[k - 1].x, way[k - 1].y, way[k].x, way[k].y);
        EXPECT_EQ(d.x * d.x + d.y * d.y, 1) << "step " << k;
    }
    for (const Point2i p : gap.cells) {
        const CMapEllement* cell = map_.Grid.GetEllement(p.x, p.y);
        EXPECT_EQ(cell->TreeCells.count, 0);
        EXPECT_EQ(cell->BuildingId, -1);
    }
}

// Sheds scattered over the field, every ninth cell along a slant, and the quest's cell off both
// axes of the hall: of the many ways that need the fewest pieces the one shown bends least, so that
// it reads as a road to lay and not as a staircase across the map.
TEST_F(RoadQuestGapTest, AmongTheShortestGapsTheOneShownBendsLeast) {
    for (int32_t i = -6; i <= 14; ++i)
        for (int32_t j = -6; j <= 12; ++j) {
            const Point2i at = Where(i, j);
            if (at.x < 0 || at.y < 0 || at.x >= 20 || at.y >= 34 || (i >= -1 && i <= 2 && j >= -1 && j <= 2)) continue;
            if (((i * 7 + j * 13) % 9 + 9) % 9 == 0) Place(shedKind_, at.x, at.y);
        }
    struct Case {
        const char* name;
        int32_t i, j;     // the quest's cell
        int32_t missing;  // the fewest pieces from the hall's plot
        int32_t bends;
    };
    const Case cases[] = {
        {"one straight run up-right", 2, -6, 6, 0},    {"one straight run down-left", -1, 8, 7, 0},
        {"up-left, then down-left", -5, 6, 9, 1},      {"up-left, then up-right", -4, -5, 8, 1},
        {"far down-left, round a shed", -6, 9, 13, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Point2i target = Where(c.i, c.j);
        const RoadQuestGap gap = FindRoadQuestGap(map_, false, target.x, target.y);
        ASSERT_EQ(gap.missing, c.missing);
        int32_t bends = 0;
        Point2i last(0, 0);
        for (size_t k = 1; k < gap.cells.size(); ++k) {
            const Point2i d =
                map_.Grid.GetCellDelta(gap.cells[k - 1].x, gap.cells[k - 1].y, gap.cells[k].x, gap.cells[k].y);
            ASSERT_EQ(d.x * d.x + d.y * d.y, 1) << "step " << k;
            if (k > 1 && (d.x != last.x || d.y != last.y)) ++bends;
            last = d;
        }
        EXPECT_EQ(bends, c.bends);
    }
}

// The gap is kept between frames and the way shown stays: a piece laid on it or a block on it is
// seen at the next ask, while a shorter way that opens beside it (a tree felled, the fog lifted, a
// shed pulled down) leaves it where it is, so that the glow moves only by what the player does or
// by what stops a piece. A piece put down on the shorter way then takes the glow there.
TEST_F(RoadQuestGapTest, TheWayShownStaysTillAPieceOrABlockMovesIt) {
    const auto fellTree = [this] {
        CMapInnerEllement* sub = At(5, 0)->GetInnerEllement(2, 2);
        delete sub->Tree;
        sub->Tree = nullptr;
        At(5, 0)->RebuildTreeList();
    };
    struct Case {
        const char* name;
        std::function<void()> block, change;
        int32_t before, after;
        bool wayMoves;
    };
    const Case cases[] = {
        {"a road laid on the way", [] {}, [this] { At(4, 0)->RoadWood = 1; }, 7, 6, false},
        {"a stone road laid on the way for the stone road's quest", [] {}, [this] { At(4, 0)->RoadStone = 1; }, 7, 6,
         false},
        {"a tree felled beside the way",
         [this] {
             PlantTree(Where(5, 0).x, Where(5, 0).y, 2, 2);
             At(5, 0)->RebuildTreeList();
         },
         fellTree, 8, 8, false},
        {"a tree felled, then a road laid where it stood",
         [this] {
             PlantTree(Where(5, 0).x, Where(5, 0).y, 2, 2);
             At(5, 0)->RebuildTreeList();
         },
         [this, fellTree] {
             fellTree();
             EXPECT_EQ(Gap(false).missing, 8) << "the way moved as the tree fell";
             At(5, 0)->RoadWood = 1;
         },
         8, 6, true},
        {"the fog lifted beside the way",
         [this] {
             for (int32_t j = -1; j <= 1; ++j) At(5, j)->ZoneTag = map_.Grid.OpenZoneLevel + 1;
         },
         [this] { map_.Grid.OpenZoneLevel += 1; }, 10, 10, false},
        {"a shed pulled down beside the way", [this] { Place(shedKind_, Where(5, 0).x, Where(5, 0).y); },
         [this] { At(5, 0)->BuildingId = -1; },  // its plot freed
         8, 8, false},
        {"the ground on the way turned to water", [] {}, [this] { At(5, 0)->TerrainType = Terrain::Water; }, 7, 8,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool stone = std::string(c.name).find("stone") != std::string::npos;
        // Each case from a fresh ask: another quest asked for between them.
        FindRoadQuestGap(map_, !stone, Where(9, 0).x, Where(9, 0).y);
        c.block();
        const RoadQuestGap before = Gap(stone);
        EXPECT_EQ(before.missing, c.before);
        c.change();
        const RoadQuestGap after = Gap(stone);
        EXPECT_EQ(after.missing, c.after);
        // A way that stays keeps its cells but those a piece went on.
        bool kept = true;
        for (const Point2i p : after.cells)
            kept = kept && std::any_of(before.cells.begin(), before.cells.end(),
                                       [p](Point2i q) { return q.x == p.x && q.y == p.y; });
        EXPECT_EQ(!kept, c.wayMoves) << "cells shown before: " << Offsets(before).size()
                                     << ", after: " << Offsets(after).size();
        At(4, 0)->RoadWood = At(4, 0)->RoadStone = At(5, 0)->RoadWood = 0;
        At(5, 0)->TerrainType = Terrain::Land;
    }
}

// A piece put down and still waiting for its builders counts as laid, and the wait is told.
TEST_F(RoadQuestGapTest, APiecePutDownCountsAsLaidWhileItWaitsForItsBuilders) {
    for (const int32_t i : {2, 3}) Place(woodKind_, Where(i, 0).x, Where(i, 0).y, false);
    RoadQuestGap gap = Gap(false);
    EXPECT_EQ(gap.missing, 5);
    EXPECT_EQ(gap.waiting, 2);
    EXPECT_EQ(Offsets(gap), Along(4, 8));
    // A stone piece serves both quests; the wooden ones are no stone road and stand in its way,
    // which goes round them from the hall's other row.
    Place(stoneKind_, Where(4, 0).x, Where(4, 0).y, false);
    gap = Gap(false);
    EXPECT_EQ(gap.missing, 4);
    EXPECT_EQ(gap.waiting, 3);
    gap = Gap(true);
    EXPECT_EQ(gap.missing, 7);
    EXPECT_EQ(gap.waiting, 1);
}

TEST_F(RoadQuestGapTest, NoHallOrNoFreeWayLeavesNothingToShow) {
    for (const Point2i d : {Point2i(1, 0), Point2i(-1, 0), Point2i(0, 1), Point2i(0, -1)})
        At(9 + d.x, d.y)->TerrainType = Terrain::Water;
    EXPECT_EQ(Gap(false).missing, -1);
    EXPECT_TRUE(Gap(false).cells.empty());
    At(8, 0)->TerrainType = Terrain::Land;
    EXPECT_EQ(Gap(false).missing, 7);
    map_.BuildingReg.CityHallId = -1;
    EXPECT_EQ(Gap(false).missing, -1);
}

// The quest that runs: started, not yet linked.
TEST_F(RoadQuestGapTest, OnlyAStartedUnlinkedRoadQuestRuns) {
    auto* quest = new CQuest();
    quest->Id = 108;
    map_.QuestLog.Quests.Add(quest);
    int32_t col = -1, row = -1;
    bool stone = false;
    quest->IsActive = 1;
    EXPECT_EQ(RunningRoadQuest(map_, &col, &row, &stone), nullptr);  // offered only
    quest->IsStarted = 1;
    EXPECT_EQ(RunningRoadQuest(map_, &col, &row, &stone), quest);
    EXPECT_EQ(col, 21);
    EXPECT_EQ(row, 38);
    EXPECT_TRUE(stone);
    quest->Progress = 1;
    EXPECT_EQ(RunningRoadQuest(map_, &col, &row, &stone), nullptr);
    quest->Progress = 0;
    quest->Id = 30;
    EXPECT_EQ(RunningRoadQuest(map_, &col, &row, &stone), nullptr);
    DeleteAllAndClear(map_.QuestLog.Quests);
}

}  // namespace
