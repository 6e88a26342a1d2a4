/*
 * Tests the pause menu as a screen over the running game: it draws the game dimmed, steps it with
 * time 0 and hands over to other screens. Fade state 1 is the open menu, 2 its fade-out, and 3 the
 * state in which another screen lies over it. The time of each step that reaches the fake world is
 * collected in map_.dts, which shows both whether the game was stepped and by how much.
 */
#include "tests/menus/frontend/title_fixture.h"

#include "engine/graphics/gr_device.h"
#include "host/gfx_recording.h"
#include "interaction/hud_actions.h"
#include "menus/frontend/menu_game.h"
#include "menus/frontend/menu_main.h"

namespace frontend_test {
namespace {

// The pause menu over the game screen, opened as Esc on the map opens it.
class PauseMenuTest : public TitleTest {
protected:
    UIMenuGame* OpenPauseMenu() {
        InstallScreens({"GAME_WND"});
        // Both start at other values than the expected ones, so that the reset by the menu button
        // can be seen.
        map_.Acts.Mode = MouseMode::HandOfGod;
        map_.Acts.RoadTool = 1;
        EXPECT_EQ(OnMenuButton(nullptr), 1);
        EXPECT_EQ(map_.Acts.Mode, MouseMode::None);
        EXPECT_EQ(map_.Acts.RoadTool, -1);
        return dynamic_cast<UIMenuGame*>(GetAppRoot()->FindChild("MENU_GAME"));
    }
    static void PressButton(UIMenuGame* menu, const char* name) { menu->OnCommand(menu->FindChild(name)); }
};

TEST_F(PauseMenuTest, TheGameBeneathIsDimmedToBlackOfAlpha178AtFullFade) {
    UIMenuGame* menu = OpenPauseMenu();
    ASSERT_NE(menu, nullptr);
    Steps(12);
    ASSERT_EQ(menu->fadeState, 1);
    grBeginFrame();
    // Cleared after the frame has begun, so that the log holds what the menu draws and nothing
    // from before.
    host::RecordingGfxDevice()->ClearLog();
    Calls().clear();
    menu->Draw();
    grEndScene();
    EXPECT_EQ(Count("map.draw"), 1);  // the game is drawn first
    bool dimmed = false;
    for (const auto& d : host::RecordingGfxDevice()->draws) {
        const auto v = host::RecordingDevice::Vertices(d);
        // A first vertex at the screen's corner marks the covering quad. The colour is ARGB: alpha
        // 0xB2 = 11 * 16 + 2 = 178 over black. One such draw is enough.
        if (!v.empty() && v[0].x == 0.0f && v[0].y == 0.0f) dimmed = dimmed || v[0].diffuse == 0xB2000000u;
    }
    EXPECT_TRUE(dimmed);
}

TEST_F(PauseMenuTest, TheWorldStandsStillWhileItIsOpenAndResumeFadesItOutOnce) {
    UIMenuGame* menu = OpenPauseMenu();
    ASSERT_NE(menu, nullptr);
    Steps(12);
    // With no step recorded, the loop below would pass without having checked anything.
    ASSERT_FALSE(map_.dts.empty());
    for (const float dt : map_.dts) EXPECT_EQ(dt, 0.0f);
    PressButton(menu, "Resume");
    EXPECT_EQ(menu->fadeState, 2);
    Steps(2);
    const float timer = menu->timer;
    // A second press while it fades out goes to the base routing and changes nothing.
    PressButton(menu, "Resume");
    EXPECT_EQ(menu->timer, timer);
    EXPECT_EQ(Count("map.save"), 0);
    Steps(5);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"GAME_WND"});
    // Emptied so that the single entry comes from a step without the menu, when time runs again.
    map_.dts.clear();
    Steps(1);
    ASSERT_EQ(map_.dts.size(), 1u);
    EXPECT_GT(map_.dts[0], 0.0f);
}

TEST_F(PauseMenuTest, ExitSavesThenTheTitleScreenTakesThePauseMenuAwayWhenFadedIn) {
    Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
    iniFreeAll();
    // A save reaches the world only while a game is loaded.
    g_pScene->gameLoaded = 1;
    UIMenuGame* menu = OpenPauseMenu();
    ASSERT_NE(menu, nullptr);
    Steps(12);
    Calls().clear();
    PressButton(menu, "Exit");
    EXPECT_EQ(menu->fadeState, 3);
    ASSERT_GE(Count("map.save"), 1);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "MENU_GAME", "MENU_MAIN"}));
    // Until the title screen has faded in, the pause menu stays in the root beneath it. The game
    // screen stays afterwards too, but hidden.
    Steps(21);
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "MENU_MAIN"}));
    EXPECT_TRUE(GetAppRoot()->FindChild("GAME_WND")->IsHidden());
}

TEST_F(PauseMenuTest, HelpArtifactsAndOptionsOpenOverIt) {
    const struct {
        const char* button;
        const char* screen;
        bool stepsBeneath;  // help and options step what lies beneath them
    } cases[] = {{"help", "MAIN_HELP", true}, {"Achiv", "MENU_ARTIFACT", false}, {"Option", "MENU_OPTION", true}};
    for (const auto& [button, screen, stepsBeneath] : cases) {
        SCOPED_TRACE(button);
        UIMenuGame* menu = OpenPauseMenu();
        ASSERT_NE(menu, nullptr);
        Steps(12);
        PressButton(menu, button);
        EXPECT_EQ(menu->fadeState, 3);
        EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "MENU_GAME", screen}));
        // The screen over it steps the covered pause menu, which steps the game, at time 0.
        map_.dts.clear();
        Steps(2);
        // For the artifacts screen the list stays empty, so the loop after this has nothing to
        // check in that case.
        EXPECT_EQ(!map_.dts.empty(), stepsBeneath);
        for (const float dt : map_.dts) EXPECT_EQ(dt, 0.0f);
        // The next pass installs a new root, so the shell is emptied first.
        ResetShellForTests();
    }
}

TEST_F(PauseMenuTest, EscOnTheMapOpensItUnlessAnInGameWindowIsOpen) {
    InstallScreens({"GAME_WND"});
    // A real map instead of the fixture's fake one, since its own OnInput is tested here; 27 is
    // the code of Esc.
    CMap world;
    auto* window = new scene_test::FakeMenu("menu", 1, 1);
    g_pScene->PushMenu(window);
    EXPECT_EQ(world.OnInput(27, 0), 0);
    EXPECT_EQ(GetAppRoot()->FindChild("MENU_GAME"), nullptr);
    // Closes the in-game window, after which the same key is taken and opens the pause menu.
    g_pScene->Clear();
    EXPECT_EQ(world.OnInput(27, 0), 1);
    EXPECT_NE(GetAppRoot()->FindChild("MENU_GAME"), nullptr);
}

}  // namespace
}  // namespace frontend_test
