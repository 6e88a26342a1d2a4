#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/random.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/font.h"
#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "host/clock.h"
#include "host/window.h"
#include "menus/frontend/exit_splash.h"
#include "menus/frontend/menu_load.h"
#include "menus/frontend/menu_logo.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/menu_main_exit.h"
#include "menus/frontend/menu_player.h"
#include "menus/frontend/more_game.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "tests/support/user_data_home.h"

namespace {

// The front-end screens built from the demo data, drawn through OpenGL.
class FrontendScreensTest : public DemoWindowTest {
protected:
    FrontendScreensTest() : DemoWindowTest(u"front end") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        host::SetSleepFunctionForTests([](uint32_t) {});
        ResetShellForTests();
        SetAppRootForTests(new UIAppRoot());
        // The run's own user data folder; the default name as the current player, so the title
        // screen asks for no profile and greets the player as on a first run.
        userDataHome_.Set(run_.userDataHome);
        InitProfilePaths();
        cfgSetString("main", "cur_player", "Chieftain");
    }
    void TearDown() override {
        ResetShellForTests();
        g_pScene->ReleaseResources();
        g_pScene->Clear();
        host::SetSleepFunctionForTests(nullptr);
        userDataHome_.Restore();
        DemoWindowTest::TearDown();
    }
    // A first run (no current player) from the title screen on, `updates` updates of the root on:
    // the players screen the title opens, or null. The menu font's index is kept in menuFont_.
    UIMenuPlayer* OpenPlayersOnAFirstRun(int32_t updates) {
        cfgSetString("main", "cur_player", "");
        UIAppRoot* root = GetAppRoot();
        root->RemoveScreen(root->FindChild("MAIN_LOGO"));
        ResetRandomSeeds();
        menuFont_ = g_pScene->AddFont("data\\font\\font_menu.png", nullptr, 0);
        root->AddScreen(new UIMenuMain());
        e2e::UpdateRoot(*root, updates);
        return dynamic_cast<UIMenuPlayer*>(root->FindChild("MENU_PLAYER"));
    }
    UserDataHome userDataHome_;
    int32_t menuFont_ = 0;
};

TEST_F(FrontendScreensTest, TheExitConfirmationDimsTheTitleScreen) {
    UIAppRoot* root = GetAppRoot();
    auto* logo = dynamic_cast<MenuLogo*>(root->FindChild("MAIN_LOGO"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->splashCount, 2);
    EXPECT_NE(logo->FindChild("splash2"), nullptr);
    // Every screen's layout and pictures load without a complaint.
    UIMenuLoad loader;
    EXPECT_NE(loader.FindChild("loadbar"), nullptr);
    MenuExit splash;
    EXPECT_NE(splash.FindChild("splash"), nullptr);
    root->RemoveScreen(logo);
    ResetRandomSeeds();
    root->AddScreen(new UIMenuMain());
    e2e::UpdateRoot(*root, 24);
    auto* confirmation = new UIMenuExit();
    root->AddScreen(confirmation);
    for (const char* button : {"windows", "text", "ok", "cancel"}) EXPECT_NE(confirmation->FindChild(button), nullptr);
    EXPECT_TRUE(Problems().empty()) << Problems().front();

    e2e::UpdateRoot(*root, 24);
    e2e::DrawRootFrame(*root);
    EXPECT_TRUE(e2e::FrameMatchesGolden("exit_confirmation"));
}

TEST_F(FrontendScreensTest, TheTitleScreenOnceFadedIn) {
    UIAppRoot* root = GetAppRoot();
    root->RemoveScreen(root->FindChild("MAIN_LOGO"));
    ResetRandomSeeds();
    g_pScene->AddFont("data\\font\\font_menu.png", nullptr, 0);
    auto* menu = new UIMenuMain();
    root->AddScreen(menu);
    for (const char* name : {"back", "gora", "interfais", "play", "exit", "option", "help", "player", "scores"})
        EXPECT_NE(menu->FindChild(name), nullptr) << name;
    EXPECT_EQ(menu->FindChild("more"), nullptr);
    EXPECT_EQ(menu->letters.Count(), 7);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    e2e::UpdateRoot(*root, 40);
    EXPECT_EQ(menu->fadeState, 1);
    e2e::DrawRootFrame(*root);
    EXPECT_TRUE(e2e::FrameMatchesGolden("title_screen"));
}

TEST_F(FrontendScreensTest, AFirstRunAsksForAProfileOverTheTitleScreen) {
    UIAppRoot* root = GetAppRoot();
    auto* profiles = OpenPlayersOnAFirstRun(22);
    ASSERT_NE(profiles, nullptr);
    for (const char* child : {"windows", "players", "text", "newname", "back", "create", "delete", "ok"})
        EXPECT_NE(profiles->LayoutChild(child), nullptr) << child;
    UIMenuPlayerConfirm confirmation("Chieftain");
    for (const char* child : {"windows", "text", "ok", "cancel"}) EXPECT_NE(confirmation.FindChild(child), nullptr);
    UIMoreGame more;
    for (const char* child : {"background", "text", "buyOne", "buyTwo", "buyBrevin", "buyTarsk", "back"})
        EXPECT_NE(more.FindChild(child), nullptr) << child;
    EXPECT_TRUE(Problems().empty()) << Problems().front();

    e2e::UpdateRoot(*root, 24);
    e2e::DrawRootFrame(*root);
    EXPECT_TRUE(e2e::FrameMatchesGolden("profile_first_run"));
}

// "Zoe Oster" with a diaeresis and a stroke, typed over the default name: the box shows the
// capitals of the letters typed, the fonts the name is shown in draw each as itself (an accented
// capital as wide as its plain letter), and the profile keeps the same letters, in UTF-8.
TEST_F(FrontendScreensTest, ANameWithAccentedLettersIsShownAndKeptAsTyped) {
    UIAppRoot* root = GetAppRoot();
    auto* profiles = OpenPlayersOnAFirstRun(60);
    ASSERT_NE(profiles, nullptr);
    for (char16_t c : std::u16string(u"Zoë Øster")) root->OnChar(c, 1);
    UIWnd* box = profiles->LayoutChild("newname");
    EXPECT_EQ(std::u16string(box->text), u"ZOË ØSTER");
    const struct {
        char16_t accented, plain;
    } letters[] = {{u'Ë', u'E'}, {u'Ø', u'O'}, {u'É', u'E'}, {u'Å', u'A'}, {u'Ñ', u'N'}, {u'Ü', u'U'}, {u'Í', u'I'}};
    FontRecord* welcome = g_pScene->GetFontImage(menuFont_);
    for (const FontRecord* font :
         {static_cast<const FontRecord*>(box->font), static_cast<const FontRecord*>(profiles->namesFont),
          static_cast<const FontRecord*>(welcome)}) {
        ASSERT_NE(font, nullptr);
        for (const auto& l : letters) {
            const char16_t accented[] = {l.accented, 0}, plain[] = {l.plain, 0};
            EXPECT_GT(fontGetGlyphWidth(font, l.accented), 0) << static_cast<int32_t>(l.accented);
            EXPECT_EQ(fontTextWidth(font, accented, -1), fontTextWidth(font, plain, -1))
                << static_cast<int32_t>(l.accented);
        }
    }
    root->OnChar(13, 1);
    char current[64] = {};
    cfgGetString("main", "cur_player", current, sizeof current);
    EXPECT_EQ(std::string(current), "ZO\xC3\x8B \xC3\x98STER");  // kept in UTF-8
}

// What a keyboard gives the window system: a key press, then the text it typed (UTF-8).
SDL_Event KeyEvent(SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    return e;
}
SDL_Event TextEvent(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// Letters typed on a keyboard reach the name box through the window system's own events, as the
// message loop takes them: a plain letter once (its key press brings no character of its own), an
// accented one from its text, a character past U+FFFF refused whole, and Enter from its key.
TEST_F(FrontendScreensTest, TypedTextReachesTheNameBoxThroughTheWindowSystem) {
    auto* profiles = OpenPlayersOnAFirstRun(60);
    ASSERT_NE(profiles, nullptr);
    UIWnd* box = profiles->LayoutChild("newname");
    ASSERT_NE(box, nullptr);
    // The window's own events so far (shown, focus) are not part of the typing.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const SDL_Event typed[] = {KeyEvent(SDL_SCANCODE_Z, SDLK_z),
                               TextEvent("z"),
                               KeyEvent(SDL_SCANCODE_2, 0xE9),  // é on a French keyboard
                               TextEvent("\xC3\xA9"),
                               TextEvent("\xF0\x9F\x98\x80"),      // an emoji
                               TextEvent(" \303\221and\303\272"),  // " Ñandú"
                               KeyEvent(SDL_SCANCODE_RETURN, SDLK_RETURN)};
    wndSetInputForTests(GameInput, true);
    for (const SDL_Event& e : typed) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_RETURN) {
            EXPECT_EQ(std::u16string(box->text), u"ZÉ ÑANDÚ");
        }
        host::Message m;
        while (host::PeekMessage(&m)) {
            host::TranslateMessage(m);
            WndProc(m.message, m.wParam, m.lParam);
        }
    }
    wndResetForTests();
    char current[64] = {};
    cfgGetString("main", "cur_player", current, sizeof current);
    const std::string stored = "Z\303\211 \303\221AND\303\232";  // the name in UTF-8
    EXPECT_EQ(std::string(current), stored);
    EXPECT_EQ(profPlayerExists(stored.c_str()), 1);
}

}  // namespace
