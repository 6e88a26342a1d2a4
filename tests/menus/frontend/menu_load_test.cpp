#include "tests/menus/frontend/frontend_fixture.h"

#include "engine/files/profiles.h"
#include "engine/sound/sound_system.h"
#include "game/music_manager.h"
#include "host/clock.h"
#include "menus/frontend/menu_load.h"

namespace frontend_test {
namespace {

// The logo with the loader over it, as the last splash leaves them.
UIMenuLoad* InstallLoaderOverLogo() {
    UIAppRoot* root = new UIAppRoot();
    SetAppRootForTests(root);
    auto* loader = new UIMenuLoad();
    root->AddScreen(loader);
    return loader;
}

TEST_F(FrontendTest, OneStagePerDrawnFrameAfterTheFadeIn) {
    Write("data/load.ini",
          "[back]\r\ntype=sprite\r\n[loadbar]\r\ntype=progress\r\nxs=100\r\n[loading]\r\ntype=text\r\n");
    UIMenuLoad* loader = InstallLoaderOverLogo();
    ASSERT_NE(loader->FindChild("loadbar"), nullptr);
    EXPECT_EQ(loader->FindChild("loadbar")->state, 1);
    EXPECT_EQ(loader->FindChild("back")->state, 0);
    EXPECT_EQ(loader->color, 0x00FFFFFFu);
    // 200 ms frames: the fade-in takes two.
    Frame({200});
    Frame({200});
    EXPECT_EQ(loader->progress, 0.0f);
    EXPECT_EQ(loader->fadeState, 1);
    EXPECT_EQ(loader->color, 0xFFFFFFFFu);
    const float stages[] = {0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    for (float expected : stages) {
        EXPECT_EQ(ScreenNames().size(), expected <= 0.1f ? 2u : 1u) << expected;
        Frame({200});
        EXPECT_EQ(loader->progress, expected);
        EXPECT_EQ(g_pMusicManager->RequestedKind(), MUSIC_SILENCE);
        // The logo goes with the fast-load stage.
        EXPECT_EQ(GetAppRoot()->FindChild("MAIN_LOGO") != nullptr, expected < 0.1f) << expected;
    }
    EXPECT_EQ(g_pScene->levelReloadNeeded, 1);
    EXPECT_EQ(g_pScene->gameLoaded, 0);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"MAIN_LOAD"});
    // The thirteenth frame adds the hidden game screen, then the main menu over it.
    Frame({200});
    EXPECT_EQ(loader->progress, 1.0f);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"MAIN_LOAD", "GAME_WND", "MENU_MAIN"}));
    EXPECT_TRUE(GetAppRoot()->FindChild("GAME_WND")->IsHidden());
    EXPECT_EQ(GetAppRoot()->FocusedChild(), GetAppRoot()->FindChild("MENU_MAIN"));
    EXPECT_EQ(loader->FindChild("loadbar")->GetValue(), 1.0f);
    // Past the end the bar stays full and nothing is added again.
    loader->progress = 1.1f;
    loader->Update(25);
    EXPECT_EQ(loader->FindChild("loadbar")->GetValue(), 1.0f);
    EXPECT_EQ(ScreenNames().size(), 3u);
}

TEST_F(FrontendTest, SeveralStepsOfOneFrameRunOneStage) {
    UIMenuLoad* loader = InstallLoaderOverLogo();
    int32_t frames = 0;
    while (loader->fadeState == 0 && frames < 100) {
        Frame({25, 25, 25, 25});
        ++frames;
    }
    ASSERT_EQ(loader->fadeState, 1);
    // Steps without a drawing in between run nothing more.
    GetAppRoot()->Update(25);
    GetAppRoot()->Update(25);
    EXPECT_EQ(loader->progress, 0.05f);
    GetAppRoot()->Draw();
    for (int32_t loaded = 2; loaded <= 13; ++loaded) {
        Frame({25, 25, 25, 25});
        EXPECT_EQ(ScreenNames().size(), loaded == 13 ? 3u : 1u) << loaded;
    }
}

// A test clock that moves on by a fixed step each time it is read: every stage takes that long.
uint64_t g_loadClockMs = 0;
uint64_t g_loadClockStepMs = 0;
uint64_t SteppingLoadClock() { return g_loadClockMs += g_loadClockStepMs; }

TEST_F(FrontendTest, AFrameRunsStagesWhileItsWorkStaysUnderTheBudget) {
    const struct {
        int32_t budgetMs;
        uint64_t stageMs;
        int32_t loadingFrames;  // drawn frames after the fade-in until the menu is added
    } cases[] = {
        {50, 0, 1},  // a machine fast enough: everything in one frame
        // Every stage over the budget: one per frame, the bar moving each; the map view's
        // pictures come in three parts here (the two sea pictures, then no map picture to decode).
        {50, 60, 15},
        {0, 0, 13},  // no budget: one per frame whatever the clock
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.budgetMs) + " ms budget, " + std::to_string(c.stageMs) + " ms stages");
        ResetShellForTests();
        g_pScene->Clear();
        UIMenuLoad* loader = InstallLoaderOverLogo();
        while (loader->fadeState == 0) Frame({200});
        g_loadClockMs = 1000000;
        g_loadClockStepMs = c.stageMs;
        host::SetClockFunctionForTests(SteppingLoadClock);
        loader->frameBudgetMs = c.budgetMs;
        int32_t frames = 0;
        float before = loader->progress;
        while (!GetAppRoot()->FindChild("MENU_MAIN") && frames < 20) {
            Frame({25, 25, 25, 25});
            ++frames;
            EXPECT_TRUE(loader->progress > before || GetAppRoot()->FindChild("MENU_MAIN")) << frames;
            before = loader->progress;
        }
        host::SetClockFunctionForTests(nullptr);
        EXPECT_EQ(frames, c.loadingFrames);
        EXPECT_EQ(loader->progress, 1.0f);
        EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"MAIN_LOAD", "GAME_WND", "MENU_MAIN"}));
    }
}

TEST_F(FrontendTest, UnderATestClockALoaderTakesNoBudget) {
    SetLoaderFrameBudgetMs(kLoaderFrameBudgetMs);
    EXPECT_EQ(UIMenuLoad().frameBudgetMs, kLoaderFrameBudgetMs);
    host::SetClockFunctionForTests([] { return uint64_t{1000000}; });
    EXPECT_EQ(UIMenuLoad().frameBudgetMs, 0);
    host::SetClockFunctionForTests(nullptr);
    SetLoaderFrameBudgetMs(0);
    EXPECT_EQ(UIMenuLoad().frameBudgetMs, 0);
}

TEST_F(FrontendTest, TheVolumesComeFromGameIniThenFromThePlayer) {
    const struct {
        const char* gameIni;
        float playerSound, playerMusic;  // below 0: no player
        float sound, music;
    } cases[] = {
        {"SoundVolume=0.5\r\nMusicVolume=0.5\r\n", 0.2f, 1.5f, 0.2f, 0.5f},
        {"SoundVolume=1.5\r\nMusicVolume=-2\r\n", -1.0f, -1.0f, 1.0f, 0.0f},
        {"", -1.0f, -1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const bool player = c.playerSound >= 0.0f;
        Write("game.ini",
              std::string("[main]\r\nname=Kinhold\r\ncur_player=") + (player ? "Ada" : "") + "\r\n" + c.gameIni);
        iniFreeAll();
        if (player) {
            profSetPlayer("Ada");
            profSetFloat("Ada", "SoundVolume", c.playerSound);
            profSetFloat("Ada", "MusicVolume", c.playerMusic);
        }
        sndSetMasterVolume(0.75f, 0);
        sndSetMasterVolume(0.75f, 1);
        UIMenuLoad loader;
        for (int i = 0; i < 4; ++i) loader.LoadGameData();
        EXPECT_EQ(sndGetMasterVolume(0), 0.75f);  // nothing before its stage
        loader.LoadGameData();
        EXPECT_FLOAT_EQ(loader.progress, 0.3f);
        EXPECT_FLOAT_EQ(sndGetMasterVolume(0), c.sound) << c.gameIni;
        EXPECT_FLOAT_EQ(sndGetMasterVolume(1), c.music) << c.gameIni;
    }
}

}  // namespace
}  // namespace frontend_test
