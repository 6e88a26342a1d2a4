#include <gtest/gtest.h>

#include "engine/graphics/gr_device.h"
#include "engine/platform/window.h"
#include "engine/ui/ui_wnd.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/ui_game.h"
#include "host/window.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map_access.h"
#include "world/map_camera.h"

namespace {

// A screen that records what the root hands it.
class RecordingScreen : public UIWnd {
public:
    int32_t OnKeyDown(int32_t code, int32_t param) override { return Record(256, code, param); }
    int32_t OnKeyUp(int32_t code, int32_t param) override { return Record(257, code, param); }
    int32_t OnChar(int32_t code, int32_t param) override { return Record(258, code, param); }
    int32_t OnMouseMove(int32_t code, int32_t param) override { return Record(512, code, param); }
    int32_t Update(int32_t ms) override {
        updates.push_back(ms);
        stepMsSeen.push_back(g_pScene ? g_pScene->stepMs : -2);
        return 0;
    }
    struct Event {
        int32_t kind, code, param;
    };
    std::vector<Event> events;
    std::vector<int32_t> updates;
    std::vector<int32_t> stepMsSeen;

private:
    int32_t Record(int32_t kind, int32_t code, int32_t param) {
        events.push_back({kind, code, param});
        return 1;
    }
};

class GameShellTest : public ::testing::Test {
protected:
    void SetUp() override { ResetShellForTests(); }
    // The graphics the shell started and shut down are left as a new process has them: a later
    // test's start in the same mode must make its device again.
    void TearDown() override {
        ResetShellForTests();
        grResetForTests();
    }
};

TEST_F(GameShellTest, FramesDoNothingBeforeInitAndReturnOneAfterExit) {
    EXPECT_EQ(GameFrame(), 0);
    RequestExit();
    EXPECT_EQ(GameFrame(), 1);
}

TEST_F(GameShellTest, ShutdownWithoutInitDoesNothing) {
    GameShutdown();
    EXPECT_EQ(GetOverlayContainer(), nullptr);
}

TEST_F(GameShellTest, ArrowReleaseClearsScrollEvenWithoutAScreen) {
    ASSERT_NE(g_pMap, nullptr);
    WorldCamera().ScrollKeyRight = 1;
    EXPECT_EQ(GameInput(257, 0x27, 0), 0);
    EXPECT_EQ(WorldCamera().ScrollKeyRight, 0);
}

TEST_F(GameShellTest, InputReachesTheRootAndArrowReleaseClearsScroll) {
    ASSERT_NE(g_pMap, nullptr);
    // GameInit starts the graphics on the program's window, so the test makes one.
    ASSERT_TRUE(host::CreateMainWindow(u"shell test", 0, 0, 1024, 768, false, true, WndProc));
    GameInit();
    // The game screen over the logo, and a screen over both.
    GetAppRoot()->AddScreen(new UIGame());
    auto* screen = new RecordingScreen();
    GetAppRoot()->AddScreen(screen);
    WorldCamera().ScrollKeyLeft = WorldCamera().ScrollKeyRight = WorldCamera().ScrollKeyUp =
        WorldCamera().ScrollKeyDown = 1;

    GameInput(256, 1, (20 << 16) | 10);
    GameInput(257, 0x25, 0);
    GameInput(257, 0x28, 0);
    GameInput(258, 'a', 0);
    GameInput(512, 0, (5 << 16) | 7);
    GameInput(0x20A, 120 << 16, 0);  // the wheel is ignored
    GameInput(0, 4, 1);              // so are window notifications

    ASSERT_EQ(screen->events.size(), 5u);
    EXPECT_EQ(screen->events[0].kind, 256);
    EXPECT_EQ(screen->events[0].param, (20 << 16) | 10);
    EXPECT_EQ(screen->events[1].code, 0x25);
    EXPECT_EQ(screen->events[3].kind, 258);
    EXPECT_EQ(screen->events[4].kind, 512);
    EXPECT_EQ(WorldCamera().ScrollKeyLeft, 0);  // left
    EXPECT_EQ(WorldCamera().ScrollKeyRight, 1);
    EXPECT_EQ(WorldCamera().ScrollKeyUp, 1);
    EXPECT_EQ(WorldCamera().ScrollKeyDown, 0);  // down

    // The update steps already see this frame's whole milliseconds in the scene.
    ASSERT_NE(g_pScene, nullptr);
    g_pScene->stepMs = -1;
    EXPECT_EQ(GameFrame(), 0);
    ASSERT_FALSE(screen->updates.empty());
    EXPECT_GE(screen->stepMsSeen[0], 0);
    // The game screen beneath took the frame's step into the scene, which marks it used.
    EXPECT_EQ(g_pScene->stepMs, -1);
    // Shutdown ends the loaded game and empties the scene.
    g_pScene->gameLoaded = 1;
    g_pScene->FindOrAddTexture("data\\shell.png", 1);
    GameShutdown();
    EXPECT_EQ(g_pScene->gameLoaded, 0);
    EXPECT_EQ(g_pScene->TextureCount(), 0);
    EXPECT_EQ(GetAppRoot(), nullptr);
    EXPECT_EQ(GetOverlayContainer(), nullptr);
    host::DestroyMainWindow();
}

TEST_F(GameShellTest, OverlayHelpersKeepOneWindow) {
    ASSERT_TRUE(host::CreateMainWindow(u"shell test", 0, 0, 1024, 768, false, true, WndProc));
    GameInit();
    UIWnd* overlay = GetOverlayContainer();
    ASSERT_NE(overlay, nullptr);
    auto* a = new UIWnd();
    auto* b = new UIWnd();
    auto* c = new UIWnd();
    ShowOverlayWindow(a);
    ShowOverlayWindow(b);  // a is destroyed
    ASSERT_EQ(overlay->ChildCount(), 1);
    EXPECT_EQ(overlay->Child(0), b);
    ReplaceOverlayWindow(b, c);
    ASSERT_EQ(overlay->ChildCount(), 1);
    EXPECT_EQ(overlay->Child(0), c);
    ReplaceOverlayWindow(c, nullptr);
    EXPECT_EQ(overlay->ChildCount(), 0);
    EXPECT_STREQ(ReadVersion(), "");  // no data/version.ini here
    GameShutdown();
    host::DestroyMainWindow();
}

}  // namespace
