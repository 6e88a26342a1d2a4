/*
 * Steps the loading screen through its states, with Draw and Update coupled by the drawn flag:
 * Update does nothing until a Draw has set it again. While loading, Update calls StartGame
 * repeatedly and watches progress, which StartGame moves on and which ends the loading by passing
 * 1. The title screen is removed and the game screen hidden when the fade-in ends, and the game
 * screen comes back when loading is done.
 */
#include "menus/frontend/level_loading.h"

#include "game/cursor.h"
#include "game/game_shell.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

namespace {
constexpr const char* kLevelLoadIni = "data/load_game.ini";
}  // namespace

UILevelLoading::UILevelLoading() {
    SetName("LEVEL_LOAD");
    CreateChildFromIni(kLevelLoadIni, "back", 0, -1);
    CreateChildFromIni(kLevelLoadIni, "loadbar", 1, -1);
    CreateChildFromIni(kLevelLoadIni, "loading", 0, -1);
    SetColor(ScreenFadeColour(0.0f));
}

int32_t UILevelLoading::OnMouseMove(int32_t buttons, int32_t param) { return UIBaseMenu::OnMouseMove(buttons, param); }

int32_t UILevelLoading::OnCommand(UIWnd* sender) { return UIWnd::OnCommand(sender); }

int32_t UILevelLoading::Update(int32_t ms) {
    // Started before anything else, so the time the screen beneath takes for its update also
    // counts against the frame budget.
    const LoaderStopwatch work;
    // Several update steps of one frame run one stage at most.
    if (!drawn) return 1;
    // The time of skipped steps is not added to the timer: three steps of 16 ms between two draws
    // move the fade on by 16 ms, not 48.
    drawn = 0;
    RequestMenuMusic();
    UIAppRoot* root = GetAppRoot();
    // Once the game is loaded the game screen beneath takes its steps, without time passing.
    if (progress >= 0.2f)
        if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Update(0);
    if (UIWnd* bar = FindChild("loadbar")) bar->SetValue(progress < 1.0f ? progress : 1.0f);
    timer += static_cast<float>(ms) * 0.001f;
    if (fadeState == 0) {
        alpha = timer / fadeInTime;
        SetCursorAlpha(1.0f - alpha);
        if (timer >= fadeInTime) {
            alpha = 1.0f;
            SetCursorAlpha(0.0f);
            timer = 0.0f;
            fadeState = 1;
            if (root) {
                // Removed only now that this screen has reached full alpha and covers it; until
                // then Draw still shows the screen beneath.
                if (UIWnd* menu = root->FindChild("MENU_MAIN")) root->RemoveScreen(menu);
                if (UIWnd* game = root->FindChild("GAME_WND")) game->SetHidden(true);
            }
        }
        SetColor(ScreenFadeColour(alpha));
        return 1;
    }
    if (fadeState == 2) {
        alpha = 1.0f - timer / fadeOutTime;
        SetCursorAlpha(1.0f - alpha);
        SetColor(ScreenFadeColour(alpha));
        if (timer >= fadeOutTime) {
            alpha = 0.0f;
            SetCursorAlpha(1.0f);
            timer = 0.0f;
            SetColor(ScreenFadeColour(0.0f));
            if (root) root->RemoveScreen(this);
        }
        return 1;
    }
    alpha = 1.0f;
    SetCursorAlpha(0.0f);
    SetColor(0xFFFFFFFFu);
    // The budget is checked after a stage, so one always runs, however little time is left. A
    // progress of exactly 1 is not yet the end; only a value above it is, and it is then set back
    // to 1.
    for (;;) {
        StartGame();
        if (progress > 1.0f) {
            progress = 1.0f;
            fadeState = 2;
            if (UIWnd* game = root ? root->FindChild("GAME_WND") : nullptr) game->SetHidden(false);
            return 1;
        }
        if (work.Spent(frameBudgetMs)) break;
    }
    // Reached only when the budget runs out while loading; the fades return before the base
    // update.
    UIWnd::Update(ms);
    return 1;
}

int32_t UILevelLoading::Draw() {
    drawn = 1;
    UIAppRoot* root = GetAppRoot();
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Draw();
    UIWndSprite::Draw();
    return 1;
}
