#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/pixel_convert.h"
#include "engine/graphics/png_image.h"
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

// Every line of every help page fits the width of its box in the page's font, the quest page's
// line about the quest mark and the hand's page's line about mana among them.
TEST_F(ArtifactHelpScreensTest, EveryHelpLineFitsItsBox) {
    auto* help = new UIMenuHelp(0);
    GetAppRoot()->AddScreen(help);
    const int32_t font = g_pScene->FindFont("data\\font\\font_dairy.png");
    ASSERT_GE(font, 0);
    std::u16string all;
    for (int32_t p = 1; p <= UIMenuHelp::kPageCount; ++p)
        for (UIWnd* line : help->pageTexts[p - 1]) {
            if (!line || !line->text[0]) continue;
            const std::u16string words(line->text);
            all += words + u" ";
            EXPECT_LE(g_pScene->GetTextWidth(font, line->text), static_cast<float>(line->w))
                << "page " << p << ": " << std::string(words.begin(), words.end());
        }
    const std::string narrow(all.begin(), all.end());
    EXPECT_NE(narrow.find("a quest waits"), std::string::npos);
    EXPECT_NE(narrow.find("Mana refills"), std::string::npos);
}

// The help page of the roads says what the road tools do: a click lays a piece, a drag scrolls the
// map (the tools' own test, MapInputTest.WithARoadToolADragScrollsTheMapAndAClickLaysOnePiece, plays
// it); and what follows the pointer while the map is dragged is a sign on a clear ground, not a
// flat square.
TEST_F(ArtifactHelpScreensTest, TheRoadsHelpSaysClickAndTheDragSignIsNoSquare) {
    auto* help = new UIMenuHelp(0);
    GetAppRoot()->AddScreen(help);
    std::u16string page;
    for (UIWnd* line : help->pageTexts[2]) page += std::u16string(line->text) + u" ";
    const std::string narrow(page.begin(), page.end());
    EXPECT_NE(narrow.find("click cell after cell"), std::string::npos) << narrow;
    EXPECT_NE(narrow.find("a drag scrolls the map"), std::string::npos) << narrow;
    EXPECT_EQ(narrow.find("drag over"), std::string::npos) << narrow;

    cPNGImage png;
    const std::string path = std::string(KH_DEMO_RUN_DIR) + "/data/cursor_map_shift_8.png";
    ASSERT_EQ(png.Load(path.c_str()), 0) << path;
    const int32_t w = png.width, h = png.height < 0 ? -png.height : png.height;
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    png.CopyColour(0, 0, w, h, PixelTarget{px.data(), 4, w * 4}, 0, 0, PixelFields{{8, 8, 8, 8}, {0, 8, 16, 24}});
    // Eight frames stacked top to bottom: each has clear corners and a solid middle, and less than
    // half of it is covered.
    ASSERT_EQ(h, 8 * w);
    const auto alpha = [&](int32_t x, int32_t y) { return px[static_cast<size_t>((y * w + x) * 4 + 3)]; };
    for (int32_t f = 0; f < 8; ++f) {
        const int32_t top = f * w;
        int32_t solid = 0;
        for (int32_t y = top; y < top + w; ++y)
            for (int32_t x = 0; x < w; ++x) solid += alpha(x, y) > 0 ? 1 : 0;
        EXPECT_EQ(alpha(0, top), 0) << f;
        EXPECT_EQ(alpha(w - 1, top + w - 1), 0) << f;
        EXPECT_GT(alpha(w / 2, top + w / 2), 200) << f;
        EXPECT_LT(solid, w * w / 2) << f;
    }
}

}  // namespace
