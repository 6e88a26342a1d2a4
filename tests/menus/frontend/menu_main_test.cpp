/*
 * Exercises the title screen: its buttons and the screens they open, the welcome and fault lines,
 * and the moving letters, clouds and birds. Many tests depend on the fade-in, which ends with the
 * 21st step of 25 ms and changes what the menu accepts; those that need no fade-in set fadeState
 * to 1 themselves. Settings come from ini files, so after rewriting one a test empties the cache
 * before the next read. Where one test runs several cases on a root, it resets the shell after
 * each so that the next starts with fresh screens.
 */
#include "tests/menus/frontend/title_fixture.h"

#include "engine/core/screen_scale.h"
#include "engine/files/ini_cache.h"
#include "engine/platform/window.h"
#include "menus/frontend/level_loading.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/ui_button_ie_scale.h"

namespace frontend_test {
namespace {

// Mouse position as the root and the menu take it: y in the high 16 bits, x in the low ones.
int32_t MainPoint(int32_t x, int32_t y) { return y << 16 | x; }

// Play has three outcomes: ignored during the fade-in, the level loader opened over the menu when
// a reload is needed, or a fade-out straight into the loaded game.
TEST_F(TitleTest, PlayAfterTheFadeInOrDuringIt) {
    const struct {
        const char* what;
        int32_t reloadNeeded;
        int32_t stepsBeforePlay;  // 25 ms each; the fade-in ends with the 21st
    } cases[] = {
        {"level to load", 1, 22},
        {"level loaded", 0, 22},
        {"during the fade-in", 1, 5},
        {"during the fade-in, level loaded", 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        map_.dts.clear();
        UIAppRoot* root = InstallScreens({"MAIN_LOAD", "GAME_WND", "MENU_GAME"});
        auto* menu = new UIMenuMain();
        root->AddScreen(menu);
        Steps(c.stepsBeforePlay);
        // Set just before the command, so that the choice rests on this value and not on what the
        // earlier steps left.
        g_pScene->levelReloadNeeded = c.reloadNeeded;
        // The command returns 1 even when it is ignored, so the result does not tell whether play
        // took effect; the checks below do.
        EXPECT_EQ(menu->OnCommand(menu->FindChild("play")), 1);
        if (c.stepsBeforePlay < 21) {
            // Ignored; the fade-in still takes the loader and the pause menu away.
            EXPECT_EQ(g_pScene->levelReloadNeeded, c.reloadNeeded);
            EXPECT_EQ(menu->fadeState, 0);
            EXPECT_EQ(root->FindChild("LEVEL_LOAD"), nullptr);
            // Completes the 21 steps: 5 before the command and 16 here.
            Steps(21 - c.stepsBeforePlay);
            EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "MENU_MAIN"}));
            EXPECT_TRUE(root->FindChild("GAME_WND")->IsHidden());
            EXPECT_EQ(menu->fadeState, 1);
        } else if (c.reloadNeeded) {
            // The request flag is cleared on the handover, and the menu stays in place under the
            // loader.
            EXPECT_EQ(g_pScene->levelReloadNeeded, 0);
            EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "MENU_MAIN", "LEVEL_LOAD"}));
        } else {
            EXPECT_EQ(menu->fadeState, 2);
            // The game window is shown at once, so it is already visible while the menu fades away
            // over it.
            EXPECT_FALSE(root->FindChild("GAME_WND")->IsHidden());
            // After 475 ms the menu is still there and the map has had no update; by 525 ms the
            // menu is gone, and the next step moves the map with a time above 0.
            Steps(19);
            EXPECT_NE(root->FindChild("MENU_MAIN"), nullptr);
            EXPECT_TRUE(map_.dts.empty());
            Steps(2);
            EXPECT_EQ(ScreenNames(), std::vector<std::string>{"GAME_WND"});
            Steps(1);
            ASSERT_FALSE(map_.dts.empty());
            EXPECT_GT(map_.dts.back(), 0.0f);
        }
        ResetShellForTests();
    }
}

TEST_F(TitleTest, TheOtherButtonsOpenTheirScreensOverIt) {
    const std::pair<const char*, const char*> cases[] = {{"option", "MENU_OPTION"},
                                                         {"scores", "MENU_ARTIFACT"},
                                                         {"help", "MAIN_HELP"},
                                                         {"player", "MENU_PLAYER"},
                                                         {"more", "MORE_GAME"}};
    for (const auto& [button, screen] : cases) {
        UIAppRoot* root = InstallScreens({"GAME_WND"});
        auto* menu = new UIMenuMain();
        root->AddScreen(menu);
        // The buttons are tried only after the fade-in, during which play above is ignored.
        Steps(21);
        EXPECT_EQ(menu->OnCommand(menu->FindChild(button)), 1);
        EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"GAME_WND", "MENU_MAIN", screen})) << button;
        ResetShellForTests();
    }
}

TEST_F(TitleTest, WithoutAUsableCurrentPlayerTheEndOfTheFadeInAsksForAProfile) {
    // No name and a name with path parts both count as having no player, so the players screen
    // opens by itself; "Ada" is accepted.
    for (const char* player : {"", "../up", "Ada"}) {
        Write("game.ini", std::string("[main]\r\nname=Kinhold\r\ncur_player=") + player + "\r\n");
        iniFreeAll();
        UIAppRoot* root = InstallScreens({"GAME_WND"});
        root->AddScreen(new UIMenuMain());
        Steps(21);
        const bool asked = std::string(player) != "Ada";
        EXPECT_EQ(ScreenNames(), asked ? (std::vector<std::string>{"GAME_WND", "MENU_MAIN", "MENU_PLAYER"})
                                       : (std::vector<std::string>{"GAME_WND", "MENU_MAIN"}))
            << player;
        ResetShellForTests();
    }
}

TEST_F(TitleTest, TheMoreButtonOnlyWithAdverts) {
    // A missing setting counts as 0: the button exists only with IS_GAME_ADVERT=1.
    for (const char* setting : {"", "IS_GAME_ADVERT=0\r\n", "IS_GAME_ADVERT=1\r\n"}) {
        Write("game.ini", std::string("[main]\r\nname=Kinhold\r\n") + setting);
        iniFreeAll();
        UIMenuMain menu;
        auto* more = dynamic_cast<UIWndButtonIEScale*>(menu.FindChild("more"));
        // The cast gives null for a missing child as well as for one of another class, so this
        // checks both presence and type.
        EXPECT_EQ(more != nullptr, std::string(setting).find("=1") != std::string::npos) << setting;
        if (more) {
            EXPECT_EQ(more->textW, 80);
            EXPECT_EQ(more->textH, 20);
            EXPECT_EQ(more->textDX, 10);
            EXPECT_EQ(more->textDY, 5);
        }
        auto* player = dynamic_cast<UIWndButtonIEScale*>(menu.FindChild("player"));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->textW, 90);
        EXPECT_EQ(player->state, 1);
    }
}

TEST_F(TitleTest, AHoveredLetterWobblesWithItsSoundEveryHalfSecondButNotDuringTheFadeIn) {
    UIAppRoot* root = InstallScreens({"GAME_WND"});
    auto* menu = new UIMenuMain();
    root->AddScreen(menu);
    ASSERT_EQ(menu->letters.Count(), 2);
    // Two points close to each other: the menu takes the first as on the letter and the second as
    // off it.
    const int32_t solid = MainPoint(103, 105), clear = MainPoint(112, 105);
    // Sent during the fade-in, so neither the hover nor the bounce starts.
    root->OnMouseMove(0, solid);
    EXPECT_EQ(menu->hoveredLetter, -1);
    EXPECT_EQ(menu->letters[0]->bounce, 0.0f);
    Steps(21);
    ASSERT_EQ(menu->fadeState, 1);
    menu->OnMouseMove(0, clear);
    EXPECT_EQ(menu->hoveredLetter, -1);
    EXPECT_TRUE(TitlePlayedSounds().empty());
    // With a wobble the letter could move from under the pointer, and the repeats counted below
    // would no longer be certain.
    menu->letters[0]->wobbleX = menu->letters[0]->wobbleY = 0.0f;  // the letter stays in place
    menu->OnMouseMove(0, solid);
    EXPECT_EQ(menu->hoveredLetter, 0);
    // The bounce starts at 1 and runs out in 20 steps of 25 ms, 500 ms. After 19 steps there is
    // still one sound; the 20th restarts the bounce and plays the second.
    EXPECT_EQ(menu->letters[0]->bounce, 1.0f);
    EXPECT_EQ(TitlePlayedSounds(), std::vector<std::string>{"effect_letter"});
    // Still hovered: again once the bounce has run out, every half second.
    Steps(19);
    EXPECT_EQ(TitlePlayedSounds().size(), 1u);
    Steps(1);
    EXPECT_EQ(TitlePlayedSounds().size(), 2u);
    Steps(20);
    EXPECT_EQ(TitlePlayedSounds().size(), 3u);
    // Left: the wobble ends with the bounce.
    menu->OnMouseMove(0, clear);
    Steps(20);
    EXPECT_EQ(TitlePlayedSounds().size(), 3u);
    EXPECT_EQ(menu->letters[0]->bounce, 0.0f);
}

TEST_F(TitleTest, TheWelcomeLineTakesOnlyThePlayersNameFromItsFormat) {
    std::u16string ini = u"\xFEFF[GlobalText]\r\nMENU_MAIN_WELCOME=%d %s %s %n %S!\r\n";
    std::string bytes;
    // Writes each UTF-16 unit low byte first, so the leading mark U+FEFF becomes the bytes FF FE.
    for (char16_t c : ini) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    Write("data/translation.ini", bytes);
    Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
    iniFreeAll();
    UIMenuMain menu;
    ASSERT_NE(menu.welcomeText, nullptr);
    // Only the first %s is replaced; the %d before it and the marks after it stay as plain text.
    EXPECT_EQ(menu.WelcomeLine(), u"%d Ada %s %n %S!");
    // With no current player, the same menu falls back to defaultPlayerName. The line is built
    // anew on each call, so no new menu is needed.
    Write("game.ini", "[main]\r\nname=Kinhold\r\n");
    iniFreeAll();
    menu.defaultPlayerName = u"Chief";
    EXPECT_EQ(menu.WelcomeLine(), u"%d Chief %s %n %S!");
}

// The player's name with its accented letters, kept in UTF-8 or, from an earlier version, in
// Latin-1: the welcome line shows the letters the name box and the players list show.
TEST_F(TitleTest, TheWelcomeLineShowsAnAccentedNameWithItsLetters) {
    Write("data/translation.ini", "[GlobalText]\r\nMENU_MAIN_WELCOME=Welcome, %s!\r\n");
    // The literals are split because a hex escape takes in every hex digit after it: the A of
    // "AND" would join \x91. The first form is UTF-8, the second Latin-1, where C9 followed by a
    // space is not valid UTF-8.
    for (const char* stored : {"ZO\xC3\x89 \xC3\x91"
                               "AND\xC3\x9A",
                               "ZO\xC9 \xD1"
                               "AND\xDA"}) {
        SCOPED_TRACE(stored);
        Write("game.ini", std::string("[main]\r\nname=Kinhold\r\ncur_player=") + stored + "\r\n");
        iniFreeAll();
        UIMenuMain menu;
        ASSERT_NE(menu.welcomeText, nullptr);
        EXPECT_EQ(menu.WelcomeLine(), u"Welcome, ZOÉ ÑANDÚ!");
    }
}

TEST_F(TitleTest, TheGamesDataAtFaultIsSaidAcrossTheTopNamingItsFiles) {
    UIMenuMain menu;
    // This test's title screen has no pictures of its own: it starts as if it had them all.
    ForgetShownMessages();
    EXPECT_EQ(menu.DataFaultLine(), u"");
    g_pScene->MarkGameDataFault("data.pak");
    g_pScene->MarkGameDataFault("data\\map.ini");
    // Without a text list the line is in the game's own words.
    EXPECT_EQ(menu.DataFaultLine(), u"Game data damaged: this game is not saved (data.pak; data\\map.ini)");
    g_pScene->ClearGameDataFault();
    EXPECT_EQ(menu.DataFaultLine(), u"");
    // A missing picture (a button's) is said there too, by the first one's name.
    ShowMessage("data\\menu_main\\play.png", "file not found", 0, "picture not found");
    // Two pictures are now missing, yet the line names only the first.
    ShowMessage("data\\menu_main\\exit.png", "file not found", 0, "picture not found");
    EXPECT_EQ(menu.DataFaultLine(), u"Game files missing: not every screen can be shown (data\\menu_main\\play.png)");
    // The list of shown messages outlives this menu, so it is emptied again for the tests that
    // follow.
    ForgetShownMessages();
}

TEST_F(TitleTest, TheFirstLetterGlowsAsTheShinePassesIt) {
    TArray<CLetter*> letters;
    TArray<int32_t> order;
    LoadMenuLetters("data/letters_set01.ini", &letters, &order);
    ASSERT_EQ(order.Count(), 2);
    EXPECT_EQ(order[1], 7);  // out of range: skipped
    // The glow peaks at 0.175 and falls evenly to 0 over 0.175 on either side: 0.0875 / 0.175 =
    // 0.5 and (0.35 - 0.2625) / 0.175 = 0.5. At 0.4 the shine is outside that range.
    for (const auto& [timer, glow] : {std::pair{0.0875f, 0.5f}, {0.175f, 1.0f}, {0.2625f, 0.5f}, {0.4f, 0.0f}}) {
        // The update takes its step off the timer before the glow is worked out, so 0.01 is added
        // here to land on the listed value.
        float shine = timer + 0.01f;
        UpdateLetterShine(&letters, order, &shine, 0.01f);
        EXPECT_NEAR(letters[0]->glow, glow, 1e-5f) << timer;
    }
    // The array holds plain pointers, and the caller of LoadMenuLetters must delete the letters.
    for (int32_t i = 0; i < letters.Count(); ++i) delete letters[i];
}

TEST_F(TitleTest, TheLettersCountIsKeptWithinItsRange) {
    // The count is held between 0 and 255, and text that is no number reads as 0.
    for (const auto& [count, expected] : {std::pair{"-3", 0}, {"300", 255}, {"x", 0}}) {
        Write("data/letters_set02.ini", std::string("[main]\r\nCount=") + count + "\r\n");
        iniFreeAll();
        TArray<CLetter*> letters;
        TArray<int32_t> order;
        LoadMenuLetters("data/letters_set02.ini", &letters, &order);
        EXPECT_EQ(letters.Count(), expected) << count;
        for (int32_t i = 0; i < letters.Count(); ++i) {
            // The file has no letter sections, so each letter is still created but has no picture,
            // marked by -1.
            EXPECT_EQ(letters[i]->picture, -1);
            delete letters[i];
        }
    }
}

TEST_F(TitleTest, ACloudLeavingAtTheRightReentersAtTheLeft) {
    SetScreenScaleSize(1024, 768);
    UIMenuMain menu;
    ASSERT_EQ(menu.clouds.Count(), 15);
    CCloudUIMainMenu* cloud = menu.clouds[0];
    // One step of 25 ms moves it by 40 * 0.025 = 1, from 1023 to 1024, the right edge of the
    // screen set above.
    cloud->x = 1023.0f;
    cloud->speedX = 40.0f;
    menu.fadeState = 1;
    menu.Update(25);
    EXPECT_EQ(cloud->x, -ScaleX(325.0f));
    EXPECT_EQ(cloud->speedY, 0.0f);
    // On re-entry the cloud draws a new speed from 15 up to but not including 45 and a layer from
    // 0 to 2, so only ranges can be checked.
    EXPECT_GE(cloud->speedX, 15.0f);
    EXPECT_LT(cloud->speedX, 45.0f);
    EXPECT_GE(cloud->layer, 0);
    EXPECT_LT(cloud->layer, 3);
}

TEST_F(TitleTest, FlocksFlyOffTheScreenAndAreRemoved) {
    UIMenuMain menu;
    // Less than one 25 ms step is left, so this update releases a flock of one to six birds.
    menu.flockTimer = 0.01f;
    menu.fadeState = 1;
    menu.Update(25);
    ASSERT_GE(menu.birds.Count(), 1);
    EXPECT_LE(menu.birds.Count(), 6);
    // The sign makes one check serve both directions: a follower 50 behind a leader flying right
    // gives -50 * 1, and behind one flying left 50 * -1, both negative.
    const float direction = menu.birds[0]->speedX > 0.0f ? 1.0f : -1.0f;
    for (int32_t i = 1; i < menu.birds.Count(); ++i) {
        // The followers trail the leader.
        EXPECT_LT((menu.birds[i]->x - menu.birds[0]->x) * direction, 0.0f);
        EXPECT_EQ(menu.birds[i]->speedX, menu.birds[0]->speedX);
    }
    // The loop runs 400 * 0.1 = 40 seconds at most, so with 100 on the timer no second flock can
    // appear and keep the count above 0.
    menu.flockTimer = 100.0f;
    for (int32_t i = 0; i < 400 && menu.birds.Count() > 0; ++i) menu.Update(100);
    EXPECT_EQ(menu.birds.Count(), 0);
}

}  // namespace
}  // namespace frontend_test
