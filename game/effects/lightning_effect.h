#pragma once
#include <cstdint>

#include "game/effects/effect.h"

// A lightning flash of two thirds of a second: three frames of the lightning picture added to the
// screen, the first fading first and the third last.
class CLightningEffect : public CEffect {
public:
    CLightningEffect(int32_t mapRelative, float x, float y);
    int32_t Update(float dt) override;
    int32_t Draw(float alpha) override;
    void Release() override;
    CEffect* Clone() override;

    // The levels of the three frames (first, second, third) at a progress.
    static void LayerLevels(float progress, float levels[3]);

    float flashA = 0.0f;
    float flashB = 0.0f;
    float progress = 0.0f;
    float x = 0.0f, y = 0.0f;
};
