#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "host/audio_device.h"

// What the device's buffers share with the mixer. The mixer's lock is short: held by the audio
// callback for one mix and by a buffer call for a few field writes or one copy of locked bytes.
namespace host {

struct AudioPcm {
    std::vector<uint8_t> bytes;
    WaveFormat format;
    uint32_t frames = 0;
};

struct AudioMixerCore {
    std::mutex lock;
    std::vector<AudioBuffer*> voices;
    // The mix sums into this before it is cut to 16 bits; sized once, never grown by the mix.
    std::vector<float> accumulator;
};

// Frames mixed per pass over the voices.
constexpr uint32_t kMixChunkFrames = 1024;
// How far the write cursor runs ahead of the play cursor of a playing buffer.
constexpr uint32_t kWriteLeadFrames = 441;

}  // namespace host
