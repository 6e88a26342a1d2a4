#pragma once
#include <cstdint>

#include "game/ui_base_menu.h"
#include "menus/frontend/loader_budget.h"

// The start-up loader ("MAIN_LOAD"): behind a progress bar it loads the game in thirteen stages
// after its fade-in, as many per drawn frame as fit in the frame budget (at least one; see
// loader_budget.h), so that the window keeps drawing while data load. A long stage is done in
// parts that count as stages against the budget (without a budget a frame runs a whole stage).
// After the last stage it adds the hidden game screen and the main menu.
class UIMenuLoad : public UIBaseMenu {
public:
    static constexpr float kFadeIn = 0.4f;
    static constexpr float kFadeOut = 0.4f;

    UIMenuLoad();
    ~UIMenuLoad() override = default;

    int32_t OnMouseMove(int32_t buttons, int32_t param) override;
    int32_t OnCommand(UIWnd* sender) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

    // Runs the one stage the progress points at and moves the progress to its end, or, for a
    // stage done in parts, runs its next part and moves the progress within the stage.
    void LoadGameData();

    int32_t drawn = 1;                              // drawn since the last stage
    int32_t frameBudgetMs = LoaderFrameBudgetMs();  // 0: one stage per drawn frame
    float alpha = 0.0f;
    float progress = 0.0f;         // the stage values, and values within a stage done in parts
    int32_t stagePart = 0;         // the next part of a stage done in parts
    bool stageUnfinished = false;  // the last part run left its stage unfinished
    int32_t fadeState = 0;         // 0 fading in, 1 loading
    float fadeInTime = kFadeIn;
    float fadeOutTime = kFadeOut;
    float timer = 0.0f;

private:
    // The last stage is done: the hidden game screen and the main menu go on top.
    void AddGameAndMainMenu();
};
