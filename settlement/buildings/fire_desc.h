#pragma once
#include <cstdint>

// One flame of a burning building, kept in the building's list sorted by y.
class CFireDesc {
public:
    // Draws size, phase and phase speed from the main seed, in that order.
    CFireDesc();
    virtual ~CFireDesc() = default;

    int32_t Dying = 0;  // fades out and is removed
    float Size = 0.0f;
    float X = 0.0f, Y = 0.0f;  // on the building picture
    float Strength = 0.0f;     // 0..1
    float Phase = 0.0f;        // 0..1, the flicker
    float PhaseSpeed = 0.0f;   // per second
};
