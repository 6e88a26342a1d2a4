/*
 * Tests the quest start window in its two modes, the announcement of an offered quest and the
 * status of a running one, together with the goal texts both show. The base fixture writes a small
 * text list and fills the interface table, so a test can compare captions and lines with known
 * words. Tests put quests into the map's quest log and then take one of three paths: a window
 * opened on the scene's stack, a window made beside it, or a direct call that builds the goal
 * texts. Stock, payment and progress are set by hand on the quest, while roads, swamp cells and
 * damaged buildings are laid out in the map and counted from there.
 */
#include "tests/menus/ingame/played_window_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"
#include "menus/ingame/quest_start_menu.h"
#include "menus/ingame/quest_window.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/support/building_test_access.h"
#include "tests/world/world_fixture.h"
#include "world/map_ellement.h"
#include "world/paths/map_passability.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"

namespace {

using hud_test::Quad;

// A quest whose stock tests and progress answer as told.
class TestQuest : public CQuest {
public:
    // Returns the stored number as it is, so a test sets Progress directly and no goal has to be
    // played out to reach it.
    int32_t GetProgress() override { return Progress; }
    bool CheckResources() override { return stock; }
    bool CheckBuyOutCost() override { return canPay; }
    // Both answers start as false, so a quest fresh from Add can neither hand in its goods nor pay
    // to be skipped until the test says so.
    bool stock = false;
    bool canPay = false;
};

// Cuts each character to one byte, which keeps the text intact for plain ASCII such as the
// fixture's words. A null pointer gives an empty string, so an unset text compares equal to "".
std::string Narrow(const char16_t* s) {
    std::string out;
    for (; s && *s; ++s) out += static_cast<char>(*s);
    return out;
}

// The quest windows over the in-game world: the texts of the interface table's quest entries (in
// capitals, as the test fonts draw them), the frame's and the small buttons' pictures.
class QuestStartTest : public ingame_test::PlayedWindowTest {
protected:
    // The base SetUp has to come first, because the steps below write into map_ and look texts up
    // through scene_.
    void SetUp() override {
        PlayedWindowTest::SetUp();
        // The lines ending in _CELLS and _WAITING get no interface table entry below; the code
        // under test has to find them by key. That is why leaving one out of the list is enough to
        // try the fallback. LONG_GOAL is 47 letters, chosen for the width sum in the scale test.
        WriteTexts("",
                   "[QuestStartMenu]\r\nQUEST_START_MENU_CLOSE_TITLE=CLOSE\r\n"
                   "QUEST_START_MENU_AWARD_TITLE=AWARD\r\nQUEST_START_MENU_TITLE_03=THE SMITH ASKS\r\n"
                   "QUEST_START_MENU_QUEST_00=BRING\r\nQUEST_START_MENU_PROGRESS_00=STOCK\r\n"
                   "QUEST_START_MENU_QUEST_15=TRAIN %d\r\nQUEST_START_MENU_PROGRESS_15=TRAINED %d/%d\r\n"
                   "QUEST_START_MENU_QUEST_01=BUILD\r\nQUEST_START_MENU_PROGRESS_01=BUILT %d/%d\r\n"
                   "QUEST_START_MENU_QUEST_06=REPAIR\r\nQUEST_START_MENU_PROGRESS_27=FREED %d/%d\r\n"
                   "QUEST_START_MENU_QUEST_27=FREE\r\nQUEST_START_MENU_TIME_TEXT=TIME %d-%02d\r\n"
                   "QUEST_START_MENU_QUEST_22=LINK\r\nQUEST_START_MENU_PROGRESS_22=NOT LINKED\r\n"
                   "QUEST_START_MENU_PROGRESS_22_CELLS=CELLS %d\r\n"
                   "QUEST_START_MENU_PROGRESS_22_WAITING=WAITING %d\r\n"
                   "QUEST_START_MENU_QUEST_26=DRAIN\r\nQUEST_START_MENU_PROGRESS_26=STILL WET\r\n" +
                       std::string(swampCounted_ ? "QUEST_START_MENU_PROGRESS_26_CELLS=WET CELLS %d\r\n" : "") +
                       "QUEST_START_MENU_BUTTON_CLOSE=SHUT\r\nQUEST_START_MENU_BUTTON_DONE=DONE\r\n"
                       "QUEST_START_MENU_BUTTON_SKIP=SKIP\r\nLONG_GOAL=" +
                       std::string(47, 'A') +
                       "\r\n"
                       "[QuestMenu]\r\nQUEST_MENU_NAME_03=SMITH\r\nQUEST_MENU_MULTIPLIER=%d X %s\r\n"
                       "QUEST_MENU_PROGRESS=%d/%d\r\nQUEST_ANU_BUILDING_TEXT=ANY\r\n"
                       "[BuildingText]\r\nHUT=HUT\r\nHUTS=HUTS\r\n");
        // Ties fixed interface table numbers to the text ids of the list just written, so this
        // must follow WriteTexts. The number in a key is not the goal kind: goal 4 reads the _06
        // texts, goal 2 the _01 texts and goal 16 the _27 texts.
        const struct {
            int32_t entry;
            const char* key;
        } entries[] = {{142, "QUEST_START_MENU_QUEST_00"},     {158, "QUEST_START_MENU_PROGRESS_00"},
                       {157, "QUEST_START_MENU_QUEST_15"},     {170, "QUEST_START_MENU_PROGRESS_15"},
                       {143, "QUEST_START_MENU_QUEST_01"},     {159, "QUEST_START_MENU_PROGRESS_01"},
                       {148, "QUEST_START_MENU_QUEST_06"},     {427, "QUEST_START_MENU_QUEST_27"},
                       {428, "QUEST_START_MENU_PROGRESS_27"},  {171, "QUEST_START_MENU_TIME_TEXT"},
                       {383, "QUEST_START_MENU_QUEST_22"},     {384, "QUEST_START_MENU_PROGRESS_22"},
                       {179, "QUEST_START_MENU_BUTTON_CLOSE"}, {180, "QUEST_START_MENU_BUTTON_DONE"},
                       {181, "QUEST_START_MENU_BUTTON_SKIP"},  {402, "QUEST_START_MENU_QUEST_26"},
                       {403, "QUEST_START_MENU_PROGRESS_26"}};
        for (const auto& e : entries) map_.Records.MapIdTable[e.entry] = scene_->FindText(e.key, "QuestStartMenu", 1);
        map_.Records.MapIdTable[173] = scene_->FindText("QUEST_MENU_MULTIPLIER", "QuestMenu", 1);
        map_.Records.MapIdTable[174] = scene_->FindText("QUEST_MENU_PROGRESS", "QuestMenu", 1);
        map_.Records.MapIdTable[175] = scene_->FindText("QUEST_ANU_BUILDING_TEXT", "QuestMenu", 1);
        for (int32_t entry : {213, 435, 438})
            map_.Records.MapIdTable[entry] = Picture("quest/interface/p" + std::to_string(entry) + ".png", 8, 8);
        Picture("quest/interface/window_q.png", 614, 560);
        // Three pieces in four states make twelve pictures of 30 by 48.
        for (const char* piece : {"left", "middle", "right"})
            for (const char* state : {"n", "dis", "a", "p"})
                Picture(std::string("quest/interface/button_small_") + piece + "_" + state + ".png", 30, 48);
        // The first building kind in the registry, index 0. Its two names differ so that a test
        // can tell whether a target was named by the one kind (HUT) or by the type code 5 (HUTS).
        auto* hut = new CBuildingDesc();
        hut->TypeCode = 5;
        hut->NameTextId = scene_->FindText("HUT", "BuildingText", 1);
        hut->TypeNameTextId = scene_->FindText("HUTS", "BuildingText", 1);
        map_.BuildingReg.BuildingDescs.Add(hut);
    }
    void TearDown() override {
        // The quests made by Add are freed here, before the base takes the world down. A test that
        // deletes a quest itself must first take it out of the log, or it would be deleted twice.
        DeleteAllAndClear(map_.QuestLog.Quests);
        PlayedWindowTest::TearDown();
    }
    // The log holds the new quest and frees it in TearDown; the caller just borrows the pointer.
    // GiverKind 3 selects the _03 name and title keys, the ones the text list holds. The quest
    // goes to the end of the log.
    TestQuest* Add(int32_t id, int32_t goal) {
        auto* q = new TestQuest();
        q->Id = id;
        q->GoalKind = goal;
        q->GiverKind = 3;
        map_.QuestLog.Quests.Add(q);
        return q;
    }
    // Gives null when the scene returns no window or one of another class, so callers check the
    // result before they use it.
    CQuestStartMenu* Open(int32_t type, CQuest* quest) {
        return dynamic_cast<CQuestStartMenu*>(scene_->OpenMenu(type, nullptr, {.quest = quest}));
    }
    // A window made and initialised outside the scene's stack (the scene's Clear would also empty
    // its registries).
    static std::unique_ptr<CQuestStartMenu> Make(int32_t type, CQuest* quest) {
        // The second argument is the same mode number that Goal takes: 0 for the announcement, 1
        // for the status window.
        auto window = std::make_unique<CQuestStartMenu>(quest, type == MENU_TYPE_QUEST_ANNOUNCE ? 0 : 1);
        window->Init();
        return window;
    }
    int32_t Entry(int32_t n) { return map_.Records.MapIdTable[n]; }
    // Whether the text list holds the swamp quest's counted line.
    bool swampCounted_ = true;
    // The result lands in the shared g_QuestTexts, which the next call fills again, so the texts
    // are copied out at once. A caller that passes no target or progress simply does not get that
    // line.
    std::string Goal(CQuest& quest, int32_t mode, std::string* target = nullptr, std::string* progress = nullptr) {
        BuildQuestGoalTexts(map_.BuildingReg, map_.Research, quest, mode, &g_QuestTexts);
        if (target) *target = Narrow(g_QuestTexts.target);
        if (progress) *progress = Narrow(g_QuestTexts.progress);
        return Narrow(g_QuestTexts.goal);
    }
};

TEST_F(QuestStartTest, TheButtonsFollowTheModeTheGoalTheSkipPriceAndTheStock) {
    using Press = CControl::PressCallback;
    using Hint = CControl::HintCallback;
    // How the second button is chosen in the status window. Without a skip price, goals 0 and 14
    // get the accept button, enabled by the stock, and goal 3 gets none. With a price, goals 0 and
    // 15 get the confirm button: captioned 180 when the stock is there, as in the row with goal
    // 15, stock and no money, else 181 and enabled by the ability to pay. Goals 6 and 16 with a
    // price get the reward button, where the stock does not help and paying alone decides. A close
    // caption of -1 means the window's own closeCaption.
    const struct Row {
        int32_t type, goal;
        bool skip, stock, canPay;
        int32_t buttons, closeCaption, actionCaption;
        Press action;
        Hint hint;
        int32_t enabled;
    } rows[] = {
        {MENU_TYPE_QUEST_ANNOUNCE, 0, true, true, true, 1, -1, 0, nullptr, nullptr, 0},
        {MENU_TYPE_QUEST_STATUS, 0, false, true, false, 2, 179, 180, OnQuestStartAccept, DrawQuestAcceptHint, 1},
        {MENU_TYPE_QUEST_STATUS, 14, false, false, true, 2, 179, 180, OnQuestStartAccept, DrawQuestAcceptHint, 0},
        {MENU_TYPE_QUEST_STATUS, 3, false, true, true, 1, 179, 0, nullptr, nullptr, 0},
        {MENU_TYPE_QUEST_STATUS, 15, true, true, false, 2, 179, 180, OnQuestStartConfirm, DrawQuestConfirmHint, 1},
        {MENU_TYPE_QUEST_STATUS, 0, true, false, true, 2, 179, 181, OnQuestStartConfirm, DrawQuestConfirmHint, 1},
        {MENU_TYPE_QUEST_STATUS, 0, true, false, false, 2, 179, 181, OnQuestStartConfirm, DrawQuestConfirmHint, 0},
        {MENU_TYPE_QUEST_STATUS, 6, true, true, true, 2, 179, 181, OnQuestStartReward, DrawQuestStartHint, 1},
        {MENU_TYPE_QUEST_STATUS, 14 + 2, true, true, false, 2, 179, 181, OnQuestStartReward, DrawQuestStartHint, 0},
    };
    int32_t id = 1;
    // The quests stay in the log from row to row, so each needs its own id. The id is raised in
    // the call to Add, hence the id - 1 in the row's name.
    for (const Row& r : rows) {
        TestQuest* quest = Add(id++, r.goal);
        // A filled BuyOutCost is what makes a quest skippable. The amount of 5 has no effect on
        // the outcome, since canPay answers the question of the price.
        if (r.skip) quest->BuyOutCost.Add(new CResource(13, 5));
        quest->stock = r.stock;
        quest->canPay = r.canPay;
        const std::unique_ptr<CQuestStartMenu> window = Make(r.type, quest);
        const std::string row = "row " + std::to_string(id - 1);
        ASSERT_EQ(window->controls.count, r.buttons) << row;
        EXPECT_EQ(window->defaultButton, 0) << row;
        EXPECT_EQ(window->twoButtonLayout, r.buttons == 2 ? 1 : 0) << row;
        CControl* close = window->controls[0];
        EXPECT_EQ(close->onPress, OnQuestWindowClose) << row;
        EXPECT_EQ(close->labelText, r.closeCaption < 0 ? window->closeCaption : Entry(r.closeCaption)) << row;
        if (r.buttons == 2) {
            CControl* action = window->controls[1];
            EXPECT_EQ(action->labelText, Entry(r.actionCaption)) << row;
            EXPECT_EQ(action->onPress, r.action) << row;
            EXPECT_EQ(action->onDrawHint, r.hint) << row;
            EXPECT_EQ(action->enabled, r.enabled) << row;
            EXPECT_EQ(action->refusalSound, "default_btn_pressed_bad") << row;
            EXPECT_EQ(window->x, 205);
            EXPECT_EQ(window->y, 124);
            // With two buttons the action sits above the close button: 124 + 452 = 576 against 124
            // + 504 = 628. The 52 between them leaves 4 free below a button picture 48 high.
            EXPECT_EQ(action->y, window->y + 452) << row;
            EXPECT_EQ(close->y, window->y + 504) << row;
        }
    }
    // Without the quest the status window has no buttons and closes.
    auto* gone = Add(99, 0);
    // The window is made while the quest is still in the log, so it starts with buttons. The
    // second Init then has to cope with a quest that has gone.
    const std::unique_ptr<CQuestStartMenu> window = Make(MENU_TYPE_QUEST_STATUS, gone);
    // Add appended the quest, so it is the last entry. It leaves the log before it is deleted, or
    // TearDown would delete it again.
    map_.QuestLog.Quests.RemoveAt(map_.QuestLog.Quests.count - 1);
    delete gone;
    // Init empties the list without deleting: the test gives the buttons back first.
    for (int32_t i = 0; i < window->controls.count; ++i) delete window->controls[i];
    window->controls.Clear();
    window->Init();
    EXPECT_EQ(window->controls.count, 0);
}

// Presses the hand-in button in both states. The refused press must change neither the window's
// state nor the quest; the accepted one sets IsGoalDone and starts the fade-out.
TEST_F(QuestStartTest, AnInactiveActionButtonOnlyPlaysTheRefusal) {
    TestQuest* quest = Add(5, 0);
    quest->RequiredResources.Add(new CResource(9, 10));
    std::unique_ptr<CQuestStartMenu> first = Make(MENU_TYPE_QUEST_STATUS, quest);
    CQuestStartMenu* window = first.get();
    OpenFully(window);
    CControl* action = window->controls[1];
    ASSERT_EQ(action->enabled, 0);
    // Opening the window may have played sounds of its own. With the list emptied here, the
    // comparison below proves that the press played the refusal and nothing else.
    hud_test::PlayedSounds().clear();
    PressAt(window, action->x + 5, action->y + 20);
    EXPECT_EQ(hud_test::PlayedSounds(), std::vector<std::string>{"default_btn_pressed_bad"});
    EXPECT_EQ(window->state, MENU_STATE_OPEN);
    EXPECT_EQ(quest->IsGoalDone, 0);
    // With the stock the same button hands the resources in and closes the window.
    quest->stock = true;
    // From here until the next line assigns it, window points to a deleted object, so nothing may
    // use it in between.
    first.reset();
    window = Open(MENU_TYPE_QUEST_STATUS, quest);
    ASSERT_NE(window, nullptr);
    OpenFully(window);
    PressAt(window, window->controls[1]->x + 5, window->controls[1]->y + 20);
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(quest->IsGoalDone, 1);
}

// GiverKind picks the name, the title and the portrait. Portraits up to 11 lie in a row from the
// first entry, 12 and 13 have entries of their own, and numbers outside the range, such as 14 and
// -1, give None.
TEST_F(QuestStartTest, TheTextNumberNamesTheKeysAndThePortrait) {
    CQuest* quest = Add(5, 4);
    std::unique_ptr<CQuestStartMenu> window = Make(MENU_TYPE_QUEST_ANNOUNCE, quest);
    EXPECT_EQ(window->nameText, scene_->FindText("QUEST_MENU_NAME_03", "QuestMenu", 0));
    ASSERT_EQ(window->titleLines.Count(), 1);
    EXPECT_EQ(Narrow(window->titleLines[0].c_str()), "THE SMITH ASKS");
    EXPECT_EQ(QuestPortraitEntry(11, false), InterfaceEntryAt(InterfaceEntry::NeutralPortraitFirst, 11));
    EXPECT_EQ(QuestPortraitEntry(12, false), InterfaceEntry::NeutralPortrait12);
    EXPECT_EQ(QuestPortraitEntry(13, false), InterfaceEntry::NeutralPortrait13);
    EXPECT_EQ(QuestPortraitEntry(12, true), InterfaceEntry::SmilingPortrait12);
    EXPECT_EQ(QuestPortraitEntry(14, false), InterfaceEntry::None);
    EXPECT_EQ(QuestPortraitEntry(-1, true), InterfaceEntry::None);
    quest->GiverKind = 12;
    window = Make(MENU_TYPE_QUEST_ANNOUNCE, quest);
    EXPECT_EQ(window->portraitPicture, Entry(435));
    quest->GiverKind = 14;
    window = Make(MENU_TYPE_QUEST_ANNOUNCE, quest);
    // A number without a portrait is no failure: the window is still made, holds -1 as its picture
    // and leaves a line in the log.
    EXPECT_EQ(window->portraitPicture, -1);
    EXPECT_TRUE(Logged("no portrait for the text number 14"));
}

// Quest 7 is the control: it goes through the same announcement and starts like the others, but
// must leave the passability flag alone. This shows that the rebuild hangs on the ids 104 and 108.
TEST_F(QuestStartTest, AnnouncingQuests104And108RebuildsThePathsOnceOnTheFirstFadeOutFrame) {
    for (int32_t id : {104, 108, 7}) {
        CQuest* quest = Add(id, 4);
        quest->IsOffered = 1;
        hud_test::PlayedSounds().clear();
        const std::unique_ptr<CQuestStartMenu> window = Make(MENU_TYPE_QUEST_ANNOUNCE, quest);
        OpenFully(window.get());
        EXPECT_EQ(Played("quest_open_new"), 1);
        // Cleared after the opening, so that a flag found set later can come just from the
        // fade-out.
        map_.PassGrids.PassabilityDirty = 0;
        hud_test::PlayedSounds().clear();
        window->state = MENU_STATE_FADE_OUT;  // as the close button does
        // Changing the state starts nothing by itself. The quest is started by the first Update
        // that sees the fade-out.
        EXPECT_EQ(quest->IsStarted, 0);
        window->Update(0.1f);
        EXPECT_EQ(map_.PassGrids.PassabilityDirty, id == 7 ? 0 : 1) << id;
        EXPECT_EQ(quest->IsStarted, 1);
        EXPECT_EQ(quest->IsOffered, 0);
        EXPECT_EQ(quest->Fade, 1.0f);
        EXPECT_EQ(Played("quest_close"), 1);
        // The flag is cleared once more and must stay so through a second frame of the same
        // fade-out; the closing sound must not be repeated either. Without a guard for the first
        // frame the paths would be rebuilt on each frame of the fade.
        map_.PassGrids.PassabilityDirty = 0;
        window->Update(0.1f);
        EXPECT_EQ(map_.PassGrids.PassabilityDirty, 0) << id;
        EXPECT_EQ(Played("quest_close"), 1);
    }
}

// Follows one window from its dialog pages to the ordinary announcement. While the pages run,
// dialogPhase is 1, the window is not modal and its fade stays at 0; afterwards it turns modal and
// fades in as usual.
TEST_F(QuestStartTest, DuringTheDialogPressesSkipPagesAndTheWorldRuns) {
    CQuest* quest = Add(5, 4);
    quest->OfferMode = 0;
    // Two pages of one second each, so the page borders lie at 1.0 and 2.0.
    for (int32_t k = 0; k < 2; ++k) {
        auto* page = new CQuestDialogDesc();
        page->Duration = 1.0f;
        page->TextId = 1;
        page->Alpha = 1.0f;
        quest->StartDialogs.Add(page);
    }
    CQuestStartMenu* window = Open(MENU_TYPE_QUEST_ANNOUNCE, quest);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->dialogPhase, 1);
    EXPECT_EQ(window->modal, 0);
    window->Update(0.25f);
    EXPECT_FLOAT_EQ(window->dimAlpha, 0.5f);
    EXPECT_EQ(window->fade, 0.0f);
    EXPECT_EQ(window->OnPress(27, 0), 1);  // Esc skips a page
    // The press does not close the window; it moves the dialog time on to 1.0, where the first
    // page ends.
    EXPECT_FLOAT_EQ(window->dialogTime, 1.0f);
    EXPECT_EQ(window->state, MENU_STATE_FADE_IN);
    // Code 1 skips just as 27 does. This ends the second page, but the phase changes only with the
    // next Update, which is why a tiny step follows.
    EXPECT_EQ(window->OnPress(1, 0), 1);
    window->Update(0.01f);
    EXPECT_EQ(window->dialogPhase, 0);
    EXPECT_EQ(window->modal, 1);
    OpenFully(window);
    EXPECT_EQ(window->state, MENU_STATE_OPEN);
    EXPECT_EQ(Played("quest_open_new"), 1);
    // The handler is given no control and still closes the window, so it must find the open quest
    // window by itself.
    EXPECT_EQ(OnQuestWindowClose(nullptr), 1);
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
}

// The wood road quest's cell is (20, 11); the hall stands eight steps across edges from it. The
// window counts the road cells still missing, whichever end the road is laid from, then the pieces
// that wait for their builders.
TEST_F(QuestStartTest, AnUnlinkedRoadQuestCountsTheCellsMissingFromEitherEnd) {
    LayOutBlankGrid(map_, 30, 44, 64, 32, 5);
    CQuest* quest = Add(104, 8);
    std::string target, progress;
    EXPECT_EQ(Goal(*quest, 1, &target, &progress), "LINK");
    EXPECT_EQ(progress, "NOT LINKED");  // no hall: nothing to count from
    std::vector<Point2i> way;           // from the quest's cell to the hall's plot
    Point2i at(20, 11);
    // The step both stores the neighbour and moves on to it. So way[0] is the first cell beyond
    // the quest's own, way[7] is the hall's, and at ends on the hall's cell.
    for (int32_t k = 0; k < 8; ++k) way.push_back(at = map_.Grid.NeighbourCell(at.x, at.y, 1, 0));
    auto* hall = new CBuilding(AddTestBuildingKind(map_, 2, 2, 2, 2, 6), at.x, at.y);
    map_.BuildingReg.AddBuilding(hall);
    map_.BuildingReg.CityHallId = hall->Id;
    // Done once, after the hall stands. The road pieces below are set without another rebuild, and
    // the count has to follow them all the same.
    RebuildPassability(map_);
    Goal(*quest, 1, &target, &progress);
    // The road has to fill way[0] to way[6], the seven cells between the quest's cell and the
    // hall's.
    EXPECT_EQ(progress, "CELLS 7");
    // Two pieces from the hall's side, and past a corner of the last one more that does not help.
    for (const size_t k : {6u, 5u}) map_.Grid.GetEllement(way[k].x, way[k].y)->RoadWood = 1;
    // A diagonal neighbour of way[5]. The road there touches the laid piece at a corner only, so
    // way[0] to way[4] are still missing and the count is 5, not less.
    const Point2i corner = map_.Grid.NeighbourCell(way[5].x, way[5].y, -1, -1);
    map_.Grid.GetEllement(corner.x, corner.y)->RoadWood = 1;
    Goal(*quest, 1, &target, &progress);
    EXPECT_EQ(progress, "CELLS 5");
    // Two from the quest's side.
    for (const size_t k : {0u, 1u}) map_.Grid.GetEllement(way[k].x, way[k].y)->RoadWood = 1;
    Goal(*quest, 1, &target, &progress);
    // Road lies on cells 0, 1, 5 and 6, which leaves 2, 3 and 4. The gap is in the middle, so the
    // count has to take in the pieces at both ends.
    EXPECT_EQ(progress, "CELLS 3");
    // The last three put down, waiting for their builders.
    const int32_t piece = AddTestBuildingKind(map_, 1, 1, 1, 1, 33);
    // These cells get a building and no RoadWood. No cell is left without a piece, so the line
    // changes from missing cells to the three pieces that wait.
    for (const size_t k : {2u, 3u, 4u}) map_.BuildingReg.AddBuilding(new CBuilding(piece, way[k].x, way[k].y));
    Goal(*quest, 1, &target, &progress);
    EXPECT_EQ(progress, "WAITING 3");
    // The announcement has no progress line; a linked quest keeps its own.
    Goal(*quest, 0, &target, &progress);
    EXPECT_EQ(progress, "");
    quest->Progress = 1;
    Goal(*quest, 1, &target, &progress);
    EXPECT_EQ(progress, "NOT LINKED");
}

// The black swamp: columns 2 to 6, rows 37 to 50, but for the firm cell (6, 37).
void LayOutSwamp(CMap& map, const std::vector<Point2i>& wet) {
    // Lays the whole grid anew, so swamp from an earlier call is gone and a case sees just its own
    // wet cells.
    LayOutBlankGrid(map, 12, 56, 64, 32, 5);
    for (const Point2i p : wet) map.Grid.GetEllement(p.x, p.y)->TerrainType = Terrain::Swamp;
}

TEST_F(QuestStartTest, TheSwampQuestCountsTheCellsStillWet) {
    CQuest* quest = Add(110, 11);
    std::string target, progress;
    // The whole swamp: five columns of fourteen rows less the firm cell.
    std::vector<Point2i> whole;
    // Five columns of fourteen rows are 70 cells; without (6, 37) the 69 of the first case remain.
    for (int32_t col = 2; col <= 6; ++col)
        for (int32_t row = 37; row <= 50; ++row)
            if (col != 6 || row != 37) whole.emplace_back(col, row);
    // In the second case (2, 37), (6, 50) and (4, 44) count. The firm cell (6, 37) does not, nor
    // do (7, 40) and (1, 45) beside the columns or (3, 51) below the last row. In the last case
    // the count is 0, and the plain line takes the place of a "WET CELLS 0".
    const struct {
        const char* what;
        std::vector<Point2i> wet;
        std::string line;
    } cases[] = {
        {"the whole swamp", whole, "WET CELLS 69"},
        // The firm cell and swamp outside the area are not what the goal waits for.
        {"three cells and swamp beside the area",
         {{2, 37}, {6, 50}, {4, 44}, {6, 37}, {7, 40}, {1, 45}, {3, 51}},
         "WET CELLS 3"},
        {"one cell at the far corner", {{2, 50}}, "WET CELLS 1"},
        {"dry, the goal not yet counted", {{6, 37}}, "STILL WET"},
    };
    for (const auto& c : cases) {
        LayOutSwamp(map_, c.wet);
        EXPECT_EQ(Goal(*quest, 1, &target, &progress), "DRAIN") << c.what;
        EXPECT_EQ(progress, c.line) << c.what;
    }
    // The announcement has no progress line; a reached goal and another quest of the kind keep the
    // plain one.
    LayOutSwamp(map_, {{3, 40}});
    Goal(*quest, 0, &target, &progress);
    EXPECT_EQ(progress, "");
    // The cell (3, 40) stays wet through these checks, so the plain line comes from the progress
    // here, and from the id 111 below, not from a dry swamp.
    quest->Progress = 1;
    Goal(*quest, 1, &target, &progress);
    EXPECT_EQ(progress, "STILL WET");
    Goal(*Add(111, 11), 1, &target, &progress);
    EXPECT_EQ(progress, "STILL WET");
}

class QuestStartWithoutSwampCountTest : public QuestStartTest {
protected:
    // Set in the constructor because the test framework builds the fixture before it calls SetUp,
    // where the text list is written. In the body of a test it would come too late.
    QuestStartWithoutSwampCountTest() { swampCounted_ = false; }
};

// Two cells are still wet, so a count would be due, but the list has no words for it.
TEST_F(QuestStartWithoutSwampCountTest, TheSwampQuestFallsBackOnItsPlainLine) {
    CQuest* quest = Add(110, 11);
    LayOutSwamp(map_, {{3, 40}, {5, 48}});
    std::string target, progress;
    Goal(*quest, 1, &target, &progress);
    EXPECT_EQ(progress, "STILL WET");
}

// The repair quest's progress line: the plain line unless the text list holds the counted one
// and damaged buildings remain; then the count of exactly the buildings the goal waits for.
class QuestRepairProgressTest : public QuestStartTest {
protected:
    void SetUp() override {
        QuestStartTest::SetUp();
        // The text has to be in the list before FindText can give its id, and the base SetUp,
        // which writes the list anew, has to come before both.
        iniSetStringW(kTranslationFile, "QuestStartMenu", "QUEST_START_MENU_PROGRESS_06", u"REPAIRED");
        map_.Records.MapIdTable[162] = scene_->FindText("QUEST_START_MENU_PROGRESS_06", "QuestStartMenu", 1);
        LayOutBlankGrid(map_, 30, 44, 64, 32, 5);
        const int32_t kind = AddTestBuildingKind(map_, 1, 1, 1, 1, 5);
        for (int32_t k = 0; k < 3; ++k) {
            // The three buildings stand at (4, 6), (7, 6) and (10, 6), two free cells apart.
            auto* b = new CBuilding(kind, 4 + 3 * k, 6);
            map_.BuildingReg.AddBuilding(b);
            buildings_.push_back(b);
        }
    }
    std::string Progress(CQuest& quest) {
        std::string target, progress;
        Goal(quest, 1, &target, &progress);
        return progress;
    }
    // Borrowed pointers in order of creation; the cases name the buildings by their index here.
    std::vector<CBuilding*> buildings_;
};

TEST_F(QuestRepairProgressTest, WithoutTheCountedLineTheRepairQuestKeepsThePlainLine) {
    CQuest* quest = Add(79, 4);
    // One building is damaged, so it is the absent counted text alone that keeps the plain line.
    CBuildingTestAccess(*buildings_[1]).Damaged = 1;
    EXPECT_EQ(Progress(*quest), "REPAIRED");
}

TEST_F(QuestRepairProgressTest, TheRepairQuestCountsTheDamagedBuildingsItWaitsFor) {
    // Added after SetUp and without a table entry: the text is found by its key when the goal
    // texts are built.
    iniSetStringW(kTranslationFile, "QuestStartMenu", "QUEST_START_MENU_PROGRESS_06_COUNT", u"LEFT %d");
    CQuest* quest = Add(79, 4);
    const struct {
        std::vector<int32_t> damaged;
        const char* progress;
        bool reached;
    } cases[] = {
        {{0, 2}, "LEFT 2", false},
        {{2}, "LEFT 1", false},
        {{}, "REPAIRED", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // The same buildings serve all the cases, so the flags of the previous one are taken back
        // first.
        for (CBuilding* b : buildings_) CBuildingTestAccess(*b).Damaged = 0;
        for (int32_t k : c.damaged) CBuildingTestAccess(*buildings_[k]).Damaged = 1;
        EXPECT_EQ(Progress(*quest), c.progress);
        // Asks the quest class's own goal check about the same buildings. The shown line and the
        // goal must agree: the goal is reached exactly where the count has run out.
        EXPECT_EQ(quest->CQuest::IsGoalReached(1), c.reached);
        // The announcement has no progress line.
        std::string target, progress;
        Goal(*quest, 0, &target, &progress);
        EXPECT_EQ(progress, "");
    }
}

// Piles cleared before the junk quest came (the tutorial's) count toward it; its goal line then
// names the piles still to clear, not the whole count, so that one pile left reads as one.
TEST_F(QuestStartTest, TheJunkQuestsGoalNamesThePilesStillToClear) {
    iniSetStringW(kTranslationFile, "QuestStartMenu", "JUNK_GOAL", u"CLEAR %d");
    iniSetStringW(kTranslationFile, "QuestStartMenu", "JUNK_PROGRESS", u"CLEARED %d/%d");
    map_.Records.MapIdTable[301] = scene_->FindText("JUNK_GOAL", "QuestStartMenu", 1);
    map_.Records.MapIdTable[302] = scene_->FindText("JUNK_PROGRESS", "QuestStartMenu", 1);
    iniSetStringW(kTranslationFile, "QuestStartMenu", "QUEST_START_MENU_JUNK_LEFT", u"LEFT %d");
    CQuest* quest = Add(7, 2);
    quest->TargetTypeCode = 38;
    quest->TargetCount = 3;
    // What is left is the target less the progress: 3 - 1 = 2, then 3 - 2 = 1. With nothing
    // cleared, and again with nothing left, the goal falls back on the plain line with the whole
    // count of 3.
    const struct {
        int32_t cleared;
        const char* goal;
        const char* progress;
    } cases[] = {
        {0, "CLEAR 3", "CLEARED 0/3"},
        {1, "LEFT 2", "CLEARED 1/3"},
        {2, "LEFT 1", "CLEARED 2/3"},
        {3, "CLEAR 3", "CLEARED 3/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        quest->Progress = c.cleared;
        std::string target, progress;
        // The offer names the piles still to clear as well, though it has no progress line.
        EXPECT_EQ(Goal(*quest, 0, &target, &progress), c.goal) << "the offer";
        EXPECT_EQ(progress, "");
        EXPECT_EQ(Goal(*quest, 1, &target, &progress), c.goal) << "the journal";
        EXPECT_EQ(progress, c.progress);
        EXPECT_EQ(target, "");
    }
}

TEST_F(QuestStartTest, GoalTexts) {
    CQuest* quest = Add(5, 1);
    quest->TargetProfession = 5;
    quest->TargetUnitCount = 4;
    quest->Progress = 9;
    std::string target, progress;
    EXPECT_EQ(Goal(*quest, 1, &target, &progress), "TRAIN 4");
    // The progress of 9 is cut to the target of 4, so the line does not read 9/4.
    EXPECT_EQ(progress, "TRAINED 4/4");
    quest->TargetProfession = 7;  // no such kind: empty lines
    EXPECT_EQ(Goal(*quest, 1, &target, &progress), "");
    EXPECT_EQ(progress, "");

    quest->GoalKind = 16;
    quest->Progress = 7;
    EXPECT_EQ(Goal(*quest, 1, &target, &progress), "FREE");
    // The total of 5 does not come from the quest's TargetUnitCount, which is still 4 here; the
    // progress of 7 is cut to it.
    EXPECT_EQ(progress, "FREED 5/5");
    EXPECT_EQ(Goal(*quest, 0, &target, &progress), "FREE");
    EXPECT_EQ(progress, "");  // the announcement has no progress line

    quest->GoalKind = 13;
    // A goal without texts. The call before filled the shared texts with FREE, so this also shows
    // that old texts are cleared and do not linger.
    EXPECT_EQ(Goal(*quest, 1, &target, &progress), "");
    EXPECT_EQ(target + progress, "");

    quest->GoalKind = 2;
    quest->TargetTypeCode = 5;
    quest->TargetCount = 2;
    quest->Progress = 1;
    EXPECT_EQ(Goal(*quest, 1, &target, &progress), "BUILD");
    EXPECT_EQ(target, "2 X HUTS");  // any hut: the second name
    EXPECT_EQ(progress, "BUILT 1/2");
    // An index into the building kinds names one kind and wins over the type code, so the first
    // name is used. Set back to -1 below, it lets the type code decide again.
    quest->TargetDescIndex = 0;
    Goal(*quest, 1, &target);
    EXPECT_EQ(target, "2 X HUT");
    quest->TargetCount = 1;
    Goal(*quest, 1, &target);
    // A count of one drops the multiplier, so no "1 X" appears.
    EXPECT_EQ(target, "HUT");
    quest->TargetDescIndex = -1;
    quest->TargetTypeCode = 77;  // no such kind
    Goal(*quest, 1, &target);
    EXPECT_EQ(target, "ANY");
}

TEST_F(QuestStartTest, ALongGoalShrinksTheBodyToARoundedScale) {
    CQuest* quest = Add(5, 0);
    // Goal kind 0 reads entry 142, so replacing that entry is enough to give this quest the long
    // line.
    map_.Records.MapIdTable[142] = scene_->FindText("LONG_GOAL", "QuestStartMenu", 1);
    QuestBodyContext c;
    c.bodyFont = map_.Fonts.DiaryFont;
    const QuestBodyLayout layout = GetQuestBodyLayout(*quest, 0);
    EXPECT_EQ(layout.step, 50);
    EXPECT_EQ(layout.top, 230);
    // The 47 letters are 470 wide and 440 are free. The quotient of 0.936 comes back as one
    // decimal, 0.9, which still fits: 470 * 0.9 = 423.
    EXPECT_FLOAT_EQ(QuestCommonScale(map_.BuildingReg, map_.Research, map_.Records, *quest, c, layout),
                    0.9f);  // 440 / 470 = 0.936
}

TEST_F(QuestStartTest, TheTimeLineTurnsRedUnderAMinute) {
    // Of 100 seconds, 41 gone leave 59 and the line is red; 40 gone leave exactly 60, which is not
    // yet under a minute.
    for (const float elapsed : {41.0f, 40.0f}) {
        CQuest* quest = Add(5, 4);
        quest->TimeLimit = 100.0f;
        quest->ElapsedTime = elapsed;
        const std::unique_ptr<CQuestStartMenu> window = Make(MENU_TYPE_QUEST_ANNOUNCE, quest);
        OpenFully(window.get());
        (void)Quads();
        window->Draw();
        std::string red;
        // Joins the red letters in the order they were drawn; quads without a glyph are skipped.
        // An empty result means that nothing on the window was written in red.
        for (const Quad& q : Quads())
            if (q.glyph && Rgb(q.colour) == 0xFF0000) red += q.glyph;
        EXPECT_EQ(red, elapsed == 41.0f ? "TIME 0-59" : "") << elapsed;
        // Both rounds use id 5, so the log is emptied before the next quest is added.
        DeleteAllAndClear(map_.QuestLog.Quests);
    }
}

TEST_F(QuestStartTest, TheStatusRowIsGreenWhenTheShownStockCoversTheAmount) {
    for (const int32_t shown : {10, 9}) {
        CQuest* quest = Add(5, 0);
        quest->RequiredResources.Add(new CResource(9, 10));
        // The colour follows ShownStock and not the quest's own stock test: stock stays false in
        // both rounds, and the row still turns green at 10 of 10.
        map_.Economy.Resources[9]->ShownStock = static_cast<float>(shown);
        const std::unique_ptr<CQuestStartMenu> window = Make(MENU_TYPE_QUEST_STATUS, quest);
        OpenFully(window.get());
        (void)Quads();
        window->Draw();
        std::string green, red;
        for (const Quad& q : Quads()) {
            if (q.glyph && Rgb(q.colour) == 0x00FF00) green += q.glyph;
            if (q.glyph && Rgb(q.colour) == 0xFF0000) red += q.glyph;
        }
        // Checking both colours shows that the whole amount changes together: 9 of 10 is written
        // fully in red, with no green part.
        EXPECT_EQ(green, shown == 10 ? "10/10" : "") << shown;
        EXPECT_EQ(red, shown == 10 ? "" : "9/10") << shown;
        DeleteAllAndClear(map_.QuestLog.Quests);
    }
}

}  // namespace
