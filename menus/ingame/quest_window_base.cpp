/*
 * Takes a quest window from fade-in through open to fade-out over a darkened scene, and loads and
 * releases the pictures it draws. The quest is held as an id and looked up through Quest(), which
 * may return null. The Step methods write fade, drawAlpha and dimAlpha, and DrawPage turns them
 * into alphas for the darkening, the background and the contents. While dialogPhase is set the
 * quest's dialog is drawn in place of the window; StepDialog clears it once the dialog has run its
 * duration.
 */
#include "menus/ingame/quest_window_base.h"

#include <algorithm>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_window.h"
#include "world/map_access.h"
#include "world/map_fonts.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

namespace {
int32_t QuestWindowTexture(const char* file) { return g_pScene ? g_pScene->FindOrAddTexture(file, 1) : -1; }
}  // namespace

CQuestWindow::CQuestWindow() {
    modal = 1;
    if (g_pMap) {
        nameFont = WorldFonts().MenuFont;
        bodyFont = WorldFonts().DiaryFont;
    }
    dimmed = 1;
    SetQuestWindowBackground(*this);
    roundPicture = QuestWindowTexture("data\\quest\\interface\\round.png");
    titlePicture = QuestWindowTexture("data\\quest\\interface\\title.png");
    separatorPicture = QuestWindowTexture("data\\menu_science_done\\separator_line.png");
}

CQuestWindow::~CQuestWindow() {
    // An index below 0 stands for no texture, which is also what QuestWindowTexture returns
    // without a scene.
    if (g_pScene)
        for (int32_t texture : {background, roundPicture, titlePicture, separatorPicture, portraitPicture})
            if (texture >= 0) g_pScene->UnloadTexture(texture);
    titleLines.Free();
}

CQuest* CQuestWindow::Quest() const {
    return g_pMap && questId >= 0 ? WorldQuestLog().FindQuestById(questId) : nullptr;
}

void CQuestWindow::SetQuestName(int32_t textNumber) {
    if (g_pScene)
        nameText = g_pScene->FindText(QuestTextKey("QUEST_MENU_NAME_%02i", textNumber).c_str(), "QuestMenu", 1);
}

void CQuestWindow::LayOutTitle(const char* key, const char* section, int32_t boxWidth, int32_t boxHeight) {
    if (!g_pScene) return;
    if (const char16_t* text = g_pScene->GetText(g_pScene->FindText(key, section, 1)))
        g_pScene->LayoutTextBox(text, &titleLines, &titleScale, bodyFont, static_cast<float>(ScaleXInt(boxWidth)),
                                static_cast<float>(ScaleYInt(boxHeight)), 1.0f);
}

void CQuestWindow::StepFadeIn(float dt, const char* sound) {
    dimAlpha = std::min(dimAlpha + kFadeSpeed * dt, 1.0f);
    // Returning here leaves fade and state untouched, so the opening sound and the move to the
    // open state wait until the dialog is over.
    if (dialogPhase) {
        drawAlpha = fade;
        return;
    }
    const float before = fade;
    fade += kFadeSpeed * dt;
    // Comparing the values on both sides of the step plays the sound once, on the step in which
    // fade leaves 0.
    if (before <= 0.0f && fade > 0.0f && g_pMusicManager) g_pMusicManager->PlaySoundByName(sound);
    if (fade >= 1.0f) {
        fade = 1.0f;
        state = MENU_STATE_OPEN;
    }
    drawAlpha = fade;
}

void CQuestWindow::StepOpen(float dt) {
    dimAlpha = std::min(dimAlpha + kFadeSpeed * dt, 1.0f);
    if (!dialogPhase) {
        fade = 1.0f;
        drawAlpha = 1.0f;
    }
}

void CQuestWindow::StepFadeOut(float dt) {
    const float before = fade;
    fade -= kFadeSpeed * dt;
    // A window closed before its fade reached 1 fails the first test and goes without the closing
    // sound.
    if (before >= 1.0f && fade < 1.0f && g_pMusicManager) g_pMusicManager->PlaySoundByName("quest_close");
    if (fade <= 0.0f) {
        fade = 0.0f;
        closed = 1;
    }
    drawAlpha = fade;
    dimAlpha = fade;
}

void CQuestWindow::StepDialog(int32_t list, float dt) {
    CQuest* quest = Quest();
    if (!quest) {
        state = MENU_STATE_FADE_OUT;
        return;
    }
    dialogTime += dt;
    quest->UpdateDialog(list, dt, dialogTime);
    if (quest->GetDialogDuration(list) <= dialogTime) {
        dialogPhase = 0;
        dialogTime = 0.0f;
        modal = 1;
    }
}

int32_t CQuestWindow::DrawPage(int32_t list) {
    if (!g_pScene) return 1;
    TextureRecord* dim = dimPicture >= 0 ? g_pScene->GetTextureImage(dimPicture) : nullptr;
    if (dim)
        grDrawSprite(kDrawWord, 0, 0, g_pScene->GetScreenWidth(), g_pScene->GetScreenHeight(), dim, 0, 0, dim->width,
                     dim->height, FadeWhite(dimAlpha * 0.55f * 255.0f), 0);
    CQuest* quest = Quest();
    if (dialogPhase) {
        if (quest) quest->DrawDialog(list, dialogTime, 1.0f);
        return 1;
    }
    DrawPicture(background, x, y, drawAlpha);
    if (!quest) return 1;
    // Squaring makes the contents trail the background: at fade 0.5 they are drawn at 0.25 while
    // the background has 0.5.
    const float aa = fade * fade;
    DrawWindow(*quest, aa);
    DrawControlsAndEffects(aa);
    return 1;
}

CControl* CQuestWindow::NewQuestButton(int32_t caption, CControl::PressCallback onPress) const {
    const int32_t w = MenuFitLabelWidth(caption, nameFont, ScaleXInt(350));
    // The width to centre is the label plus 97 layout units: with w = 200 at a scale of 1, left is
    // x + 307 - 297 / 2 = x + 159.
    return NewMenuBigButton(caption, nameFont, w, x + ScaleXInt(307) - (w + ScaleXInt(97)) / 2, y + ScaleYInt(452),
                            onPress);
}
