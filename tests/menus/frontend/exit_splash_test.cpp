#include "tests/menus/frontend/frontend_fixture.h"

#include "game/music_manager.h"
#include "menus/frontend/exit_splash.h"

namespace frontend_test {
namespace {

// The exit splash over a main menu, with a loaded game of the player Ada.
class ExitSplashTest : public FrontendTest {
protected:
    void Open(const char* layout) {
        Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
        iniFreeAll();
        if (layout) Write("data/exit_splash.ini", layout);
        UIAppRoot* root = InstallRoot();
        root->RemoveScreen(root->FindChild("MAIN_LOGO"));
        root->AddScreen(new ProbeScreen("MENU_MAIN"));
        splash_ = new MenuExit();
        root->AddScreen(splash_);
        g_pScene->gameLoaded = 1;
        Calls().clear();
    }
    // Steps of 250 ms until the program is asked to end; -1 when it is not within 40.
    static int32_t StepsUntilExit() {
        for (int32_t step = 1; step <= 40; ++step) {
            GetAppRoot()->Update(250);
            if (GameFrame() == 1) return step;
        }
        return -1;
    }
    MenuExit* splash_ = nullptr;
};

TEST_F(ExitSplashTest, SavesOnceClearsTheWorldAndEndsTheProgram) {
    Open("[splash]\r\ntype=sprite\r\nsplashTime=1\r\n");
    ASSERT_NE(splash_->FindChild("splash"), nullptr);
    EXPECT_EQ(splash_->FindChild("splash")->state, 0);
    EXPECT_EQ(splash_->color, 0x00FFFFFFu);
    // Keys stop at the splash.
    EXPECT_EQ(GetAppRoot()->OnKeyDown(ui_key::kEnter, 0), 1);
    EXPECT_EQ(Count("MENU_MAIN"), 0);
    // 0.5 s of fade-in (two steps), then one second shown.
    EXPECT_EQ(StepsUntilExit(), 6);
    EXPECT_EQ(g_pMusicManager->RequestedKind(), MUSIC_SILENCE);
    EXPECT_EQ(Count("map.save"), 1);
    EXPECT_EQ(Count("map.clear"), 1);
    EXPECT_EQ(g_pScene->gameLoaded, 0);
    // The shutdown's own save finds no game loaded.
    g_pScene->SaveCurrentGame();
    EXPECT_EQ(Count("map.save"), 1);
}

TEST_F(ExitSplashTest, WithoutItsFileTheSplashIsBlackForOneSecond) {
    Open(nullptr);
    EXPECT_EQ(splash_->ChildCount(), 0);
    EXPECT_FLOAT_EQ(splash_->splashTime, 1.0f);
    EXPECT_EQ(StepsUntilExit(), 6);
}

TEST_F(ExitSplashTest, AMissingTimeIsOneSecond) {
    Open("[splash]\r\ntype=sprite\r\n");
    EXPECT_FLOAT_EQ(splash_->splashTime, 1.0f);
}

}  // namespace
}  // namespace frontend_test
