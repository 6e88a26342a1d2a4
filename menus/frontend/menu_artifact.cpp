/*
 * Builds the artifacts with their pictures and runs their hover hints, glows and the screen's
 * fade. The mouse handler only marks which artifact is pointed at; UpdateHints turns those marks
 * into an alpha over the following updates, and the drawing code reads the result. UpdateGlows
 * creates, ages and deletes the particle effects according to `state`. The screen owns the
 * artifacts and the bar texture and releases them in its destructor, while the other pictures are
 * indices obtained from the scene.
 */
#include "menus/frontend/menu_artifact.h"

#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/graphics/texture_record.h"
#include "engine/ui/ui_wnd.h"
#include "game/effects/particle_effect.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_achive.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map_access.h"
#include "world/map_economy.h"

namespace {

constexpr const char* kArtifactIni = "data\\artifact.ini";
constexpr const char* kArtifactSparkles = "data\\effect\\Sparkles1.pyro";
constexpr float kArtifactGlowTime = 2.0f;

}  // namespace

UIMenuArtifact::UIMenuArtifact() {
    artifacts.Reserve(20);
    SetName("MENU_ARTIFACT");
    CreateChildFromIni(kArtifactIni, "background", 0, -1);
    CreateChildFromIni(kArtifactIni, "title", 0, -1);
    CreateChildFromIni(kArtifactIni, "evolution_0", 0, -1);
    CreateChildFromIni(kArtifactIni, "exit", 1, -1);
    CreateChildFromIni(kArtifactIni, "achive", 1, -1);

    // The array has no initial values of its own, so slots that get no picture, and all of them
    // when there is no scene, must be set to -1 here.
    for (int32_t& slot : pictures) slot = -1;
    for (int32_t i = 0; i < CArtifakt::kCount; ++i) {
        // Set before the scene check, since Init below takes the key even when there is no scene.
        keys[i] = kArtifactEntries[i].key;
        if (!g_pScene) continue;
        // Each artifact has a pair of slots, owned then locked: artifact 3 uses 6 and 7. Eleven
        // artifacts fill 0 to 21, which leaves 22 for the separator.
        pictures[2 * i] = g_pScene->FindOrAddTexture(kArtifactEntries[i].ownedPicture, 1);
        pictures[2 * i + 1] = g_pScene->FindOrAddTexture(kArtifactEntries[i].lockedPicture, 1);
    }
    if (g_pScene) {
        pictures[kSeparatorSlot] = g_pScene->FindOrAddTexture("data\\menu_science_done\\separator_line.png", 1);
        fonts[0] = g_pScene->FindFont("data\\font\\font_menu.png");
        fonts[1] = g_pScene->FindFont("data\\font\\font_shop.png");
        fonts[2] = g_pScene->FindFont("data\\hint\\font_tips_big.png");
        fonts[3] = g_pScene->FindFont("data\\font\\font_dairy.png");
    }
    for (int32_t i = 0; i < CArtifakt::kCount; ++i) {
        auto* artifact = new CArtifakt();
        artifact->Init(i, keys[i]);
        artifacts.Add(artifact);
    }
    bar = grLoadTexture("data\\menu_artifact\\bar_full.png", nullptr);
    // The population is cut to a whole number first; 150 of a maximum of 200 gives a ratio of
    // 0.75.
    const float population = g_pMap ? static_cast<float>(static_cast<int32_t>(WorldEconomy().ShownPopulation)) : 0.0f;
    ratio = population / static_cast<float>(MapEconomy::GetPopulationMax());
    SetColor(ScreenFadeColour(0.0f));
}

UIMenuArtifact::~UIMenuArtifact() {
    grFreeTexture(bar);
    // The array holds plain pointers, so the artifacts are deleted before its storage is released.
    for (int32_t i = 0; i < artifacts.count; ++i) delete artifacts[i];
    artifacts.Free();
}

// Gives -1 for an index outside the artifacts, so callers must cope with a picture that does not
// exist.
int32_t UIMenuArtifact::PictureOf(int32_t i) const {
    if (i < 0 || i >= artifacts.count || i >= CArtifakt::kCount) return -1;
    return artifacts[i]->owned ? pictures[2 * i] : pictures[2 * i + 1];
}

int32_t UIMenuArtifact::EvolutionBarWidth(int32_t barWidth) const {
    // The population may pass its maximum; the bar stops full.
    const float held = !(ratio > 0.0f) ? 0.0f : ratio > 1.0f ? 1.0f : ratio;
    // Rounded down: a bar 333 wide at a ratio of 0.5 is drawn 166 wide.
    return static_cast<int32_t>(static_cast<float>(barWidth) * held);
}

int32_t UIMenuArtifact::OnCommand(UIWnd* sender) {
    if (!sender || state == 2) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "exit") == 0 || CompareNoCase(sender->name, kEscapeCommand) == 0) {
        state = 2;
        timer = 0.0f;
        return 1;
    }
    if (CompareNoCase(sender->name, "achive") == 0) {
        timer = 0.0f;
        // `state` is left alone, so this screen stays open underneath the new one.
        if (UIAppRoot* root = GetAppRoot()) root->AddScreen(new UIMenuAchive());
        return 1;
    }
    return UIWnd::OnCommand(sender);
}

// A solid pixel of an artifact's picture starts its hint; leaving the picture's box ends it; a
// transparent pixel inside the box changes nothing.
int32_t UIMenuArtifact::OnMouseMove(int32_t buttons, int32_t param) {
    const int32_t px = UIPackedX(param), py = UIPackedY(param);
    for (int32_t i = 0; i < artifacts.count; ++i) {
        CArtifakt* a = artifacts[i];
        const int32_t picture = PictureOf(i);
        const TextureRecord* image = g_pScene ? g_pScene->GetTextureImage(picture) : nullptr;
        int32_t left = 0, top = 0, width = 0, height = 0;
        // Without an image the box stays empty and no pointer position can lie in it, so the
        // artifact is treated as left.
        if (image) {
            left = static_cast<int32_t>(a->x);
            top = static_cast<int32_t>(a->y);
            width = image->width;
            height = image->height;
        }
        // Narrows the box at the left and right only. At a scale of 1, an owned picture 80 wide at
        // x 100 reacts from 106 to 174.
        const int32_t margin = a->owned ? ScaleXInt(5) : ScaleXInt(10);
        if (left + margin < px && px < left + width - margin && top < py && py < top + height) {
            if (g_pScene->HitTestTexture(picture, px - left, py - top, 0)) {
                a->hover = a->owned ? 1 : 0;
                // A hint already fully shown goes back to 1 here as well; the next update with
                // time in it overshoots, holds the alpha at 1 and returns it to 2.
                a->hintState = 1;
            }
        } else {
            // State 2 with hover -1 is the pair UpdateHints fades out. An artifact that had no
            // hint gets it too: its alpha falls below 0 in the next timed update and the state
            // returns to 0.
            a->hintState = 2;
            a->hover = -1;
        }
    }
    FocusChildUnderMouse(buttons, param);
    if (UIWnd* focused = FocusedChild()) focused->OnMouseMove(buttons, param);
    return 0;
}

void UIMenuArtifact::UpdateGlows(int32_t ms) {
    for (int32_t i = 0; i < artifacts.count; ++i) {
        CArtifakt* a = artifacts[i];
        // Locked artifacts get an effect too, though Draw shows only those of owned ones.
        if (state != 2 && !a->glow) {
            const TextureRecord* image =
                g_pScene && i < CArtifakt::kCount ? g_pScene->GetTextureImage(pictures[2 * i]) : nullptr;
            // Centred on the owned picture even for a locked artifact; without an image the
            // artifact's corner is used.
            const float cx = image ? a->x + static_cast<float>(image->width) / 2.0f : a->x;
            const float cy = image ? a->y + static_cast<float>(image->height) / 2.0f : a->y;
            a->glow = new CParticleEffect(0, cx, cy, kArtifactGlowTime, kArtifactSparkles);
        }
        if (!a->glow) continue;
        if (state == 2) {
            // Closing: no new sparkles, and the last ones go twice as fast.
            a->glow->emitDuration = a->glow->elapsed;
            a->glow->Update(static_cast<float>(ms) * 0.002f);
        } else {
            // The end of emission is kept one second ahead of the elapsed time, so the sparkles do
            // not run out while the screen is open.
            a->glow->emitDuration = a->glow->elapsed + 1.0f;
            a->glow->Update(static_cast<float>(ms) * 0.001f);
        }
        // While the screen is open a finished effect is replaced in the next update; during
        // closing the pointer stays null.
        if (a->glow->finished) {
            delete a->glow;
            a->glow = nullptr;
        }
    }
}

// Both fades continue from the current alpha, so returning to a half-faded hint does not make it
// jump. With 0.6 seconds to fade in, an update of 30 ms adds 0.05. Hover 0 or more with state 2
// matches neither branch, which holds a full hint steady.
void UIMenuArtifact::UpdateHints(int32_t ms) {
    for (int32_t i = 0; i < artifacts.count; ++i) {
        CArtifakt* a = artifacts[i];
        if (a->hover >= 0 && a->hintState != 2) {
            a->hintAlpha += static_cast<float>(ms) * 0.001f / hintFadeInTime;
            if (a->hintAlpha > 1.0f) {
                a->hintAlpha = 1.0f;
                a->hintState = 2;
            }
        } else if (a->hover == -1 && a->hintState == 2) {
            a->hintAlpha -= static_cast<float>(ms) * 0.001f / hintFadeOutTime;
            if (a->hintAlpha < 0.0f) {
                a->hintAlpha = 0.0f;
                a->hintState = 0;
            }
        }
    }
}

int32_t UIMenuArtifact::Update(int32_t ms) {
    fade = ScreenFadeAlpha(state, timer, fadeInTime, fadeOutTime);
    UpdateGlows(ms);
    // Hints freeze at their current alpha during closing, while the glows still run so they can
    // die out.
    if (state != 2) UpdateHints(ms);
    SetColor(ScreenFadeColour(fade));
    RequestMenuMusic();
    if (StepScreenFade(this, &state, &timer, fadeInTime, fadeOutTime, ms)) UIWnd::Update(ms);
    return 1;
}
