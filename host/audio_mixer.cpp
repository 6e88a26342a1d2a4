/*
 * Mixes every playing buffer into 16-bit stereo. The device's mix call takes the core's lock, then
 * works in chunks: it clears a float accumulator, lets each voice add its resampled and scaled
 * frames, and clips the sums into the output. Sample size and channel count are template
 * parameters, chosen once per voice and chunk, so the inner loop does not branch on the format.
 * Play positions live in the buffers and are written back after each chunk, which lets the next
 * one continue seamlessly.
 */
#include <algorithm>
#include <cstring>

#include "host/audio_device.h"
#include "host/audio_mixer_core.h"

namespace host {
namespace {

// Both sizes come out on the 16-bit scale. An 8-bit sample is unsigned around 128, so 0 becomes
// -32768, 128 becomes 0 and 255 becomes 32512.
template <uint32_t Bits>
inline float MixerSampleAt(const uint8_t* p) {
    if constexpr (Bits == 16) {
        return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))));
    } else {
        return static_cast<float>((static_cast<int32_t>(p[0]) - 128) * 256);
    }
}

// A working copy of the buffer's fields for one chunk; only the position is copied back.
struct MixerVoiceState {
    const uint8_t* data;
    uint32_t frames;
    uint64_t position;
    uint64_t step;
    float gainLeft;
    float gainRight;
    bool looping;
};

// Adds n frames of one voice into the accumulator, resampling with a straight line between
// neighbouring frames. Returns false when a buffer played once reached its end.
template <uint32_t Bits, uint32_t Channels>
bool MixerAddVoice(MixerVoiceState& v, float* acc, uint32_t n) {
    constexpr uint32_t kFrameBytes = Bits / 8 * Channels;
    constexpr uint32_t kSecond = Bits / 8;
    const uint64_t end = static_cast<uint64_t>(v.frames) << 32;
    // Needs at least one frame, or this would wrap; MixChunk skips empty buffers.
    const uint32_t last = v.frames - 1;
    uint64_t pos = v.position;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t idx = static_cast<uint32_t>(pos >> 32);
        // The low 32 bits are the fraction of a frame: 0x80000000 gives 0.5, halfway between two
        // neighbours.
        const float frac = static_cast<float>(static_cast<uint32_t>(pos)) * (1.0f / 4294967296.0f);
        uint32_t next = idx + 1;
        // The last frame blends into the first when looping, and into itself otherwise, so nothing
        // is read past the end.
        if (next > last) next = v.looping ? 0 : last;
        const uint8_t* a = v.data + static_cast<size_t>(idx) * kFrameBytes;
        const uint8_t* b = v.data + static_cast<size_t>(next) * kFrameBytes;
        const float l0 = MixerSampleAt<Bits>(a), l1 = MixerSampleAt<Bits>(b);
        const float l = l0 + (l1 - l0) * frac;
        float r = l;
        if constexpr (Channels == 2) {
            const float r0 = MixerSampleAt<Bits>(a + kSecond), r1 = MixerSampleAt<Bits>(b + kSecond);
            r = r0 + (r1 - r0) * frac;
        }
        acc[2 * i] += l * v.gainLeft;
        acc[2 * i + 1] += r * v.gainRight;
        pos += v.step;
        if (pos >= end) {
            if (!v.looping) {
                // Rewound, so a later start without a new position begins at the first frame. The
                // rest of the chunk gets nothing from this voice.
                v.position = 0;
                return false;
            }
            // The remainder keeps the overshoot: with 4 frames, 4.25 becomes 0.25. It also holds
            // when one step is longer than the whole buffer.
            pos %= end;
        }
    }
    v.position = pos;
    return true;
}

bool MixerAddBuffer(const AudioPcm& pcm, MixerVoiceState& v, float* acc, uint32_t n) {
    const bool stereo = pcm.format.channels == 2;
    if (pcm.format.bitsPerSample == 16)
        return stereo ? MixerAddVoice<16, 2>(v, acc, n) : MixerAddVoice<16, 1>(v, acc, n);
    return stereo ? MixerAddVoice<8, 2>(v, acc, n) : MixerAddVoice<8, 1>(v, acc, n);
}

// Saturates loud sums instead of letting them wrap, and rounds halves away from zero: 1.5 gives 2
// and -1.5 gives -2.
inline int16_t MixerClip(float x) {
    if (x >= 32767.0f) return 32767;
    if (x <= -32768.0f) return -32768;
    return static_cast<int16_t>(x < 0.0f ? x - 0.5f : x + 0.5f);
}

}  // namespace

// Friend of AudioBuffer through AudioMixerCore: reads and moves the voices' play positions.
struct AudioMixerAccess {
    static void MixChunk(AudioMixerCore& core, float* acc, uint32_t n) {
        for (AudioBuffer* b : core.voices) {
            if (!b->playing_ || b->pcm_->frames == 0) continue;
            MixerVoiceState v{b->pcm_->bytes.data(), b->pcm_->frames, b->position_, b->step_,
                              b->gainLeft_,          b->gainRight_,   b->looping_};
            if (!MixerAddBuffer(*b->pcm_, v, acc, n)) b->playing_ = false;
            b->position_ = v.position;
        }
    }
};

void AudioDevice::Mix(int16_t* out, uint32_t frames) {
    std::lock_guard<std::mutex> hold(core_->lock);
    float* acc = core_->accumulator.data();
    while (frames > 0) {
        // The accumulator holds one chunk, so 2500 frames are mixed as 1024, 1024 and 452.
        const uint32_t n = std::min(frames, kMixChunkFrames);
        std::fill(acc, acc + 2 * n, 0.0f);
        AudioMixerAccess::MixChunk(*core_, acc, n);
        for (uint32_t i = 0; i < 2 * n; ++i) out[i] = MixerClip(acc[i]);
        out += 2 * n;
        frames -= n;
    }
}

int32_t AudioDevice::PlayingCount() const {
    std::lock_guard<std::mutex> hold(core_->lock);
    int32_t n = 0;
    for (AudioBuffer* b : core_->voices) n += b->playing_ ? 1 : 0;
    return n;
}

}  // namespace host
