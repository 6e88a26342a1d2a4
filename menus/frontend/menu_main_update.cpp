// The title screen's step: its pictures, birds, letters, effects and clouds, and its fades.
#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/files/settings.h"
#include "engine/graphics/texture_record.h"
#include "game/cursor.h"
#include "game/effects/particle_effect.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/windows/menu.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/menu_player.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"

namespace {

// The overshoot is carried into the next round: 790 + 16 with a period of 800 gives 6. The test
// for a positive period keeps the remainder from dividing by zero.
void AdvanceMainPictureTime(const TextureRecord* picture, int32_t* time, int32_t ms) {
    if (!picture) return;
    *time += ms;
    const int32_t period = grGetAnimPeriod(picture);
    if (period > 0 && *time > period) *time %= period;
}

// Takes off a single turn, so a step must be shorter than one full phase. The fastest phase here,
// the wings at 0.8 a second, allows steps of up to 1.25 s.
void WrapMainPhase(float* phase) {
    if (*phase >= 1.0f) *phase -= 1.0f;
}

}  // namespace

void UIMenuMain::UpdatePictureTimes(int32_t ms) {
    for (int32_t i = 0; i < 3; ++i) AdvanceMainPictureTime(fountains[i], &fountainTimes[i], ms);
    AdvanceMainPictureTime(leftWater, &leftWaterTime, ms);
    AdvanceMainPictureTime(upperLeftWater, &upperLeftWaterTime, ms);
    AdvanceMainPictureTime(rightWater, &rightWaterTime, ms);
    AdvanceMainPictureTime(waterfall, &waterfallTime, ms);
}

void UIMenuMain::StartFlock() {
    int32_t count = 1;
    // Half of the flocks are a lone bird, the others have three to six. They share one scale, kind
    // and speed, which keeps the formation together.
    if (RandomInt(2) == 0) count = RandomInt(4) + 3;
    const int32_t kind = RandomInt(2);
    // Birds that pass behind the front clouds are smaller, 0.7 to 0.9, against 0.9 to 1.0 for
    // those in front.
    const float scale = kind == 0 ? RandomFloat(0.2f) + 0.7f : RandomFloat(0.1f) + 0.9f;
    const float direction = RandomInt(2) == 0 ? -1.0f : 1.0f;
    const float width = ScaleX(50.0f);
    const float y0 = ScaleY(RandomFloat(400.0f) + 20.0f);
    // The leader starts just outside the edge it comes from, and each follower one scaled width
    // farther back.
    float x0 = direction > 0.0f ? -width * scale : static_cast<float>(MenuScreenWidth());
    const float spacing = ScaleX(14.0f);
    float offset = 0.0f;
    const float speed = ScaleX(RandomFloat(40.0f) + 60.0f) * direction;
    for (int32_t i = 0; i < count; ++i) {
        auto* bird = new CBird();
        bird->scale = scale;
        bird->kind = kind;
        bird->x = x0;
        bird->y = y0 + offset;
        bird->speedX = speed;
        bird->speedY = 0.0f;
        birds.Add(bird);
        x0 -= direction * width * scale;
        // The flipped sign picks the side, and the step that follows leads away from the leader's
        // line. With a spacing of 14 the offsets run 0, -14, 28, then somewhere from -33.6 to -42.
        offset = -offset;
        // The followers trail the leader, alternately above and below it, ever farther out.
        if (offset <= 0.0f)
            offset -= i <= 1 ? spacing : (RandomFloat(0.6f) + 0.4f) * spacing;
        else
            offset += i <= 1 ? spacing : (RandomFloat(0.6f) + 0.4f) * spacing;
    }
}

void UIMenuMain::UpdateBirds(float dt) {
    const float right = static_cast<float>(MenuScreenWidth()), left = -ScaleX(40.0f);
    for (int32_t i = 0; i < birds.Count();) {
        CBird* bird = birds[i];
        bird->x += dt * bird->speedX;
        bird->y += dt * bird->speedY;
        // Only the edge ahead of the bird counts. Followers start well beyond the edge behind them
        // and would be deleted at once if both were tested.
        if ((bird->speedX > 0.0f && bird->x > right) || (bird->speedX <= 0.0f && bird->x < left)) {
            delete bird;
            // The array holds bare pointers, so the bird is deleted first. The index stays,
            // because its slot now holds a bird that has not been stepped.
            birds.RemoveAt(i);
            continue;
        }
        bird->wingPhase += dt * 0.8f;
        WrapMainPhase(&bird->wingPhase);
        ++i;
    }
}

// A hovered letter wobbles again each time its bounce runs out, with the sound.
void UIMenuMain::UpdateLetters(float dt) {
    for (int32_t i = 0; i < letters.Count(); ++i) {
        CLetter* letter = letters[i];
        if (!letter) continue;
        // UpdateLetterShine returns early between glints, so an old glow would stay lit if it were
        // not cleared here.
        letter->glow = 0.0f;
        if (letter->bounce <= 0.0f) continue;
        // At two units a second a full bounce lasts half a second. A letter at rest was passed
        // over above, so hovering alone does not start one here.
        letter->bounce -= dt * 2.0f;
        if (letter->bounce > 0.0f) continue;
        if (i == hoveredLetter) {
            // Adding 1 instead of setting it keeps the overshoot: -0.02 becomes 0.98, and the
            // wobble runs on evenly.
            letter->bounce += 1.0f;
            if (g_pMusicManager) g_pMusicManager->PlaySoundByName("effect_letter");
        } else {
            letter->bounce = 0.0f;
        }
    }
    UpdateLetterShine(&letters, shineOrder, &shineTimer, dt);
}

// Fading out, the effects stop emitting and play out six times as fast; shown, they keep
// emitting; fading in, they stand still.
void UIMenuMain::UpdateEffects(float dt) {
    if (fadeState == 0) return;
    for (int32_t i = 0; i < effects.Count();) {
        CParticleEffect* effect = effects[i];
        if (fadeState == 2) {
            // Emission ends at the time already elapsed. At six times the speed, the default fade
            // of 0.5 s covers 3 s of the effect.
            effect->emitDuration = effect->elapsed;
            effect->Update(dt * 6.0f);
        } else {
            // The end of emission is moved ahead again at each step, so it stays in front of the
            // elapsed time.
            effect->emitDuration = effect->elapsed + 1.0f;
            effect->Update(dt);
        }
        if (effect->finished) {
            delete effect;
            effects.RemoveAt(i);
            continue;
        }
        ++i;
    }
}

void UIMenuMain::UpdateClouds(int32_t ms) {
    const float right = static_cast<float>(MenuScreenWidth());
    for (int32_t i = 0; i < clouds.Count(); ++i) {
        CCloudUIMainMenu* cloud = clouds[i];
        cloud->x += static_cast<float>(ms) * cloud->speedX * 0.001f;
        cloud->y += static_cast<float>(ms) * cloud->speedY * 0.001f;
        // The same cloud object is used again: it returns off the left edge with a new look,
        // height and speed, and the number of clouds stays the same.
        if (cloud->x >= right) cloud->Reset(0);
    }
}

void UIMenuMain::FadeInEnded() {
    fadeState = 1;
    timer = 0.0f;
    UIAppRoot* root = GetAppRoot();
    if (!root) return;
    if (UIWnd* loader = root->FindChild("MAIN_LOAD")) root->RemoveScreen(loader);
    if (UIWnd* pause = root->FindChild("MENU_GAME")) root->RemoveScreen(pause);
    // The game window is hidden and not removed, so it remains on the root and can be shown again.
    if (UIWnd* game = root->FindChild("GAME_WND")) game->SetHidden(true);
    // Without a usable current player the profile screen asks for one.
    char player[256] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    CheckPlayerName(player, "cur_player");
    if (!player[0]) root->AddScreen(new UIMenuPlayer());
}

// The scenery is stepped first in every fade state, though UpdateEffects holds still during the
// fade-in. Only the alpha, the cursor and the removal depend on fadeState.
int32_t UIMenuMain::Update(int32_t ms) {
    const float dt = static_cast<float>(ms) * 0.001f;
    UpdatePictureTimes(ms);
    RequestMenuMusic();
    wavePhase += dt * 0.55f;
    WrapMainPhase(&wavePhase);
    lighthousePhase += dt * 0.1f;
    WrapMainPhase(&lighthousePhase);
    perchedBirdTimer -= dt;
    // The bird sits for 1 to 4 s, and DrawPerchedBird plays its animation in the last 0.3 s of
    // that wait.
    if (perchedBirdTimer < 0.0f) perchedBirdTimer = RandomFloat(3.0f) + 1.0f;
    flockTimer -= dt;
    if (flockTimer < 0.0f) {
        StartFlock();
        flockTimer = RandomFloat(5.0f) + 5.0f;
    }
    UpdateBirds(dt);
    UpdateLetters(dt);
    UpdateEffects(dt);
    UpdateClouds(ms);
    if (fadeState == 0) {
        alpha = timer / fadeInTime;
        // The alpha is computed first because FadeInEnded sets the timer back to 0. The shown
        // state does not compute it again, so this last value, 1 or a little more, is the one that
        // stays.
        if (timer >= fadeInTime) FadeInEnded();
        SetCursorAlpha(alpha);
        SetColor(ScreenFadeColour(alpha));
        timer += dt;
        UIWnd::Update(ms);
    } else if (fadeState == 2) {
        SetCursorAlpha(1.0f);
        alpha = 1.0f - timer / fadeOutTime;
        if (timer >= fadeOutTime) {
            timer = 0.0f;
            if (UIAppRoot* root = GetAppRoot()) root->RemoveScreen(this);
            // Returns at once, so that no member is used after the screen has been taken off the
            // root.
            return 1;
        }
        SetColor(ScreenFadeColour(alpha));
        timer += dt;
        UIWnd::Update(ms);
    } else {
        // The opening comics do not play over the title screen.
        if (CMenu* comics = g_pScene ? g_pScene->FindMenu(MENU_TYPE_COMICS) : nullptr) {
            // This is repeated on each step while the title is shown, so comics that appear later
            // are closed as well.
            comics->state = MENU_STATE_FADE_OUT;
            comics->fade = 0.0f;
            comics->closed = 1;
        }
        SetCursorAlpha(1.0f);
        UIWnd::Update(ms);
    }
    return 1;
}
