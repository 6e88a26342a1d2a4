/*
 * Runs the question asked before the game is left, as a screen on top of the root's others. The
 * constructor builds the window, text and buttons from an ini file. OnCommand turns a button into
 * a new fadeState, and Update moves the fade along and takes the screen off the root once it has
 * faded out. Update also sets alpha, from which come both the window colour and the darkness that
 * Draw lays over the screen beneath.
 */
#include "menus/frontend/menu_main_exit.h"

#include <cstring>

#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "menus/frontend/exit_splash.h"
#include "menus/frontend/ui_app_root.h"

namespace {

constexpr const char* kMainExitIni = "data/menu_main_exit.ini";
// 0.55 of full black.
constexpr float kMainExitDim = 140.25f;

void DrawMainExitChild(UIWnd* screen, const char* name) {
    if (UIWnd* child = screen->FindChild(name)) child->Draw();
}

}  // namespace

uint32_t ScreenDimColour(float alpha, float factor) {
    const float product = alpha * factor;
    uint32_t byte = 255;
    // The negated comparison also sends a NaN product to 0. An alpha of 1 with the factor 140.25
    // gives 140, which is 0x8C000000.
    if (!(product > 0.0f))
        byte = 0;
    else if (product < 256.0f)
        byte = static_cast<uint32_t>(product);
    return byte << 24;
}

UIMenuExit::UIMenuExit() {
    SetName("MENU_MAIN_EXIT");
    CreateChildFromIni(kMainExitIni, "windows", 0, -1);
    CreateChildFromIni(kMainExitIni, "text", 1, -1);
    CreateChildFromIni(kMainExitIni, "ok", 1, -1);
    CreateChildFromIni(kMainExitIni, "cancel", 1, -1);
    // A missing button is only logged, and the screen still opens without it.
    for (const char* button : {"ok", "cancel"})
        if (!FindChild(button)) filesLog("%s: no %s button; the confirmation cannot do it", kMainExitIni, button);
    SetColor(ScreenFadeColour(0.0f));
}

// While fading, alpha is taken from the timer before this step is added, so a fade-out begins at
// exactly 1. The base class's update runs only while the screen is shown.
int32_t UIMenuExit::Update(int32_t ms) {
    if (fadeState == 0)
        alpha = timer / fadeInTime;
    else if (fadeState == 2)
        alpha = 1.0f - timer / fadeOutTime;
    SetColor(ScreenFadeColour(alpha));
    if (g_pMusicManager) {
        g_pMusicManager->SetAmbientSound(nullptr);
        g_pMusicManager->SetMusicKind(MUSIC_MENU);
    }
    timer += static_cast<float>(ms) * 0.001f;
    if (fadeState == 2) {
        if (timer >= fadeOutTime) {
            timer = 0.0f;
            // Nothing of this object is used after the removal.
            if (UIAppRoot* root = GetAppRoot()) root->RemoveScreen(this);
        }
    } else if (fadeState == 1) {
        UIWnd::Update(ms);
    } else if (timer >= fadeInTime) {
        fadeState = 1;
        timer = 0.0f;
    }
    return 1;
}

// The main menu beneath stands still under the dimming; `text` and `windows` are drawn a second
// time with the whole screen.
int32_t UIMenuExit::Draw() {
    UIAppRoot* root = GetAppRoot();
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Draw();
    grDrawRect(0, 0, ScaleXInt(1024), ScaleYInt(768), ScreenDimColour(alpha, kMainExitDim));
    DrawMainExitChild(this, "text");
    DrawMainExitChild(this, "windows");
    UIWndSprite::Draw();
    return 1;
}

int32_t UIMenuExit::OnCommand(UIWnd* sender) {
    // Once a fade-out or hand-over has begun, the buttons are no longer acted on here, so a second
    // press cannot add a second splash.
    if (fadeState != 2 && sender) {
        if (std::strcmp(sender->name, "ok") == 0) {
            fadeState = 2;
            UIAppRoot* root = GetAppRoot();
            if (root) {
                root->RemoveScreen(this);
                root->AddScreen(new MenuExit());
            }
            return 1;
        }
        if (std::strcmp(sender->name, "cancel") == 0 || std::strcmp(sender->name, "escape") == 0) {
            fadeState = 2;
            // Update removes the screen when the timer reaches fadeOutTime, so the fade has to
            // count from 0.
            timer = 0.0f;
            return 1;
        }
    }
    return UIWnd::OnCommand(sender);
}
