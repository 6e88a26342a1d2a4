#pragma once
#include <cstdint>

class UIWnd;

// The fade of a front-end screen whose states are 0 fading in, 1 shown and 2 fading out: its
// alpha, rising over the fade-in time and falling over the fade-out time.
float ScreenFadeAlpha(int32_t state, float timer, float fadeInTime, float fadeOutTime);
// One step of such a fade: the timer runs on; a finished fade-in shows the screen, a finished
// fade-out takes it off the root. 1 while the screen's children are to be updated (fading in or
// shown).
int32_t StepScreenFade(UIWnd* screen, int32_t* state, float* timer, float fadeInTime, float fadeOutTime, int32_t ms);
// The same step for a screen whose children run only while it is shown: the fade-in shows it, the
// fade-out takes it off the root, and in between its children are updated.
void StepShownScreenFade(UIWnd* screen, int32_t* state, float* timer, float fadeInTime, float fadeOutTime, int32_t ms);
// The menu music without an ambient sound, as every front-end screen asks each step.
void RequestMenuMusic();
