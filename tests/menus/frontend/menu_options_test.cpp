/*
 * Drives the options screen through its child controls and checks what reaches the player's
 * profile, the sound system and the settings. Each test opens the screen over a probe screen,
 * reports a control with OnCommand and then steps the root. A moved volume is stored and applied
 * only in that later step, while a press on the mode switch shows in the settings at once. The
 * remaining tests follow the fade-out after ok and the drawing of the screen beneath under a black
 * dimming quad.
 */
#include "tests/menus/frontend/periphery_fixture.h"

#include "engine/files/ini_cache.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/sound/sound_system.h"
#include "menus/frontend/menu_options.h"

namespace frontend_test {
namespace {

// The switch numbers its items from 0, full then window, so a focus of 1 on screenmode means
// windowed.
constexpr const char kOptionsLayout[] =
    "[windows]\r\ntype=sprite\r\n[sound]\r\ntype=progress\r\nx=100\r\ny=100\r\nxs=200\r\nys=20\r\n"
    "[music]\r\ntype=progress\r\nx=100\r\ny=200\r\nxs=200\r\nys=20\r\n"
    "[screenmode]\r\ntype=switch\r\nx=100\r\ny=300\r\nxs=200\r\nys=40\r\n0=full\r\n1=window\r\n"
    "[full]\r\nname=F\r\n[window]\r\nname=W\r\n[ok]\r\ntype=sprite\r\nx=100\r\ny=400\r\nxs=50\r\nys=20\r\n";

// The options over a probe screen, for the player Ada, with both master volumes at 0.75.
class OptionsTest : public PeripheryTest {
protected:
    void SetUp() override {
        PeripheryTest::SetUp();
        Write("data/options.ini", kOptionsLayout);
        Write("game.ini", "[main]\r\nname=Kinhold\r\ncur_player=Ada\r\n");
        // Drops the cached ini contents, so that the files just written are the ones read.
        iniFreeAll();
        sndSetMasterVolume(0.75f, 0);
        sndSetMasterVolume(0.75f, 1);
    }
    // The root takes the screen over: tests remove it with RemoveScreen and do not delete it
    // themselves.
    UIMenuOptions* Open() {
        auto* options = new UIMenuOptions();
        root_->AddScreen(options);
        return options;
    }
    // Reads a profile volume with -1 as the default. That lies outside the 0 to 1 range, so a key
    // that was never written differs from a stored volume of 0.
    static float Stored(const char* key) {
        float value = -1.0f;
        profGetFloat("Ada", key, &value, 0.0f, 1.0f, -1.0f);
        return value;
    }
};

TEST_F(OptionsTest, TheControlsShowThePlayersVolumesOrTheMasterOnesAndTheCurrentMode) {
    UIMenuOptions* options = Open();
    EXPECT_EQ(std::string(profCurrentPlayer()), "Ada");
    EXPECT_FLOAT_EQ(options->FindChild("sound")->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(options->FindChild("music")->GetValue(), 0.75f);
    // The game runs windowed: the second item is the current one.
    EXPECT_EQ(options->FindChild("screenmode")->focus, 1);
    // The top byte is the opacity: the screen opens fully transparent and fades in from there.
    EXPECT_EQ(options->color, 0x00FFFFFFu);
    root_->RemoveScreen(options);

    profSetFloat("Ada", "SoundVolume", 0.2f);
    profSetFloat("Ada", "MusicVolume", 0.9f);
    options = Open();
    EXPECT_FLOAT_EQ(options->FindChild("sound")->GetValue(), 0.2f);
    EXPECT_FLOAT_EQ(options->FindChild("music")->GetValue(), 0.9f);
    // Nothing is applied before a control reports a change.
    EXPECT_FLOAT_EQ(sndGetMasterVolume(0), 0.75f);
}

TEST_F(OptionsTest, MovingTheSoundWritesAndAppliesItOnTheNextStepAndLeavesTheMusic) {
    UIMenuOptions* options = Open();
    UIWnd* sound = options->FindChild("sound");
    sound->SetValue(0.3f);
    EXPECT_EQ(options->OnCommand(sound), 1);
    // The report alone stores nothing; the write waits for the Update below.
    EXPECT_EQ(Stored("SoundVolume"), -1.0f);
    root_->Update(25);
    EXPECT_FLOAT_EQ(Stored("SoundVolume"), 0.3f);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(0), 0.3f);
    EXPECT_EQ(Stored("MusicVolume"), -1.0f);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(1), 0.75f);
    EXPECT_EQ(g_optionsSoundChanged, 0);

    // A report of another child between the change and the step drops it.
    sound->SetValue(0.6f);
    options->OnCommand(sound);
    // The slider stays at 0.6, but this report cancels the pending change, so the master volume
    // keeps the 0.3 of the first part.
    options->OnCommand(options->FindChild("windows"));
    root_->Update(25);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(0), 0.3f);

    UIWnd* music = options->FindChild("music");
    music->SetValue(0.1f);
    options->OnCommand(music);
    root_->Update(25);
    EXPECT_FLOAT_EQ(Stored("MusicVolume"), 0.1f);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(1), 0.1f);
    EXPECT_FLOAT_EQ(sndGetMasterVolume(0), 0.3f);
}

TEST_F(OptionsTest, TwoModePressesBeforeAFrameAskForOneSwitch) {
    UIMenuOptions* options = Open();
    UIWnd* mode = options->FindChild("screenmode");
    EXPECT_EQ(options->OnCommand(mode), 1);
    // The second press must not turn the setting back: fullscreen stays 1 and one switch is
    // pending.
    EXPECT_EQ(options->OnCommand(mode), 1);
    int32_t fullScreen = -1;
    cfgGetInt("main", "fullscreen", &fullScreen);
    EXPECT_EQ(fullScreen, 1);
    EXPECT_EQ(FullScreenSwitchPending(), 1);
}

TEST_F(OptionsTest, OkFadesOutAndASecondOkGoesToTheBaseRouting) {
    UIMenuOptions* options = Open();
    // 20 steps of 25 ms make 0.5 s, enough for the fade-in to end.
    for (int i = 0; i < 20; ++i) root_->Update(25);
    ASSERT_EQ(options->fadeState, 1);
    UIWnd* ok = options->FindChild("ok");
    EXPECT_EQ(options->OnCommand(ok), 1);
    EXPECT_EQ(options->fadeState, 2);
    root_->Update(100);
    EXPECT_EQ(options->OnCommand(ok), 0);
    // The refused ok leaves the timer at the 0.1 s already run. Had it restarted the fade, the
    // next 100 ms would not be enough to remove the screen.
    EXPECT_FLOAT_EQ(options->timer, 0.1f);
    UIWnd escape;
    escape.SetName("escape");
    EXPECT_EQ(options->OnCommand(&escape), 0);
    Calls().clear();
    root_->Update(100);
    EXPECT_EQ(ScreenNames(), std::vector<std::string>{"BENEATH"});
}

TEST_F(OptionsTest, TheScreenBeneathIsUpdatedAndDrawnUnderTheDimming) {
    UIMenuOptions* options = Open();
    for (int i = 0; i < 20; ++i) root_->Update(25);
    Calls().clear();
    root_->Update(25);
    EXPECT_EQ(Calls(), std::vector<std::string>{"BENEATH.update 25"});
    // Takes the quads gathered so far, so that the next call returns those of the Draw below
    // alone.
    Quads();
    Calls().clear();
    root_->Draw();
    EXPECT_EQ(Calls(), std::vector<std::string>{"BENEATH.draw"});
    const std::vector<DrawnQuad> quads = Quads();
    ASSERT_FALSE(quads.empty());
    // Faded in, the screen is fully opaque (the last fading step alone would leave 0.9375, and the
    // screen beneath would show through the window); the black is then 0.55 of full.
    EXPECT_EQ(options->alpha, 1.0f);
    EXPECT_EQ(options->color >> 24, 0xFFu);
    EXPECT_EQ(quads[0].x2 - quads[0].x1, 1024.0f);
    // 0.55 of 255 is 140.25, cut to 140 in the opacity byte; the colour bytes are 0, which is
    // black.
    EXPECT_EQ(quads[0].colour, 140u << 24);
}

}  // namespace
}  // namespace frontend_test
