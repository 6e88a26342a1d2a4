/*
 * Draws two particle effects: a particle source with a pulsing glow sprite under it, and a meteor
 * that falls onto a map cell. Both keep map coordinates and add the current scroll whenever they
 * draw or place a sound. Update moves the clocks and Draw only reads them, so the picture depends
 * on nothing but the stored state. The meteor reports its landing through a hook, which leaves the
 * effect on the cell to other code.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/core/vec_math.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/effect_hooks.h"
#include "game/effects/floating_effect.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"

namespace {
// Gives -1 when no hook is installed; the meteor's Draw shows nothing if no texture comes back for
// the number.
int32_t MeteorFallPicture() { return EffectHooks().meteorPicture ? EffectHooks().meteorPicture() : -1; }

// The sound takes the scrolled screen position at the moment of the call and does not follow later
// scrolling.
void MeteorSound(const char* name, const CParticleEffect& effect) {
    if (!g_pMusicManager) return;
    g_pMusicManager->PlaySoundAtX(name, static_cast<int32_t>(effect.x + EffectScrollX(effect.mapRelative)),
                                  static_cast<int32_t>(effect.y + EffectScrollY(effect.mapRelative)));
}
}  // namespace

CVolcanoParticleEffect::CVolcanoParticleEffect(int32_t mapRelativeFlag, float px, float py, int32_t glowPicture,
                                               int32_t desc)
    : CParticleEffect(mapRelativeFlag, px, py), picture(glowPicture) {
    const float duration = 10.0f + RandomFloat(20.0f);
    Init(px, py, duration, desc);
    // A random starting phase keeps several glows from pulsing in step.
    glowPhase = RandomFloat(1.0f);
}

// Rises over the first 0.5, holds at 1 and falls over the last 0.5. With a duration of 10, e =
// 0.25 and e = 9.75 both give 0.5. Past the end the result is negative, which Draw takes as no
// glow.
float CVolcanoParticleEffect::GlowLevel(float e, float duration) {
    if (e < 0.5f) return 2.0f * e;
    if (e < duration - 0.5f) return 1.0f;
    return 1.0f - 2.0f * (e - (duration - 0.5f));
}

int32_t CVolcanoParticleEffect::Update(float dt) {
    glowPhase += 0.7f * dt;
    // One subtraction is enough to stay below 1 as long as 0.7 * dt does not exceed 1.
    if (glowPhase >= 1.0f) glowPhase -= 1.0f;
    return CParticleEffect::Update(dt);
}

// The glow goes down first, so the particles are drawn over it.
int32_t CVolcanoParticleEffect::Draw(float alpha) {
    TextureRecord* record = g_pScene ? g_pScene->GetTextureImage(picture) : nullptr;
    if (record) {
        float d = GlowLevel(elapsed, emitDuration);
        if (d > 0.0f) {
            d = std::min(d, 1.0f);
            // The level scales the animation time, not the brightness: level 0.5 at phase 0.8
            // shows the frame at 400 ms. The cap at 999 keeps the time inside the one-second
            // cycle.
            const int32_t timeMs = std::min(static_cast<int32_t>(d * glowPhase * 1000.0f), 999);
            const uint32_t grey = EffectByte(alpha);
            // The fade is carried by the three colour channels while the top byte stays full, so a
            // byte of 0x80 gives 0xFF808080.
            const uint32_t colour = 0xFF000000u | grey << 16 | grey << 8 | grey;
            const float px = x + EffectScrollX(mapRelative), py = y + EffectScrollY(mapRelative);
            grDrawSprite(kEffectAddWord, static_cast<int32_t>(px - static_cast<float>(record->width) / 2.0f),
                         static_cast<int32_t>(py - static_cast<float>(record->height) / 2.0f), record->width,
                         record->height, record, 0, 0, record->width, record->height, colour, timeMs);
        }
    }
    return CParticleEffect::Draw(alpha);
}

CEffect* CVolcanoParticleEffect::Clone() {
    auto* copy = new CVolcanoParticleEffect(mapRelative, x, y, picture, descIndex);
    // The constructor has just drawn a new duration and phase, so the source's values must be
    // written after it.
    copy->CopyParticleState(*this);
    copy->constantColour = constantColour;
    copy->elapsed = elapsed;
    copy->emitDuration = emitDuration;
    copy->glowPhase = glowPhase;
    return copy;
}

CMeteorEffect::CMeteorEffect(int32_t mapRelativeFlag, float px, float py, int32_t cellCol, int32_t cellRow)
    : CParticleEffect(mapRelativeFlag, px, py), col(cellCol), row(cellRow) {
    // The draw of 0 or 1 becomes -1 or 1, the sign of the horizontal movement.
    direction = RandomInt(2);
    if (direction == 0) direction = -1;
    fallLeft() = 1.0f;
    fadeIn() = 0.0f;
    MeteorSound("effect_meteor1", *this);
}

// The fade-in is complete after 0.2 and the fall after 1, both measured in dt.
int32_t CMeteorEffect::Update(float dt) {
    fadeIn() = std::min(1.0f, fadeIn() + 5.0f * dt);
    fallLeft() -= dt;
    if (fallLeft() <= 0.0f) {
        fallLeft() = 0.0f;
        // The guard makes the impact and its sound happen once, even if Update is called again
        // after landing.
        if (!finished) {
            finished = 1;
            if (EffectHooks().meteorImpact) EffectHooks().meteorImpact(col, row);
            MeteorSound("effect_meteor2", *this);
        }
    }
    return 1;
}

int32_t CMeteorEffect::Draw(float alpha) {
    if (finished) return 0;
    const float a = fadeIn() * alpha;
    // The fraction of twice the remaining fall plays the animation two times, running downwards:
    // 0.75 left gives 1.5, so phase 0.5 and 500 ms.
    const float phase = std::clamp(2.0f * fallLeft() - std::floor(2.0f * fallLeft()), 0.0f, 1.0f);
    Vector2f v;
    VecNormalize(v, 64.0f, 67.0f);
    if (direction < 1) v.x = -v.x;
    // The meteor starts 490 scaled units before the point and ends 10 beyond it, along a unit
    // vector of about (0.69, 0.72). ScaleX serves both axes, so the slope of the path is the same
    // at every screen size.
    const float px = x + ScaleX(10) * v.x - ScaleX(500) * v.x * fallLeft() + EffectScrollX(mapRelative);
    const float py = y + ScaleX(10) * v.y - ScaleX(500) * v.y * fallLeft() + EffectScrollY(mapRelative);
    TextureRecord* record = g_pScene ? g_pScene->GetTextureImage(MeteorFallPicture()) : nullptr;
    if (!record) return 1;
    const int32_t w = record->width, h = record->height;
    const uint32_t colour = 0x00FFFFFFu | EffectByte(a) << 24;
    const int32_t timeMs = static_cast<int32_t>(phase * 1000.0f);
    // A fall to the right puts the picture's lower right corner on the path; the other direction
    // starts at px with a negative width.
    if (direction == 1)
        grDrawSprite(kEffectBlendWord, static_cast<int32_t>(px - static_cast<float>(w)),
                     static_cast<int32_t>(py - static_cast<float>(h)), w, h, record, 0, 0, w, h, colour, timeMs);
    else
        grDrawSprite(kEffectBlendWord, static_cast<int32_t>(px), static_cast<int32_t>(py - static_cast<float>(h)), -w,
                     h, record, 0, 0, w, h, colour, timeMs);
    return 1;
}

CEffect* CMeteorEffect::Clone() {
    auto* copy = new CMeteorEffect(mapRelative, x, y, col, row);
    copy->fallLeft() = elapsed;
    copy->fadeIn() = opacity;
    copy->direction = direction;
    copy->finished = finished;
    return copy;
}
