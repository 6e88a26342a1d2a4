#include "tests/game/scene/scene_fakes.h"

namespace scene_test {
namespace {

TEST_F(SceneTest, AnOpaqueOpenWindowHidesTheMapAndTheWindowsBelow) {
    Push(new FakeMenu("below", 2, 0));
    auto* cover = Push(new FakeMenu("cover", 9, 0));
    cover->opaque = 1;
    Push(new FakeMenu("above", 2, 0));
    scene_->QueueProgressScreen(new FakeNotice("notice", 1));
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cover.draw", "above.draw", "tips.draw", "notice.draw"}));

    // Still fading in, it hides nothing; a closed window is not drawn.
    cover->state = MENU_STATE_FADE_IN;
    cover->closed = 1;
    Calls().clear();
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"map.draw", "below.draw", "above.draw", "tips.draw", "notice.draw"}));
}

// Under a modal window the notice waits unseen: neither drawn (its banner stood half under a
// research's "Well done" window) nor run; once the window is gone it runs and shows again.
TEST_F(SceneTest, UnderAModalWindowTheNoticeWaitsUnseen) {
    Push(new FakeMenu("modeless", 2, 0));
    scene_->QueueProgressScreen(new FakeNotice("notice", 3));
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"map.draw", "modeless.draw", "tips.draw", "notice.draw"}));
    // A modal window (one that closes on its second update).
    Push(new FakeMenu("modal", 2, 1, 2));
    Calls().clear();
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"map.draw", "modeless.draw", "modal.draw", "tips.draw"}));
    Frame(40);
    EXPECT_EQ(Count("notice.update"), 0);
    // The window gone in this frame's update, the notice runs in the next and is drawn over the
    // windows again.
    Frame(40);
    EXPECT_EQ(Count("modal.deleted"), 1);
    Frame(40);
    EXPECT_EQ(Count("notice.update"), 1);
    Calls().clear();
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"map.draw", "modeless.draw", "tips.draw", "notice.draw"}));
}

// A world that draws the head notice under its HUD and the pointers along the screen's edges: the
// scene draws it no more in that frame; under a modal window nobody draws it, also in a frame whose
// world an opaque window hides.
TEST_F(SceneTest, AWorldThatDrawsTheNoticeUnderItsHudHasItDrawnOnce) {
    map_.drawsNotice = true;
    Push(new FakeMenu("modeless", 2, 0));
    scene_->QueueProgressScreen(new FakeNotice("notice", 3));
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"map.draw", "notice.draw", "map.hud", "modeless.draw", "tips.draw"}));
    Push(new FakeMenu("modal", 2, 1, 2));
    Calls().clear();
    scene_->Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"map.draw", "map.hud", "modeless.draw", "modal.draw", "tips.draw"}));
    auto* cover = Push(new FakeMenu("cover", 9, 0));
    cover->opaque = 1;
    Calls().clear();
    scene_->Draw();
    // An opaque window over the map hides the world; the modal one under it still holds the notice.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cover.draw", "tips.draw"}));
}

TEST_F(SceneTest, TheTipsSeeKeysAndButtonsFirst) {
    tips_.swallow = 1;
    EXPECT_EQ(scene_->OnKeyDown(1, (4 << 16) | 3), 1);
    EXPECT_EQ(scene_->OnKeyUp(1, (4 << 16) | 3), 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tips.down 1", "tips.up 1"}));
    EXPECT_EQ(scene_->mouseX, 0);
    // Moves skip the tips.
    scene_->OnMouseMove(0, (4 << 16) | 3);
    EXPECT_EQ(Count("tips."), 2);
    EXPECT_EQ(Count("map.move"), 1);

    tips_.swallow = 0;
    Calls().clear();
    scene_->OnKeyDown(0x20, 0);
    scene_->OnKeyUp(0x20, 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tips.down 32", "map.input 32 0", "tips.up 32", "map.up 32 0"}));
}

TEST_F(SceneTest, ThePointerHistoryMovesOnButtonsOneAndTwoAndOnEveryMove) {
    const struct {
        int kind;  // 0 down, 1 up, 2 move
        int32_t code;
        int32_t position;
        bool moves;
    } cases[] = {
        {0, 1, (10 << 16) | 20, true},     {1, 2, (11 << 16) | 21, true}, {0, 4, (12 << 16) | 22, false},
        {1, 0x41, (13 << 16) | 23, false}, {2, 0, (14 << 16) | 24, true}, {2, 1, (15 << 16) | 25, true},
    };
    for (const auto& c : cases) {
        scene_->mouseX = 100;
        scene_->mouseY = 200;
        if (c.kind == 0) scene_->OnKeyDown(c.code, c.position);
        if (c.kind == 1) scene_->OnKeyUp(c.code, c.position);
        if (c.kind == 2) scene_->OnMouseMove(c.code, c.position);
        if (c.moves) {
            EXPECT_EQ(scene_->prevMouseX, 100);
            EXPECT_EQ(scene_->prevMouseY, 200);
            EXPECT_EQ(scene_->mouseX, c.position & 0xFFFF);
            EXPECT_EQ(scene_->mouseY, c.position >> 16);
        } else {
            EXPECT_EQ(scene_->mouseX, 100) << c.code;
        }
    }
}

TEST_F(SceneTest, PackedPositionsSignExtend) {
    scene_->OnMouseMove(0, static_cast<int32_t>((5u << 16) | 0xFFF6u));
    EXPECT_EQ(scene_->mouseX, -10);
    EXPECT_EQ(scene_->mouseY, 5);
    scene_->OnKeyDown(1, static_cast<int32_t>(0xFFFF0003u));
    EXPECT_EQ(scene_->mouseX, 3);
    EXPECT_EQ(scene_->mouseY, -1);
    // The re-sent position packs them back the same way.
    Push(new FakeMenu("only", 2, 0, 1));
    Calls().clear();
    Frame(40);
    EXPECT_EQ(Count("map.move 0 " + std::to_string(static_cast<int32_t>(0xFFFF0003u))), 1);
}

TEST_F(SceneTest, OnlyTheTopWindowReceivesInput) {
    Push(new FakeMenu("below", 2, 0));
    Push(new FakeMenu("top", 2, 0));
    EXPECT_EQ(scene_->OnKeyDown(1, 7), 1);
    scene_->OnKeyUp(2, 8);
    scene_->OnMouseMove(0, 9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"tips.down 1", "top.press 1 7", "tips.up 2", "top.release 2 8",
                                                 "top.move 0 9"}));
}

}  // namespace
}  // namespace scene_test
