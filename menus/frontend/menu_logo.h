#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

// The first screen ("MAIN_LOGO"): the splashes of "data/logo.ini" one after the other, each
// fading in on black, staying its time and fading out; then the start-up loader. Any key while a
// splash is fully shown cuts its stay short; no key reaches another screen.
class MenuLogo : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    MenuLogo();
    ~MenuLogo() override = default;

    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    float alpha = 0.0f;
    int32_t splashCount = 0;
    int32_t currentSplash = 1;  // 1-based
    int32_t fadeState = 0;      // 0 fading in, 1 shown, 2 fading out
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;       // seconds
    float splashTime = 0.0f;  // seconds the current splash stays fully shown

private:
    // The window of a splash, by its section name; null when it was not made.
    UIWnd* SplashWindow(int32_t number) const;
    void NextSplash();
};

// Fills the reference screen with opaque black (the splashes and the loader draw on it).
void DrawBlackScreen();
