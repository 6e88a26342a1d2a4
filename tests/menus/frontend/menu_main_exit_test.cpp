/*
 * Checks the exit confirmation over a probe main menu: what its buttons do, when it is deleted and
 * what happens to the menu beneath. The fixture runs it past its fade-in and clears the call log,
 * so a test sees only its own calls. Clicks travel through the root as mouse and key events, and
 * the probe notes each command or update after the real one has returned. The last tests need no
 * root: they cover a layout lacking a button and the dimming colour.
 */
#include "tests/menus/frontend/frontend_fixture.h"

#include "game/music_manager.h"
#include "menus/frontend/exit_splash.h"
#include "menus/frontend/menu_main_exit.h"

namespace frontend_test {
namespace {

// The click points used below, (110, 105) and (210, 105), fall inside the ok and cancel
// rectangles.
constexpr const char kMainExitLayout[] =
    "[windows]\r\ntype=sprite\r\nx=0\r\ny=0\r\nxs=400\r\nys=300\r\n"
    "[text]\r\ntype=text\r\nx=10\r\ny=10\r\nxs=300\r\nys=40\r\n"
    "[ok]\r\ntype=sprite\r\nx=100\r\ny=100\r\nxs=50\r\nys=20\r\n"
    "[cancel]\r\ntype=sprite\r\nx=200\r\ny=100\r\nxs=50\r\nys=20\r\n";

// The confirmation, noting when its command and update calls return and when it is deleted.
class ProbeConfirmation : public UIMenuExit {
public:
    ~ProbeConfirmation() override { Note("confirm.deleted"); }
    int32_t OnCommand(UIWnd* sender) override {
        // The base call comes first and fadeState is read after it, so the object must outlive its
        // own command even when that command removes it. The same holds for Update.
        const int32_t result = UIMenuExit::OnCommand(sender);
        Note("confirm.command " + std::to_string(fadeState));
        return result;
    }
    int32_t Update(int32_t ms) override {
        const int32_t result = UIMenuExit::Update(ms);
        Note("confirm.update " + std::to_string(fadeState));
        return result;
    }
};

// The confirmation shown over a main menu.
class ConfirmationTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        Write("data/menu_main_exit.ini", kMainExitLayout);
        UIAppRoot* root = InstallRoot();
        // The installed root starts with the logo; it goes so that only the menu and the
        // confirmation are left.
        root->RemoveScreen(root->FindChild("MAIN_LOGO"));
        root->AddScreen(new ProbeScreen("MENU_MAIN"));
        confirmation_ = new ProbeConfirmation();
        root->AddScreen(confirmation_);
        // Faded in, and one step shown, so that it takes keys.
        for (int i = 0; i < 3; ++i) root->Update(200);
        Calls().clear();
    }
    // Packs y into the high 16 bits and x into the low ones: (110, 105) becomes 105 * 65536 + 110
    // = 6881390. A negative x would overwrite y.
    static int32_t At(int32_t x, int32_t y) { return y << 16 | x; }
    // A click on a button of the confirmation through the root.
    static void Click(int32_t x, int32_t y) {
        UIAppRoot* root = GetAppRoot();
        root->OnMouseMove(0, At(x, y));
        root->OnKeyDown(1, At(x, y));
        root->OnKeyUp(1, At(x, y));
    }
    // Held by the root, not by the fixture: once the log says "confirm.deleted" the pointer must
    // not be used.
    ProbeConfirmation* confirmation_ = nullptr;
};

TEST_F(ConfirmationTest, OkHandsOverToTheExitSplashAndTheConfirmationGoesAfterTheCall) {
    EXPECT_EQ(confirmation_->fadeState, 1);
    EXPECT_EQ(g_pMusicManager->RequestedKind(), MUSIC_MENU);
    Click(110, 105);
    // The order matters: the command returns in state 2 first, and only then is the object
    // deleted.
    EXPECT_EQ(CallsWithoutRefresh(), (std::vector<std::string>{"confirm.command 2", "confirm.deleted"}));
    EXPECT_EQ(ScreenNames(), (std::vector<std::string>{"MENU_MAIN", "EXIT_MENU"}));
    UIAppRoot* root = GetAppRoot();
    EXPECT_EQ(root->FocusedChild(), root->FindChild("EXIT_MENU"));
    EXPECT_NE(dynamic_cast<MenuExit*>(root->FindChild("EXIT_MENU")), nullptr);
}

TEST_F(ConfirmationTest, CancelFadesItOutOnceAndItRemovesItselfAfterItsUpdate) {
    Click(210, 105);
    EXPECT_EQ(confirmation_->fadeState, 2);
    GetAppRoot()->Update(100);
    // A second cancel while fading out changes nothing: the fade goes on from where it was.
    Calls().clear();
    EXPECT_EQ(GetAppRoot()->OnKeyDown(1, At(210, 105)), 1);
    EXPECT_EQ(GetAppRoot()->OnKeyUp(1, At(210, 105)), 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"confirm.command 2"});
    // 100 ms into the fade the timer still reads 0.1, so the second cancel did not restart it.
    EXPECT_FLOAT_EQ(confirmation_->timer, 0.1f);
    Calls().clear();
    // This brings the fade to 200 ms, its full length.
    GetAppRoot()->Update(100);
    EXPECT_EQ(CallsWithoutRefresh(), (std::vector<std::string>{"confirm.update 2", "confirm.deleted"}));
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"MENU_MAIN"});
}

TEST_F(ConfirmationTest, ButtonNamesAreComparedExactly) {
    // The sender need not be a child, as OnCommand goes by its name: "OK" is refused with 0, while
    // "escape" starts the same fade-out as cancel.
    UIWnd upper;
    upper.SetName("OK");
    EXPECT_EQ(confirmation_->OnCommand(&upper), 0);
    UIWnd escape;
    escape.SetName("escape");
    EXPECT_EQ(confirmation_->fadeState, 1);
    EXPECT_EQ(confirmation_->OnCommand(&escape), 1);
    EXPECT_EQ(confirmation_->fadeState, 2);
    EXPECT_EQ(ScreenNames().size(), 2u);
}

TEST_F(ConfirmationTest, TheMenuBeneathIsDrawnDimmedAndNotUpdated) {
    GetAppRoot()->Draw();
    GetAppRoot()->Update(25);
    // The log has the menu's draw but no update of it, so the menu stands still beneath.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"MENU_MAIN.draw", "confirm.update 1"}));
}

TEST_F(FrontendTest, AConfirmationWithoutItsButtonsSaysWhich) {
    Write("data/menu_main_exit.ini", "[windows]\r\ntype=sprite\r\n[ok]\r\ntype=sprite\r\n");
    UIMenuExit confirmation;
    EXPECT_TRUE(Logged("no cancel button"));
    EXPECT_FALSE(Logged("no ok button"));
    EXPECT_EQ(confirmation.color, 0x00FFFFFFu);
}

TEST(ScreenDimColour, TheProductTruncatedOrFullBlack) {
    // Alpha times factor, truncated, becomes the top byte: 0.5 * 178.5 = 89.25 gives 89, or 0x59.
    // A product above 255, as 2 * 140.25 = 280.5, gives full black, and a negative one gives 0.
    const struct {
        float alpha, factor;
        uint32_t colour;
    } cases[] = {{1.0f, 140.25f, 0x8C000000u},
                 {0.5f, 178.5f, 0x59000000u},
                 {2.0f, 140.25f, 0xFF000000u},
                 {0.0f, 140.25f, 0x00000000u},
                 {-1.0f, 140.25f, 0x00000000u}};
    for (const auto& c : cases) EXPECT_EQ(ScreenDimColour(c.alpha, c.factor), c.colour) << c.alpha << " " << c.factor;
}

}  // namespace
}  // namespace frontend_test
