#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "game/ui_base_menu.h"
#include "menus/frontend/menu_main_parts.h"

// The pause menu ("MENU_GAME") over the game screen: it draws and animates the game beneath,
// dims it to at most 70 % black and shows its buttons and a title of letters that glint in turn.
// While it lies on the root the world stands still. `Resume` fades it out; `Exit` saves the game
// and brings back the title screen, which removes this menu once it has faded in.
class UIMenuGame : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.25f;
    static constexpr float kFadeOut = 0.15f;

    UIMenuGame();
    ~UIMenuGame() override;

    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    TArray<CLetter*> letters;
    TArray<int32_t> shineOrder;
    float shineTimer = 3.0f;
    float alpha = 0.0f;
    int32_t fadeState = 0;  // 0 fading in, 1 shown, 2 fading out, 3 covered by a screen opened from it
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;

private:
    // The game: the root's first screen while covered, else the screen beneath this one.
    UIWnd* GameBeneath() const;
};
