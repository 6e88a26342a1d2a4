// A running road quest shows on the ground what it still lacks: a mark on each cell of its missing
// pieces and on no other, drawn over the recording device.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "settlement/buildings/building.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/drawing/map_view.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/road_quest_gap.h"
#include "world/records/quest.h"

namespace {

// The wooden road quest's cell is (20, 11); the hall stands eight steps along the first axis from
// it, so seven cells lie between.
class RoadQuestMarksTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        CBuilding::ResetIdCounter();
        LayOutBlankGrid(map_, 30, 44, 64, 32, 5);
        WritePicture("data/road_mark.png", 64, 32);
        const Point2i at = Along(8);
        auto* hall = new CBuilding(AddTestBuildingKind(map_, 2, 2, 2, 2, 6), at.x, at.y);
        map_.BuildingReg.AddBuilding(hall);
        map_.BuildingReg.CityHallId = hall->Id;
        quest_ = new CQuest();
        quest_->Id = 104;
        quest_->IsActive = 1;
        quest_->StartedGlow = 1.0f;
        map_.QuestLog.Quests.Add(quest_);
        // The camera looks at the quest's corner of the map.
        map_.Camera.CameraX = -600.0f;
        map_.Camera.CameraY = -100.0f;
    }
    void TearDown() override {
        DeleteAllAndClear(map_.QuestLog.Quests);
        SceneWorldTest::TearDown();
    }
    // The centres of the marks one drawing of the layer puts on the screen.
    std::vector<Point2i> Marks() {
        host::RecordingGfxDevice()->ClearLog();
        grBeginFrame();
        ViewDrawRoadQuestGap(map_, 1.0f);
        const std::vector<host::RecordedVertex> v = DrawnVertices();
        std::vector<Point2i> centres;
        for (size_t k = 0; k + 3 < v.size(); k += 4) {
            float x1 = v[k].x, x2 = v[k].x, y1 = v[k].y, y2 = v[k].y;
            for (size_t c = k; c < k + 4; ++c) {
                x1 = std::min(x1, v[c].x);
                x2 = std::max(x2, v[c].x);
                y1 = std::min(y1, v[c].y);
                y2 = std::max(y2, v[c].y);
            }
            const Point2i centre(static_cast<int32_t>((x1 + x2) / 2.0f), static_cast<int32_t>((y1 + y2) / 2.0f));
            // Every mark is laid, then brightened in the same place: one mark.
            if (std::none_of(centres.begin(), centres.end(),
                             [centre](Point2i c) { return c.x == centre.x && c.y == centre.y; }))
                centres.push_back(centre);
        }
        return centres;
    }
    // The cell k steps along the first axis from the quest's cell (20, 11) toward the hall.
    Point2i Along(int32_t k, int32_t across = 0) const {
        Point2i cell(20, 11);
        for (int32_t s = 0; s < k; ++s) cell = map_.Grid.NeighbourCell(cell.x, cell.y, 1, 0);
        for (int32_t s = 0; s < across; ++s) cell = map_.Grid.NeighbourCell(cell.x, cell.y, 0, 1);
        return cell;
    }
    // The screen centre of a cell.
    Point2i OnScreen(int32_t col, int32_t row) const {
        const Vector2f p = map_.Grid.CellToScreen(col, row);
        return Point2i(static_cast<int32_t>(p.x + map_.Camera.CameraX),
                       static_cast<int32_t>(p.y + map_.Camera.CameraY));
    }
    CQuest* quest_ = nullptr;
};

TEST_F(RoadQuestMarksTest, TheMissingCellsAreMarkedWhileTheQuestRuns) {
    EXPECT_TRUE(Marks().empty());  // offered, not yet taken
    quest_->IsStarted = 1;
    std::vector<Point2i> marks = Marks();
    ASSERT_EQ(marks.size(), 7u);
    // The pieces from the hall's side toward the cell; the cell itself takes none.
    for (int32_t k = 7; k >= 1; --k) {
        const Point2i expected = OnScreen(Along(k).x, Along(k).y);
        EXPECT_NEAR(marks[static_cast<size_t>(7 - k)].x, expected.x, 1) << k;
        EXPECT_NEAR(marks[static_cast<size_t>(7 - k)].y, expected.y, 1) << k;
    }
    // Two pieces laid at the quest's end: two marks fewer.
    for (const int32_t k : {1, 2}) map_.Grid.GetEllement(Along(k).x, Along(k).y)->RoadWood = 1;
    EXPECT_EQ(Marks().size(), 5u);
    // Linked: nothing left to show.
    quest_->Progress = 1;
    EXPECT_TRUE(Marks().empty());
}

// The road laid piece by piece on the cells that glow, as a player lays it: before and after each
// piece the glowing cells are exactly those the quest still misses a piece on (never a cell that
// carries a road of the kind, nor the quest's own cell), and each piece takes away its own cell's
// glow and nothing else moves, until none glows.
TEST_F(RoadQuestMarksTest, TheGlowingCellsAreTheMissingOnesBeforeAndAfterEachPiece) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool fromHall;    // pieces laid from the hall's end, else from the quest's end
        bool asBuilding;  // each piece put down to wait for its builders, else laid at once
        int32_t missing;  // at the start
    };
    const int32_t shed = AddTestBuildingKind(map_, 1, 1, 1, 1, 14);
    const int32_t wood = AddTestBuildingKind(map_, 1, 1, 1, 1, 33);
    const Case cases[] = {
        {"a straight way", [] {}, true, false, 7},
        {"the end cell already a road, and the cell beside it",
         [this] {
             for (const int32_t k : {0, 1}) map_.Grid.GetEllement(Along(k).x, Along(k).y)->RoadWood = 1;
         },
         false, false, 6},
        {"a detour round two sheds",
         [this, shed] {
             for (const int32_t k : {3, 4}) map_.BuildingReg.AddBuilding(new CBuilding(shed, Along(k).x, Along(k).y));
         },
         true, false, 8},
        {"a detour, its pieces put down for the builders from the quest's end",
         [this, shed] {
             for (const int32_t k : {4, 5}) map_.BuildingReg.AddBuilding(new CBuilding(shed, Along(k).x, Along(k).y));
         },
         false, true, 8},
    };
    quest_->IsStarted = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const auto isMark = [this](const std::vector<Point2i>& marks, Point2i cell) {
            const Point2i at = OnScreen(cell.x, cell.y);
            return std::any_of(marks.begin(), marks.end(),
                               [at](Point2i m) { return std::abs(m.x - at.x) <= 1 && std::abs(m.y - at.y) <= 1; });
        };
        RoadQuestGap gap = FindRoadQuestGap(map_, false, 20, 11);
        ASSERT_EQ(gap.missing, c.missing);
        std::vector<Point2i> left = gap.cells;
        for (int32_t piece = 0; piece <= c.missing; ++piece) {
            SCOPED_TRACE("after " + std::to_string(piece) + " pieces");
            const std::vector<Point2i> marks = Marks();
            gap = FindRoadQuestGap(map_, false, 20, 11);
            ASSERT_EQ(gap.missing, static_cast<int32_t>(left.size()));
            ASSERT_EQ(marks.size(), left.size());
            for (const Point2i cell : left) {
                EXPECT_TRUE(isMark(marks, cell)) << "no glow on (" << cell.x << ", " << cell.y << ")";
                const CMapEllement* ground = map_.Grid.GetEllement(cell.x, cell.y);
                EXPECT_TRUE(!ground->RoadWood && !ground->RoadStone && ground->BuildingId < 0)
                    << "a glow on a road at (" << cell.x << ", " << cell.y << ")";
            }
            EXPECT_FALSE(isMark(marks, Point2i(20, 11))) << "the quest's own cell glows";
            if (left.empty()) break;
            // The next piece on a glowing cell, from the end the player works from.
            const Point2i next = c.fromHall ? left.front() : left.back();
            left.erase(c.fromHall ? left.begin() : left.end() - 1);
            if (c.asBuilding)
                map_.BuildingReg.AddBuilding(new CBuilding(wood, next.x, next.y));
            else
                map_.Grid.GetEllement(next.x, next.y)->RoadWood = 1;
        }
        // The next case on a cleared field.
        for (int32_t k = map_.BuildingReg.Buildings.count - 1; k >= 0; --k) {
            CBuilding* b = map_.BuildingReg.Buildings[k];
            if (b->Id != map_.BuildingReg.CityHallId) map_.BuildingReg.RemoveBuilding(b->Id);  // and deleted
        }
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->RoadWood = 0;
    }
}

}  // namespace
