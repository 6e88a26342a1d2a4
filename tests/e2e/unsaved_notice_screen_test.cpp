// A save that fails while the player plays (the autosave) is told in a notice in the middle of the
// screen. The pause menu opened over the game draws the game beneath and its box over it: the
// notice stands over the box, where the player reads it, not under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files/settings.h"
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"

namespace {

class UnsavedNoticeScreenTest : public DemoLevelTest {
protected:
    UnsavedNoticeScreenTest() : DemoLevelTest(u"unsaved notice") {}
    void TearDown() override {
        if (g_pScene) g_pScene->gameLoaded = 0;
        std::filesystem::remove_all(UserDataFolder() + "/noticer_save.dat");
        DemoLevelTest::TearDown();
    }
    // The pixels two pictures of the same size differ in by more than the tolerance in a channel,
    // inside the rectangle (right and bottom outside it).
    static int32_t ChangedWithin(const golden::Image& a, const golden::Image& b, int32_t left, int32_t top,
                                 int32_t right, int32_t bottom, int32_t tolerance) {
        int32_t n = 0;
        for (int32_t py = std::max(top, 0); py < std::min(bottom, static_cast<int32_t>(a.height)); ++py)
            for (int32_t px = std::max(left, 0); px < std::min(right, static_cast<int32_t>(a.width)); ++px) {
                const size_t k = (static_cast<size_t>(py) * a.width + static_cast<size_t>(px)) * 3;
                for (size_t c = k; c < k + 3; ++c)
                    if (std::abs(static_cast<int32_t>(a.rgb[c]) - static_cast<int32_t>(b.rgb[c])) > tolerance) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
};

TEST_F(UnsavedNoticeScreenTest, AFailedSavesNoticeStandsOverThePauseMenusBox) {
    UIAppRoot* root = GetAppRoot();
    OnMenuButton(nullptr);
    const UIWnd* menu = root->FindChild("MENU_GAME");
    ASSERT_NE(menu, nullptr);
    e2e::StepGameScreen(40);
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    const golden::Image before = golden::BackBuffer();

    // A folder stands in place of the player's village save: the save fails and says so.
    std::filesystem::create_directories(UserDataFolder() + "/noticer_save.dat/kept");
    g_pScene->gameLoaded = 1;
    ASSERT_EQ(g_pScene->SaveGameFiles("noticer"), 0) << UserDataFolder();
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    const golden::Image after = golden::BackBuffer();
    ASSERT_EQ(before.width, after.width);

    // The notice's line runs across the middle at 0.4 of the height, over the box, whose buttons
    // stand under it: above the first button, across its width, the box hid it.
    const UIWnd* resume = menu->FindChild("Resume");
    ASSERT_NE(resume, nullptr);
    const int32_t lineY = static_cast<int32_t>(0.4f * static_cast<float>(after.height));
    ASSERT_LT(resume->y - 40, lineY);
    EXPECT_GT(ChangedWithin(before, after, resume->x, lineY - 40, resume->x + resume->w, resume->y, 60), 100);
    for (const std::string& line : Problems())
        if (line.find("noticer_save.dat") == std::string::npos) ADD_FAILURE() << line;
}

}  // namespace
