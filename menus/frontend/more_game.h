#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"

// The more-games screen ("MORE_GAME", layout "data/more.ini"): two other titles, each with a buy
// button that opens its web address. With [links] `is_discount` set, a title whose collectable
// the player found in the world (`VORNAK` for Brevin, `CORVAN` for Tarsk) shows a discount badge
// and text and opens its discount address.
class UIMoreGame : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    UIMoreGame();
    ~UIMoreGame() override = default;

    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // Minimises the window and opens the address in the browser: only a web address is opened;
    // any other is logged by its link key. An empty address does nothing.
    static void OpenLink(const char* address, const char* linkKey = "");
    // The discount holds for the title: Brevin (0) with a `VORNAK`, Tarsk (1) with a `CORVAN`.
    bool HasDiscount(int32_t title) const;

    int32_t discount = 0;
    float alpha = 0.0f;
    int32_t fadeState = 0;  // 0 fading in, 1 shown, 2 fading out
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;

private:
    void DrawBuyText(int32_t title);
};
