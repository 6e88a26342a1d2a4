#pragma once
#include <cstdint>

// Linear congruential generators: seed = seed * 214013 + 2531011 (32-bit wrap-around), drawing
// (seed >> 16) & 0x7FFF, 0 to 32767. Saves and replays depend on the exact order of draws.

inline constexpr int32_t kRandomStartSeed = 125423;

// The main seed (RandomFloat, RandomInt; the world reseeds it from the millisecond clock) and the
// second and third seeds that the world's food bookkeeping uses.
extern int32_t g_randomSeed;
extern int32_t g_randomSeed2;
extern int32_t g_randomSeed3;

// A seed from a clock reading: its thousandfold. A reading whose thousandfold lies beyond the
// 32-bit range gives the lowest seed, the value levels have always drawn from on a long-running
// clock (their start pictures depend on it).
inline int32_t SeedFromClock(float reading) {
    const double scaled = static_cast<double>(reading) * 1000.0;
    if (!(scaled >= -2147483648.0 && scaled < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(scaled);
}

// Puts all three global seeds back to their start value.
void ResetRandomSeeds();

// Steps the generator held in seed and returns the drawn value.
inline int32_t RandomStep(int32_t& seed) {
    seed = static_cast<int32_t>(static_cast<uint32_t>(seed) * 214013u + 2531011u);
    return (seed >> 16) & 0x7FFF;
}

// v * a * 2^-15: [0, a).
inline float RandomValueToFloat(int32_t v, float a) { return static_cast<float>(v) * a * (1.0f / 32768.0f); }
// a * v / 32768 in 32-bit arithmetic (the product wraps, as saved sequences expect), truncated
// toward zero.
inline int32_t RandomValueToInt(int32_t v, int32_t a) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(v)) / 32768;
}

float RandomFloat(float a);
int32_t RandomInt(int32_t a);
float RandomFloat2(float a);
int32_t RandomInt2(int32_t a);
float RandomFloat3(float a);
int32_t RandomInt3(int32_t a);

// A generator with a seed of its own (the music manager owns one).
struct RandomSource {
    int32_t seed = kRandomStartSeed;
    void SetSeed(int32_t s) { seed = s; }
    int32_t Next() { return RandomStep(seed); }
};

// range * v / 32768 from the source's generator, truncated toward zero.
inline int32_t RandomNext(RandomSource& source, int32_t range) { return RandomValueToInt(source.Next(), range); }
