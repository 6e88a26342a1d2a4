#include "menus/frontend/menu_game.h"

#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/graphics/gr_draw.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_artifact.h"
#include "menus/frontend/menu_help.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/menu_main_exit.h"
#include "menus/frontend/menu_options.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

namespace {
constexpr const char* kGameMenuIni = "data/menu_game.ini";
// 0.7 of full black.
constexpr float kGameMenuDim = 178.5f;
}  // namespace

UIMenuGame::UIMenuGame() {
    SetName("MENU_GAME");
    CreateChildFromIni(kGameMenuIni, "Window", 0, 0);
    CreateChildFromIni(kGameMenuIni, "super_back", 0, 0);
    CreateChildFromIni(kGameMenuIni, "merkuriy", 0, 0);
    CreateChildFromIni(kGameMenuIni, "yupiter", 0, 0);
    CreateChildFromIni(kGameMenuIni, "Resume", 1, 0);
    CreateChildFromIni(kGameMenuIni, "Achiv", 1, 0);
    CreateChildFromIni(kGameMenuIni, "help", 1, 0);
    CreateChildFromIni(kGameMenuIni, "Option", 1, 0);
    CreateChildFromIni(kGameMenuIni, "Exit", 1, 0);
    LoadMenuLetters("data/letters_set02.ini", &letters, &shineOrder);
    SetColor(ScreenFadeColour(0.0f));
}

UIMenuGame::~UIMenuGame() {
    // The title screen may share the letters' pictures; they stay while it is there.
    // Read as a plain window: when the root itself is being destroyed it is no longer a UI root.
    const UIWnd* root = GetRootWindow();
    const bool titleThere = root && root->FindChild("MENU_MAIN");
    for (int32_t i = 0; i < letters.Count(); ++i) {
        if (letters[i] && g_pScene && !titleThere) g_pScene->UnloadTexture(letters[i]->picture);
        delete letters[i];
    }
    letters.Free();
    shineOrder.Free();
}

int32_t UIMenuGame::OnMouseMove(int32_t buttons, int32_t param) { return UIBaseMenu::OnMouseMove(buttons, param); }

int32_t UIMenuGame::OnCommand(UIWnd* sender) {
    UIAppRoot* root = GetAppRoot();
    if (fadeState == 2 || !sender || !root) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "Resume") == 0 || CompareNoCase(sender->name, kEscapeCommand) == 0) {
        fadeState = 2;
        timer = 0.0f;
        return 1;
    }
    if (CompareNoCase(sender->name, "Exit") == 0) {
        fadeState = 3;
        if (g_pScene) {
            g_pScene->SaveCurrentGame();
            g_pScene->TellUnsavedOnLeaving();
        }
        root->AddScreen(new UIMenuMain());
        return 1;
    }
    UIWnd* over = nullptr;
    if (CompareNoCase(sender->name, "help") == 0)
        over = new UIMenuHelp();
    else if (CompareNoCase(sender->name, "Achiv") == 0)
        over = new UIMenuArtifact();
    else if (CompareNoCase(sender->name, "Option") == 0)
        over = new UIMenuOptions();
    if (over) {
        // Covered: the game beneath goes on being drawn and stepped from the root's first screen.
        fadeState = 3;
        root->AddScreen(over);
        return 1;
    }
    return UIWnd::OnCommand(sender);
}

UIWnd* UIMenuGame::GameBeneath() const {
    UIAppRoot* root = GetAppRoot();
    if (!root) return nullptr;
    UIWnd* game = fadeState == 3 ? root->Child(0) : root->ScreenBeneath(this);
    return game != this ? game : nullptr;
}

int32_t UIMenuGame::Update(int32_t ms) {
    const float dt = static_cast<float>(ms) * 0.001f;
    RequestMenuMusic();
    alpha = ScreenFadeAlpha(fadeState, timer, fadeInTime, fadeOutTime);
    SetColor(ScreenFadeColour(alpha));
    if (UIWnd* game = GameBeneath()) game->Update(ms);
    for (int32_t i = 0; i < letters.Count(); ++i) {
        if (!letters[i]) continue;
        letters[i]->glow = 0.0f;
        letters[i]->bounce = 0.0f;
    }
    UpdateLetterShine(&letters, shineOrder, &shineTimer, dt);
    if (fadeState == 2 && timer + dt >= fadeOutTime) {
        // Gone: the game takes the pointer back where it now rests, so a control that was hovered
        // when the menu opened lets go of its hint.
        UIAppRoot* root = GetAppRoot();
        timer = 0.0f;
        if (!root) return 1;
        root->RemoveScreen(this);
        int32_t pointer = 0;
        if (LastPointerPosition(&pointer)) root->OnMouseMove(0, pointer);
        return 1;
    }
    // The children wait for the end of the fade-in; covered (state 3), the menu acts as shown.
    const bool fadingIn = fadeState == 0;
    if (StepScreenFade(this, &fadeState, &timer, fadeInTime, fadeOutTime, ms) && !fadingIn) UIWnd::Update(ms);
    return 1;
}

int32_t UIMenuGame::Draw() {
    if (UIWnd* game = GameBeneath()) game->Draw();
    grDrawRect(0, 0, ScaleXInt(1024), ScaleYInt(768), ScreenDimColour(std::clamp(alpha, 0.0f, 1.0f), kGameMenuDim));
    UIWndSprite::Draw();
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (int32_t i = 0; i < letters.Count(); ++i)
        if (letters[i])
            letters[i]->Draw(alpha, static_cast<uint32_t>(alpha * 255.0f * letters[i]->glow * 0.5f) & 0xFFu);
    return 1;
}
