#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "menus/ingame/quest_start_menu.h"
#include "menus/ingame/science_done_menu.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {

// The demo start level with the quest windows and the science researched window opened the way
// the world opens them, drawn through OpenGL.
class QuestWindowScreenTest : public DemoLevelTest {
protected:
    QuestWindowScreenTest() : DemoLevelTest(u"quest") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        FindMapHud(*g_pMap)->PreloadInterface();
    }
    void TearDown() override {
        if (g_pScene) g_pScene->Clear();  // the windows go while the world they read still stands
        DemoLevelTest::TearDown();
    }
};

TEST_F(QuestWindowScreenTest, AStoryQuestIsAnnouncedAfterItsDialog) {
    CMap& map = *g_pMap;
    CQuest* quest = map.QuestLog.FindQuestById(140);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->OfferMode, 0);
    auto* window =
        dynamic_cast<CQuestStartMenu*>(g_pScene->OpenMenu(MENU_TYPE_QUEST_ANNOUNCE, nullptr, {.quest = quest}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dialogPhase, 1);
    UIAppRoot* root = GetAppRoot();
    for (int32_t i = 0; i < 800 && window->dialogPhase; ++i) e2e::StepGameScreen(1);
    ASSERT_EQ(window->dialogPhase, 0);
    e2e::StepGameScreen(30);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);

    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    EXPECT_TRUE(e2e::FrameMatchesGolden("quest_announcement"));

    // The close button starts the quest on the first frame of the fade-out.
    ASSERT_GT(window->controls.count, 0);
    window->controls[0]->InvokePress();
    e2e::StepGameScreen(1);
    EXPECT_EQ(quest->IsStarted, 1);
    e2e::StepGameScreen(30);
    EXPECT_EQ(g_pScene->FindMenu(MENU_TYPE_QUEST_ANNOUNCE), nullptr);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// The pixels of the quest window's top as drawn: the giver's face in its ring (206 across, its
// middle 307 right of and 9 below the window's corner) and the ribbon with the quest's name
// (202 x 44 at (206, 65)), a few pixels inside their edges.
std::vector<uint8_t> QuestWindowTop(const CQuestStartMenu& window) {
    const golden::Image frame = golden::BackBuffer();
    std::vector<uint8_t> pixels;
    const auto take = [&](int32_t col, int32_t row) {
        if (col < 0 || row < 0 || col >= static_cast<int32_t>(frame.width) || row >= static_cast<int32_t>(frame.height))
            return;
        for (int32_t k = 0; k < 3; ++k)
            pixels.push_back(frame.rgb[(static_cast<size_t>(row) * frame.width + static_cast<size_t>(col)) * 3 + k]);
    };
    const int32_t cx = window.x + 307, cy = window.y + 9, r = 95;
    for (int32_t row = cy - r; row <= cy + r; ++row)
        for (int32_t col = cx - r; col <= cx + r; ++col)
            if ((col - cx) * (col - cx) + (row - cy) * (row - cy) <= r * r) take(col, row);
    for (int32_t row = window.y + 69; row < window.y + 105; ++row)
        for (int32_t col = window.x + 210; col < window.x + 404; ++col) take(col, row);
    return pixels;
}

TEST_F(QuestWindowScreenTest, APopulationNoticeWaitsForTheQuestWindowToClose) {
    CMap& map = *g_pMap;
    CQuest* quest = map.QuestLog.FindQuestById(140);
    ASSERT_NE(quest, nullptr);
    quest->SetStarted();
    auto* window =
        dynamic_cast<CQuestStartMenu*>(g_pScene->OpenMenu(MENU_TYPE_QUEST_STATUS, nullptr, {.quest = quest}));
    ASSERT_NE(window, nullptr);
    UIAppRoot* root = GetAppRoot();
    e2e::StepGameScreen(30);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    const std::vector<uint8_t> alone = QuestWindowTop(*window);
    ASSERT_FALSE(alone.empty());

    // The population grows while the window is open: the notice waits unseen (its banner stood
    // half under the window), the giver and the quest's name show as they did.
    const int32_t population = map.Economy.Population;
    map.Economy.AddPopulation(5, 0, 0);
    e2e::StepGameScreen(40);
    // The new village's own notice waits too, before this one.
    int32_t waiting = 0;
    for (int32_t k = 0; k < g_pScene->ProgressScreenCount(); ++k) {
        const CProgressScreen* notice = g_pScene->ProgressScreenAt(k);
        EXPECT_FALSE(notice->HasStarted()) << "a notice runs under the window";
        waiting += notice->ToPopulation - notice->FromPopulation;
    }
    EXPECT_EQ(map.Economy.Population, population);
    e2e::DrawRootFrame(*root, e2e::kGrassGround);
    EXPECT_TRUE(QuestWindowTop(*window) == alone) << "the notice covers the quest window's giver or title";

    // The window answered, the notice runs and the population rises.
    e2e::FadeOutEveryWindow();
    for (int32_t i = 0; i < 40 && g_pScene->MenuCount() > 0; ++i) e2e::StepGameScreen(1);
    e2e::StepGameScreen(1);
    EXPECT_EQ(g_pScene->MenuCount(), 0);
    ASSERT_GE(g_pScene->ProgressScreenCount(), 1);
    EXPECT_TRUE(g_pScene->ProgressScreenAt(0)->HasStarted());
    EXPECT_EQ(map.Economy.Population, population + waiting);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

TEST_F(QuestWindowScreenTest, AFinishedResearchOpensTheScienceResearchedWindow) {
    CMap& map = *g_pMap;
    CScience* science = nullptr;
    for (int32_t k = 0; k < map.Research.Sciences.count && !science; ++k)
        if (map.Research.Sciences[k] && !map.Research.Sciences[k]->IsResearched()) science = map.Research.Sciences[k];
    ASSERT_NE(science, nullptr);
    map.Research.ResearchScienceId = science->Id;
    map.Research.ResearchTimer = 0.05f;
    UIAppRoot* root = GetAppRoot();
    e2e::StepGameScreen(4);
    auto* done = dynamic_cast<CScienceDoneMenu*>(g_pScene->FindMenu(MENU_TYPE_SCIENCE_DONE));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->doneScienceId, science->Id);
    EXPECT_TRUE(science->IsResearched());
    ASSERT_EQ(done->showAnimation, 1);  // a new player sees the animations
    // Halfway through, the light and the star ring shine behind the plate in the screen's middle,
    // where the plate comes to rest.
    e2e::StepGameScreen(60);
    e2e::DrawRootFrame(*root);
    const float cx = static_cast<float>(g_pScene->GetScreenWidth()) / 2.0f;
    const float cy = static_cast<float>(g_pScene->GetScreenHeight()) / 2.0f;
    C_Animation* first = g_pScene->GetAnimation(done->firstAnimation);
    C_Animation* second = g_pScene->GetAnimation(done->secondAnimation);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    C_AnimationObject* plate = first->FindObject("Science01");
    ASSERT_NE(plate, nullptr);
    const Vector2f rest = plate->GetPositionAt(CScienceDoneMenu::kAnimationEnd);
    EXPECT_NEAR(rest.x, cx, 1.0f);
    EXPECT_LT(std::abs(rest.y - cy), 100.0f);
    for (C_AnimationObject* light : {first->FindObject("rays"), second->FindObject("stars")}) {
        ASSERT_NE(light, nullptr);
        const Vector2f at = light->GetPositionAt(done->animationTime);
        EXPECT_NEAR(at.x, rest.x, 1.0f) << light->name;
        EXPECT_NEAR(at.y, rest.y, 1.0f) << light->name;
    }
    done->OnPress(1, 0);  // skips the animations
    e2e::StepGameScreen(30);
    EXPECT_EQ(done->state, MENU_STATE_OPEN);
    e2e::DrawRootFrame(*root);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
