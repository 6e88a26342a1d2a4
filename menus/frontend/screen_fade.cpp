/*
 * Turns a screen's state and timer into an alpha and moves both forward by the elapsed
 * milliseconds. The screen owns the two values and passes pointers to them, so these functions
 * keep nothing between calls.
 */
#include "menus/frontend/screen_fade.h"

#include "engine/ui/ui_wnd.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "menus/frontend/ui_app_root.h"

float ScreenFadeAlpha(int32_t state, float timer, float fadeInTime, float fadeOutTime) {
    // With a fade-in time of 0.4, a timer of 0.1 gives 0.25. The times are divisors and must not
    // be 0.
    if (state == 0) return timer / fadeInTime;
    if (state == 2) return 1.0f - timer / fadeOutTime;
    return 1.0f;
}

int32_t StepScreenFade(UIWnd* screen, int32_t* state, float* timer, float fadeInTime, float fadeOutTime, int32_t ms) {
    *timer += static_cast<float>(ms) * 0.001f;
    if (*state == 2) {
        if (*timer >= fadeOutTime) {
            *timer = 0.0f;
            // The timer is reset before this call because it may live inside the screen, which can
            // be destroyed at once outside a root call.
            if (UIAppRoot* root = GetAppRoot()) root->RemoveScreen(screen);
        }
        return 0;
    }
    if (*state == 0 && *timer >= fadeInTime) {
        *state = 1;
        *timer = 0.0f;
    }
    return 1;
}

void StepShownScreenFade(UIWnd* screen, int32_t* state, float* timer, float fadeInTime, float fadeOutTime, int32_t ms) {
    if (*state == 1) {
        *timer += static_cast<float>(ms) * 0.001f;
        // The qualified call reaches the base update directly. A virtual call would enter the
        // screen's own Update, which calls this function again, without end.
        screen->UIWnd::Update(ms);
        return;
    }
    StepScreenFade(screen, state, timer, fadeInTime, fadeOutTime, ms);
}

void RequestMenuMusic() {
    if (!g_pMusicManager) return;
    g_pMusicManager->SetAmbientSound(nullptr);
    g_pMusicManager->SetMusicKind(MUSIC_MENU);
}
