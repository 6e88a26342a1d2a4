#pragma once
#include <cstdint>
#include <utility>
#include <vector>

// Sounds encoded in memory: the demo data generator, the sound tests and the mixing benchmark
// make their WAV and Ogg Vorbis files this way.
namespace audio_encode {

// A RIFF WAVE file of PCM bytes as they stand (8-bit unsigned or 16-bit signed little-endian).
std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& pcm, uint16_t channels, uint32_t rate, uint16_t bits);
// The same from 16-bit samples, interleaved.
std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate);
// Ogg Vorbis of 16-bit samples, interleaved, at a variable bit rate of the given quality (-0.1 … 1).
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate,
                               float quality = 0.3f);

// Synthesis helpers: a sine of the frequency with a short fade at both ends, and a list of notes
// (frequency, seconds; 0 Hz rests) played one after another, in one channel.
std::vector<int16_t> Tone(double hz, double seconds, uint32_t rate, double amplitude = 0.4);
std::vector<int16_t> Melody(const std::vector<std::pair<double, double>>& notes, uint32_t rate, double amplitude = 0.3);
// Mono samples spread to two channels (the right one delayed a little, for width).
std::vector<int16_t> ToStereo(const std::vector<int16_t>& mono, uint32_t delayFrames = 0);

}  // namespace audio_encode
