#include "tests/game/tips/tips_fixture.h"
#include "tests/support/building_test_access.h"

namespace tips_test {
namespace {

TEST_F(TipsTest, PressesAreSwallowedWhileATipFadesInOrOut) {
    WriteTips("[A]\r\n");
    tips_.ShowTip("A", -1.0f);
    Run(1);
    EXPECT_EQ(tips_.GetShownTip(), nullptr);
    EXPECT_EQ(tips_.FilterInput(0x41, 0), 1);
    EXPECT_EQ(tips_.FilterInputUp(1, 0), 1);
    EXPECT_EQ(tips_.IsOutsideTipZone(0, 0), 1);
    Run(11);
    ASSERT_NE(tips_.GetShownTip(), nullptr);
    // Keys and other buttons are swallowed; a left press anywhere completes the tip and, since
    // the tip has no text it could be aimed at, goes on to the world.
    EXPECT_EQ(tips_.FilterInput(2, 0), 1);
    EXPECT_EQ(tips_.FilterInput(1, 0), 0);
    EXPECT_EQ(tips_.GetShownTip(), nullptr);
    EXPECT_NE(tips_.GetActiveTip(), nullptr);  // fading out
    EXPECT_EQ(tips_.FilterInput(1, 0), 1);
    Run(8);
    EXPECT_EQ(tips_.GetActiveTip(), nullptr);
    EXPECT_EQ(tips_.TipCount(), 0);
    EXPECT_EQ(tips_.FilterInput(1, 0), 0);
}

TEST_F(TipsTest, AReleaseTipSwallowsThePressAndCompletesOnTheRelease) {
    WriteTips("[UP]\r\nActionOnMouseUp=1\r\nNextTipName=NEXT\r\n[NEXT]\r\n");
    CTipDesc* tip = ShowFaded("UP");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tips_.FilterInput(1, TipPos(10, 10)), 1);
    EXPECT_EQ(tip->active, 1);
    EXPECT_EQ(tips_.FilterInputUp(1, TipPos(10, 10)), 1);
    EXPECT_EQ(tip->active, 0);
    Run(8);
    ASSERT_EQ(tips_.TipCount(), 1);
    EXPECT_EQ(tips_.TipAt(0)->name, "NEXT");
}

TEST_F(TipsTest, WithAnAreaTheClickPassesUnlessTheTipForwardsIt) {
    const struct {
        int32_t forward, clickResult, x;
        int32_t swallowed, completes, asked;
    } cases[] = {
        {0, 1, 150, 0, 1, 0},  // inside, not forwarded: reaches the world and completes
        {1, 1, 150, 1, 1, 1},  // forwarded and counted
        {1, 0, 150, 1, 0, 1},  // forwarded but not the expected click
        {0, 1, 50, 1, 0, 0},   // outside: swallowed
    };
    for (const auto& c : cases) {
        WriteTips(
            "[AREA]\r\nHitTestX=100\r\nHitTestY=100\r\nHitTestW=100\r\nHitTestH=100\r\nIsRectangle=1\r\n"
            "UseFakeKeyHandler=" +
            std::to_string(c.forward) + "\r\n");
        world_.calls.clear();
        world_.clickResult = c.clickResult;
        CTipDesc* tip = ShowFaded("AREA");
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tips_.FilterInput(1, TipPos(c.x, 150)), c.swallowed) << c.forward << " " << c.x;
        EXPECT_EQ(tip->active, c.completes ? 0 : 1) << c.forward << " " << c.x;
        EXPECT_EQ(world_.Count("click AREA 0 1 " + std::to_string(TipPos(c.x, 150))), c.asked);
        tips_.Clear();
    }
}

TEST_F(TipsTest, TheStepTestDecidesWhenTheTipAsksForIt) {
    WriteTips("[SPECIAL]\r\nUseSpecialFunc=1\r\nLifeTime=100\r\n");
    world_.stepDone = 0;
    CTipDesc* tip = ShowFaded("SPECIAL");
    ASSERT_NE(tip, nullptr);
    // The life time ran out, but the step is not done.
    EXPECT_EQ(tip->active, 1);
    EXPECT_GE(world_.Count("step SPECIAL"), 1);
    EXPECT_EQ(tips_.FilterInput(1, 0), 1);
    EXPECT_EQ(tip->active, 1);
    world_.stepDone = 1;
    Run(1);
    EXPECT_EQ(tip->active, 0);
}

TEST_F(TipsTest, AWaitingTipHoldsItsDelayWhileAWindowIsOpen) {
    WriteTips("[WAIT]\r\nDelay=100\r\nCheckForMenu=1\r\n[NOWAIT]\r\nDelay=100\r\n");
    tips_.ShowTip("WAIT", -1.0f);
    auto* window = new StillMenu();
    scene_->PushMenu(window);
    Run(5);
    EXPECT_FLOAT_EQ(tips_.TipAt(0)->delay, 0.1f);
    EXPECT_EQ(tips_.GetActiveTip(), nullptr);
    scene_->Clear();
    Run(3);
    EXPECT_NE(tips_.GetActiveTip(), nullptr);

    tips_.Clear();
    scene_->PushMenu(new StillMenu());
    tips_.ShowTip("NOWAIT", -1.0f);
    Run(3);
    EXPECT_NE(tips_.GetActiveTip(), nullptr);
    // A delay given to ShowTip replaces the tip's own.
    tips_.Clear();
    tips_.ShowTip("NOWAIT", 2.0f);
    EXPECT_FLOAT_EQ(tips_.TipAt(0)->delay, 2.0f);
}

TEST_F(TipsTest, AStopTimeTipStopsOnlyTheWorld) {
    WriteTips("[STOP]\r\nStopTime=1\r\nLifeTime=200\r\n");
    tips_.ShowTip("STOP", -1.0f);
    auto* window = new StillMenu();
    scene_->PushMenu(window);
    scene_->stepMs = 40;
    scene_->Update();
    EXPECT_EQ(world_.Count("update"), 0);
    EXPECT_EQ(window->updates, 1);
    EXPECT_EQ(tips_.IsWorldStopped(), 1);
    // The life time runs out: the tip fades and the world runs again.
    for (int i = 0; i < 10; ++i) {
        scene_->stepMs = 50;
        scene_->Update();
    }
    EXPECT_EQ(tips_.IsWorldStopped(), 0);
    EXPECT_GE(world_.Count("update"), 1);
    // Moves never reach the tips.
    scene_->Clear();
    tips_.ShowTip("STOP", -1.0f);
    Run(12);
    EXPECT_EQ(scene_->OnMouseMove(0, TipPos(4, 4)), 0);
    EXPECT_EQ(scene_->mouseX, 4);
}

TEST_F(TipsTest, ARemovedTargetCompletesItsTip) {
    WriteTips("[UPGRADE_1]\r\nNextTipName=AFTER\r\nHitTestW=40\r\nHitTestH=40\r\n[AFTER]\r\n");
    CBuilding* school = AddBuilding(12);
    CBuildingTestAccess(*school).AnchorX = 300;
    CBuildingTestAccess(*school).AnchorY = 200;
    tips_.ShowTip("UPGRADE_1", -1.0f);
    ASSERT_EQ(tips_.TipCount(), 1);
    CTipDesc* tip = tips_.TipAt(0);
    EXPECT_EQ(tip->targetId, 12);
    EXPECT_EQ(tip->hitX, 280);
    EXPECT_EQ(tip->hitY, 180);
    Run(12);
    EXPECT_EQ(tip->Target(), school);
    // The building goes (destroyed, cleared, the level left): the tip completes, its next follows.
    RemoveBuilding(12);
    Run(1);
    EXPECT_EQ(tip->active, 0);
    Run(8);
    ASSERT_EQ(tips_.TipCount(), 1);
    EXPECT_EQ(tips_.TipAt(0)->name, "AFTER");

    // The same through a click: the hooks are never handed the gone building.
    tips_.Clear();
    WriteTips("[UPGRADE_1]\r\nUseFakeKeyHandler=1\r\nUseSpecialFunc=1\r\n");
    AddBuilding(13);
    tip = ShowFaded("UPGRADE_1");
    ASSERT_NE(tip, nullptr);
    RemoveBuilding(13);
    world_.calls.clear();
    EXPECT_EQ(tips_.FilterInput(1, TipPos(0, 0)), 1);
    EXPECT_EQ(tip->active, 0);
    EXPECT_EQ(world_.Count("click"), 0);
}

}  // namespace
}  // namespace tips_test
