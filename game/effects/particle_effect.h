#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "game/effects/effect.h"

namespace PyroParticles {
class IPyroEmitter;
}

// Drives every emitter of a particle file at one point: new particles while the emit time lasts,
// then the effect ends with the last particle.
class CParticleEffect : public CEffect {
public:
    // By file name (registered with the scene when new) or by the scene's particle index.
    CParticleEffect(int32_t mapRelative, float x, float y, float emitDuration, const char* particleFile);
    CParticleEffect(int32_t mapRelative, float x, float y, float emitDuration, int32_t descIndex);
    // No particle file: the base of effects that draw by themselves.
    CParticleEffect(int32_t mapRelative, float x, float y);
    ~CParticleEffect() override;

    void Init(float x, float y, float emitDuration, int32_t descIndex);
    void Stop() override;
    int32_t Update(float dt) override;
    int32_t Draw(float alpha) override;
    void Release() override;
    CEffect* Clone() override;

    int32_t constantColour = 1;  // tint left alone; an opacity below 1 stops new particles
    float scale = 1.0f;
    float opacity = 1.0f;  // the alpha of the last draw
    float x = 0.0f, y = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
    float extra1 = 0.0f, extra2 = 0.0f;
    int32_t descIndex = -1;
    float emitDuration = 0.0f;
    float elapsed = 0.0f;
    TArray<PyroParticles::IPyroEmitter*> instances;

protected:
    void DeleteInstances();
    // Takes the extra values, offsets, finished flag, opacity and scale of another effect.
    void CopyParticleState(const CParticleEffect& other);
};

// A volcano: smoke particles over a glowing picture that fades in and out with the emission.
class CVolcanoParticleEffect : public CParticleEffect {
public:
    CVolcanoParticleEffect(int32_t mapRelative, float x, float y, int32_t picture, int32_t descIndex);
    int32_t Update(float dt) override;
    int32_t Draw(float alpha) override;
    CEffect* Clone() override;

    // The glow level at an elapsed time for an emit time: up in the first half second, down in the last.
    static float GlowLevel(float elapsed, float duration);

    int32_t picture = -1;
    float glowPhase = 0.0f;
};

// A meteor falling for a second onto a cell; the world is told of the impact once.
class CMeteorEffect : public CParticleEffect {
public:
    CMeteorEffect(int32_t mapRelative, float x, float y, int32_t col, int32_t row);
    int32_t Update(float dt) override;
    int32_t Draw(float alpha) override;
    CEffect* Clone() override;

    int32_t direction = 1;  // -1 comes from the right
    int32_t col = 0, row = 0;
    // The inherited opacity is the fade-in and the elapsed time the fall time left.
    float& fadeIn() { return opacity; }
    float& fallLeft() { return elapsed; }
};
