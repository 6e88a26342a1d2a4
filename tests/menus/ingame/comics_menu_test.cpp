/*
 * Plays the comics window over small animation files written by the tests and checks when it
 * stops, closes and records what was seen. The path given on opening decides the kind of comics,
 * and with it the music, the profile flag and the side effects. Time advances through `Frame`,
 * since playback needs both the update and the draw, while presses skip ahead or resume from a
 * stop. Results are read from the window's fields, the player's profile and the recorded calls, so
 * those records are cleared wherever an earlier save could be mistaken for a new one.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include <filesystem>

#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "menus/ingame/comics_menu.h"
#include "settlement/buildings/building.h"

namespace frontend_test {
namespace {

// The comics over the front-end fixture for the player Ada, whose game counts as loaded.
class ComicsTest : public PeripheryTest {
protected:
    // The ini data is dropped after writing, so that the current player is read from this file and
    // flags go to Ada's profile.
    void SetUp() override {
        PeripheryTest::SetUp();
        Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
        iniFreeAll();
        g_pScene->gameLoaded = 1;
    }
    void TearDown() override {
        // The buildings a test added are freed here, while the world that lists them still stands.
        DeleteAllAndClear(map_.BuildingReg.Buildings);
        PeripheryTest::TearDown();
    }
    // A page of four seconds: a jump point at 1 s and stops at 2 s and 3 s.
    static void WritePage(const char* path) {
        std::filesystem::create_directories("data/comics");
        C_Animation page(path);
        C_AnimationObject* panel = page.CreateObject();
        panel->name = "panel";
        const struct {
            float time;
            int32_t stop;
        } keys[] = {{0.0f, kAnimStopNone},
                    {1.0f, kAnimStopJump},
                    {2.0f, kAnimStopWait},
                    {3.0f, kAnimStopWait},
                    {4.0f, kAnimStopNone}};
        for (const auto& k : keys) {
            auto* key = new C_FloatKey();
            key->time = k.time;
            // The panel stays fully opaque throughout; the keys serve only to carry the stops.
            key->value = 1.0f;
            key->stopKind = k.stop;
            panel->opacityKeys.Add(key);
        }
        page.AddObject(panel);
        page.Save();
    }
    static CComicsMenu* Open(const char* path) {
        return dynamic_cast<CComicsMenu*>(g_pScene->OpenMenu(MENU_TYPE_COMICS, nullptr, {.animation = path}));
    }
    // One frame: the update, then the drawing that holds playback at a stop.
    static void Frame(CComicsMenu* comics, float dt) {
        comics->Update(dt);
        comics->Draw();
    }
    // Returns -1 when the player has no such entry, which tells a flag never written from one
    // stored as 0.
    static int32_t Flag(const char* player, const char* key) {
        profSetPlayer(player);
        int32_t value = -1;
        profGetInt(player, key, &value, 0, 1, -1);
        return value;
    }
    // Looks through the calls recorded since they were last cleared, so clear them first to ask
    // about one step only.
    static bool Saved() {
        for (const std::string& c : Calls())
            if (c == "map.save") return true;
        return false;
    }
};

// Only the start comics opens without a fade-in. Its flag is written when the window has finally
// closed, not when the fade-out begins.
TEST_F(ComicsTest, TheStartComicsShowsAtOnceWaitsAtItsStopsAndClearsItsFlag) {
    WritePage("data/comics/1.anm");
    CComicsMenu* comics = Open("data\\comics\\1.anm");
    ASSERT_NE(comics, nullptr);
    EXPECT_EQ(comics->isStart, 1);
    EXPECT_EQ(comics->state, MENU_STATE_OPEN);
    EXPECT_EQ(comics->drawAlpha, 1.0f);
    EXPECT_EQ(comics->musicKind, 3);
    EXPECT_EQ(comics->opaque, 1);
    ASSERT_NE(comics->Animation(), nullptr);
    EXPECT_EQ(comics->Animation()->waitingIndicator, &DrawComicsHint);

    // Mid-page a key jumps ahead to the jump point, then to the stop.
    Frame(comics, 0.5f);
    // From 0.5 s the first key goes to the jump point at 1 s and the second to the stop at 2 s.
    // Esc acts here like other keys and does not close the window.
    EXPECT_EQ(comics->OnPress(65, 0), 1);
    EXPECT_FLOAT_EQ(comics->time, 1.0f);
    EXPECT_EQ(comics->OnPress(27, 0), 1);
    EXPECT_FLOAT_EQ(comics->time, 2.0f);
    // Playback holds at the stop however long the frames run, and the hint fades in meanwhile.
    for (int i = 0; i < 10; ++i) Frame(comics, 0.1f);
    EXPECT_FLOAT_EQ(comics->time, 2.0f);
    EXPECT_GT(comics->Animation()->waitingLevel, 0.0f);
    // At the stop, a key (Esc too) plays the next page; the hint fades out as playback goes on.
    comics->OnPress(27, 0);
    for (int i = 0; i < 5; ++i) Frame(comics, 0.1f);
    // A tolerance is used because the time is a sum of five float steps, whereas a stop sets it to
    // the key's own time.
    EXPECT_NEAR(comics->time, 2.5f, 1e-4f);
    EXPECT_EQ(comics->Animation()->waitingLevel, 0.0f);
    // A full second from 2.5 s would reach 3.5 s; the stop at 3 s catches it.
    for (int i = 0; i < 10; ++i) Frame(comics, 0.1f);
    EXPECT_FLOAT_EQ(comics->time, 3.0f);
    comics->OnPress(1, 0);
    // One second of playback is left after the last stop. The limit of fifteen frames keeps a
    // window that never ends from hanging the test.
    for (int i = 0; i < 15 && comics->state == MENU_STATE_OPEN; ++i) Frame(comics, 0.1f);
    EXPECT_EQ(comics->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(Flag("Ada", "IsStartComics"), -1);
    for (int i = 0; i < 6; ++i) Frame(comics, 0.1f);
    EXPECT_EQ(comics->closed, 1);
    EXPECT_EQ(Flag("Ada", "IsStartComics"), 0);
}

// No page is written, so loading fails and the window comes back already closed, not null. The
// flag must still be cleared, or the start comics would remain due for this player.
TEST_F(ComicsTest, AMissingFileClosesAtOnceAndAStartComicsStillClearsItsFlag) {
    for (const char* path : {"data\\comics\\1.anm", "data\\comics\\2.anm"}) {
        CComicsMenu* comics = Open(path);
        ASSERT_NE(comics, nullptr);
        EXPECT_EQ(comics->closed, 1) << path;
        EXPECT_EQ(comics->drawAlpha, 0.0f);
    }
    EXPECT_EQ(Flag("Ada", "IsStartComics"), 0);
    EXPECT_FALSE(Saved());
}

// The kind is settled in the constructor from the path alone, so the windows are built on the
// stack without a scene or files. The upper-case path shows that letter case does not matter.
TEST_F(ComicsTest, TheFileNameChoosesTheKindAndTheMusic) {
    const struct {
        const char* path;
        int32_t start, win, child, music;
    } cases[] = {
        {"data\\comics\\1.anm", 1, 0, 0, 3},     {"data\\comics\\2.anm", 0, 0, 0, 4},
        {"data\\comics\\3.anm", 0, 0, 0, 3},     {"DATA\\COMICS\\4.ANM", 0, 1, 0, 5},
        {"data\\comics\\child.anm", 0, 0, 1, 5},
    };
    for (const auto& c : cases) {
        CComicsMenu comics(c.path);
        EXPECT_EQ(comics.isStart, c.start) << c.path;
        EXPECT_EQ(comics.isWin, c.win) << c.path;
        EXPECT_EQ(comics.isChild, c.child) << c.path;
        EXPECT_EQ(comics.musicKind, c.music) << c.path;
        // The victory text index is set only for the winning comics and stays negative otherwise.
        EXPECT_EQ(comics.winText >= 0, c.win == 1) << c.path;
    }
}

// The same key has two outcomes on the victory page. Early, it starts the fade-out, and the save
// and the flag wait for the close; after two seconds it presses the button, which saves and marks
// at once and opens the main menu.
TEST_F(ComicsTest, EscOnTheVictoryPageClosesBeforeTwoSecondsAndPressesTheButtonAfter) {
    WritePage("data/comics/4.anm");
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "after 2 s" : "before 2 s");
        profSetPlayer("Ada");
        // Both rounds share one profile and one call record, so the flag and the calls are reset
        // before each.
        profSetInt("Ada", "IsWinComics", 0);
        Calls().clear();
        CComicsMenu* comics = Open("data\\comics\\4.anm");
        ASSERT_NE(comics, nullptr);
        // This comics fades in, unlike the start one, and has to be open before presses can turn
        // its pages.
        for (int i = 0; i < 20 && comics->state != MENU_STATE_OPEN; ++i) Frame(comics, 0.1f);
        ASSERT_EQ(comics->state, MENU_STATE_OPEN);
        // Through the pages and their stops to the victory page.
        for (int i = 0; i < 100 && comics->winAlpha == 0.0f; ++i) {
            // A press in every frame passes the stops, until the victory page begins to show.
            comics->OnPress(32, 0);
            Frame(comics, 0.1f);
        }
        EXPECT_EQ(comics->state, MENU_STATE_OPEN);
        for (int i = 0; i < 5; ++i) Frame(comics, 0.1f);
        EXPECT_EQ(comics->winAlpha, 1.0f);
        // Together with the five frames above, 1.5 s pass in the early round and 2.5 s in the late
        // one, on either side of the two-second limit.
        for (int i = 0; i < (late ? 20 : 10); ++i) Frame(comics, 0.1f);
        EXPECT_EQ(comics->defaultButton, late ? 0 : -1);
        EXPECT_EQ(comics->OnPress(27, 0), 0);
        if (!late) {
            EXPECT_EQ(comics->state, MENU_STATE_FADE_OUT);
            EXPECT_EQ(Flag("Ada", "IsWinComics"), 0);
            for (int i = 0; i < 6; ++i) Frame(comics, 0.1f);
            EXPECT_EQ(comics->closed, 1);
            EXPECT_TRUE(Saved());
            EXPECT_EQ(Flag("Ada", "IsWinComics"), 1);
        } else {
            EXPECT_TRUE(Saved());
            EXPECT_EQ(Flag("Ada", "IsWinComics"), 1);
            EXPECT_NE(root_->FindChild("MENU_MAIN"), nullptr);
            // Clearing the kind is what keeps the later close from saving and marking a second
            // time.
            EXPECT_EQ(comics->isWin, 0);
            root_->RemoveScreen(root_->FindChild("MENU_MAIN"));
        }
        g_pScene->Clear();
    }
}

TEST_F(ComicsTest, AfterTheButtonAChangeOfPlayerBeforeTheCloseLeavesTheNewPlayerUnmarked) {
    WritePage("data/comics/4.anm");
    CComicsMenu* comics = Open("data\\comics\\4.anm");
    ASSERT_NE(comics, nullptr);
    // Puts the window straight on the finished victory page, with the timer at 2.5 s so that Esc
    // presses the button.
    comics->winAlpha = 1.0f;
    comics->winTimer = 2.5f;
    comics->defaultButton = 0;
    comics->time = comics->Animation()->GetLength();
    comics->state = MENU_STATE_OPEN;
    comics->OnPress(27, 0);
    EXPECT_EQ(Flag("Ada", "IsWinComics"), 1);
    // The title screen forces the window closed; another player is chosen; the scene's next step
    // runs the window's closing once more before the level loads.
    comics->state = MENU_STATE_FADE_OUT;
    comics->fade = 0.0f;
    comics->closed = 1;
    // The closing step looks up the current player anew, so repeating the marking now would credit
    // Bob with Ada's victory.
    cfgSetString("main", "cur_player", "Bob");
    Calls().clear();
    comics->Update(0.02f);
    EXPECT_EQ(Flag("Bob", "IsWinComics"), -1);
    EXPECT_FALSE(Saved());
    // The button does nothing more either.
    EXPECT_EQ(OnWinComicsClose(comics->controls[0]), 1);
    EXPECT_EQ(Flag("Bob", "IsWinComics"), -1);
}

// Buildings are matched by descriptor index, and the search ends at the first hit even though a
// second one follows.
TEST_F(ComicsTest, TheChildComicsRemovesOnlyTheFirstBuildingOfKind119) {
    WritePage("data/comics/child.anm");
    for (int32_t kind : {5, 119, 119}) {
        auto* building = new CBuilding();
        building->DescIndex = kind;
        map_.BuildingReg.Buildings.Add(building);
    }
    CComicsMenu* comics = Open("data\\comics\\child.anm");
    ASSERT_NE(comics, nullptr);
    for (int i = 0; i < 8; ++i) Frame(comics, 0.1f);
    // Removal is only marked, so the list keeps its three entries and the indexes still hold.
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->PendingRemoval, 0);
    EXPECT_EQ(map_.BuildingReg.Buildings[1]->PendingRemoval, 1);
    EXPECT_EQ(map_.BuildingReg.Buildings[2]->PendingRemoval, 0);
}

}  // namespace
}  // namespace frontend_test
