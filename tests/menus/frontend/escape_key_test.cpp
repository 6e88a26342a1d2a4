// Esc on every front-end screen does what the screen's Back or Cancel button does.
#include "tests/menus/frontend/periphery_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "menus/frontend/menu_achive.h"
#include "menus/frontend/menu_artifact.h"
#include "menus/frontend/menu_game.h"
#include "menus/frontend/menu_help.h"
#include "menus/frontend/menu_main_exit.h"
#include "menus/frontend/menu_options.h"
#include "menus/frontend/menu_player.h"
#include "menus/frontend/more_game.h"

namespace frontend_test {
namespace {

constexpr int32_t kEscKey = 27;
// The parameter of a first key-down: one press, no previous state.
constexpr int32_t kEscFreshKey = 0x00010001;
constexpr int32_t kEscRepeatedKey = kEscFreshKey | 1 << 30;

std::string EscLayoutButton(const char* name, int32_t x) {
    return std::string("[") + name + "]\r\ntype=ieButton\r\nx=" + std::to_string(x) + "\r\ny=700\r\nxs=80\r\nys=30\r\n";
}

// The front-end screens over a probe screen, each with small layouts of its buttons.
class EscapeKeyTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        WriteLayouts();
        Write(ProfileIniPath(), "[Ada]\r\nmain_name=Ada\r\n");
        Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
        iniFreeAll();
        g_playerNameEntry = 0;
    }
    // The layouts of the screens, each with the buttons the tests press.
    static void WriteLayouts() {
        Write("data/help.ini",
              EscLayoutButton("prev", 10) + EscLayoutButton("next", 100) + EscLayoutButton("back", 200));
        Write("data/options.ini", EscLayoutButton("ok", 10));
        Write("data/menu_game.ini", EscLayoutButton("Resume", 10) + EscLayoutButton("Exit", 100) +
                                        EscLayoutButton("help", 200) + EscLayoutButton("Achiv", 300) +
                                        EscLayoutButton("Option", 400));
        Write("data/artifact.ini", EscLayoutButton("exit", 10) + EscLayoutButton("achive", 100));
        Write("data/achive.ini",
              EscLayoutButton("exit", 10) + EscLayoutButton("up", 100) + EscLayoutButton("down", 200));
        Write("data/menu_main_exit.ini", EscLayoutButton("ok", 10) + EscLayoutButton("cancel", 100));
        Write("data/more.ini", EscLayoutButton("back", 10));
        Write("data/player_delete.ini", EscLayoutButton("ok", 10) + EscLayoutButton("cancel", 100));
        Write("data/player.ini", "[newname]\r\ntype=ieEdit\r\nx=100\r\ny=500\r\nxs=600\r\nys=40\r\n" +
                                     EscLayoutButton("back", 10) + EscLayoutButton("create", 100) +
                                     EscLayoutButton("delete", 200) + EscLayoutButton("ok", 300));
    }
    // Opens the screen and lets its fade-in end.
    UIWnd* Open(const std::function<UIWnd*()>& make) {
        UIWnd* screen = make();
        root_->AddScreen(screen);
        for (int i = 0; i < 30; ++i) root_->Update(25);
        return screen;
    }
    void Settle() {
        for (int i = 0; i < 60; ++i) root_->Update(25);
    }
    static void PressEsc(int32_t param = kEscFreshKey) {
        GetAppRoot()->OnKeyDown(kEscKey, param);
        GetAppRoot()->OnKeyUp(kEscKey, param | 1 << 30 | 1 << 31);
    }
};

struct EscapeCase {
    const char* screen;              // the window name of the screen on top
    std::function<UIWnd*()> make;    // the screen, built
    const char* button;              // its Back or Cancel button
    std::vector<std::string> after;  // the root's screens once Esc has done its work
};

std::vector<EscapeCase> EscapeCases() {
    const std::vector<std::string> beneath{"BENEATH"};
    return {
        {"MAIN_HELP", [] { return new UIMenuHelp(); }, "back", beneath},
        {"MENU_OPTION", [] { return new UIMenuOptions(); }, "ok", beneath},
        {"MENU_GAME", [] { return new UIMenuGame(); }, "Resume", beneath},
        {"MENU_ARTIFACT", [] { return new UIMenuArtifact(); }, "exit", beneath},
        {"MENU_ACHIV", [] { return new UIMenuAchive(); }, "exit", beneath},
        {"MENU_MAIN_EXIT", [] { return new UIMenuExit(); }, "cancel", beneath},
        {"MORE_GAME", [] { return new UIMoreGame(); }, "back", beneath},
        {"PLAYER_DELETE", [] { return new UIMenuPlayerConfirm("Ada"); }, "cancel", beneath},
    };
}

TEST_F(EscapeKeyTest, EscOnEveryScreenGoesBackWhereItsBackOrCancelButtonGoes) {
    for (const EscapeCase& c : EscapeCases()) {
        SCOPED_TRACE(c.screen);
        // By the button.
        UIWnd* screen = Open(c.make);
        ASSERT_STREQ(screen->name, c.screen);
        UIWnd* button = screen->FindChild(c.button);
        ASSERT_NE(button, nullptr);
        screen->OnCommand(button);
        Settle();
        EXPECT_EQ(ScreenNames(), c.after) << "by the button";
        // By Esc.
        screen = Open(c.make);
        PressEsc();
        Settle();
        EXPECT_EQ(ScreenNames(), c.after) << "by Esc";
        while (ScreenNames().size() > 1) root_->RemoveScreen(root_->Child(root_->ChildCount() - 1));
    }
}

TEST_F(EscapeKeyTest, EscOverAScreenOpenedFromAnotherGoesBackToThatOne) {
    Open([] { return new UIMenuGame(); });
    auto* pause = dynamic_cast<UIMenuGame*>(root_->FindChild("MENU_GAME"));
    ASSERT_NE(pause, nullptr);
    for (const char* over : {"help", "Achiv", "Option"}) {
        SCOPED_TRACE(over);
        pause->OnCommand(pause->FindChild(over));
        Settle();
        ASSERT_EQ(ScreenNames().size(), 3u);
        PressEsc();
        Settle();
        EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_GAME"}));
    }
    // The artifacts screen's achievements go back to the artifacts.
    Open([] { return new UIMenuArtifact(); });
    auto* artifacts = root_->FindChild("MENU_ARTIFACT");
    artifacts->OnCommand(artifacts->FindChild("achive"));
    Settle();
    PressEsc();
    Settle();
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_GAME", "MENU_ARTIFACT"}));
}

TEST_F(EscapeKeyTest, AHeldEscActsOnceAndAScreenNotYetStartedIgnoresIt) {
    // Esc on the map opens the pause menu with its first key-down; the repeats of the held key
    // reach the pause menu and leave it open.
    Open([] { return new UIMenuGame(); });
    for (int i = 0; i < 5; ++i) GetAppRoot()->OnKeyDown(kEscKey, kEscRepeatedKey);
    Settle();
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_GAME"}));
    root_->RemoveScreen(root_->FindChild("MENU_GAME"));
    // Before its first step a screen takes no key at all.
    root_->AddScreen(new UIMenuHelp());
    PressEsc();
    Settle();
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MAIN_HELP"}));
}

TEST_F(EscapeKeyTest, OnTheProfileScreenEscIsTheBackButtonWhileThatIsShown) {
    auto* players = dynamic_cast<UIMenuPlayer*>(Open([] { return new UIMenuPlayer(); }));
    ASSERT_NE(players, nullptr);
    UIWnd* back = players->LayoutChild("back");
    UIWnd* box = players->LayoutChild("newname");
    // The list has no Back button: Esc changes nothing.
    ASSERT_TRUE(back->IsHidden());
    PressEsc();
    Settle();
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_PLAYER"}));
    EXPECT_FALSE(players->LayoutChild("ok")->IsHidden());
    // Typing a new name: Esc, like Back, returns to the list with the chosen profile in the box.
    for (int32_t i = 0; players->Child(i); ++i)
        if (players->Child(i) == box) players->SetFocus(i, 0);
    root_->Update(25);
    ASSERT_FALSE(back->IsHidden());
    ASSERT_EQ(g_playerNameEntry, 1);
    PressEsc();
    EXPECT_TRUE(back->IsHidden());
    EXPECT_FALSE(players->LayoutChild("ok")->IsHidden());
    EXPECT_EQ(g_playerNameEntry, 0);
    char text[32] = {};
    box->GetTextA(text, sizeof text);
    EXPECT_STREQ(text, "Ada");
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"BENEATH", "MENU_PLAYER"}));
}

TEST_F(EscapeKeyTest, WithoutAnyProfileEscLeavesTheFirstNameWaiting) {
    Write(ProfileIniPath(), "");
    Write("game.ini", "[main]\r\nname=Kinhold\r\n");
    iniFreeAll();
    auto* players = dynamic_cast<UIMenuPlayer*>(Open([] { return new UIMenuPlayer(); }));
    ASSERT_NE(players, nullptr);
    PressEsc();
    Settle();
    EXPECT_FALSE(players->LayoutChild("create")->IsHidden());
    EXPECT_TRUE(players->LayoutChild("ok")->IsHidden());
    EXPECT_TRUE(players->LayoutChild("delete")->IsHidden());
}

}  // namespace
}  // namespace frontend_test
