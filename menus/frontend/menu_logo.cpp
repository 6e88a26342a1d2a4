/*
 * Plays a row of splash pictures and then opens the loader. All splash windows are made up front,
 * and only the current one is visible. Update carries each through fade-in, stay and fade-out;
 * NextSplash then resets the timer and starts the next, until the last one is done.
 */
#include "menus/frontend/menu_logo.h"

#include <cstdio>

#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "menus/frontend/menu_load.h"
#include "menus/frontend/ui_app_root.h"

namespace {

constexpr const char* kLogoIni = "data/logo.ini";

void LogoSplashSection(int32_t number, char* out, size_t size) { std::snprintf(out, size, "splash%d", number); }

// A section without a time gives 0, so that splash starts to fade out in the same step in which
// its fade-in ends.
float LogoSplashTime(int32_t number) {
    char section[32];
    LogoSplashSection(number, section, sizeof section);
    return iniGetFloat(kLogoIni, section, "splashTime", 0.0f);
}

}  // namespace

void DrawBlackScreen() { grDrawRect(0, 0, ScaleXInt(1024), ScaleYInt(768), 0xFF000000u); }

MenuLogo::MenuLogo() {
    SetName("MAIN_LOGO");
    splashCount = iniGetInt(kLogoIni, "Count", "Count", 0);
    if (splashCount < 0) splashCount = 0;
    // Each splash takes one child window, so their number cannot exceed the child limit.
    if (splashCount > kMaxChildren) {
        filesLog("%s: %d splashes cut to %d", kLogoIni, splashCount, kMaxChildren);
        splashCount = kMaxChildren;
    }
    char section[32];
    for (int32_t i = 1; i <= splashCount; ++i) {
        LogoSplashSection(i, section, sizeof section);
        CreateChildFromIni(kLogoIni, section, 0, 0);
    }
    splashTime = LogoSplashTime(1);
    for (int32_t i = 2; i <= splashCount; ++i)
        if (UIWnd* splash = SplashWindow(i)) splash->SetHidden(true);
    SetColor(ScreenFadeColour(0.0f));
}

UIWnd* MenuLogo::SplashWindow(int32_t number) const {
    char section[32];
    LogoSplashSection(number, section, sizeof section);
    return FindChild(section);
}

int32_t MenuLogo::OnKeyDown(int32_t, int32_t) {
    // Moves the timer to the end of the stay, so the next Update starts the fade-out. Keys in the
    // other states are taken without effect.
    if (fadeState == 1) timer = splashTime;
    return 1;
}

int32_t MenuLogo::Update(int32_t ms) {
    timer += static_cast<float>(ms) * 0.001f;
    // Applies the alpha worked out in the previous step, as the new one is computed below.
    SetColor(ScreenFadeColour(alpha));
    if (fadeState == 0) {
        alpha = timer / fadeInTime;
        if (timer >= fadeInTime) {
            fadeState = 1;
            timer = 0.0f;
        }
    }
    // The states are tested one after another, so a state that ends hands over to the next within
    // the same step.
    if (fadeState == 1) {
        alpha = 1.0f;
        if (splashTime <= timer) {
            timer = 0.0f;
            fadeState = 2;
            alpha = 0.0f;
        }
    }
    if (fadeState == 2) {
        alpha = 1.0f - timer / fadeOutTime;
        if (timer >= fadeOutTime) {
            alpha = 0.0f;
            if (currentSplash <= splashCount)
                if (UIWnd* splash = SplashWindow(currentSplash)) splash->SetHidden(true);
            ++currentSplash;
            if (currentSplash > splashCount) {
                UIAppRoot* root = GetAppRoot();
                // The state and timer stay as they are after the last splash, so later updates
                // come here again; the search by name prevents a second loader.
                if (root && !root->FindChild("MAIN_LOAD")) root->AddScreen(new UIMenuLoad());
                return 1;
            }
            NextSplash();
        }
    }
    UIWnd::Update(ms);
    return 1;
}

// A splash whose window was not made stays faded out for one more fade-out time.
void MenuLogo::NextSplash() {
    timer = 0.0f;
    splashTime = LogoSplashTime(currentSplash);
    if (UIWnd* splash = SplashWindow(currentSplash)) {
        splash->SetHidden(false);
        fadeState = 0;
    }
}

int32_t MenuLogo::Draw() {
    // The black goes first, so that a half-faded splash blends with it.
    DrawBlackScreen();
    UIWndSprite::Draw();
    return 1;
}
