/*
 * Checks how UIBaseMenu and UIGame handle keys, focus, typed characters, mouse moves, frames and
 * stored sound volumes. Tests build a screen, step it with Update and feed it input by hand, then
 * read the scene calls it caused from the shared Calls() log through Count(). A new screen sleeps
 * in its constructor, so the sleep function is swapped before one is built and the hook is cleared
 * with null afterwards. Keys are swallowed until Update has moved the screen's clock off 0, so a
 * focus test has to step its screen first.
 */
#include "tests/engine/files/user_folder_fixture.h"
#include "tests/game/scene/scene_fakes.h"

#include "engine/files/profiles.h"
#include "engine/platform/typed_words.h"
#include "engine/sound/sound_system.h"
#include "game/cursor.h"
#include "game/ui_base_menu.h"
#include "game/ui_game.h"
#include "host/clock.h"

namespace scene_test {
namespace {

// A function-local static, so the captureless lambda given to the sleep hook can reach it. It
// outlives each test, which is why SetUp clears it.
std::vector<uint32_t>& Sleeps() {
    static std::vector<uint32_t> sleeps;
    return sleeps;
}

// The screen tests replace the real pause of a new screen.
class ScreenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Sleeps().clear();
        host::SetSleepFunctionForTests([](uint32_t ms) { Sleeps().push_back(ms); });
    }
    void TearDown() override {
        host::SetSleepFunctionForTests(nullptr);
        SceneTest::TearDown();
    }
};

// A screen of three children that can take the focus; the last added holds it.
UIBaseMenu* MakeThreeChildScreen() {
    auto* screen = new UIBaseMenu();
    for (int i = 0; i < 3; ++i) screen->AddChild(new UIWnd());
    return screen;
}

TEST_F(ScreenTest, ANewScreenPausesAndSwallowsKeysUntilItsFirstStep) {
    std::unique_ptr<UIBaseMenu> screen(MakeThreeChildScreen());
    // The constructor asks for one sleep of 10 ms; adding the three children asks for no more.
    EXPECT_EQ(Sleeps(), std::vector<uint32_t>{10});
    screen->SetFocus(1, 1);
    EXPECT_EQ(screen->OnKeyUp(ui_key::kDown, 0), 1);
    EXPECT_EQ(screen->OnKeyDown(ui_key::kEnter, 0), 1);
    // A step of 0 ms leaves the clock at 0.
    EXPECT_EQ(screen->Update(0), 1);
    // The result 1 says the key was taken, yet the focus is still 1 below: the key was swallowed,
    // not acted on.
    EXPECT_EQ(screen->OnKeyUp(ui_key::kDown, 0), 1);
    EXPECT_EQ(screen->focus, 1);
    EXPECT_EQ(screen->Update(25), 1);
    EXPECT_EQ(screen->OnKeyUp(ui_key::kDown, 0), 1);
    EXPECT_EQ(screen->focus, 2);
    EXPECT_EQ(screen->OnKeyUp('A', 0), 0);
    EXPECT_EQ(screen->Draw(), 1);
}

TEST_F(ScreenTest, FocusKeysMoveTheFocus) {
    const struct {
        int32_t from;
        int32_t key;
        int32_t to;
    } cases[] = {
        {1, ui_key::kUp, 0},  {1, ui_key::kDown, 2}, {2, ui_key::kHome, 0},
        {0, ui_key::kEnd, 2}, {0, ui_key::kUp, 2},   {2, ui_key::kDown, 0},  // past either end it wraps
    };
    for (const auto& c : cases) {
        std::unique_ptr<UIBaseMenu> screen(MakeThreeChildScreen());
        // Without this step the key would be swallowed and the focus would stay at c.from.
        screen->Update(25);
        screen->SetFocus(c.from, 1);
        EXPECT_EQ(screen->OnKeyUp(c.key, 0), 1) << c.key;
        EXPECT_EQ(screen->focus, c.to) << "from " << c.from << " key " << c.key;
    }
    // With no children the key is still taken, and the focus stays at -1 instead of wrapping to an
    // index that does not exist.
    UIBaseMenu empty;
    empty.Update(25);
    EXPECT_EQ(empty.OnKeyUp(ui_key::kEnd, 0), 1);
    EXPECT_EQ(empty.focus, -1);
}

TEST_F(ScreenTest, TheDebugWordWorksOnTheGameScreenOnly) {
    ClearTypedChars();
    UIBaseMenu other;
    // Each character enters the shared typed buffer before OnChar lets the screen look at it. Both
    // rounds feed the same word the same way, so only the kind of screen differs.
    for (const char* c = "awdmh_ljuos"; *c; ++c) {
        AddTypedChar(*c);
        other.OnChar(*c, 0);
    }
    EXPECT_EQ(DebugKeysEnabled(), 0);
    UIGame game;
    EXPECT_STREQ(game.name, "GAME_WND");
    // Empties what the first round typed, so the game screen has to see the whole word again.
    ClearTypedChars();
    for (const char* c = "awdmh_ljuos"; *c; ++c) {
        AddTypedChar(*c);
        game.OnChar(*c, 0);
    }
    EXPECT_EQ(DebugKeysEnabled(), 1);
}

// An overlay window that takes every move.
class TakingOverlay : public UIWnd {
public:
    int32_t OnMouseMove(int32_t, int32_t) override {
        ++moves;
        return 1;
    }
    int32_t moves = 0;
};

TEST_F(ScreenTest, AMoveTheOverlayTakesDoesNotReachTheScene) {
    UIGame game;
    SetOverlayContainerForTests(new UIWnd());
    game.OnMouseMove(3, (5 << 16) | 6);
    EXPECT_EQ(Count("map.move 0 " + std::to_string((5 << 16) | 6)), 1);  // the scene gets code 0

    auto* taker = new TakingOverlay();
    SetOverlayContainerForTests(taker);
    // Drops the entries of the first move, so the count of 0 below speaks of the second move
    // alone.
    Calls().clear();
    EXPECT_EQ(game.OnMouseMove(0, (5 << 16) | 6), 1);
    EXPECT_EQ(taker->moves, 1);
    EXPECT_EQ(Count("map.move"), 0);
}

TEST_F(ScreenTest, WithAWindowOfItsOwnTheGameScreenDoesNothing) {
    UIGame game;
    game.AddChild(new UIWnd());
    // A marker value: finding 40 again after Update(25) shows that the step never reached the
    // scene.
    scene_->stepMs = 40;
    EXPECT_EQ(game.OnKeyDown(1, 0), 1);
    EXPECT_EQ(game.OnKeyUp(1, 0), 1);
    EXPECT_EQ(game.OnChar('a', 0), 1);
    EXPECT_EQ(game.OnMouseMove(0, 0), 1);
    EXPECT_EQ(game.Update(25), 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(scene_->stepMs, 40);
    // Drawing goes on.
    EXPECT_EQ(game.Draw(), 1);
    EXPECT_EQ(Count("map.draw"), 1);
}

TEST_F(ScreenTest, TheHiddenFlagDoesNotStopTheGameScreen) {
    UIGame game;
    game.SetHidden(true);
    scene_->stepMs = 40;
    EXPECT_EQ(game.Update(25), 1);
    EXPECT_EQ(game.Draw(), 1);
    EXPECT_EQ(Count("map.update"), 1);
    EXPECT_EQ(Count("map.draw"), 1);
}

// Needs the user folder for stored settings, so it does not derive from ScreenTest and has to
// replace the sleep function itself.
class GameScreenVolumes : public UserFolderTest {};

TEST_F(GameScreenVolumes, ThePlayersVolumesOutsideTheRangeGiveOne) {
    host::SetSleepFunctionForTests([](uint32_t) {});
    ASSERT_EQ(profSetPlayer("Ann"), 1);
    const struct {
        float stored;
        float applied;
    } cases[] = {{1.5f, 1.0f}, {0.25f, 0.25f}, {-0.5f, 1.0f}};
    for (const auto& c : cases) {
        profSetFloat("Ann", "SoundVolume", c.stored);
        profSetFloat("Ann", "MusicVolume", c.stored);
        cfgSetString("main", "cur_player", "Ann");
        // 0.5 is none of the expected results, so a match below proves that building the UIGame
        // set both volumes.
        sndSetMasterVolume(0.5f, 0);
        sndSetMasterVolume(0.5f, 1);
        UIGame game;
        EXPECT_FLOAT_EQ(sndGetMasterVolume(0), c.applied) << c.stored;
        EXPECT_FLOAT_EQ(sndGetMasterVolume(1), c.applied) << c.stored;
    }
    host::SetSleepFunctionForTests(nullptr);
}

}  // namespace
}  // namespace scene_test
