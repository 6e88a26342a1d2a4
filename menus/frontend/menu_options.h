#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

// The options screen ("MENU_OPTION") over the main or the pause menu: the current player's sound
// and music volumes and the display mode. A volume is stored in the player's profile and applied
// on the update after its control reports a change; `ok` (or `escape`) fades the screen out.
class UIMenuOptions : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.2f;

    UIMenuOptions();
    ~UIMenuOptions() override = default;

    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    float alpha = 0.0f;
    int32_t fadeState = 0;  // 0 fading in, 1 shown, 2 fading out
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;
};

// Set when the sound or the music control reported a change; the next update stores it.
extern int32_t g_optionsSoundChanged;
extern int32_t g_optionsMusicChanged;
