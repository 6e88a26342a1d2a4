// A running road quest shows on the ground what it still lacks: a mark on each cell of its missing
// pieces and a brighter one on its own cell, drawn over the recording device.
#include <algorithm>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "settlement/buildings/building.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/drawing/map_view.h"
#include "world/map.h"
#include "world/map_ellement.h"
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
        Point2i at(20, 11);
        for (int32_t k = 0; k < 8; ++k) at = map_.Grid.NeighbourCell(at.x, at.y, 1, 0);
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
            // A mark is laid and then brightened in the same place: one mark.
            if (centres.empty() || centres.back().x != centre.x || centres.back().y != centre.y)
                centres.push_back(centre);
        }
        return centres;
    }
    // The screen centre of a cell.
    Point2i OnScreen(int32_t col, int32_t row) const {
        const Vector2f p = map_.Grid.CellToScreen(col, row);
        return Point2i(static_cast<int32_t>(p.x + map_.Camera.CameraX),
                       static_cast<int32_t>(p.y + map_.Camera.CameraY));
    }
    CQuest* quest_ = nullptr;
};

TEST_F(RoadQuestMarksTest, TheMissingCellsAndTheQuestsCellAreMarkedWhileTheQuestRuns) {
    EXPECT_TRUE(Marks().empty());  // offered, not yet taken
    quest_->IsStarted = 1;
    std::vector<Point2i> marks = Marks();
    ASSERT_EQ(marks.size(), 8u);
    // The pieces from the hall's side toward the cell, then the cell itself.
    for (int32_t k = 7; k >= 1; --k) {
        Point2i cell(20, 11);
        for (int32_t s = 0; s < k; ++s) cell = map_.Grid.NeighbourCell(cell.x, cell.y, 1, 0);
        const Point2i expected = OnScreen(cell.x, cell.y);
        EXPECT_NEAR(marks[static_cast<size_t>(7 - k)].x, expected.x, 1) << k;
        EXPECT_NEAR(marks[static_cast<size_t>(7 - k)].y, expected.y, 1) << k;
    }
    EXPECT_NEAR(marks.back().x, OnScreen(20, 11).x, 1);
    EXPECT_NEAR(marks.back().y, OnScreen(20, 11).y, 1);
    // Two pieces laid at the quest's end: two marks fewer.
    for (const int32_t k : {1, 2}) {
        Point2i cell(20, 11);
        for (int32_t s = 0; s < k; ++s) cell = map_.Grid.NeighbourCell(cell.x, cell.y, 1, 0);
        map_.Grid.GetEllement(cell.x, cell.y)->RoadWood = 1;
    }
    EXPECT_EQ(Marks().size(), 6u);
    // Linked: nothing left to show.
    quest_->Progress = 1;
    EXPECT_TRUE(Marks().empty());
}

}  // namespace
