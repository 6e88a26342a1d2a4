/*
 * Checks that a window plays its named sounds when it gains focus or is pressed, and stays silent
 * on other state changes. A sound object can be found by name once it has been played, so sndFind
 * doubles as the test for silence.
 */
#include <gtest/gtest.h>

#include "engine/sound/sound.h"
#include "engine/ui/ui_wnd.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

class UiSoundTest : public SoundTest {};

TEST_F(UiSoundTest, FocusAndPressPlayTheWindowsStateSounds) {
    WriteCountingWav("focus.wav", 400);
    WriteCountingWav("press.wav", 400);
    UIWnd parent;
    UIWnd* button = parent.AddChild(new UIWnd());
    std::strcpy(button->sndNormalActive, "focus.wav");
    std::strcpy(button->sndActivePress, "press.wav");
    // Adding a child gives it the focus, so the focus is cleared here to make the later SetFocus a
    // real change of state.
    parent.focus = -1;

    button->SetState(ui_state::kNormal);  // no change: silent
    EXPECT_EQ(sndFind("focus.wav"), nullptr);
    parent.SetFocus(0, 0);
    EXPECT_EQ(sndIsPlaying(sndFind("focus.wav")), 1);
    EXPECT_EQ(sndFind("press.wav"), nullptr);
    button->SetState(ui_state::kPress);
    EXPECT_EQ(sndIsPlaying(sndFind("press.wav")), 1);
    // Releasing and leaving are silent: no further sound is made.
    const SoundObject* focus = sndFind("focus.wav");
    button->SetState(ui_state::kActive);
    button->SetState(ui_state::kNormal);
    EXPECT_EQ(sndFind("focus.wav"), focus);
}

}  // namespace
