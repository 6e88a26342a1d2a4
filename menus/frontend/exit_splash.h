#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

// The exit splash ("EXIT_MENU"), the last screen: it silences the music, fades its picture in
// while the drawn cursor fades out, keeps it for its time, then saves the current game once,
// clears the world and ends the program. Every key is swallowed.
class MenuExit : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    MenuExit();
    ~MenuExit() override = default;

    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    float alpha = 0.0f;
    int32_t fadeState = 0;  // 0 fading in, 1 shown
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;  // kept for the layout of the screens; the splash never fades out
    float timer = 0.0f;
    float splashTime = 1.0f;
};
