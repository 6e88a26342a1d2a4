// The tutorial's placement step played by a newcomer who does not know the map: a click where the
// building cannot stand, a right click, then the building put down on a spot the step shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "host/window.h"
#include "interaction/map_controls.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/story_player.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_camera.h"
#include "world/map_economy.h"
#include "world/records/resource.h"

namespace {

class TutorialPlacementTest : public StoryPlayer {
protected:
    // The woodcutters' type code, and a cell south of the start view around which no spot keeps
    // the village's road links.
    static constexpr int32_t kWoodcutterType = 8;
    static constexpr int32_t kSouthCol = 9, kSouthRow = 30;

    // The opening played, then the shop tips to the placement step; false after a fatal failure.
    bool OpenToPlacementStep() {
        frameMs_ = 50;
        PlayOpening();
        if (HasFatalFailure()) return false;
        ReachPlacementStep();
        return !HasFatalFailure();
    }
};

TEST_F(TutorialPlacementTest, AClickOnRedGroundTrapsNothingAndTheShownSpotTakesTheBuilding) {
    if (!OpenToPlacementStep()) return;
    CMap& map = *g_pMap;
    // Red ground: the first of a few points in the open middle of the screen where the ghost is red.
    int32_t redX = -1, redY = -1;
    for (const auto& p : {std::pair{512, 384}, std::pair{400, 300}, std::pair{640, 300}, std::pair{400, 480},
                          std::pair{640, 480}, std::pair{300, 384}, std::pair{720, 384}}) {
        MoveTo(p.first, p.second);
        if (map.Placement.PlacementResult != 0) continue;
        redX = p.first;
        redY = p.second;
        break;
    }
    ASSERT_GE(redX, 0) << "the ghost is nowhere red in the middle of the screen";
    Click(redX, redY);
    EXPECT_EQ(map.Placement.PlacementResult, 0);
    EXPECT_EQ(map.Acts.MousePressedOnMap, 0) << "the map still holds the press";
    // The map stays where it is when the pointer moves on: nothing drags it.
    const float cameraX = map.Camera.CameraX, cameraY = map.Camera.CameraY;
    MoveTo(redX + 150, redY + 90);
    MoveTo(redX - 100, redY + 40);
    EXPECT_EQ(map.Acts.DragScrolling, 0);
    EXPECT_FLOAT_EQ(map.Camera.CameraX, cameraX);
    EXPECT_FLOAT_EQ(map.Camera.CameraY, cameraY);

    // The right click cancels the building on the pointer; the step, still waiting, hands it back.
    PostRightClick();
    Frame();
    EXPECT_EQ(map.Acts.MousePressedOnMap, 0);
    EXPECT_EQ(ShownTipName(), "BUILD_MENU_5");
    MoveTo(redX, redY);
    EXPECT_FLOAT_EQ(map.Camera.CameraX, cameraX);
    EXPECT_FLOAT_EQ(map.Camera.CameraY, cameraY);
    ASSERT_GE(map.Placement.PlacementDesc, 0) << "the step did not hand the building back";

    // Esc opens the pause menu over the step, and Esc again goes back to it, the building on the
    // pointer as before.
    Key(0x1B);
    Frames(2);
    EXPECT_NE(GetAppRoot()->FindChild("MENU_GAME"), nullptr) << "Esc opened no menu over the step";
    Frames(20);  // the menu fades in
    Key(0x1B);
    ASSERT_TRUE(FramesUntil([] { return GetAppRoot()->FindChild("MENU_GAME") == nullptr; }, 40));
    MoveTo(redX, redY);
    EXPECT_EQ(ShownTipName(), "BUILD_MENU_5");
    ASSERT_GE(map.Placement.PlacementDesc, 0) << "the step did not hand the building back";

    ASSERT_TRUE(PlaceOnAShownSpot());
    EXPECT_TRUE(WaitForTip("HAND_OF_GOD_3", 200)) << "shown '" << ShownTipName() << "'";
}

// The step tints the ground where the hall can stand: the pointer over any tinted cell takes the
// ghost green, on a shown spot that covers the cell, and a click there puts the hall down. (A cell
// inside a shown spot is not always the anchor of one: from there the plot once reached the old
// hall's ground and the click was refused.)
TEST_F(TutorialPlacementTest, EveryTintedCellTakesTheGhostGreenOnAShownSpotThatCoversIt) {
    if (!OpenToPlacementStep()) return;
    CMap& map = *g_pMap;
    const CMapControls& controls = ControlsOf(map);
    Frame();
    ASSERT_GT(controls.ShownPlacementSpots.count, 0) << "the step shows no spot";
    const int32_t w = map.Placement.PlacementWidth, h = map.Placement.PlacementHeight;
    const auto covers = [&](Point2i spot, Point2i cell) {
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < h; ++j) {
                const Point2i at = map.Grid.OffsetCell(spot.x, spot.y, i, j);
                if (at.x == cell.x && at.y == cell.y) return true;
            }
        return false;
    };
    std::vector<Point2i> tinted;
    for (int32_t k = 0; k < controls.ShownPlacementSpots.count; ++k)
        for (int32_t i = 0; i < w; ++i)
            for (int32_t j = 0; j < h; ++j) {
                const Point2i at =
                    map.Grid.OffsetCell(controls.ShownPlacementSpots[k].x, controls.ShownPlacementSpots[k].y, i, j);
                bool known = false;
                for (const Point2i c : tinted) known = known || (c.x == at.x && c.y == at.y);
                if (!known) tinted.push_back(at);
            }
    int32_t refused = 0;
    Point2i last{-1, -1};
    for (const Point2i cell : tinted) {
        const Vector2f at = map.Grid.CellToScreen(cell.x, cell.y);
        MoveTo(static_cast<int32_t>(at.x + map.Camera.CameraX), static_cast<int32_t>(at.y + map.Camera.CameraY));
        const Point2i spot{map.Placement.PlacementCol, map.Placement.PlacementRow};
        bool shown = false;
        for (int32_t k = 0; k < controls.ShownPlacementSpots.count; ++k)
            shown =
                shown || (controls.ShownPlacementSpots[k].x == spot.x && controls.ShownPlacementSpots[k].y == spot.y);
        if (map.Placement.PlacementResult == 1 && shown && covers(spot, cell)) {
            last = cell;
            continue;
        }
        if (++refused <= 5)
            ADD_FAILURE() << "over the tinted cell (" << cell.x << ", " << cell.y << ") the ghost stands at (" << spot.x
                          << ", " << spot.y << "), result " << map.Placement.PlacementResult;
    }
    EXPECT_EQ(refused, 0) << "of " << tinted.size() << " tinted cells";
    ASSERT_GE(last.x, 0);
    const int32_t before = map.BuildingReg.Buildings.count;
    const Vector2f at = map.Grid.CellToScreen(last.x, last.y);
    const int32_t x = static_cast<int32_t>(at.x + map.Camera.CameraX),
                  y = static_cast<int32_t>(at.y + map.Camera.CameraY);
    MoveTo(x, y);
    ASSERT_EQ(map.Placement.PlacementResult, 1);
    Click(x, y);
    EXPECT_EQ(map.BuildingReg.Buildings.count, before + 1)
        << "the click on a tinted cell put no hall down; result " << map.Placement.PlacementResult << " at ("
        << map.Placement.PlacementCol << ", " << map.Placement.PlacementRow << "), desc "
        << map.Placement.PlacementDesc;
}

// The click on "Let us place a building together" that goes on to the placement step only hands
// the building to the pointer: nothing is put down where the pointer happens to rest, though the
// release comes a frame after the building went on the pointer.
TEST_F(TutorialPlacementTest, TheClickThatGoesOnToTheStepPlacesNothing) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    ReachGoOnTip();
    if (HasFatalFailure()) return;
    CMap& map = *g_pMap;
    const int32_t before = map.BuildingReg.Buildings.count;
    const CTipDesc* tip = g_pTips->GetShownTip();
    ASSERT_NE(tip, nullptr);
    const int32_t x = tip->textX + tip->textW / 2, y = tip->textY + tip->textH / 2;
    MoveTo(x, y);
    Post(host::msg::kLButtonDown, 1, e2e::MessagePoint(x, y));
    Frame();
    Post(host::msg::kLButtonUp, 0, e2e::MessagePoint(x, y));
    Frames(10);
    MoveTo(x + 4, y + 2);
    Frames(10);
    EXPECT_EQ(map.BuildingReg.Buildings.count, before) << "a building was put down by the click that went on";
    EXPECT_EQ(ShownTipName(), "BUILD_MENU_5");
    EXPECT_GE(map.Placement.PlacementDesc, 0) << "no building on the pointer";
}

// The step's words follow the pointer beside the building on it: wherever the pointer takes the
// ghost in the open map, the tip's frame lies off the ghost's footprint ("Move the new City hall"
// stood over the very tiles it asks the player to look at).
TEST_F(TutorialPlacementTest, TheStepsWordsFollowThePointerBesideTheGhost) {
    if (!OpenToPlacementStep()) return;
    CMap& map = *g_pMap;
    const struct {
        const char* where;
        int32_t x, y;
    } points[] = {{"the middle", 512, 384}, {"high", 512, 200},  {"low", 512, 560},
                  {"left", 200, 384},       {"right", 820, 384}, {"low right", 800, 540}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.where);
        MoveTo(p.x, p.y);
        Frames(3);
        ASSERT_EQ(ShownTipName(), "BUILD_MENU_5");
        const CTipDesc* tip = g_pTips->GetShownTip();
        int32_t frame[4] = {};
        ASSERT_TRUE(tip->FrameBox(frame));
        ASSERT_GE(map.Placement.PlacementDesc, 0) << "no building on the pointer";
        const float cw = static_cast<float>(map.Grid.CellWidth), ch = static_cast<float>(map.Grid.CellHeight);
        for (int32_t i = 0; i < map.Placement.PlacementWidth; ++i)
            for (int32_t j = 0; j < map.Placement.PlacementHeight; ++j) {
                const Point2i at = map.Grid.OffsetCell(map.Placement.PlacementCol, map.Placement.PlacementRow, i, j);
                const Vector2f c = map.Grid.CellToScreen(at.x, at.y);
                // The tile's diamond, inside its box by a quarter each way: its middle cross.
                const float x = c.x + map.Camera.CameraX, y = c.y + map.Camera.CameraY;
                const bool under = x + cw / 4.0f > static_cast<float>(frame[0]) &&
                                   x - cw / 4.0f < static_cast<float>(frame[0] + frame[2]) &&
                                   y + ch / 4.0f > static_cast<float>(frame[1]) &&
                                   y - ch / 4.0f < static_cast<float>(frame[1] + frame[3]);
                EXPECT_FALSE(under) << "the tip's frame (" << frame[0] << ", " << frame[1] << ", " << frame[2] << " x "
                                    << frame[3] << ") lies over the ghost's tile at " << x << ", " << y;
            }
        EXPECT_TRUE(frame[0] >= 0 && frame[1] >= 0 && frame[0] + frame[2] <= g_pScene->GetScreenWidth() &&
                    frame[1] + frame[3] <= g_pScene->GetScreenHeight())
            << "the tip's frame leaves the window";
    }
}

// The hall the step puts down becomes the village's city hall, to which the workshops' road links
// are measured: on a shown spot every building linked before stays linked, and the woodcutters go
// on bringing wood.
TEST_F(TutorialPlacementTest, TheHallOnAShownSpotKeepsEveryRoadLinkAndTheWoodComing) {
    if (!OpenToPlacementStep()) return;
    CMap& map = *g_pMap;
    // The buildings linked by road now, and the woodcutters among them that have workers.
    std::vector<int32_t> linked, cutters;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || b->GetConnection() <= 0) continue;
        linked.push_back(b->Id);
        if (b->GetType() == kWoodcutterType && b->GetWorkerCount() > 0) cutters.push_back(b->Id);
    }
    ASSERT_FALSE(cutters.empty()) << "no woodcutter at work needs the road to the hall";
    Frame();
    EXPECT_TRUE(ControlsOf(map).ShownSpotsKeepLinks) << "no spot in the start view keeps the links";
    const int32_t oldHall = map.BuildingReg.CityHallId;
    ASSERT_TRUE(PlaceOnAShownSpot());
    ASSERT_TRUE(PlayUntil([&] { return map.BuildingReg.CityHallId != oldHall; }, 100))
        << "the new hall did not become the city hall";
    // Every link is measured again, now to the new hall.
    map.PassGrids.PassabilityDirty = 1;
    Frames(2);
    for (const int32_t id : linked) {
        const CBuilding* b = map.BuildingReg.FindBuilding(id);
        ASSERT_NE(b, nullptr);
        EXPECT_GT(b->GetConnection(), 0) << "building " << id << " of type " << b->GetType()
                                         << " lost its road to the hall";
    }
    // The world's clocks wait while a tip is up: the player goes through the tutorial first.
    PlayTutorialAfterPlacement();
    if (HasFatalFailure()) return;
    // Over one world cycle, with room in the store, the woodcutters bring wood.
    const CBuilding* first = map.BuildingReg.FindBuilding(cutters[0]);
    const CBuildingLevelDesc* level = first->GetLevelDesc();
    ASSERT_TRUE(level && level->Production.count > 0 && level->Production[0]);
    CResource* wood = map.Economy.GetResource(level->Production[0]->Kind);
    ASSERT_NE(wood, nullptr);
    int32_t felled = 0;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (const CBuilding* b = map.BuildingReg.Buildings[k]; b && b->GetType() == kWoodcutterType)
            felled += b->GetWorkerCount() * level->Production[0]->Stock;
    // The player reads the tips that come (a full store's) and answers the windows as the cycle
    // runs, which the world's clocks wait for.
    const auto cycleEnds = [&] {
        float last = map.Economy.CycleTimer;
        const auto ended = [&] {
            const bool wrapped = map.Economy.CycleTimer < last;
            last = map.Economy.CycleTimer;
            return wrapped;
        };
        for (int32_t waited = 0; waited < 2000; waited += 20) {
            if (!ReadTipsAway()) return false;
            if (PlayUntil(ended, 20)) return true;
        }
        return false;
    };
    ASSERT_TRUE(cycleEnds());
    wood->Stock = 0;
    ASSERT_TRUE(cycleEnds());
    // Builders may take some of it for the sites the cycle runs on.
    EXPECT_GT(wood->GetStock(), 0) << "no wood came in a whole cycle (the woodcutters' workers fell " << felled << ")";
    for (const int32_t id : cutters) {
        const CBuilding* cutter = map.BuildingReg.FindBuilding(id);
        ASSERT_NE(cutter, nullptr);
        EXPECT_TRUE(cutter->IsWorking()) << "woodcutter " << id << " stands idle";
    }
}

// Where no spot in view keeps the links, every spot where the hall fits is shown and taken, and the
// tip asks for a road from the hall to the village's roads; back in view of a spot that keeps
// them, the tip says what it said. (The step holds the view where it is: the camera is put there.)
TEST_F(TutorialPlacementTest, WithoutASpotInViewThatKeepsTheLinksEveryFittingSpotShowsAndTheTipAsksForARoad) {
    if (!OpenToPlacementStep()) return;
    CMap& map = *g_pMap;
    const CMapControls& controls = ControlsOf(map);
    Frame();
    ASSERT_TRUE(controls.ShownSpotsKeepLinks);
    CTipDesc* tip = g_pTips->GetActiveTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textName, "BUILD_MENU_5");
    const std::u16string startLine = tip->lines.count > 0 ? tip->lines[0] : u"";
    const float startX = map.Camera.CameraX, startY = map.Camera.CameraY;

    const Vector2f south = map.Grid.CellToScreen(kSouthCol, kSouthRow);
    map.Camera.CameraX = std::round(512.0f - south.x);
    map.Camera.CameraY = std::round(384.0f - south.y);
    Frame();
    EXPECT_FALSE(controls.ShownSpotsKeepLinks);
    ASSERT_GT(controls.ShownPlacementSpots.count, 0) << "no spot in view where the hall fits";
    tip = g_pTips->GetActiveTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textName, "BUILD_MENU_5_ROAD");
    ASSERT_GT(tip->lines.count, 0);
    EXPECT_NE(tip->lines[0], startLine);
    // A shown spot takes the ghost green.
    const Point2i spot = controls.ShownPlacementSpots[0];
    const Vector2f at = map.Grid.CellToScreen(spot.x, spot.y);
    MoveTo(static_cast<int32_t>(at.x + map.Camera.CameraX), static_cast<int32_t>(at.y + map.Camera.CameraY));
    EXPECT_EQ(map.Placement.PlacementResult, 1);

    map.Camera.CameraX = startX;
    map.Camera.CameraY = startY;
    Frame();
    EXPECT_TRUE(controls.ShownSpotsKeepLinks);
    EXPECT_EQ(g_pTips->GetActiveTip()->textName, "BUILD_MENU_5");
}

}  // namespace

namespace {

// Whether the text holds the words, wherever its lines break and however many blanks stand between.
bool Says(std::u16string text, std::u16string part) {
    for (std::u16string* s : {&text, &part}) std::erase(*s, u' ');
    return text.find(part) != std::u16string::npos;
}

// The village keeps its old City hall beside the one the step builds, and the road quests measure
// from the new one: the step, and the road quests' goals, say which hall they mean.
TEST_F(TutorialPlacementTest, TheStepAndTheRoadQuestsNameTheNewCityHall) {
    if (!OpenToPlacementStep()) return;
    CMap& map = *g_pMap;
    const CBuildingDesc* placed = map.BuildingReg.GetBuildingDesc(map.Placement.PlacementDesc);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->TypeCode, 6) << "the step puts no City hall on the pointer";
    const CTipDesc* tip = g_pTips->GetShownTip();
    ASSERT_NE(tip, nullptr);
    std::u16string shown;
    for (int32_t k = 0; k < tip->lines.count; ++k) shown += tip->lines.items[k] + u" ";
    EXPECT_TRUE(Says(shown, u"new City hall")) << "the placement step does not say it builds a new City hall";
    // Goals 22 and 23: the wooden and the stone road from the hall to the arrow.
    for (const char* goal : {"QUEST_START_MENU_QUEST_22", "QUEST_START_MENU_QUEST_23"}) {
        const char16_t* text = g_pScene->GetTextByKey(goal, "QuestStartMenu");
        ASSERT_NE(text, nullptr) << goal;
        EXPECT_TRUE(Says(text, u"new City hall")) << goal << " does not say which City hall it means";
    }
}

}  // namespace
