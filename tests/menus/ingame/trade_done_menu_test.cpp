/*
 * Exercises the window that announces the gold brought by a caravan or a ship, from the arrival
 * animation through the fade-in to the payment and the fade-out. A test writes the animation files
 * and profile settings it needs, opens the window with a kind and an amount, and then drives it
 * with time steps and presses. The setting is read at opening, so it has to be written before
 * that. Results are read from the window's clock, alpha and particles, and from the gold stock,
 * the sounds and the map's effects.
 */
#include "tests/menus/ingame/played_window_fixture.h"

#include <filesystem>
#include <string>

#include "engine/files/profiles.h"
#include "engine/particles/pyro_adapter.h"
#include "game/animation/animation.h"
#include "game/animation/animation_keys.h"
#include "game/animation/animation_object.h"
#include "game/effects/particle_effect.h"
#include "menus/ingame/trade_done_menu.h"

namespace {

// The trade window for the player Ada with the particle kit running: the dust and firework
// files, and the arrival animations written with the objects named (the caravan's with three dust
// points only).
class TradeDoneTest : public ingame_test::PlayedWindowTest {
protected:
    // The particle library's path is set before the kit is started, and the effect files are
    // written before a window asks for them.
    void SetUp() override {
        PlayedWindowTest::SetUp();
        WriteTexts("",
                   "[Menu]\r\nTRADE_DONE_MENU_CLOSE_TITLE=TAKE\r\nTRADE_DONE_MENU_TITLE_1=CARAVAN\r\n"
                   "TRADE_DONE_MENU_TITLE_2=SHIP\r\nTRADE_DONE_MENU_TITLE_3=%d GOLD\r\nANIMATION_SHOW=SHOW\r\n");
        map_.Records.MapIdTable[447] = Picture("no_anim/panel.png", 100, 60);
        map_.Records.MapIdTable[448] = Picture("no_anim/check.png", 20, 20);
        map_.Records.MapIdTable[449] = scene_->FindText("ANIMATION_SHOW", "Menu", 1);
        Picture("trade_win/miniwindow.png", 506, 330);
        for (const char* name : {"CaravanDust", "Fireworks", "RoseLeaves"})
            Write(std::string("data/effect/") + name + ".pyro", "pyro 1\n[Glow]\nrate = 40\nburst = 6\nlife = 2\n");
        pyroSetLibraryPath(KH_PYRO_LIBRARY);
        pyroInit();
    }
    // The reverse of the set-up: the base class clears its world first, while the particle kit
    // that the effects use is still running.
    void TearDown() override {
        PlayedWindowTest::TearDown();
        pyroDone();
        pyroSetLibraryPath("");
    }
    // The objects named, 10 apart along a falling diagonal, at opacity 0.45.
    static void SaveAnimation(const std::string& path, std::initializer_list<const char*> objects) {
        std::vector<ingame_test::AnimationObjectPlan> specs;
        float x = 0.0f;
        for (const char* name : objects) {
            // The third object named lands at (20, -20), which the dust test below counts on.
            specs.push_back({name, x, -x, 0.45f});
            x += 10.0f;
        }
        ingame_test::SaveAnimation(path, specs);
    }
    // The caravan and the ship have a setting each, "IsTradeAnim" and "IsPortAnim", so the key is
    // passed in.
    void SetSetting(const char* key, int32_t value) {
        profSetPlayer("Ada");
        profSetInt("Ada", key, value);
    }
    // Gives -1 when the player has nothing stored under the key, which tells an untouched setting
    // from a stored 0 or 1.
    static int32_t Setting(const char* key) {
        profSetPlayer("Ada");
        int32_t value = -1;
        profGetInt("Ada", key, &value, 0, 1, -1);
        return value;
    }
    // The pair is the kind, 0 for the caravan and 1 for the ship, followed by the amount of gold.
    CTradeDoneMenu* Open(int32_t port, int32_t gold) {
        const int32_t pair[2] = {port, gold};
        return dynamic_cast<CTradeDoneMenu*>(scene_->OpenMenu(MENU_TYPE_TRADE_DONE, nullptr, {.pair = pair}));
    }
};

TEST_F(TradeDoneTest, WithoutTheAnimationTheWindowFadesInAtOnceOverTheMap) {
    SetSetting("IsTradeAnim", 0);
    CTradeDoneMenu* window = Open(0, 45);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->animFlag, 0);
    EXPECT_EQ(window->opaque, 0);
    EXPECT_EQ(window->defaultButton, 0);
    EXPECT_EQ(window->goldLines.Count(), 1);
    // The title and the gold line share one scale, so neither is drawn larger than the other.
    EXPECT_EQ(window->titleScale, window->goldScale);
    window->Update(0.25f);
    EXPECT_EQ(Played("science_success_slot"), 1);
    // The fade-in takes half a second: 0.25 s gives 0.5, and the next step opens the window.
    EXPECT_FLOAT_EQ(window->drawAlpha, 0.5f);
    window->Update(0.25f);
    EXPECT_EQ(window->state, MENU_STATE_OPEN);
    (void)Quads();
    window->Draw();
    // The kind 0 picks the caravan's title, and the amount is put into the third text in place of
    // its number mark.
    const std::string text = TextOf(Quads());
    EXPECT_NE(text.find("CARAVAN"), std::string::npos);
    EXPECT_NE(text.find("45 GOLD"), std::string::npos);
}

TEST_F(TradeDoneTest, APressDuringTheArrivalShowsTheWindowAndTheNextPays) {
    SaveAnimation("data/port_win/port.anm", {"back_ctrl"});
    CTradeDoneMenu* window = Open(1, 60);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->animFlag, 1);
    EXPECT_EQ(window->opaque, 1);
    ASSERT_GE(window->animation, 0);
    window->Update(1.0f);
    EXPECT_EQ(window->drawAlpha, 0.0f);
    // The press moves the clock to the end of the arrival and is used up by that. The stock below
    // is still 0, so skipping does not pay.
    EXPECT_EQ(window->OnPress(1, 0), 1);  // skips the arrival
    EXPECT_EQ(window->time, CTradeDoneMenu::kPortArrival);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 0);
    OpenFully(window);
    ASSERT_EQ(window->state, MENU_STATE_OPEN);
    const int32_t effects = map_.EffectLists.MapEffects.count;
    window->OnPress(27, 0);  // Esc presses the close button
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
    // The gold is paid at the press that closes the window, not when the fade ends, together with
    // one effect on the map and its sound.
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 60);
    EXPECT_EQ(map_.EffectLists.MapEffects.count, effects + 1);
    EXPECT_EQ(Played("effect_resource"), 1);
    // Closed once the fade is out and the ship has left.
    window->Update(0.25f);
    EXPECT_EQ(window->closed, 0);
    window->Update(0.25f);
    EXPECT_EQ(window->fade, 0.0f);
    EXPECT_EQ(window->closed, 1);
}

TEST_F(TradeDoneTest, NoGoldPaysNothingAndAMissingAnimationKeepsTheWindowHiddenUntilTheArrivalLimit) {
    CTradeDoneMenu* window = Open(0, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->animFlag, 1);  // "trade01.anm" is missing: nothing plays
    // Five steps reach 2.5 s. With no animation to play, the clock alone keeps the window hidden
    // up to 3 s.
    for (int32_t i = 0; i < 5; ++i) {
        window->Update(0.5f);
        EXPECT_EQ(window->drawAlpha, 0.0f) << i;
    }
    window->Update(0.5f);  // 3.0 s: the fade-in begins
    EXPECT_GT(window->drawAlpha, 0.0f);
    OpenFully(window);
    // With an amount of 0 the window closes as usual, but the stock, the sound and so the payment
    // are left out.
    OnTradeDoneTakeGold(nullptr);
    EXPECT_EQ(window->state, MENU_STATE_FADE_OUT);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 0);
    EXPECT_EQ(Played("effect_resource"), 0);
    // The window is already fading out, and the handler still answers 1.
    EXPECT_EQ(OnTradeDoneTakeGold(nullptr), 1);
}

TEST_F(TradeDoneTest, TheCheckBoxFlipsTheSettingOfItsKindButNotThisWindow) {
    SetSetting("IsPortAnim", 0);
    CTradeDoneMenu* window = Open(1, 10);
    OpenFully(window);
    // A point 10 inside the check box, whose corner is at (262, 681).
    PointerAt(262 + 10, 681 + 10);
    // The box takes the press for itself: the setting of the ship flips from 0 to 1, the caravan's
    // stays unwritten, and no gold is paid. The window keeps the choice it was opened with.
    EXPECT_EQ(window->OnPress(1, 0), 1);
    EXPECT_EQ(Setting("IsPortAnim"), 1);
    EXPECT_EQ(Setting("IsTradeAnim"), -1);
    EXPECT_EQ(window->animFlag, 0);
    EXPECT_EQ(window->state, MENU_STATE_OPEN);
    EXPECT_EQ(map_.Economy.Resources[13]->Stock, 0);
}

TEST_F(TradeDoneTest, TheDustFollowsItsObjectsAndStopsEmittingAtThreeSeconds) {
    // Three of the six dust points are named, so three clouds find an object to follow.
    SaveAnimation("data/trade_win/trade01.anm", {"back", "Dust01", "Dust02", "Dust03"});
    CTradeDoneMenu* window = Open(0, 10);
    ASSERT_GE(window->animation, 0);
    window->Update(0.5f);
    // Six clouds are made; those without an object end at once.
    ASSERT_EQ(window->particles.count, 3);
    EXPECT_EQ(window->particles[1]->x, 512.0f + 20.0f);  // "Dust02" from the screen's centre
    EXPECT_EQ(window->particles[1]->y, 384.0f - 20.0f);
    // Emitting one step ahead of the clock.
    EXPECT_FLOAT_EQ(window->particles[0]->emitDuration, window->particles[0]->elapsed + 0.5f);
    for (int32_t i = 0; i < 5; ++i) window->Update(0.5f);  // 3.0 s
    // Emission has ended, but particles live for 2 s, so clouds must remain. An empty list would
    // let the loop below pass unchecked.
    ASSERT_GT(window->particles.count, 0);
    for (int32_t k = 0; k < window->particles.count; ++k)
        EXPECT_LT(window->particles[k]->emitDuration, window->particles[k]->elapsed);
}

TEST_F(TradeDoneTest, ThePortFireworksStartOnceAlsoWhenAPressSkipsPastTheirMoment) {
    SaveAnimation("data/port_win/port.anm", {"back_ctrl", "particle1", "particle3"});
    CTradeDoneMenu* watched = Open(1, 10);
    // Ten steps end at 5.0 s, just before the fireworks. The step to 5.5 s passes their moment and
    // starts one for each object found.
    for (int32_t i = 0; i < 10; ++i) watched->Update(0.5f);  // 5.0 s
    EXPECT_EQ(watched->particles.count, 0);
    watched->Update(0.5f);                   // 5.5 s
    EXPECT_EQ(watched->particles.count, 2);  // "particle2" is missing
    watched->Update(0.5f);
    // Another start would bring the count above 2; fewer is fine, as a firework may have ended.
    EXPECT_LE(watched->particles.count, 2);
    scene_->Clear();

    CTradeDoneMenu* skipped = Open(1, 10);
    skipped->Update(0.5f);
    // The clock jumps over the moment of the fireworks, so the start has to depend on the moment
    // having passed and not on a step that lands near it.
    skipped->OnPress(1, 0);
    skipped->Update(0.1f);
    EXPECT_EQ(skipped->particles.count, 2);
    const int32_t before = skipped->particles.count;
    // A second step after the skip must not start them again.
    skipped->Update(0.1f);
    EXPECT_LE(skipped->particles.count, before);
}

}  // namespace
