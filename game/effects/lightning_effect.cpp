/*
 * Plays a lightning flash: a sound when it is made, then three frames of one picture laid over
 * each other as added light. Update runs the progress from 0 to 1 and sets the finished flag at
 * the end; Draw has LayerLevels turn that progress into a brightness for each frame.
 */
#include "game/effects/lightning_effect.h"

#include <algorithm>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/effect_hooks.h"
#include "game/effects/floating_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"

namespace {
int32_t LightningFlashPicture() { return EffectHooks().lightningPicture ? EffectHooks().lightningPicture() : -1; }
}  // namespace

CLightningEffect::CLightningEffect(int32_t mapRelativeFlag, float px, float py)
    : CEffect(mapRelativeFlag, "LIGTNING_EFFECT"), x(px), y(py) {
    if (g_pMusicManager)
        g_pMusicManager->PlaySoundAtX("effect_lightning", static_cast<int32_t>(x + EffectScrollX(mapRelative)),
                                      static_cast<int32_t>(y + EffectScrollY(mapRelative)));
}

int32_t CLightningEffect::Update(float dt) {
    // At 1.5 a second, a step of 0.1 s adds 0.15. The clamp below keeps the progress within the
    // range the ramps are written for.
    progress += 1.5f * dt;
    if (progress >= 1.0f) {
        progress = 1.0f;
        finished = 1;
    }
    // Up until 0.3, full until 0.6, down until 0.9: a progress of 0.75 gives 0.5.
    const float p = progress;
    if (p < 0.3f)
        flashA = p / 0.3f;
    else if (p < 0.6f)
        flashA = 1.0f;
    else if (p < 0.9f)
        flashA = 1.0f - (p - 0.6f) / 0.3f;
    else
        flashA = 0.0f;
    // The same shape with an earlier peak and a longer fall: 0.5 gives 0.5.
    if (p < 0.12f)
        flashB = p / 0.12f;
    else if (p < 0.25f)
        flashB = 1.0f;
    else if (p < 0.75f)
        flashB = 1.0f - 2.0f * (p - 0.25f);
    else
        flashB = 0.0f;
    return 1;
}

void CLightningEffect::LayerLevels(float p, float levels[3]) {
    if (p < 0.1f) {
        levels[0] = levels[1] = levels[2] = p / 0.1f;
        return;
    }
    // After the shared rise each frame fades over a tenth of the progress: 0.75 gives 0, 0.5 and
    // 1. The first two ramps end before the progress does and would go negative without the limit;
    // the third reaches 0 just at 1.
    levels[0] = levels[1] = levels[2] = 1.0f;
    if (p > 0.5f) levels[0] = std::max(0.0f, 1.0f - (p - 0.5f) / 0.1f);
    if (p > 0.7f) levels[1] = std::max(0.0f, 1.0f - (p - 0.7f) / 0.1f);
    if (p > 0.9f) levels[2] = 1.0f - (p - 0.9f) / 0.1f;
}

int32_t CLightningEffect::Draw(float alpha) {
    if (finished) return 0;
    TextureRecord* picture = g_pScene ? g_pScene->GetTextureImage(LightningFlashPicture()) : nullptr;
    if (!picture) return 1;
    float levels[3];
    LayerLevels(progress, levels);
    const int32_t w = picture->width, h = picture->height;
    const float px = x + EffectScrollX(mapRelative), py = y + EffectScrollY(mapRelative);
    // Third frame first, with the third level; the first frame last.
    constexpr int32_t kFrameTimes[3] = {10, 600, 999};
    for (int32_t layer = 2; layer >= 0; --layer) {
        // Added light is dimmed through the colour, so alpha goes into the grey and the top byte
        // stays 255.
        const uint32_t grey = EffectByte(alpha * levels[layer]);
        const uint32_t colour = 0xFF000000u | grey << 16 | grey << 8 | grey;
        // The middle of the picture's lower edge sits on the effect's point.
        grDrawSprite(kEffectAddWord, static_cast<int32_t>(px - static_cast<float>(w) / 2.0f),
                     static_cast<int32_t>(py - static_cast<float>(h)), w, h, picture, 0, 0, w, h, colour,
                     kFrameTimes[layer]);
    }
    return 1;
}

void CLightningEffect::Release() { CEffect::OnRelease(); }

CEffect* CLightningEffect::Clone() {
    // The constructor starts at progress 0; copying the progress lets the clone go on from the
    // same moment.
    auto* copy = new CLightningEffect(mapRelative, x, y);
    copy->flashA = flashA;
    copy->flashB = flashB;
    copy->progress = progress;
    copy->finished = finished;
    return copy;
}
