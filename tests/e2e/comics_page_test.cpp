#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/gr_device.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "menus/ingame/comics_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_frames.h"
#include "world/map_access.h"
#include "world/map_fonts.h"

namespace {

// The demo comics page registered with the scene and drawn through OpenGL.
class ComicsPageTest : public DemoWindowTest {
protected:
    ComicsPageTest() : DemoWindowTest(u"comics") {}
    void TearDown() override {
        if (g_pMap) WorldFonts().MenuFont = -1;
        g_pScene->ReleaseResources();
        g_pScene->Clear();
        DemoWindowTest::TearDown();
    }
};

TEST_F(ComicsPageTest, ThePageHalfwayToItsStop) {
    const int32_t index = g_pScene->FindOrLoadAnimation("data\\comics\\1.anm");
    C_Animation* page = g_pScene->GetAnimation(index);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
    // The panel with the sun and the caption, the star under the caption.
    ASSERT_EQ(page->GetObjectCount(), 1);
    C_AnimationObject* sun = page->FindObject("sun");
    C_AnimationObject* caption = page->FindObject("caption");
    ASSERT_NE(sun, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(sun->picture, nullptr);
    EXPECT_NE(sun->mask, nullptr);
    EXPECT_EQ(caption->textLines.size(), 2u);
    EXPECT_NE(page->FindObject("star")->picture, nullptr);
    EXPECT_EQ(page->GetLength(), 4.0f);
    EXPECT_EQ(page->stops.count, 2);
    EXPECT_EQ(g_pScene->FindOrLoadAnimation("DATA\\Comics\\1.anm"), index);

    // The page runs to its stop and waits there.
    EXPECT_EQ(page->Play(3.0f, 1.0f, 512.0f, 384.0f, 1), 2.0f);
    // Only top-level objects take part in the page's hit test; a child is tested in its parent's
    // place, with its own origin at 0, 0.
    EXPECT_EQ(page->HitTest(392.0f, 264.0f, 1.0f, 1.0f, 512.0f, 384.0f), 0);
    EXPECT_EQ(sun->HitTest(392.0f, 264.0f, 1.0f, 1.0f, 0.0f, 0.0f), 1);

    page->Reset();
    grBeginFrame();
    page->Play(1.5f, 1.0f, 512.0f, 384.0f, 1);
    grPresent(nullptr, nullptr);
    EXPECT_TRUE(e2e::FrameMatchesGolden("comics_page"));
}

TEST_F(ComicsPageTest, EveryComicsOfTheDemoOpensWithItsPagesAndTheVictoryPagePictures) {
    for (const char* file : {"data\\comics\\1.anm", "data\\comics\\2.anm", "data\\comics\\3.anm", "data\\comics\\4.anm",
                             "data\\comics\\child.anm"}) {
        CComicsMenu comics(file);
        ASSERT_NE(comics.Animation(), nullptr) << file;
        EXPECT_EQ(comics.Animation()->stops.count, 2) << file;
        EXPECT_NE(comics.state, MENU_STATE_FADE_OUT) << file;
        if (!comics.isWin) continue;
        // The page's text and the button's label are written in the diary and menu fonts.
        for (const char* font : {"data\\font\\font_dairy.png", "data\\font\\font_menu.png"})
            if (g_pScene->FindFont(font) < 0) g_pScene->AddFont(font, nullptr, 1);
        if (g_pMap) WorldFonts().MenuFont = g_pScene->FindFont("data\\font\\font_menu.png");
        EXPECT_NE(g_pScene->GetTextureImage(comics.winBackground), nullptr);
        EXPECT_NE(g_pScene->GetTextureImage(comics.winPicture), nullptr);
        EXPECT_NE(g_pScene->GetText(comics.winText), nullptr);
        comics.Init();
        ASSERT_EQ(comics.controls.count, 1);
        for (int32_t piece = 0; piece < 3; ++piece)
            EXPECT_NE(g_pScene->GetTextureImage(comics.controls[0]->Sprite(CControl::kNormal, piece)), nullptr);
        // The victory page grown in, its text on the scroll and its button shown.
        comics.state = MENU_STATE_OPEN;
        comics.drawAlpha = 1.0f;
        comics.winAlpha = 1.0f;
        comics.winTimer = 2.5f;
        grBeginFrame();
        comics.Draw();
        grPresent(nullptr, nullptr);
        EXPECT_TRUE(e2e::FrameMatchesGolden("victory_page"));
    }
    // The comics' own files load without a complaint.
    for (const std::string& problem : Problems())
        for (const char* own : {"comics", "menu_win", "button_big", "WIN_MENU_TEXT", "MENU_GAME_ABORT"})
            EXPECT_EQ(problem.find(own), std::string::npos) << problem;
}

}  // namespace
