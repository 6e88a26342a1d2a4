/*
 * Moves and fades the rising effects and gives them shared helpers for measuring text and drawing
 * pictures. Update spends the life and moves the position; a derived Draw begins with StartDraw,
 * which decides whether to draw and works out alpha and screen position. Hooks and scene are
 * looked up on each call, so a missing one gives zero scroll, empty text or no picture.
 */
#include "game/effects/floating_effect.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/wide_text.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/effects/effect_hooks.h"
#include "game/scene/scene.h"

uint32_t EffectByte(float v) {
    const float byte = v * 255.0f;
    // The negated test sends NaN to 0 too, and both limits are handled before the cast, which is
    // undefined for a float out of range. 0.5 gives 127.5, cut to 127.
    if (!(byte > 0.0f)) return 0;
    return byte >= 255.0f ? 255u : static_cast<uint32_t>(byte);
}

float EffectScrollX(int32_t mapRelative) {
    return mapRelative && EffectHooks().scrollX ? EffectHooks().scrollX() : 0.0f;
}
float EffectScrollY(int32_t mapRelative) {
    return mapRelative && EffectHooks().scrollY ? EffectHooks().scrollY() : 0.0f;
}

// Screen y grows downwards, so the negated speed makes the effect rise; vx keeps its 0.
CFloatingEffect::CFloatingEffect(int32_t mapRelativeFlag, const char* effectName, float px, float py, float lifeTime)
    : CEffect(mapRelativeFlag, effectName),
      x(px),
      y(py),
      vy(-(kEffectRiseSpeed + RandomFloat(kEffectRiseRandom))),
      life(lifeTime) {}

int32_t CFloatingEffect::Update(float dt) {
    life -= dt;
    if (life <= 0.0f) finished = 1;
    x += dt * vx;
    y += dt * vy;
    return 1;
}

bool CFloatingEffect::StartDraw(float alpha, EffectDrawState* state, int32_t* result) const {
    if (finished) {
        *result = 0;
        return false;
    }
    // Life above one second counts as full, which limits the fade to the last second: life 0.5
    // with alpha 0.5 gives 0.25, byte 63.
    const float a = std::min(life, 1.0f) * alpha;
    if (a <= 0.0f) {
        *result = 1;
        return false;
    }
    state->alphaByte = EffectByte(a);
    state->colour = 0x00FFFFFFu | (state->alphaByte << 24);
    state->x = x + EffectScrollX(mapRelative);
    state->y = y + EffectScrollY(mapRelative);
    *result = 1;
    return true;
}

// Called after a clone's constructor, so that the copy gets the source's speed in place of the
// random one just drawn.
void CFloatingEffect::CopyFloating(const CFloatingEffect& other) {
    x = other.x;
    y = other.y;
    vx = other.vx;
    vy = other.vy;
    life = other.life;
    finished = other.finished;
}

namespace effect_text {

const char16_t* OrEmpty(const char16_t* text) { return text ? text : u""; }

const char16_t* Interface(int32_t position) {
    return OrEmpty(EffectHooks().interfaceText ? EffectHooks().interfaceText(position) : nullptr);
}

float Width(int32_t font, const char16_t* text) { return g_pScene ? g_pScene->GetTextWidth(font, text) : 0.0f; }
float Height(int32_t font) { return g_pScene ? g_pScene->GetFontHeight(font) : 0.0f; }

// The width is tested with the scale the height has already reduced, so the result meets both
// limits. A text 300 x 40 in a box 100 x 20 goes from 1 to 0.5, then at 150 wide to 0.333. Without
// a scene both measures are 0 and the scale comes back unchanged.
float Fit(int32_t font, const char16_t* text, float scale, float boxWidth, float boxHeight) {
    const float h = Height(font);
    if (h * scale > boxHeight) scale *= boxHeight / (h * scale);
    const float w = Width(font, text);
    if (w * scale > boxWidth) scale *= boxWidth / (w * scale);
    return scale;
}

std::u16string Number(int32_t n) {
    char16_t* text = IntToText(n);
    std::u16string out = text ? text : u"";
    // The text is the caller's to free, so it is copied first.
    std::free(text);
    return out;
}

TextureRecord* Picture(int32_t picture) { return g_pScene ? g_pScene->GetTextureImage(picture) : nullptr; }

void DrawPicture(int32_t picture, uint32_t word, float x, float y, uint32_t colour, int32_t timeMs, int32_t width,
                 int32_t height) {
    TextureRecord* record = Picture(picture);
    if (!record) return;
    grDrawSprite(word, static_cast<int32_t>(x), static_cast<int32_t>(y), width ? width : record->width,
                 height ? height : record->height, record, 0, 0, record->width, record->height, colour, timeMs);
}

}  // namespace effect_text
