#include "tests/game/tips/tips_fixture.h"

#include "tests/support/building_test_access.h"
#include <string>
#include <vector>

namespace tips_test {
namespace {

TEST_F(TipsTest, HitTestAreas) {
    CTipDesc tip(nullptr);
    tip.hitX = 100;
    tip.hitY = 100;
    tip.hitW = 50;
    tip.hitH = 40;
    const struct {
        int32_t rectangle, x, y, outside;
    } cases[] = {
        // The rectangle is half-open.
        {1, 100, 100, 0},
        {1, 149, 139, 0},
        {1, 150, 120, 1},
        {1, 120, 140, 1},
        {1, 99, 120, 1},
        // The ellipse takes its edge and leaves the corners out.
        {0, 125, 120, 0},
        {0, 100, 120, 0},
        {0, 125, 100, 0},
        {0, 100, 100, 1},
        {0, 148, 138, 1},
    };
    for (const auto& c : cases) {
        tip.rectangle = c.rectangle;
        EXPECT_EQ(tip.HitTest(c.x, c.y), c.outside) << c.rectangle << " " << c.x << "," << c.y;
    }
    // No area takes every point.
    for (int32_t w : {0, -5}) {
        tip.hitW = w;
        EXPECT_EQ(tip.HitTest(-3000, 9000), 0);
    }
}

TEST_F(TipsTest, SetZoneKeepsTheTextBoxWithItsFrameOnTheScreen) {
    // Zone and text box before the move; the hit-test area is moved to (x, y) with the same size.
    // The frame reaches 20 pixels past the box on every side and stays on the 1024 x 768 screen.
    const struct {
        int32_t x, y;          // new hit-test origin (size 100 x 100)
        int32_t textX, textY;  // where the box ends up
    } cases[] = {
        {400, 300, 400, 160},  // room everywhere: the box keeps its offset above the zone
        {980, 300, 660, 160},  // off the right edge: moved left of the zone, its frame too
        {400, 700, 400, 560},  // the zone near the bottom: the box above it stays
        {0, 700, 120, 560},    // the frame would leave the left edge: the box goes right of the zone
    };
    for (const auto& c : cases) {
        CTipDesc tip(nullptr);
        tip.hitX = tip.zoneX = 400;
        tip.hitY = tip.zoneY = 300;
        tip.hitW = tip.zoneW = 100;
        tip.hitH = tip.zoneH = 100;
        tip.textX = 400;
        tip.textY = 160;
        tip.textW = 300;
        tip.textH = 100;
        tip.SetZone(c.x, c.y, 100, 100);
        EXPECT_EQ(tip.zoneX, c.x);
        EXPECT_EQ(tip.textX, c.textX) << c.x << "," << c.y;
        EXPECT_EQ(tip.textY, c.textY) << c.x << "," << c.y;
    }
    // At the right edge: moved to the right of the zone's end when it fits, else left of the zone.
    const struct {
        int32_t zoneX, zoneW, textX, textW, expectedX;
    } right[] = {
        {100, 100, 900, 300, 704},  // the zone ends early: the box's frame goes to the screen's edge
        {600, 350, 900, 300, 280},  // the zone reaches the edge: the box and its frame go left of it
        {200, 750, 900, 300, 704},  // neither fits: pulled inside the screen over the zone
    };
    for (const auto& r : right) {
        CTipDesc tip(nullptr);
        tip.zoneX = tip.hitX = r.zoneX;
        tip.zoneW = tip.hitW = r.zoneW;
        tip.zoneY = tip.hitY = 100;
        tip.zoneH = tip.hitH = 100;
        tip.textW = r.textW;
        tip.textH = 50;
        tip.textX = r.textX;
        tip.textY = 300;
        // The box's offset from the zone's centre stays (factor 1): place it where the case says.
        tip.SetZone(tip.hitX, tip.hitY, tip.hitW, tip.hitH);
        EXPECT_EQ(tip.textX, r.expectedX) << r.zoneX << " " << r.zoneW;
    }
    const struct {
        int32_t zoneY, zoneH, textY, textH, expectedY;
    } bottom[] = {
        {100, 100, 700, 100, 648},
        {500, 250, 700, 100, 380},
        {50, 700, 700, 100, 648},
    };
    for (const auto& b : bottom) {
        CTipDesc tip(nullptr);
        tip.zoneX = tip.hitX = 100;
        tip.zoneW = tip.hitW = 100;
        tip.zoneY = tip.hitY = b.zoneY;
        tip.zoneH = tip.hitH = b.zoneH;
        tip.textW = 100;
        tip.textH = b.textH;
        tip.textX = 300;
        tip.textY = b.textY;
        tip.SetZone(tip.hitX, tip.hitY, tip.hitW, tip.hitH);
        EXPECT_EQ(tip.textY, b.expectedY) << b.zoneY << " " << b.zoneH;
    }
}

// A tip that follows the pointer keeps its framed box inside the window wherever the pointer
// goes, the corners and edges included.
TEST_F(TipsTest, AFollowingTipsFrameStaysInsideTheWindowEverywhere) {
    for (int32_t py = 0; py <= 768; py += 48)
        for (int32_t px = 0; px <= 1024; px += 64) {
            CTipDesc tip(nullptr);
            tip.hitW = tip.zoneW = tip.hitH = tip.zoneH = 96;  // the placing tip's zone, 96 x 96 at 0, 0
            tip.textX = 302;
            tip.textY = 256;
            tip.textW = 420;
            tip.textH = 80;
            tip.SetZone(px - 48, py - 48, 96, 96);
            EXPECT_GE(tip.textX - 20, 0) << px << "," << py;
            EXPECT_LE(tip.textX + tip.textW + 20, 1024) << px << "," << py;
            EXPECT_GE(tip.textY - 20, 0) << px << "," << py;
            EXPECT_LE(tip.textY + tip.textH + 20, 768) << px << "," << py;
        }
}

TEST_F(TipsTest, ATipWithoutASectionTakesEveryDefault) {
    WriteTips("");
    tips_.ShowTip("NO_SUCH_TIP", -1.0f);
    ASSERT_EQ(tips_.TipCount(), 1);
    const CTipDesc* tip = tips_.TipAt(0);
    EXPECT_EQ(tip->active, 1);
    EXPECT_EQ(tip->avatar, -1);
    EXPECT_EQ(tip->hitW, 0);
    EXPECT_EQ(tip->horizontalArrows, 1);
    EXPECT_EQ(tip->cameraFlag, 1);
    EXPECT_EQ(tip->lines.count, 0);
    // While it stands, the world's glide target is (1, 1): no glide.
    world_.Camera.CameraTargetX = -50.0f;
    Run(12);
    EXPECT_FLOAT_EQ(world_.Camera.CameraTargetX, 1.0f);
    // With no text to aim at, the click that completes it goes on to the world.
    EXPECT_EQ(tips_.FilterInput(1, TipPos(3, 3)), 0);
    EXPECT_EQ(tip->active, 0);
}

TEST_F(TipsTest, SpecialNamesSetTheWorldUpOrFinishAtOnce) {
    WriteTips("[HAND_OF_GOD_3]\r\n[JUNK_REMOVE_1]\r\n");
    tips_.ShowTip("BLOCK_OBJECT_FLASK", -1.0f);
    EXPECT_EQ(tips_.TipCount(), 0);
    EXPECT_EQ(world_.Count("found BLOCK_OBJECT_FLASK"), 1);
    world_.Milestones.JunkClearedOnce = 1;
    tips_.ShowTip("JUNK_REMOVE_1", -1.0f);
    EXPECT_EQ(tips_.TipCount(), 0);
    // No building to point at: the tip is never added.
    tips_.ShowTip("UPGRADE_1", -1.0f);
    tips_.ShowTip("OBELISK_1", -1.0f);
    EXPECT_EQ(tips_.TipCount(), 0);

    ShowFaded("HAND_OF_GOD_3");
    world_.Acts.Mode = MouseMode::Move;
    world_.Acts.ActionTargetId = 7;
    EXPECT_EQ(tips_.FilterInput(1, TipPos(5, 5)), 0);  // no text or area here: the click goes on
    EXPECT_EQ(world_.Acts.Mode, MouseMode::HandOfGod);
    EXPECT_EQ(world_.Acts.ActionTargetId, -1);

    tips_.Clear();
    world_.Disasters.DamageDisastersOn = 0;
    CBuilding* damaged = AddBuilding(4);
    CBuildingTestAccess(*damaged).Damaged = 1;
    // No kind: its picture centre is its anchor and its tallest picture 0 high.
    CBuildingTestAccess(*damaged).AnchorX = 2000;
    CBuildingTestAccess(*damaged).AnchorY = 1000;
    // A camera that scrolls far enough.
    world_.Camera.CameraMinX = world_.Camera.CameraMinY = -3000.0f;
    tips_.ShowTip("DAMAGE_1", -1.0f);
    ASSERT_EQ(tips_.TipCount(), 1);
    const CTipDesc* tip = tips_.TipAt(0);
    EXPECT_EQ(world_.Disasters.DamageDisastersOn, 1);
    EXPECT_EQ(tip->targetId, 4);
    // The camera comes to the building: its screen point is the screen's middle.
    EXPECT_FLOAT_EQ(tip->cameraX, -(2000.0f - 512.0f));
    EXPECT_FLOAT_EQ(tip->cameraY, -(1000.0f - 384.0f));
    EXPECT_EQ(tip->hitW, 0);

    // Where the camera's scroll ends short of that, it stops there and the lit spot follows the
    // building off the screen's middle.
    tips_.Clear();
    world_.Camera.CameraMinX = -1000.0f;
    world_.Camera.CameraMinY = -500.0f;
    tips_.ShowTip("DAMAGE_1", -1.0f);
    ASSERT_EQ(tips_.TipCount(), 1);
    tip = tips_.TipAt(0);
    EXPECT_FLOAT_EQ(tip->cameraX, -1000.0f);
    EXPECT_FLOAT_EQ(tip->cameraY, -500.0f);
    EXPECT_EQ(tip->zoneX + tip->zoneW / 2, 2000 - 1000);
    EXPECT_EQ(tip->zoneY + tip->zoneH / 2, 1000 - 500);
}

TEST_F(TipsTest, ClearSelectionAndTheTextOfTheTip) {
    WriteTips("[T]\r\nClearSelection=1\r\nTextName=HELLO\r\nTextW=200\r\nTextH=50\r\n");
    Write("data/translation.ini", "[TipText]\r\nHELLO=Hello there<>and welcome\r\n");
    iniFreeAll();
    tips_.ShowTip("T", -1.0f);
    ASSERT_EQ(tips_.TipCount(), 1);
    EXPECT_EQ(world_.Count("clearselection"), 1);
    const CTipDesc* tip = tips_.TipAt(0);
    EXPECT_GE(tip->textIndex, 0);
    ASSERT_EQ(tip->lines.count, 2);
    EXPECT_EQ(std::u16string(tip->lines.items[1]), u"and welcome");
}

}  // namespace
}  // namespace tips_test

namespace tips_test {
namespace {

TEST_F(TipsTest, TheShopTipClosesTheShopAndPutsACityHallOnThePointer) {
    WriteTips("[BUILD_MENU_4]\r\n");
    auto* hall = new CBuildingDesc();
    hall->TypeCode = 6;
    hall->PlotWidth = 3;
    hall->PlotHeight = 2;
    world_.BuildingReg.BuildingDescs.Add(hall);
    CTipDesc* tip = ShowFaded("BUILD_MENU_4");
    ASSERT_NE(tip, nullptr);
    // Without a shop open the action does nothing.
    tip->DoAction();
    EXPECT_EQ(world_.Placement.PlacementDesc, -1);
    auto* shop = new StillMenu();
    shop->type = MENU_TYPE_BUILD;
    shop->state = MENU_STATE_OPEN;
    scene_->PushMenu(shop);
    EXPECT_EQ(tips_.FilterInput(1, TipPos(1, 1)), 1);
    EXPECT_EQ(shop->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(world_.Placement.PlacementDesc, 1);
    EXPECT_EQ(world_.Placement.PlacementWidth, 3);
    EXPECT_EQ(world_.Placement.PlacementHeight, 2);
}

// A tip's arrows around its lit spot are drawn over its text box: a box standing near the spot (the
// obelisk's step puts it just above) never hides the arrow on its side. The spotlight itself, drawn
// first, draws none of them.
std::vector<std::string>& DrawCalls() {
    static std::vector<std::string> calls;
    return calls;
}

TEST_F(TipsTest, TheArrowsAroundTheSpotComeOverTheTextBox) {
    WriteTips(
        "[T]\r\nTextName=HELLO\r\nTextX=300\r\nTextY=250\r\nTextW=400\r\nTextH=80\r\nZoneX=412\r\n"
        "ZoneY=284\r\nZoneW=200\r\nZoneH=200\r\nHitTestX=432\r\nHitTestY=304\r\nHitTestW=160\r\n"
        "HitTestH=160\r\n");
    Write("data/translation.ini", "[TipText]\r\nHELLO=The obelisk\r\n");
    iniFreeAll();
    DrawCalls().clear();
    TipHooks().drawSpotlight = [](int32_t, int32_t, int32_t, int32_t, int32_t, int32_t h, int32_t v, float, float) {
        DrawCalls().push_back("spotlight " + std::to_string(h) + " " + std::to_string(v));
    };
    TipHooks().drawFrame = [](int32_t, int32_t, int32_t, int32_t, float, int32_t) { DrawCalls().push_back("frame"); };
    TipHooks().drawArrows = [](int32_t x, int32_t y, int32_t, int32_t, int32_t h, int32_t v, float, float) {
        DrawCalls().push_back("arrows " + std::to_string(h) + " " + std::to_string(v) + " at " + std::to_string(x) +
                              ", " + std::to_string(y));
    };
    CTipDesc* tip = ShowFaded("T");
    ASSERT_NE(tip, nullptr);
    tip->Draw(1.0f);
    const std::vector<std::string> expected = {"spotlight 0 0", "frame", "arrows 1 1 at 412, 284"};
    EXPECT_EQ(DrawCalls(), expected);
}

}  // namespace
}  // namespace tips_test
