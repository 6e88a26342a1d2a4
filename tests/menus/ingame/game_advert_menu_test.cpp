/*
 * Checks the advert window that plays a quest's closing dialog and then fades away, with a button
 * leading to the more-games screen. It opens only for quest 132; another id, or none, closes it in
 * the first update. While the dialog runs the window is not modal and presses skip pages; once the
 * dialog ends it turns modal, fades its darkening and closes. Time moves only through `Update`, so
 * presses and handlers show their full effect a step or two later.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include "menus/ingame/game_advert_menu.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"

namespace frontend_test {
namespace {

// The advert window over the front-end fixture; the world holds quests 132 and 7, each with a done
// dialog of three fully shown one-second pages.
class AdvertTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        // Both quests get the same dialog, so only the id can make the window treat them
        // differently.
        for (int32_t id : {132, 7}) {
            auto* quest = new CQuest();
            quest->Id = id;
            for (int32_t k = 0; k < 3; ++k) {
                auto* page = new CQuestDialogDesc();
                page->Duration = 1.0f;
                page->TextId = 1;
                page->Alpha = 1.0f;
                quest->DoneDialogs.Add(page);
            }
            map_.QuestLog.Quests.Add(quest);
        }
    }
    void TearDown() override {
        // The window goes first, because it reads the quests deleted on the next line.
        g_pScene->Clear();
        DeleteAllAndClear(map_.QuestLog.Quests);
        PeripheryTest::TearDown();
    }
    static CGameAdvertMenu* Open(const int32_t* questId) {
        return dynamic_cast<CGameAdvertMenu*>(g_pScene->OpenMenu(MENU_TYPE_GAME_ADVERT, nullptr, {.questId = questId}));
    }
};

TEST_F(AdvertTest, AnyOtherQuestOrNoneClosesInTheFirstUpdate) {
    const int32_t other = 7, unknown = 999;
    // The cast gives the list a single element type; a bare null pointer would stop the loop from
    // compiling.
    for (const int32_t* id : {&other, &unknown, static_cast<const int32_t*>(nullptr)}) {
        CGameAdvertMenu* advert = Open(id);
        ASSERT_NE(advert, nullptr);
        advert->Update(0.02f);
        EXPECT_EQ(advert->closed, 1) << (id ? *id : -1);
        EXPECT_EQ(advert->dimFade, 0.0f);
        EXPECT_EQ(advert->dialogPhase, 0);
    }
}

TEST_F(AdvertTest, TheQuestIdIsCopiedAndTheWorldRunsDuringTheDialog) {
    int32_t id = 132;
    CGameAdvertMenu* advert = Open(&id);
    ASSERT_NE(advert, nullptr);
    id = 7;  // the quest-completed window that held it is gone
    EXPECT_EQ(advert->questId, 132);
    EXPECT_EQ(advert->dialogPhase, 1);
    EXPECT_EQ(advert->modal, 0);
    EXPECT_EQ(advert->type, MENU_TYPE_GAME_ADVERT);
    advert->Update(0.25f);
    // The darkening takes half a second, so 0.25 s brings it to 0.5.
    EXPECT_FLOAT_EQ(advert->dimFade, 0.5f);
    EXPECT_EQ(advert->fade, 0.0f);
    // Presses away from the button skip one page each, Esc included.
    EXPECT_EQ(advert->OnPress(1, 0), 1);
    // A press moves to the start of the next page, not by a fixed second: from 0.25 to 1.0, then
    // to 2.0.
    EXPECT_FLOAT_EQ(advert->dialogTime, 1.0f);
    EXPECT_EQ(advert->OnPress(27, 0), 1);
    EXPECT_FLOAT_EQ(advert->dialogTime, 2.0f);
    // The last page ends: the window turns modal, fades its darkening out and closes.
    advert->Update(1.0f);
    EXPECT_EQ(advert->dialogPhase, 0);
    EXPECT_EQ(advert->modal, 1);
    EXPECT_EQ(advert->OnPress(1, 0), 0);
    // The first quarter second only starts the fade-out; the two after it use up the half second.
    advert->Update(0.25f);
    EXPECT_EQ(advert->state, MENU_STATE_FADE_OUT);
    advert->Update(0.25f);
    EXPECT_EQ(advert->closed, 0);
    advert->Update(0.25f);
    EXPECT_EQ(advert->closed, 1);
}

TEST_F(AdvertTest, TheButtonAddsTheMoreGamesScreenAndSkipsWhatTheDialogAllows) {
    int32_t id = 132;
    CGameAdvertMenu* advert = Open(&id);
    ASSERT_NE(advert, nullptr);
    ASSERT_EQ(advert->controls.count, 1);
    EXPECT_EQ(advert->defaultButton, -1);
    EXPECT_EQ(OnGameAdvertMoreGames(advert->controls[0]), 1);
    EXPECT_NE(root_->FindChild("MORE_GAME"), nullptr);
    // The button skips all three pages in one go, to the end at 3 s. It leaves the state alone:
    // the first update ends the dialog and the second starts the fade-out.
    EXPECT_FLOAT_EQ(advert->dialogTime, 3.0f);
    EXPECT_EQ(advert->state, MENU_STATE_FADE_IN);
    advert->Update(0.02f);
    EXPECT_EQ(advert->dialogPhase, 0);
    advert->Update(0.02f);
    EXPECT_EQ(advert->state, MENU_STATE_FADE_OUT);
}

TEST_F(AdvertTest, AQuestThatDisappearsEndsTheWindow) {
    int32_t id = 132;
    CGameAdvertMenu* advert = Open(&id);
    ASSERT_NE(advert, nullptr);
    // Quest 132 was added first, so it is at index 0. The window has to notice its absence in the
    // next update without touching the freed quest.
    delete map_.QuestLog.Quests[0];
    map_.QuestLog.Quests.RemoveAt(0);
    advert->Update(0.1f);
    EXPECT_EQ(advert->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(advert->OnPress(1, 0), 1);  // still consumed while the dialog counts as playing
}

}  // namespace
}  // namespace frontend_test
