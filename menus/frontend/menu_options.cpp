#include "menus/frontend/menu_options.h"

#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/files/profiles.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/sound/sound_system.h"
#include "game/game_shell.h"
#include "menus/frontend/menu_main_exit.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

int32_t g_optionsSoundChanged = 0;
int32_t g_optionsMusicChanged = 0;

namespace {

constexpr const char* kOptionsIni = "data/options.ini";
// 0.55 of full black over the screen beneath.
constexpr float kOptionsDim = 140.25f;
constexpr int32_t kOptionsSoundCategory = 0, kOptionsMusicCategory = 1;
// Items of the display-mode control.
constexpr int32_t kOptionsFullScreenItem = 0, kOptionsWindowedItem = 1;

// Makes [main] cur_player the current player; the profile calls then act on it.
const char* OptionsCurrentPlayer() {
    char player[64] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    profSetPlayer(player);
    return profCurrentPlayer();
}

// The control shows the player's stored volume, or the master volume when none is stored.
void OptionsShowVolume(UIWnd* control, const char* player, const char* key, int32_t category) {
    if (!control) return;
    float volume = sndGetMasterVolume(category);
    profGetFloat(player, key, &volume, 0.0f, 1.0f, sndGetMasterVolume(category));
    control->SetValue(volume);
}

// The control's value becomes the player's stored volume and the master volume of the category.
void OptionsStoreVolume(UIWnd* control, const char* key, int32_t category) {
    const char* player = OptionsCurrentPlayer();
    if (!control) return;
    const float volume = control->GetValue();
    profSetFloat(player, key, volume);
    sndSetMasterVolume(volume, category);
}

}  // namespace

UIMenuOptions::UIMenuOptions() {
    SetName("MENU_OPTION");
    static constexpr struct {
        const char* section;
        int32_t state;
    } kOptionsChildren[] = {
        {"windows", 0}, {"options", 0},  {"strcaption", 0}, {"separator", 0},  {"strsound", 0},
        {"sound", 1},   {"strmusic", 0}, {"music", 1},      {"screenmode", 1}, {"ok", 1},
    };
    for (const auto& c : kOptionsChildren) CreateChildFromIni(kOptionsIni, c.section, c.state, 0);
    SetColor(ScreenFadeColour(0.0f));
    g_optionsSoundChanged = 0;
    g_optionsMusicChanged = 0;

    const char* player = OptionsCurrentPlayer();
    OptionsShowVolume(FindChild("sound"), player, "SoundVolume", kOptionsSoundCategory);
    OptionsShowVolume(FindChild("music"), player, "MusicVolume", kOptionsMusicCategory);
    int32_t width = 0, height = 0, bits = 0, fullScreen = 0;
    grGetMode(&width, &height, &bits, &fullScreen);
    if (UIWnd* mode = FindChild("screenmode"))
        mode->SetFocus(fullScreen ? kOptionsFullScreenItem : kOptionsWindowedItem, 0);
}

int32_t UIMenuOptions::OnCommand(UIWnd* sender) {
    if (!sender || fadeState == 2) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "sound") == 0) {
        g_optionsMusicChanged = 0;
        g_optionsSoundChanged = 1;
        return 1;
    }
    if (CompareNoCase(sender->name, "music") == 0) {
        g_optionsMusicChanged = 1;
        g_optionsSoundChanged = 0;
        return 1;
    }
    if (CompareNoCase(sender->name, "screenmode") == 0) {
        // Two presses before the next frame write the same wish: the mode switches once.
        int32_t width = 0, height = 0, bits = 0, fullScreen = 0;
        grGetMode(&width, &height, &bits, &fullScreen);
        cfgSetInt("main", "fullscreen", fullScreen ? 0 : 1);
        RequestFullScreenSwitch();
        return 1;
    }
    if (CompareNoCase(sender->name, "ok") == 0 || CompareNoCase(sender->name, "escape") == 0) {
        fadeState = 2;
        timer = 0.0f;
        return 1;
    }
    g_optionsSoundChanged = 0;
    g_optionsMusicChanged = 0;
    return UIWnd::OnCommand(sender);
}

int32_t UIMenuOptions::Update(int32_t ms) {
    // Once faded in the screen stays fully opaque: the last fade-in step leaves alpha a little
    // below 1, which would let the screen beneath show through the window.
    if (fadeState == 0)
        alpha = timer / fadeInTime;
    else if (fadeState == 1)
        alpha = 1.0f;
    else if (fadeState == 2)
        alpha = 1.0f - timer / fadeOutTime;
    SetColor(ScreenFadeColour(alpha));
    if (g_optionsSoundChanged == 1) {
        OptionsStoreVolume(FindChild("sound"), "SoundVolume", kOptionsSoundCategory);
        g_optionsSoundChanged = 0;
    }
    if (g_optionsMusicChanged == 1) {
        OptionsStoreVolume(FindChild("music"), "MusicVolume", kOptionsMusicCategory);
        g_optionsMusicChanged = 0;
    }
    RequestMenuMusic();
    UIAppRoot* root = GetAppRoot();
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Update(ms);
    StepShownScreenFade(this, &fadeState, &timer, fadeInTime, fadeOutTime, ms);
    return 1;
}

int32_t UIMenuOptions::Draw() {
    UIAppRoot* root = GetAppRoot();
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Draw();
    grDrawRect(0, 0, ScaleXInt(1024), ScaleYInt(768), ScreenDimColour(alpha > 1.0f ? 1.0f : alpha, kOptionsDim));
    UIWndSprite::Draw();
    return 1;
}
