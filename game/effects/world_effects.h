#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "game/effects/effect.h"

class CResource;

// The effects the world's rules start: a rising warning text, the card of missing resources, a
// particle burst and a falling meteor.
class CTextEffect : public CEffect {
public:
    CTextEffect(int32_t mapRelative, float x, float y, int32_t textIndex);
    float x = 0.0f, y = 0.0f;
    int32_t textIndex = -1;
};

class CResourceEffectText : public CEffect {
public:
    CResourceEffectText(int32_t mapRelative, float x, float y, const TArray<CResource*>& missing, float factor);
    float x = 0.0f, y = 0.0f;
    int32_t elementCount = 0;
    float factor = 1.0f;
};

class CParticleEffect : public CEffect {
public:
    CParticleEffect(int32_t mapRelative, float x, float y, float emitDuration, const char* particleFile);
    float x = 0.0f, y = 0.0f;
    float emitDuration = 0.0f;
};

class CMeteorEffect : public CEffect {
public:
    CMeteorEffect(int32_t mapRelative, float x, float y, int32_t col, int32_t row);
    float x = 0.0f, y = 0.0f;
    int32_t col = -1, row = -1;
};
