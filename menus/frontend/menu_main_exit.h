#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

// The exit confirmation ("MENU_MAIN_EXIT") over the main menu: `ok` hands over to the exit
// splash, `cancel` (or `escape`) fades it out. Button names are compared exactly.
class UIMenuExit : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.2f;

    UIMenuExit();
    ~UIMenuExit() override = default;

    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;
    float alpha = 0.0f;
    int32_t fadeState = 0;  // 0 fading in, 1 shown, 2 fading out
};

// The dimming of a screen beneath: black at the alpha times the factor (truncated; 255 when the
// product reaches 256).
uint32_t ScreenDimColour(float alpha, float factor);
