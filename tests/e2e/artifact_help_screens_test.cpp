#include <gtest/gtest.h>

#include <string>

#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "host/clock.h"
#include "menus/frontend/menu_achive.h"
#include "menus/frontend/menu_artifact.h"
#include "menus/frontend/menu_help.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"

namespace {

// The artifacts, achievements and help screens built from the demo data after the loader's
// resource lists, the world's set-up and a new player's achievement progress, drawn through OpenGL.
class ArtifactHelpScreensTest : public DemoWindowTest {
protected:
    ArtifactHelpScreensTest() : DemoWindowTest(u"artifacts") {}
    void SetUp() override {
        DemoWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        host::SetSleepFunctionForTests([](uint32_t) {});
        ResetShellForTests();
        auto* root = new UIAppRoot();
        SetAppRootForTests(root);
        root->RemoveScreen(root->FindChild("MAIN_LOGO"));
        g_pScene->LoadFastLoad();
        g_pScene->LoadResourceLists();
        g_pMap->Init();
        LoadAchievements("");
    }
    void TearDown() override {
        ResetShellForTests();
        if (g_pMap) {
            g_pMap->Clear();
            g_pMap->Reset();
        }
        if (g_pScene) {
            g_pScene->ReleaseResources();
            g_pScene->Clear();
        }
        host::SetSleepFunctionForTests(nullptr);
        DemoWindowTest::TearDown();
    }
};

TEST_F(ArtifactHelpScreensTest, ANewPlayersArtifactsWithAHintThenTheAchievementsOverThem) {
    UIAppRoot* root = GetAppRoot();
    WorldEconomy().ShownPopulation = 700.0f;
    auto* artifacts = new UIMenuArtifact();
    root->AddScreen(artifacts);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    int32_t owned = 0;
    for (int32_t i = 0; i < artifacts->artifacts.count; ++i) owned += artifacts->artifacts[i]->owned;
    EXPECT_EQ(owned, 3);
    EXPECT_EQ(artifacts->artifacts[0]->owned, 1);
    EXPECT_NE(g_pScene->GetText(WorldRecords().GetInterfaceSprite(InterfaceEntry::EvolutionText)), nullptr);
    EXPECT_GE(g_pScene->FindFont("data\\font\\font_menu_big.png"), 0);

    // The pointer on the band of the owned crown: its hint comes up.
    e2e::UpdateRoot(*root, 20);
    root->OnMouseMove(0, e2e::Packed(482, 560));
    e2e::UpdateRoot(*root, 30);
    EXPECT_EQ(artifacts->artifacts[0]->hintState, 2);
    e2e::DrawRootFrame(*root);
    EXPECT_TRUE(e2e::FrameMatchesGolden("artifact_screen"));

    artifacts->OnCommand(artifacts->FindChild("achive"));
    auto* achievements = dynamic_cast<UIMenuAchive*>(root->FindChild("MENU_ACHIV"));
    ASSERT_NE(achievements, nullptr);
    EXPECT_GE(achievements->count, 6);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    e2e::UpdateRoot(*root, 30);
    e2e::DrawRootFrame(*root);
    EXPECT_TRUE(e2e::FrameMatchesGolden("achievements_screen"));
}

TEST_F(ArtifactHelpScreensTest, TheFirstHelpPage) {
    auto* help = new UIMenuHelp(0);
    GetAppRoot()->AddScreen(help);
    for (int32_t p = 1; p <= UIMenuHelp::kPageCount; ++p) {
        EXPECT_NE(help->FindChild(("back" + std::to_string(p)).c_str()), nullptr) << p;
        EXPECT_FALSE(help->pageTexts[p - 1].empty()) << p;
    }
    // Four lines and seven notes; the two pictures carry their captions drawn in.
    EXPECT_EQ(help->pageTexts[0].size(), 11u);
    EXPECT_EQ(help->PageLabel(), u"Page 1 of 9");
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    e2e::UpdateRoot(*GetAppRoot(), 20);
    e2e::DrawRootFrame(*GetAppRoot());
    EXPECT_TRUE(e2e::FrameMatchesGolden("help_page"));
}

}  // namespace
