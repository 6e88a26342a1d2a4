/*
 * Plays a finished quest's closing dialog over a darkened scene, with one button that opens the
 * more-games screen, then fades out and marks itself closed. dialogPhase steers it: the
 * constructor sets it to 1 for two quest ids, and Update runs dialogTime up to the dialog's
 * duration, returns the phase to 0 and starts the fade-out on its next call. Presses and the
 * button merely push dialogTime forward, so the end of the dialog is still decided in Update. The
 * quest is looked up by id in each call that needs it, since it may be gone by then.
 */
#include "menus/ingame/game_advert_menu.h"

#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/more_game.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map_access.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

namespace {
constexpr int32_t kAdvertDoneDialog = 2;
constexpr float kAdvertDimSpeed = 2.0f;
constexpr float kAdvertDim = 0.55f;
// The two quests whose completion leads here.
constexpr int32_t kAdvertQuestIds[2] = {132, 133};
// More page skips than any dialog has: the skipping always ends.
constexpr int32_t kAdvertMaxSkips = 10000;
}  // namespace

// A null id or an unknown quest starts in the fade-out. A known quest other than the two keeps
// dialogPhase at 0, and the Update(0) inside Init then turns its fade-in into a fade-out.
CGameAdvertMenu::CGameAdvertMenu(const int32_t* completedQuestId) {
    modal = 1;
    questId = completedQuestId ? *completedQuestId : -1;
    if (CQuest* quest = Quest()) {
        if (quest->Id == kAdvertQuestIds[0] || quest->Id == kAdvertQuestIds[1]) {
            dialogPhase = 1;
            modal = 0;  // the world keeps running during the dialog
        }
    } else {
        state = MENU_STATE_FADE_OUT;
    }
    type = MENU_TYPE_GAME_ADVERT;
    dimmed = 1;
    background = -1;
    opaque = 0;
    titleOffsetX = 0;
    titleOffsetY = 0;
    titleText = -1;
}

CQuest* CGameAdvertMenu::Quest() const {
    return g_pMap && questId >= 0 ? WorldQuestLog().FindQuestById(questId) : nullptr;
}

int32_t CGameAdvertMenu::Init() {
    controls.Clear();
    defaultButton = -1;
    auto* button = new CControl();
    if (g_pScene) {
        button->Sprite(CControl::kNormal, CControl::kLeft) =
            g_pScene->FindOrAddTexture("data\\menu_all\\moregames_big_n.png", 1);
        button->Sprite(CControl::kHover, CControl::kLeft) =
            g_pScene->FindOrAddTexture("data\\menu_all\\moregames_big_a.png", 1);
        button->Sprite(CControl::kHighlighted, CControl::kLeft) =
            g_pScene->FindOrAddTexture("data\\menu_all\\moregames_big_p.png", 1);
    }
    button->width = ScaleXInt(378);
    button->height = ScaleYInt(82);
    button->x = ScaleXInt(493);
    button->y = ScaleYInt(393);
    button->SetPressSound("close_btn_pressed");
    button->onPress = OnGameAdvertMoreGames;
    controls.Add(button);
    OnMouseMove(0, PointerPosition());
    return Update(0.0f);
}

int32_t CGameAdvertMenu::Update(float dt) {
    drawAlpha = 0.0f;
    if (state == MENU_STATE_FADE_IN) {
        // At 2 per second the darkening needs half a second to reach 1. The window stays in the
        // fade-in state for as long as the dialog plays.
        dimFade = std::min(dimFade + kAdvertDimSpeed * dt, 1.0f);
        fade = 0.0f;
        if (dialogPhase == 0) state = MENU_STATE_FADE_OUT;
        drawAlpha = fade;
    } else if (state == MENU_STATE_FADE_OUT) {
        // The darkening goes first and the window's own fade follows once dimFade is down to 0.
        // After a fade-in, fade is already 0, so closed is set in that same call.
        dimFade -= kAdvertDimSpeed * dt;
        if (dimFade <= 0.0f) {
            dimFade = 0.0f;
            fade -= kFadeSpeed * dt;
            if (fade <= 0.0f) {
                fade = 0.0f;
                closed = 1;
            }
        }
        drawAlpha = fade;
    }
    previousState = state;
    if (dialogPhase == 1) {
        CQuest* quest = Quest();
        if (!quest) {
            state = MENU_STATE_FADE_OUT;
        } else {
            dialogTime += dt;
            quest->UpdateDialog(kAdvertDoneDialog, dt, dialogTime);
            if (quest->GetDialogDuration(kAdvertDoneDialog) <= dialogTime) {
                dialogPhase = 0;
                dialogTime = 0.0f;
                modal = 1;
            }
        }
    }
    UpdateControlsAndEffects(dt);
    return 1;
}

int32_t CGameAdvertMenu::Draw() {
    TextureRecord* dim =
        dimmed && !opaque && g_pScene && dimPicture >= 0 ? g_pScene->GetTextureImage(dimPicture) : nullptr;
    // Full darkening is 0.55 * 255, about 140 of 255. It follows dimFade because drawAlpha is 0
    // while the dialog plays.
    if (dim)
        grDrawSprite(kDrawWord, 0, 0, g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight(), dim, 0, 0, dim->width,
                     dim->height, FadeWhite(dimFade * kAdvertDim * 255.0f), 0);
    if (dialogPhase == 1)
        if (CQuest* quest = Quest()) quest->DrawDialog(kAdvertDoneDialog, dialogTime, 1.0f);
    DrawControlsAndEffects(dimFade * dimFade);
    return 1;
}

// Controls are asked from the last to the first, and one that takes the press keeps it from
// skipping a page. While the dialog plays, the press counts as taken even if the quest is gone.
int32_t CGameAdvertMenu::OnPress(int32_t code, int32_t position) {
    ClearHover();
    for (int32_t i = controls.count - 1; i >= 0; --i)
        if (controls[i] && controls[i]->OnPress(code, position)) return 1;
    if (dialogPhase != 1) return 0;
    // Every other press skips a page of the dialog, Esc included.
    if (CQuest* quest = Quest()) dialogTime = quest->GetDialogPageEnd(kAdvertDoneDialog, dialogTime);
    return 1;
}

int32_t OnGameAdvertMoreGames(CControl*) {
    auto* advert = dynamic_cast<CGameAdvertMenu*>(g_pScene ? g_pScene->FindMenu(MENU_TYPE_GAME_ADVERT) : nullptr);
    if (!advert) return 1;
    if (UIAppRoot* root = GetAppRoot()) root->AddScreen(new UIMoreGame());
    CQuest* quest = advert->Quest();
    // Jumps from page end to page end until the next one no longer lies ahead of dialogTime.
    // dialogPhase stays 1 throughout, and the next Update compares the new time with the duration.
    // The state change below therefore applies when the dialog had ended before the press.
    for (int32_t skips = 0; advert->dialogPhase == 1 && quest && skips < kAdvertMaxSkips; ++skips) {
        const float next = quest->GetDialogPageEnd(kAdvertDoneDialog, advert->dialogTime);
        if (!(next > advert->dialogTime)) break;
        advert->dialogTime = next;
    }
    if (advert->dialogPhase == 0) advert->state = MENU_STATE_FADE_OUT;
    return 1;
}
