/*
 * Checks what one update of the scene does and in which order: how much time the world, windows,
 * effects and notices get, what holds the world back, and how finished things leave. The tests
 * hand fakes to the real scene, run frames with Frame and read the shared call list. Fakes that
 * close or finish after a set number of updates place the event in a known frame. The last two
 * tests also bring in the scene's real windows, through a closing window's follow-up and through
 * the window factory.
 */
#include "tests/game/scene/scene_fakes.h"

#include "menus/frontend/ui_app_root.h"

namespace scene_test {
namespace {

// A frame's time is capped at 0.05 seconds, so 120 ms becomes 0.05 while 30 ms stays 0.03. A frame
// of 0 ms still steps the world once, with no time.
TEST_F(SceneTest, OneWorldStepPerFrameWithTheCappedTime) {
    const struct {
        int32_t ms;
        int32_t steps;
        float dt;
    } cases[] = {{120, 4, 0.05f}, {30, 2, 0.03f}, {50, 2, 0.05f}, {0, 1, 0.0f}};
    for (const auto& c : cases) {
        map_.dts.clear();
        Frame(c.ms, c.steps);
        ASSERT_EQ(map_.dts.size(), 1u) << c.ms;
        EXPECT_FLOAT_EQ(map_.dts[0], c.dt) << c.ms;
        // The value -1 means that the frame's time is used up. It cannot be 0, because 0 is a
        // valid frame time that still brings a step.
        EXPECT_EQ(scene_->stepMs, -1);
    }
    // A frame's time adds up until the scene is drawn.
    scene_->undrawnTime = 0.0f;
    // The two frames add 0.04 and 0.02, and drawing sets the sum back to 0. The field was zeroed
    // by hand because the cases above never drew.
    Frame(40);
    Frame(20);
    EXPECT_FLOAT_EQ(scene_->undrawnTime, 0.06f);
    scene_->Draw();
    EXPECT_EQ(scene_->undrawnTime, 0.0f);
}

// Everything is still updated under a front-end screen but with a time of 0, so the clocks stand
// while the calls go on. The notice and the effect are given five updates so that both outlive the
// two frames.
TEST_F(SceneTest, AScreenOverTheGameHoldsEveryClock) {
    UIAppRoot* root = InstallGameOnlyRoot();
    auto* menu = Push(new FakeMenu("menu", 2, 0));
    scene_->QueueProgressScreen(new FakeNotice("notice", 5));
    auto* effect = new FakeEffect("effect", 5);
    scene_->AddEffect(effect);

    Frame(40);
    EXPECT_FLOAT_EQ(map_.dts.back(), 0.04f);

    root->AddChild(new UIWnd());  // a front-end screen over the game
    Frame(40);
    EXPECT_EQ(map_.dts.back(), 0.0f);
    EXPECT_EQ(tips_.dts.back(), 0.0f);
    EXPECT_EQ(menu->dts.back(), 0.0f);
    EXPECT_EQ(effect->dts.back(), 0.0f);
    // The fake notice records no times, so the count only shows that its updates continue.
    EXPECT_EQ(Count("notice.update"), 2);
}

TEST_F(SceneTest, AModalWindowStopsTheWorldAlsoInTheFrameItCloses) {
    Push(new FakeMenu("modeless", 2, 0));
    // Closes in its second update, which makes the second frame the one where it is both still
    // modal and deleted.
    Push(new FakeMenu("modal", 1, 1, 2));
    Frame(40);
    EXPECT_EQ(Count("map.update"), 0);
    Frame(40);  // the modal window closes in this frame
    EXPECT_EQ(Count("modal.deleted"), 1);
    EXPECT_EQ(Count("map.update"), 0);
    Frame(40);
    EXPECT_EQ(Count("map.update"), 1);

    // No modal window is left here, so the count staying at 1 is due to the tips alone.
    tips_.stopWorld = 1;
    Frame(40);
    EXPECT_EQ(Count("map.update"), 1);
}

// The middle window closes in its first update. The pointer then goes to the window directly under
// it, not to the top one, which would normally get the moves.
TEST_F(SceneTest, AClosingWindowResendsThePointerToTheWindowJustBelowIt) {
    Push(new FakeMenu("bottom", 2, 0));
    Push(new FakeMenu("middle", 2, 0, 1));
    Push(new FakeMenu("top", 2, 0));
    scene_->OnMouseMove(1, (30 << 16) | 20);
    // The move above already reached the top window, and its line would spoil the count of zero
    // below.
    Calls().clear();
    Frame(40);
    const std::string position = std::to_string((30 << 16) | 20);
    // The re-sent move carries code 0, although the original came with code 1; only the position
    // is kept.
    EXPECT_EQ(Count("bottom.move 0 " + position), 1);
    EXPECT_EQ(Count("top.move"), 0);
    EXPECT_EQ(scene_->MenuCount(), 2);
}

TEST_F(SceneTest, TheLastWindowClosingResendsThePointerToTheWorld) {
    Push(new FakeMenu("only", 2, 0, 1));
    scene_->OnMouseMove(1, (7 << 16) | 9);
    Calls().clear();
    Frame(40);
    EXPECT_EQ(Count("map.move 0 " + std::to_string((7 << 16) | 9)), 1);
    // The world learns of the re-sent pointer before it steps.
    ASSERT_GE(Calls().size(), 2u);
    // Positions in the list stand for call order, so the smaller iterator is the earlier call.
    EXPECT_LT(std::find(Calls().begin(), Calls().end(), "only.deleted"),
              std::find(Calls().begin(), Calls().end(), "map.update"));
}

// Only the notice at the head of the queue is drawn. The first one ends in its first update, and
// the second gets an update within the same frame, so no frame passes without a running notice.
TEST_F(SceneTest, AFinishedNoticeGivesWayInTheSameFrame) {
    scene_->QueueProgressScreen(new FakeNotice("first", 1));
    scene_->QueueProgressScreen(new FakeNotice("second", 2));
    scene_->Draw();
    EXPECT_EQ(Count("first.draw"), 1);
    EXPECT_EQ(Count("second.draw"), 0);
    Frame(40);
    EXPECT_EQ(Count("first.deleted"), 1);
    EXPECT_EQ(Count("second.update"), 1);
    Calls().clear();
    scene_->Draw();
    EXPECT_EQ(Count("second.draw"), 1);
}

// Positions out of range are clamped. After a and b, inserting c at -5 puts it at 0, and d at 99
// goes to the end at 3, giving c, a, b, d. A null effect is refused with -1 and leaves the list as
// it is.
TEST_F(SceneTest, FinishedEffectsAreDeletedAndTheRestDrawnInOrder) {
    auto* a = new FakeEffect("a", 1);
    EXPECT_EQ(scene_->AddEffect(a), 0);
    EXPECT_EQ(scene_->AddEffect(new FakeEffect("b", 3)), 1);
    EXPECT_EQ(scene_->InsertEffect(new FakeEffect("c", 3), -5), 0);
    EXPECT_EQ(scene_->InsertEffect(new FakeEffect("d", 3), 99), 3);
    EXPECT_EQ(scene_->AddEffect(nullptr), -1);
    EXPECT_EQ(scene_->InsertEffect(nullptr, 0), -1);
    Frame(40);
    EXPECT_EQ(Count("a.deleted"), 1);
    EXPECT_EQ(scene_->EffectCount(), 3);
    Calls().clear();
    scene_->DrawEffects();
    // With a gone from the middle, the others keep their order, which is also the order of
    // drawing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"c.draw", "b.draw", "d.draw"}));
    scene_->ReleaseResources();
    EXPECT_EQ(Count("b.release"), 1);
}

TEST_F(SceneTest, AClosedWindowRunsItsFollowUpBeforeItLeaves) {
    // Code 1 opens the science tree unless one is open; code 2 after a completed window opens the
    // advert, which without its quest closes at once. The closed window leaves in every case.
    const struct {
        int32_t closingType;
        int32_t code;
        int32_t alreadyOpen;  // 0: none
    } cases[] = {
        {MENU_TYPE_MARKET, 1, 0},         {MENU_TYPE_MARKET, 1, MENU_TYPE_SCIENCE},
        {MENU_TYPE_QUEST_DONE, 2, 0},     {MENU_TYPE_QUEST_DONE, 2, MENU_TYPE_GAME_ADVERT},
        {MENU_TYPE_QUEST_ANNOUNCE, 2, 0}, {MENU_TYPE_QUEST_DONE, 3, 0},
    };
    for (const auto& c : cases) {
        ResetScene();
        if (c.alreadyOpen) Push(new FakeMenu("open", c.alreadyOpen, 0));
        CMenu* closing = Push(new FakeMenu("closing", c.closingType, 0, 1));
        closing->followUp = c.code;
        const int32_t before = scene_->MenuCount();
        Frame(40);
        const bool opensTree = c.code == 1 && !c.alreadyOpen;
        // The closing window takes one off the count and a newly opened science tree adds one
        // back, so the first case stays at 1. With a tree already open the count goes from 2 to 1.
        EXPECT_EQ(scene_->MenuCount(), before - (opensTree ? 0 : 1)) << c.closingType << " " << c.code;
        if (opensTree) {
            EXPECT_NE(scene_->FindMenu(MENU_TYPE_SCIENCE), nullptr);
        }
        EXPECT_EQ(Count("closing.deleted"), 1);
        // Each case expects exactly one deletion, so the list must start empty for the next one.
        Calls().clear();
    }
}

TEST_F(SceneTest, TheFactoryRefusesUnknownTypesAndOpeningClearsTheSelection) {
    EXPECT_EQ(scene_->OpenMenu(0), nullptr);
    EXPECT_EQ(scene_->OpenMenu(12), nullptr);
    // A science researched window without its science, a trade arrival without its pair.
    EXPECT_EQ(scene_->OpenMenu(MENU_TYPE_SCIENCE_DONE, nullptr, {}), nullptr);
    EXPECT_EQ(scene_->OpenMenu(MENU_TYPE_TRADE_DONE, nullptr, {.pair = nullptr}), nullptr);
    // A refused window leaves nothing behind: the selection is untouched and no window was added.
    EXPECT_EQ(Count("map.clearselection"), 0);
    EXPECT_EQ(scene_->MenuCount(), 0);
    CMenu* shop = scene_->OpenMenu(MENU_TYPE_BUILD);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Count("map.clearselection"), 1);
    EXPECT_EQ(scene_->InsertMenu(0, MENU_TYPE_SCIENCE_DONE), nullptr);  // no science given
    CMenu* second = scene_->InsertMenu(0, MENU_TYPE_BUILD);
    EXPECT_EQ(scene_->MenuAt(0), second);
    // Two build windows are open now, the second at position 0 and the shop above it. The search
    // returns the upper one.
    EXPECT_EQ(scene_->FindMenu(MENU_TYPE_BUILD), shop);
    EXPECT_EQ(scene_->FindMenu(MENU_TYPE_SCIENCE), nullptr);
}

}  // namespace
}  // namespace scene_test
