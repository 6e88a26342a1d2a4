/*
 * Runs the start-up loading while keeping the screen alive. Update and Draw take turns through
 * `drawn`: Draw sets it, and the next Update clears it and does one frame's share of work. Update
 * first finishes the fade-in, then calls LoadGameData until the frame budget is spent or the
 * progress passes 1.
 */
#include "menus/frontend/menu_load.h"

#include "game/cursor.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/ui_game.h"
#include "menus/frontend/menu_logo.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/ui_app_root.h"

namespace {
constexpr const char* kLoadIni = "data/load.ini";
}  // namespace

UIMenuLoad::UIMenuLoad() {
    SetName("MAIN_LOAD");
    CreateChildFromIni(kLoadIni, "back", 0, -1);
    CreateChildFromIni(kLoadIni, "loadbar", 1, -1);
    CreateChildFromIni(kLoadIni, "loading", 0, -1);
    SetColor(ScreenFadeColour(0.0f));
}

int32_t UIMenuLoad::OnMouseMove(int32_t buttons, int32_t param) { return UIBaseMenu::OnMouseMove(buttons, param); }

int32_t UIMenuLoad::OnCommand(UIWnd* sender) { return UIWnd::OnCommand(sender); }

int32_t UIMenuLoad::Update(int32_t ms) {
    const LoaderStopwatch work;
    SetCursorAlpha(0.0f);
    // Several update steps of one frame run one stage at most.
    if (!drawn) return 1;
    drawn = 0;
    if (g_pMusicManager) {
        g_pMusicManager->SetAmbientSound(nullptr);
        g_pMusicManager->SetMusicKind(MUSIC_SILENCE);
    }
    UIAppRoot* root = GetAppRoot();
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Update(ms);
    // The bar shows the progress reached by the previous working update, as this one's stages run
    // further down.
    if (UIWnd* bar = FindChild("loadbar")) bar->SetValue(progress < 1.0f ? progress : 1.0f);
    timer += static_cast<float>(ms) * 0.001f;
    if (fadeState == 0) {
        alpha = timer / fadeInTime;
        if (timer >= fadeInTime) {
            alpha = 1.0f;
            fadeState = 1;
            timer = 0.0f;
        }
        SetColor(ScreenFadeColour(alpha));
        // No stage runs during the fade-in, not even in the step that ends it.
        return 1;
    }
    SetColor(0xFFFFFFFFu);
    for (;;) {
        const float before = progress;
        LoadGameData();
        // The closing call lifts the progress from 1.0 to 1.1; that crossing marks the end, and
        // the value is put back to 1.
        if (progress > 1.0f && before <= 1.0f) {
            progress = 1.0f;
            AddGameAndMainMenu();
            return 1;
        }
        // Without a budget the parts of one stage run back to back until it is finished.
        if (stageUnfinished && frameBudgetMs <= 0) continue;
        if (work.Spent(frameBudgetMs)) break;
    }
    UIWnd::Update(ms);
    return 1;
}

void UIMenuLoad::AddGameAndMainMenu() {
    UIAppRoot* root = GetAppRoot();
    if (!root) return;
    auto* game = new UIGame();
    // The game stays hidden under the title screen until `play` there shows it.
    game->SetHidden(true);
    root->AddScreen(game);
    root->AddScreen(new UIMenuMain());
}

int32_t UIMenuLoad::Draw() {
    DrawBlackScreen();
    drawn = 1;
    // The screen beneath is needed only while this one is still partly transparent.
    if (fadeState == 0) {
        UIAppRoot* root = GetAppRoot();
        if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Draw();
    }
    UIWndSprite::Draw();
    return 1;
}
