#include "tests/menus/frontend/frontend_fixture.h"

#include "engine/files/settings.h"
#include "game/ui_game.h"

namespace frontend_test {
namespace {

// A root of probe screens only (the logo taken away at once).
UIAppRoot* InstallProbeRoot(std::initializer_list<const char*> names) {
    UIAppRoot* root = new UIAppRoot();
    SetAppRootForTests(root);
    root->RemoveScreen(root->FindChild("MAIN_LOGO"));
    for (const char* n : names) root->AddScreen(new ProbeScreen(n));
    Calls().clear();
    return root;
}

TEST(ScreenFadeColour, AlphaBecomesTheTopByteOfWhite) {
    const struct {
        float alpha;
        uint32_t colour;
    } cases[] = {
        {0.0f, 0x00FFFFFFu}, {0.5f, 0x7FFFFFFFu}, {1.2f, 0xFFFFFFFFu}, {1.0f, 0xFFFFFFFFu}, {-0.5f, 0x00FFFFFFu}};
    for (const auto& c : cases) EXPECT_EQ(ScreenFadeColour(c.alpha), c.colour) << c.alpha;
}

TEST_F(FrontendTest, AltAndEnterInEitherOrderSwitchTheDisplayModeOnce) {
    const struct {
        int32_t firstKey, secondKey;
        int32_t fullScreen;  // the mode the game runs in
        int32_t stored;      // the setting written
    } cases[] = {{18, 13, 0, 1}, {13, 18, 0, 1}, {18, 13, 1, 0}, {13, 18, 1, 0}};
    for (const auto& c : cases) {
        static int window;
        ASSERT_EQ(grInit(1024, 768, 16, c.fullScreen, 0, &window), 0);
        ResetShellForTests();
        UIAppRoot* root = InstallProbeRoot({"TOP"});
        root->OnKeyDown(c.firstKey, 0);
        root->Update(25);
        EXPECT_EQ(FullScreenSwitchPending(), 0);
        root->OnKeyDown(c.secondKey, 0);
        // The Enter key-down still reaches the screen.
        EXPECT_EQ(Count("TOP.down 13"), 1);
        root->Update(25);
        EXPECT_EQ(FullScreenSwitchPending(), 1);
        int32_t stored = -1;
        cfgGetInt("main", "fullscreen", &stored);
        EXPECT_EQ(stored, c.stored) << c.firstKey << " then " << c.secondKey << " from " << c.fullScreen;
        // Both keys are taken: holding them does not switch again.
        EXPECT_EQ(root->altDown + root->enterDown, 0);
    }
}

TEST_F(FrontendTest, AReleasedKeyBetweenThemSwitchesNothing) {
    UIAppRoot* root = InstallProbeRoot({"TOP"});
    root->OnKeyDown(18, 0);
    root->OnKeyUp(18, 0);
    root->OnKeyDown(13, 0);
    root->Update(25);
    EXPECT_EQ(FullScreenSwitchPending(), 0);
    EXPECT_EQ(root->enterDown, 1);
    root->OnKeyDown(18, 0);
    root->Update(25);
    EXPECT_EQ(FullScreenSwitchPending(), 1);
    EXPECT_EQ(root->altDown + root->enterDown, 0);
}

TEST_F(FrontendTest, AnAltEnterLetGoBeforeTheUpdateStillSwitchesOnce) {
    constexpr int32_t kHeldBefore = 1 << 30, kRelease = int32_t(3u << 30);
    UIAppRoot* root = InstallProbeRoot({"TOP"});
    // Both keys pressed and let go between two updates, as at a low frame rate.
    root->OnKeyDown(18, 0);
    root->OnKeyDown(13, 0);
    root->OnKeyUp(13, kRelease);
    root->OnKeyUp(18, kRelease);
    EXPECT_EQ(root->altDown + root->enterDown, 0);
    root->Update(25);
    EXPECT_EQ(FullScreenSwitchPending(), 1);
    EXPECT_EQ(root->switchAsked, 0);
    // Pressed and held: one switch, and the keys' repeated key-downs ask for nothing more.
    root->OnKeyDown(18, 0);
    root->OnKeyDown(13, 0);
    EXPECT_EQ(root->switchAsked, 1);
    root->Update(25);
    EXPECT_EQ(root->switchAsked, 0);
    root->OnKeyDown(13, kHeldBefore);
    root->OnKeyDown(18, kHeldBefore);
    EXPECT_EQ(root->switchAsked, 0);
    // Enter pressed again while Alt is still held is a new press.
    root->OnKeyUp(13, kRelease);
    root->OnKeyDown(18, kHeldBefore);
    root->OnKeyDown(13, 0);
    EXPECT_EQ(root->switchAsked, 1);
}

TEST_F(FrontendTest, InputReachesTheTopScreenOnlyAndEachMoveOnce) {
    UIAppRoot* root = InstallProbeRoot({"LOW", "TOP"});
    root->OnMouseMove(0, 5);
    root->OnKeyDown(1, 0);
    root->OnKeyUp(1, 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"TOP.move 0", "TOP.down 1", "TOP.up 1"}));
}

TEST_F(FrontendTest, RemovingTheTopScreenFocusesTheNewLastAndRefreshes) {
    UIAppRoot* root = InstallProbeRoot({"A", "B", "C"});
    UIWnd* b = root->FindChild("B");
    root->RemoveScreen(root->FindChild("C"));
    EXPECT_EQ(root->FocusedChild(), b);
    EXPECT_EQ(Count("C.deleted"), 1);  // outside a call of the root: at once
    EXPECT_EQ(Count("A.refresh"), 1);
    EXPECT_EQ(Count("B.refresh"), 1);
    // Removing a screen beneath keeps the focus on the same window, without a refresh.
    Calls().clear();
    root->RemoveScreen(root->FindChild("A"));
    EXPECT_EQ(root->FocusedChild(), b);
    EXPECT_EQ(Count("B.refresh"), 0);
    EXPECT_EQ(root->ScreenBeneath(b), nullptr);
}

TEST_F(FrontendTest, AStrangerIsRefusedWithALogLine) {
    UIAppRoot* root = InstallProbeRoot({"A"});
    ProbeScreen stranger("STRANGER");
    root->RemoveScreen(&stranger);
    root->RemoveScreen(nullptr);
    EXPECT_TRUE(Logged("STRANGER is not one of its screens"));
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"A"});
    EXPECT_EQ(root->ScreenBeneath(&stranger), nullptr);
}

// A screen that takes itself away inside its own key handler and then still reads its fields.
class SelfRemovingScreen : public ProbeScreen {
public:
    SelfRemovingScreen() : ProbeScreen("SELF") {}
    int32_t OnKeyDown(int32_t, int32_t) override {
        GetAppRoot()->RemoveScreen(this);
        Note(std::string(name) + ".after " + std::to_string(GetAppRoot()->ChildCount()));
        return 1;
    }
};

TEST_F(FrontendTest, AScreenRemovedInsideACallIsDeletedWhenTheCallReturns) {
    UIAppRoot* root = InstallProbeRoot({"LOW"});
    root->AddScreen(new SelfRemovingScreen());
    EXPECT_EQ(root->OnKeyDown(1, 0), 1);
    // Gone from the list at once, deleted after the handler finished.
    EXPECT_EQ(CallsWithoutRefresh(), (std::vector<std::string>{"SELF.after 1", "SELF.deleted"}));
    EXPECT_EQ(root->FocusedChild(), root->FindChild("LOW"));
}

TEST_F(FrontendTest, TwoScreensHoldTheWorld) {
    UIAppRoot* root = InstallRoot();
    root->AddScreen(new UIGame());
    // The game screen over the logo steps its world by 0.
    g_pScene->stepMs = 40;
    root->Update(40);
    root->RemoveScreen(root->FindChild("MAIN_LOGO"));
    g_pScene->stepMs = 40;
    root->Update(40);
    ASSERT_EQ(map_.dts.size(), 2u);
    EXPECT_EQ(map_.dts[0], 0.0f);
    EXPECT_FLOAT_EQ(map_.dts[1], 0.04f);
}

}  // namespace
}  // namespace frontend_test
