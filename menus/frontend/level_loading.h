#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"
#include "menus/frontend/loader_budget.h"

// The level loader ("LEVEL_LOAD"), added over the title screen by Play while no level is loaded:
// it fades in over the title screen and removes it, then, behind a progress bar, as many stages
// per drawn frame as fit in the frame budget (at least one; see loader_budget.h), loads the
// player's game and preloads the pictures of its villagers and buildings, shows the game screen,
// asks for the opening comics of a new player and fades out over the game.
class UILevelLoading : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    UILevelLoading();
    ~UILevelLoading() override = default;

    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // Runs the one stage the progress points at and moves the progress on.
    void StartGame();

    int32_t drawn = 1;                              // drawn since the last stage
    int32_t frameBudgetMs = LoaderFrameBudgetMs();  // 0: one stage per drawn frame
    float alpha = 0.0f;
    float progress = 0.0f;
    int32_t fadeState = 0;  // 0 fading in, 1 loading, 2 fading out
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;

private:
    void PreloadNextUnit();
    void PreloadNextBuilding();
    void RequestOpeningComics();
};
