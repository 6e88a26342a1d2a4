// What the player reads over the map stays readable and true to the pointer: the pointers at the
// screen's edge keep off an open panel, a build panel keeps off a tutorial tip's box, and the
// placement's cell and its "Not here" words follow the pointer's cell as the view scrolls under it
// or the pointer leaves the cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "interaction/hud_actions.h"
#include "interaction/quest_giver_way.h"
#include "interaction/quest_target_way.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/quest_offer_support.h"
#include "tests/support/e2e_input.h"
#include "world/drawing/build_hints.h"
#include "world/map.h"
#include "world/map_hint_area.h"
#include "world/map_placement.h"
#include "world/map_warnings.h"
#include "world/records/quest.h"

namespace {

class ReadableOverMapTest : public DemoLevelTest {
protected:
    ReadableOverMapTest() : DemoLevelTest(u"readable over the map") {}
};

// The hall waits with a quest and is the building the repair quest asks for, out of view: a
// pointer toward the giver and one toward the place. A panel opened where a pointer stands leaves
// that pointer out (a press there is the panel's); once the panel goes the pointer is back.
TEST_F(ReadableOverMapTest, APointerAtTheScreensEdgeLeavesAnOpenPanelInSight) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (CBuilding* b = map.BuildingReg.Buildings[k]) b->SetDamageMark(b == hall ? 1 : 0);
    int32_t position = -1;
    CQuest* repair = map.QuestLog.FindQuestById(79, &position);
    ASSERT_NE(repair, nullptr);
    repair->IsActive = 1;
    repair->SetStarted();
    map.QuestLog.AddQuestRef(0, position);
    ASSERT_NE(OfferAtBuilding(map, 7, *hall), nullptr);
    map.Camera.CameraX = map.Camera.CameraMinX;
    map.Camera.CameraY = map.Camera.CameraMinY;
    e2e::StepGameScreen(2);

    const std::vector<GiverPointer> givers = FindGiverPointers(map);
    const std::vector<TargetPointer> places = FindTargetPointers(map);
    ASSERT_EQ(givers.size(), 1U);
    ASSERT_EQ(places.size(), 1U);
    struct Case {
        const char* what;
        float x, y, angle;
    };
    const Case cases[] = {{"the giver's pointer", givers[0].x, givers[0].y, givers[0].angle},
                          {"the place's pointer", places[0].x, places[0].y, places[0].angle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A panel over the arrow's tip only, and one over the badge.
        const float tipX = c.x - std::sin(c.angle) * 60.0f, tipY = c.y + std::cos(c.angle) * 60.0f;
        for (const auto& at : {std::pair<float, float>{tipX, tipY}, std::pair<float, float>{c.x, c.y}}) {
            map.HintArea.ForgetPanels();
            map.HintArea.NotePanel(static_cast<int32_t>(at.first) - 3, static_cast<int32_t>(at.second) - 3, 6, 6);
            bool stands = false;
            for (const GiverPointer& g : FindGiverPointers(map)) stands = stands || (g.x == c.x && g.y == c.y);
            for (const TargetPointer& t : FindTargetPointers(map)) stands = stands || (t.x == c.x && t.y == c.y);
            EXPECT_FALSE(stands) << "the pointer covers the panel at " << at.first << ", " << at.second;
            EXPECT_FALSE(QuestWayAt(map, static_cast<int32_t>(c.x), static_cast<int32_t>(c.y)))
                << "the left-out pointer still takes a press";
        }
        // A panel elsewhere leaves both.
        map.HintArea.ForgetPanels();
        map.HintArea.NotePanel(500, 300, 40, 40);
        EXPECT_EQ(FindGiverPointers(map).size() + FindTargetPointers(map).size(), 2U);
    }
    map.HintArea.ForgetPanels();
}

// A build panel beside the pointer that would lie under a tutorial tip's box goes where the box
// leaves it whole, off the pointer; with no tip up it stays.
TEST_F(ReadableOverMapTest, ABuildPanelStaysClearOfATutorialTipsBox) {
    e2e::AnswerWindowsAndTips();
    g_pTips->ShowTip("HAND_OF_GOD_3", 0.0f);
    CTipDesc* tip = g_pTips->GetActiveTip();
    ASSERT_NE(tip, nullptr);
    tip->alpha = 1.0f;
    tip->avatar = -1;
    const int32_t bw = 120, bh = 50;
    struct Case {
        const char* where;
        int32_t px, py;          // the pointer
        int32_t tx, ty, tw, th;  // the tip's text box
    };
    const Case cases[] = {
        {"box just below the pointer (the City hall's step)", 690, 300, 482, 382, 416, 76},
        {"box right of the pointer", 300, 300, 360, 260, 300, 200},
        {"box under the whole right half", 600, 200, 540, 140, 420, 560},
        {"pointer low, box below and right", 400, 560, 430, 610, 300, 100},
        {"pointer high, box below it (above it lies the HUD's top row)", 420, 120, 300, 200, 420, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        tip->textX = c.tx;
        tip->textY = c.ty;
        tip->textW = c.tw;
        tip->textH = c.th;
        int32_t box[4] = {};
        ASSERT_TRUE(tip->FrameBox(box));
        g_pScene->mouseX = c.px;
        g_pScene->mouseY = c.py;
        int32_t left = c.px + 27, top = c.py + 32;
        const MapHintArea::Rect before{left, top, left + bw, top + bh};
        ASSERT_TRUE(before.Overlaps(MapHintArea::Rect{box[0], box[1], box[0] + box[2], box[1] + box[3]}));
        KeepBuildHintOffTip(g_pMap->HintArea, bw, bh, &left, &top);
        const MapHintArea::Rect after{left, top, left + bw, top + bh};
        EXPECT_FALSE(after.Overlaps(MapHintArea::Rect{box[0], box[1], box[0] + box[2], box[1] + box[3]}))
            << "the panel at " << left << ", " << top << " lies under the tip";
        EXPECT_FALSE(c.px >= left && c.px < left + bw && c.py >= top && c.py < top + bh) << "over the pointer";
        const MapHintArea& area = g_pMap->HintArea;
        EXPECT_TRUE(left >= 0 && top >= area.HintAreaTop && left + bw <= area.HintAreaRight &&
                    top + bh <= area.HintAreaBottom)
            << "outside the part of the screen the HUD leaves clear: " << left << ", " << top;
    }
    g_pTips->Clear();
    int32_t left = 717, top = 332;
    KeepBuildHintOffTip(g_pMap->HintArea, bw, bh, &left, &top);
    EXPECT_EQ(left, 717);
    EXPECT_EQ(top, 332);
}

// The wooden road's tool over the grass: the view scrolled by arrow keys under the still pointer
// takes the tested cell along to the cell now under it; over the HUD no words about the last cell
// stand at the pointer; a click refused on a building's ground says why until the pointer leaves
// that cell.
TEST_F(ReadableOverMapTest, ThePlacementsCellAndItsWordsFollowThePointer) {
    CMap& map = *g_pMap;
    e2e::AnswerWindowsAndTips();
    const Vector2f spot = map.Grid.CellToScreen(12, 26);
    map.Camera.CameraX = std::round(512.0f - spot.x);
    map.Camera.CameraY = std::round(384.0f - spot.y);
    e2e::PointAt(512, 384);
    OnRoadButton2(nullptr);
    ASSERT_GE(map.Placement.PlacementDesc, 0);
    e2e::StepGameScreen(1);
    const Point2i first(map.Placement.PlacementCol, map.Placement.PlacementRow);
    const auto underPointer = [&map] {
        return map.Grid.ScreenToCell(static_cast<int32_t>(std::floor(512.0f - map.Camera.CameraX)),
                                     static_cast<int32_t>(std::floor(384.0f - map.Camera.CameraY)));
    };
    EXPECT_EQ(first.x, underPointer().x);
    EXPECT_EQ(first.y, underPointer().y);
    EXPECT_EQ(map.Placement.PointerOffMap, 0);

    map.Camera.CameraX -= static_cast<float>(3 * map.Grid.CellWidth);
    e2e::StepGameScreen(1);
    const Point2i scrolled = underPointer();
    ASSERT_NE(scrolled.x, first.x) << "the scroll left the pointer over the same cell";
    EXPECT_EQ(map.Placement.PlacementCol, scrolled.x) << "the tested cell stayed behind the scroll";
    EXPECT_EQ(map.Placement.PlacementRow, scrolled.y);

    // Over the bottom bar: the ghost keeps its cell, but the pointer is off the map.
    g_pScene->mouseX = 600;
    g_pScene->mouseY = 740;
    e2e::StepGameScreen(1);
    EXPECT_EQ(map.Placement.PointerOffMap, 1);
    e2e::PointAt(512, 384);
    e2e::StepGameScreen(1);
    EXPECT_EQ(map.Placement.PointerOffMap, 0);

    // A click on the hall's ground is refused, and its words go when the pointer leaves the cell.
    CBuilding* hall = map.BuildingReg.FindBuilding(map.BuildingReg.CityHallId);
    ASSERT_NE(hall, nullptr);
    float hx = 0.0f, hy = 0.0f;
    hall->GetSpriteCentre(&hx, &hy);
    const Point2i hallCell = map.Grid.ScreenToCell(static_cast<int32_t>(hx), static_cast<int32_t>(hy));
    const Vector2f hallSpot = map.Grid.CellToScreen(hallCell.x, hallCell.y);
    map.Camera.CameraX = std::round(512.0f - hallSpot.x);
    map.Camera.CameraY = std::round(384.0f - hallSpot.y);
    e2e::PointAt(512, 384);
    e2e::StepGameScreen(1);
    ASSERT_EQ(map.Placement.PlacementResult, 0) << "the hall's ground takes a road";
    e2e::ClickAt(512, 384);
    const std::u16string words =
        CantPlaceReasonText(WhyPlacementRefused(map.BuildingReg, map.Grid, map.Placement, map.Placement.PlacementDesc,
                                                map.Placement.PlacementCol, map.Placement.PlacementRow,
                                                map.Placement.PlacementWidth, map.Placement.PlacementHeight),
                            map.BuildingReg);
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(IsWarningShown(map.EffectLists, words));
    e2e::PointAt(514, 385);  // the same cell
    e2e::StepGameScreen(1);
    EXPECT_TRUE(IsWarningShown(map.EffectLists, words)) << "the words went with the pointer still on the cell";
    e2e::PointAt(512 + 3 * map.Grid.CellWidth, 384);
    e2e::StepGameScreen(1);
    EXPECT_FALSE(IsWarningShown(map.EffectLists, words)) << "the words stayed after the pointer left the cell";
}

}  // namespace
