#pragma once
#include <cstdint>

// The quake's shaking, the waits of the fire and damage disasters, and the pauses between the
// crowd's joy and fear sounds.
struct MapDisasters {
    float QuakeTimer = 0.0f;
    float QuakeShakeStep = 0.0f;
    float QuakeDirX = 0.0f;
    float QuakeDirY = 0.0f;
    int32_t FireDisastersOn = 0;
    float FireDisasterTimer = 0.0f;
    int32_t DamageDisastersOn = 0;
    float DamageDisasterTimer = 0.0f;
    float JoySoundTimer = 0.0f;
    float FearSoundTimer = 0.0f;
};
