#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace host {
class AudioBuffer;
class AudioDevice;
}  // namespace host
class CFileSND;
struct SoundObject;

// Called once when a fade or the track ends, then cleared.
using SoundFadeCallback = void (*)(SoundObject* sound);

// The flags word of a sound.
namespace snd_flag {
constexpr uint32_t kPlaying = 1u << 0;
constexpr uint32_t kLoop = 1u << 1;
constexpr uint32_t kCategoryShift = 2;
constexpr uint32_t kCategoryMask = 3u << kCategoryShift;
constexpr uint32_t kUpdate = 1u << 4;
constexpr uint32_t kAutoFree = 1u << 5;
constexpr uint32_t kFadeShift = 6;
constexpr uint32_t kFadeMask = 0x3Fu << kFadeShift;
constexpr uint32_t kVariantShift = 12;
constexpr uint32_t kVariantMask = 0xFu << kVariantShift;
constexpr uint32_t kCountShift = 16;
constexpr uint32_t kCountMask = 0xFu << kCountShift;
constexpr uint32_t kPausedByDeactivation = 1u << 20;
constexpr uint32_t kOnce = 1u << 21;
}  // namespace snd_flag

// Fade modes; several may be combined.
namespace snd_fade {
constexpr int32_t kInByPosition = 1;   // over the first fade time of the track
constexpr int32_t kOutByPosition = 2;  // over the last fade time of the track
constexpr int32_t kInByTimer = 4;
constexpr int32_t kOutByTimer = 8;   // then stop
constexpr int32_t kEndOnTimer = 16;  // when the timer runs out, end the fade (callback)
constexpr int32_t kEndOnTrack = 32;  // at the end of the track, end the fade (callback)
}  // namespace snd_fade

// Categories select the master volume.
namespace snd_category {
constexpr int32_t kSound = 0;
constexpr int32_t kMusic = 1;
constexpr int32_t kThird = 2;
}  // namespace snd_category

// One audio file of a sound, played through its own buffer.
struct SoundVariant {
    int32_t radiusSq = 0;
    std::string file;
    float minVolume = 0.0f, maxVolume = 1.0f;
    float minFrequency = 0.0f, maxFrequency = 1.0f;
    float pan = 0.0f;
    host::AudioBuffer* buffer = nullptr;  // null when the file failed to load
    CFileSND* reader = nullptr;           // streamed variants only
    // Bytes of the file written into the ring, and bytes played, since the last rewind.
    int64_t written = 0;
    int64_t played = 0;

    // Stops and releases the buffer and deletes the reader.
    void Release();
};

struct SoundObject {
    uint32_t flags = 1u << snd_flag::kCountShift;
    float volume = 1.0f;
    std::string name;
    int32_t fadeTimer = 0;
    SoundFadeCallback fadeCallback = nullptr;
    std::vector<SoundVariant> variants;  // one slot, or eight for a sound listing its variants

    explicit SoundObject(int32_t slots) : variants(static_cast<size_t>(slots)) {}
    ~SoundObject();
    SoundObject(const SoundObject&) = delete;
    SoundObject& operator=(const SoundObject&) = delete;

    bool Has(uint32_t bit) const { return (flags & bit) != 0; }
    void Set(uint32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
    int32_t Category() const {
        return static_cast<int32_t>((flags & snd_flag::kCategoryMask) >> snd_flag::kCategoryShift);
    }
    void SetCategory(int32_t c) {
        SetField(snd_flag::kCategoryMask, snd_flag::kCategoryShift, static_cast<uint32_t>(c));
    }
    int32_t FadeMode() const { return static_cast<int32_t>((flags & snd_flag::kFadeMask) >> snd_flag::kFadeShift); }
    void SetFadeMode(int32_t m) { SetField(snd_flag::kFadeMask, snd_flag::kFadeShift, static_cast<uint32_t>(m)); }
    int32_t VariantIndex() const {
        return static_cast<int32_t>((flags & snd_flag::kVariantMask) >> snd_flag::kVariantShift);
    }
    void SetVariantIndex(int32_t i) {
        SetField(snd_flag::kVariantMask, snd_flag::kVariantShift, static_cast<uint32_t>(i));
    }
    int32_t VariantCount() const {
        return static_cast<int32_t>((flags & snd_flag::kCountMask) >> snd_flag::kCountShift);
    }
    void SetVariantCount(int32_t n) { SetField(snd_flag::kCountMask, snd_flag::kCountShift, static_cast<uint32_t>(n)); }
    SoundVariant& Current() { return variants[static_cast<size_t>(VariantIndex()) % variants.size()]; }

private:
    void SetField(uint32_t mask, uint32_t shift, uint32_t value) {
        flags = (flags & ~mask) | ((value << shift) & mask);
    }
};
