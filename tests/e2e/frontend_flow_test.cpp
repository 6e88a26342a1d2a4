#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/particles/pyro_adapter.h"
#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "host/clock.h"
#include "host/gfx_device.h"
#include "host/gfx_recording.h"
#include "host/window.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "tests/support/missing.h"
#include "tests/support/user_data_home.h"
#include "world/map.h"
#include "world/records/high_sel_object_desc.h"

namespace {

// The shell over the demo data in a fresh run folder, on the recording device, driven through its
// input callback with frames of four 25 ms steps.
class FrontendFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (run_.Root().empty()) KH_MISSING("the demo data (build the demo_data target)");
        // A player whose game would be saved if one were loaded.
        run_.SetGameIni(PlayerGameIni("Ada"));
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(run_.RunDir());
        userDataHome_.Set(run_.userDataHome);
        iniFreeAll();
        fileForgetListings();
        InitProfilePaths();
        ResetShellForTests();
        host::SetSleepFunctionForTests([](uint32_t) {});
        grResetForTests();
        host::UseRecordingGfx();
        ASSERT_TRUE(host::CreateMainWindow(u"flow", 0, 0, 1024, 768, false, true, WndProc));
        pyroSetLibraryPath(PyroBesideProgram());
        GameInit();
        ASSERT_NE(GetAppRoot(), nullptr);
    }
    void TearDown() override {
        if (run_.Root().empty()) return;
        GameShutdown();
        pyroSetLibraryPath("");
        host::DestroyMainWindow();
        grResetForTests();
        host::SetGfxSystemFactory(nullptr);
        host::SetSleepFunctionForTests(nullptr);
        ResetShellForTests();
        userDataHome_.Restore();
        iniFreeAll();
        fileForgetListings();
        std::filesystem::current_path(previous_);
    }
    static void Frame() {
        UIAppRoot* root = GetAppRoot();
        g_pScene->stepMs = 100;
        for (int i = 0; i < 4; ++i) root->Update(25);
        root->Draw();
    }
    // Frames until the root holds the screen; false when it did not come within the frames.
    static bool FramesUntil(const char* screen, int32_t frames) {
        for (int32_t i = 0; i < frames; ++i) {
            if (GetAppRoot()->FindChild(screen)) return true;
            Frame();
        }
        return GetAppRoot()->FindChild(screen) != nullptr;
    }

    GameRun run_;
    std::filesystem::path previous_;
    UserDataHome userDataHome_;
};

TEST_F(FrontendFlowTest, LogoLoaderMenuThenExitAndOkEndThroughTheSplashWithoutASave) {
    UIAppRoot* root = GetAppRoot();
    EXPECT_NE(root->FindChild("MAIN_LOGO"), nullptr);
    // No key shortens a fade; the demo's two splashes take under five seconds.
    ASSERT_TRUE(FramesUntil("MAIN_LOAD", 60));
    ASSERT_TRUE(FramesUntil("MENU_MAIN", 40));
    ASSERT_NE(root->FindChild("GAME_WND"), nullptr);
    EXPECT_TRUE(root->FindChild("GAME_WND")->IsHidden());
    EXPECT_EQ(root->FindChild("MAIN_LOGO"), nullptr);
    EXPECT_EQ(g_pScene->levelReloadNeeded, 1);
    for (int i = 0; i < 3; ++i) Frame();

    e2e::InputClickAt(500, 680);  // the title screen's exit button
    ASSERT_NE(root->FindChild("MENU_MAIN_EXIT"), nullptr);
    for (int i = 0; i < 8; ++i) Frame();
    e2e::InputClickAt(400, 440);  // the confirmation's ok
    EXPECT_EQ(root->FindChild("MENU_MAIN_EXIT"), nullptr);
    ASSERT_NE(root->FindChild("EXIT_MENU"), nullptr);
    EXPECT_EQ(GameFrame(), 0);
    for (int i = 0; i < 30 && GameFrame() == 0; ++i) Frame();
    EXPECT_EQ(GameFrame(), 1);
    GameShutdown();
    for (const auto& entry : std::filesystem::directory_iterator(run_.UserDir()))
        EXPECT_EQ(entry.path().filename().string().find("_save"), std::string::npos) << entry.path();
}

TEST_F(FrontendFlowTest, PlayLoadsTheGameEscPausesItAndExitSavesAndReturnsToTheTitle) {
    UIAppRoot* root = GetAppRoot();
    ASSERT_TRUE(FramesUntil("MENU_MAIN", 100));
    for (int i = 0; i < 8; ++i) Frame();
    e2e::InputClickAt(512, 474);  // Play
    ASSERT_NE(root->FindChild("LEVEL_LOAD"), nullptr);
    EXPECT_EQ(g_pScene->levelReloadNeeded, 0);
    // One drawn frame per villager and per building of the start save.
    for (int i = 0; i < 1000 && root->ChildCount() > 1; ++i) Frame();
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_FALSE(root->FindChild("GAME_WND")->IsHidden());
    EXPECT_EQ(g_pScene->gameLoaded, 1);
    // A new player first sees the opening comics; a key at each stop plays the next page, and the
    // comics closes by itself after its last one.
    ASSERT_NE(g_pScene->FindMenu(MENU_TYPE_COMICS), nullptr);
    for (int i = 0; i < 200 && g_pScene->FindMenu(MENU_TYPE_COMICS); ++i) {
        GameInput(256, 32, 0);
        GameInput(257, 32, 0);
        Frame();
    }
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_COMICS), nullptr);
    int32_t startComics = -1;
    profGetInt("Ada", "IsStartComics", &startComics, 0, 1, -1);
    EXPECT_EQ(startComics, 0);

    GameInput(256, 27, 0);
    GameInput(257, 27, 0);
    ASSERT_NE(root->FindChild("MENU_GAME"), nullptr);
    for (int i = 0; i < 4; ++i) Frame();
    e2e::InputClickAt(512, 530);  // the pause menu's Exit
    ASSERT_NE(root->FindChild("MENU_MAIN"), nullptr);
    bool saved = false;
    for (const auto& entry : std::filesystem::directory_iterator(run_.UserDir()))
        saved = saved || entry.path().filename().string() == "Ada_save.dat";
    EXPECT_TRUE(saved);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(root->FindChild("MENU_GAME"), nullptr);
    ASSERT_EQ(root->ChildCount(), 2);
    // The level is loaded: Play now fades the title screen out over the game.
    e2e::InputClickAt(512, 474);
    EXPECT_EQ(root->FindChild("LEVEL_LOAD"), nullptr);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(root->ChildCount(), 1);
}

// A saved game played again in a new run of the program: the pointer last stood over the map's
// top-left corner (deep water), then the player clicked Play on the title screen. The game comes
// back under the pointer where it is now, and no label of a map object it is not over shows.
TEST_F(FrontendFlowTest, AGameLoadedAgainFollowsThePointerOfTheTitleScreen) {
    UIAppRoot* root = GetAppRoot();
    constexpr int32_t kPlayX = 512, kPlayY = 474;
    for (const bool again : {false, true}) {
        ASSERT_TRUE(FramesUntil("MENU_MAIN", 100));
        for (int i = 0; i < 8; ++i) Frame();
        e2e::InputClickAt(kPlayX, kPlayY);
        for (int i = 0; i < 1000 && root->ChildCount() > 1; ++i) Frame();
        ASSERT_EQ(root->ChildCount(), 1);
        for (int i = 0; i < 200 && g_pScene->FindMenu(MENU_TYPE_COMICS); ++i) {
            GameInput(256, 32, 0);
            GameInput(257, 32, 0);
            Frame();
        }
        if (again) break;
        // The pointer rests at the water of the top-left corner; then the game is saved and the
        // program ends.
        e2e::InputPointerTo(3, 3);
        Frame();
        GameShutdown();
        ResetShellForTests();
        GameInit();
        ASSERT_NE(root = GetAppRoot(), nullptr);
    }
    EXPECT_EQ(g_pScene->gameLoaded, 1);
    // The quest windows the game opens wait for the player; the map's labels grow over a second
    // of hovering.
    for (int i = 0; i < 30; ++i) {
        e2e::FadeOutEveryWindow();
        Frame();
    }
    EXPECT_EQ(g_pScene->mouseX, kPlayX);
    EXPECT_EQ(g_pScene->mouseY, kPlayY);
    const CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.Records.Highlights.count; ++k) {
        const CMapHighSelObjectDesc* label = map.Records.Highlights[k];
        if (!label || label->selected || label->strength <= 0.0f) continue;
        EXPECT_NEAR(static_cast<float>(label->anchorX) + map.Camera.CameraX, static_cast<float>(kPlayX), 2.0f);
        EXPECT_NEAR(static_cast<float>(label->anchorY) + map.Camera.CameraY, static_cast<float>(kPlayY), 2.0f);
    }
}

TEST_F(FrontendFlowTest, AltEnterSwitchesTheDisplayModeInTheNextFrameAndBack) {
    for (const int32_t expected : {1, 0}) {
        GameInput(256, 18, 0);
        GameInput(256, 13, 0);
        EXPECT_EQ(FullScreenSwitchPending(), 0);  // the next update step takes the keys
        EXPECT_EQ(GameFrame(), 0);
        GameInput(257, 13, 0);
        GameInput(257, 18, 0);
        int32_t w = 0, h = 0, bits = 0, fullScreen = -1, stored = -1;
        grGetMode(&w, &h, &bits, &fullScreen);
        cfgGetInt("main", "fullscreen", &stored);
        EXPECT_EQ(fullScreen, expected);
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(FullScreenSwitchPending(), 0);
    }
}

}  // namespace
