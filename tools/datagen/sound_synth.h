#pragma once
#include <cstdint>
#include <vector>

// The demo data's sounds, composed in code: short effects and the music tracks, as 16-bit
// samples in one channel.
namespace datagen {

enum class EffectKind { BlipHigh, BlipLow, Click, Chime, Good, Bad, Rumble, Crack, Whoosh, Thud, Sparkle, Coin };

std::vector<int16_t> SynthEffect(EffectKind kind, double pitch, uint32_t rate);
// An ambient bed of the seconds given: wind (filtered noise) or a chorus of chirps over it.
std::vector<int16_t> SynthAmbient(bool chirps, double seconds, uint32_t rate, uint32_t seed);
// A tune of bars of four beats over a bass line, from a pentatonic scale on root Hz.
std::vector<int16_t> SynthTune(uint32_t seed, int bars, double beatSeconds, double rootHz, uint32_t rate);

}  // namespace datagen
