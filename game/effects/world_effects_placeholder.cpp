// Stand-ins until the floating texts, the particle bursts and the meteor fall are drawn: each
// keeps where and what it shows and ends at its first update.
#include "game/effects/world_effects.h"

CTextEffect::CTextEffect(int32_t mapRelative, float px, float py, int32_t text)
    : CEffect(mapRelative, "text"), x(px), y(py), textIndex(text) {
    if (textIndex < 0) finished = 1;
}

CResourceEffectText::CResourceEffectText(int32_t mapRelative, float px, float py,
                                         const TArray<CResource*>& missing, float f)
    : CEffect(mapRelative, "resource_text"), x(px), y(py), elementCount(missing.count), factor(f) {}

CParticleEffect::CParticleEffect(int32_t mapRelative, float px, float py, float emit, const char* file)
    : CEffect(mapRelative, file ? file : ""), x(px), y(py), emitDuration(emit) {}

CMeteorEffect::CMeteorEffect(int32_t mapRelative, float px, float py, int32_t c, int32_t r)
    : CEffect(mapRelative, "meteor"), x(px), y(py), col(c), row(r) {}
