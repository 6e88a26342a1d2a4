#include "tests/menus/frontend/frontend_fixture.h"

#include "menus/frontend/menu_logo.h"

namespace frontend_test {
namespace {

constexpr int32_t kLogoStep = 250;  // exact in binary: the timers add up without rounding

// Steps of the root until the loader is added; -1 when it did not come within 100 steps.
int32_t StepsUntilLoader(UIAppRoot* root, int32_t keyAtStep) {
    for (int32_t step = 1; step <= 100; ++step) {
        root->Update(kLogoStep);
        if (step == keyAtStep) {
            EXPECT_EQ(root->OnKeyDown('A', 0), 1);
        }
        if (root->FindChild("MAIN_LOAD")) return step;
    }
    return -1;
}

TEST_F(FrontendTest, LogoTimeline) {
    const struct {
        const char* what;
        const char* ini;    // null: no file
        int32_t keyAtStep;  // a key pressed after this step; 0 for none
        int32_t steps;
    } cases[] = {
        // 0.4 s in, no stay, 0.4 s out (the fades end on the step that passes their time).
        {"no file", nullptr, 0, 4},
        {"count 0", "[Count]\r\nCount=0\r\n", 0, 4},
        {"negative count", "[Count]\r\nCount=-3\r\n", 0, 4},
        // 2 steps in, 8 steps of stay (2 s), 2 steps out.
        {"one splash", "[Count]\r\nCount=1\r\n[splash1]\r\ntype=sprite\r\nsplashTime=2\r\n", 0, 12},
        // A key while shown cuts the stay: the next step starts the fade-out.
        {"key while shown", "[Count]\r\nCount=1\r\n[splash1]\r\ntype=sprite\r\nsplashTime=2\r\n", 4, 7},
        {"key while fading in", "[Count]\r\nCount=1\r\n[splash1]\r\ntype=sprite\r\nsplashTime=2\r\n", 1, 12},
        {"key while fading out", "[Count]\r\nCount=1\r\n[splash1]\r\ntype=sprite\r\nsplashTime=2\r\n", 11, 12},
        // The missing second splash passes after one more fade-out time.
        {"second splash missing", "[Count]\r\nCount=2\r\n[splash1]\r\ntype=sprite\r\nsplashTime=2\r\n", 0, 14},
        {"two splashes",
         "[Count]\r\nCount=2\r\n[splash1]\r\ntype=sprite\r\nsplashTime=1\r\n[splash2]\r\ntype=sprite\r\nsplashTime=0."
         "5\r\n",
         0, 14},
        {"no stay time", "[Count]\r\nCount=1\r\n[splash1]\r\ntype=sprite\r\n", 0, 4},
    };
    for (const auto& c : cases) {
        ResetShellForTests();
        iniFreeAll();
        std::filesystem::remove("data/logo.ini");
        if (c.ini) Write("data/logo.ini", c.ini);
        UIAppRoot* root = InstallRoot();
        EXPECT_EQ(StepsUntilLoader(root, c.keyAtStep), c.steps) << c.what;
    }
}

TEST_F(FrontendTest, SplashesShowOneAtATimeAndOneLoaderComes) {
    Write("data/logo.ini",
          "[Count]\r\nCount=2\r\n[splash1]\r\ntype=sprite\r\nsplashTime=1\r\n[splash2]\r\ntype=sprite\r\nsplashTime=0."
          "5\r\n");
    UIAppRoot* root = InstallRoot();
    auto* logo = dynamic_cast<MenuLogo*>(root->FindChild("MAIN_LOGO"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->splashCount, 2);
    EXPECT_EQ(logo->color, 0x00FFFFFFu);
    UIWnd* first = logo->FindChild("splash1");
    UIWnd* second = logo->FindChild("splash2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->IsHidden());
    EXPECT_TRUE(second->IsHidden());
    EXPECT_EQ(first->state, 0);
    // Fade-in, a second of stay, fade-out: the second splash takes over.
    for (int i = 0; i < 8; ++i) root->Update(kLogoStep);
    EXPECT_TRUE(first->IsHidden());
    EXPECT_FALSE(second->IsHidden());
    EXPECT_EQ(logo->currentSplash, 2);
    EXPECT_EQ(logo->fadeState, 0);
    EXPECT_FLOAT_EQ(logo->splashTime, 0.5f);
    // The colour follows the alpha of the step before.
    root->Update(kLogoStep);
    root->Update(kLogoStep);
    EXPECT_EQ(logo->color, ScreenFadeColour(0.625f));
    // No key passes the logo.
    EXPECT_EQ(root->OnKeyDown(ui_key::kEnter, 0), 1);
    for (int i = 0; i < 4; ++i) root->Update(kLogoStep);
    ASSERT_NE(root->FindChild("MAIN_LOAD"), nullptr);
    EXPECT_TRUE(second->IsHidden());
    // The loader updates the logo beneath while it fades in: no second loader comes.
    for (int i = 0; i < 10; ++i) Frame({kLogoStep});
    int32_t loaders = 0;
    for (const std::string& n : ScreenNames()) loaders += n == "MAIN_LOAD" ? 1 : 0;
    EXPECT_EQ(loaders, 1);
}

TEST_F(FrontendTest, TooManySplashesAreCutTo127) {
    Write("data/logo.ini", "[Count]\r\nCount=200\r\n");
    UIAppRoot* root = InstallRoot();
    auto* logo = dynamic_cast<MenuLogo*>(root->FindChild("MAIN_LOGO"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->splashCount, 127);
    EXPECT_TRUE(Logged("200 splashes cut to 127"));
}

}  // namespace
}  // namespace frontend_test
