/*
 * Keeps three separate generator states, so draws from one leave the sequences of the other two
 * alone. Each call steps its seed exactly once, even for a = 0, then scales the drawn value: 16384
 * with a = 10 gives 5.
 */
#include "engine/core/random.h"

int32_t g_randomSeed = kRandomStartSeed;
int32_t g_randomSeed2 = kRandomStartSeed;
int32_t g_randomSeed3 = kRandomStartSeed;

void ResetRandomSeeds() { g_randomSeed = g_randomSeed2 = g_randomSeed3 = kRandomStartSeed; }

float RandomFloat(float a) { return RandomValueToFloat(RandomStep(g_randomSeed), a); }
int32_t RandomInt(int32_t a) { return RandomValueToInt(RandomStep(g_randomSeed), a); }
float RandomFloat2(float a) { return RandomValueToFloat(RandomStep(g_randomSeed2), a); }
int32_t RandomInt2(int32_t a) { return RandomValueToInt(RandomStep(g_randomSeed2), a); }
float RandomFloat3(float a) { return RandomValueToFloat(RandomStep(g_randomSeed3), a); }
int32_t RandomInt3(int32_t a) { return RandomValueToInt(RandomStep(g_randomSeed3), a); }
