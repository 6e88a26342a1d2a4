#pragma once
#include <cstdint>

// The appear or disappear effect of a window: over `period` milliseconds of the window's own clock
// the window turns, scales and moves its centre toward (x, y). Odd types grow from the window as
// laid out to the full transformation, even types shrink back; types from 4 move along the
// square of the progress. The effect also decides whether the window takes input.
struct UIEffect {
    uint8_t type = 0;
    int32_t period = 1000;  // ms
    int32_t start = 0;      // the window clock when the effect started
    int16_t x = 0, y = 0;   // where the window's centre stands at full transformation
    float rotate = 0.0f;    // radians at full transformation
    float scale = 1.0f;     // at full transformation, never below 0

    // Reads type, period, x, y, scale and rotate (degrees) from a section of an ini file.
    void LoadEffect(const char* iniPath, const char* section);
    bool Running(int32_t time) const { return time - start <= period; }
    // Elapsed time over the period, at most 1; an effect without a period has finished.
    float Progress(int32_t time) const;
    // 0 the window as laid out, 1 the full transformation.
    float Weight(int32_t time) const;
    // 1 when input passes: a moving type while it runs, or an odd type at any time.
    int32_t AcceptsInput(int32_t time) const;
    // Whether drawing applies the transformation: a moving type while it runs or when odd.
    bool Transforms(int32_t time) const;
    // The world matrix (row-major, row vectors) for a window centred on (cx, cy).
    void Transform(int32_t time, int16_t cx, int16_t cy, float out[16]) const;
    // Sets that matrix as the device's world transform.
    void ApplyEffect(int32_t time, int16_t cx, int16_t cy) const;
};
