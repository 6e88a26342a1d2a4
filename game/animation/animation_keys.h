#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"

struct SoundObject;
class AnmReader;
class AnmWriter;

// The curve of one value of a key: how the segment that ends at this key runs from the earlier
// key's value to this one's. Mode 0 linear, 1 hold (the earlier value until this key's time),
// any other value a Hermite curve with the four tangents.
class C_FilterDesc {
public:
    virtual ~C_FilterDesc() = default;

    // The value at fraction f of a segment from a to b.
    float Evaluate(float a, float b, float f) const;

    int32_t mode = 0;
    float endTimeTangent = 1.0f;
    float endValueTangent = 0.0f;
    float startTimeTangent = 1.0f;
    float startValueTangent = 0.0f;
};

// Stop kinds of a key.
inline constexpr int32_t kAnimStopNone = 0;
inline constexpr int32_t kAnimStopJump = 1;  // a time that a release jumps to
inline constexpr int32_t kAnimStopWait = 2;  // playback waits here until released

// What every key holds: its stop kind, the sound started when playback passes it, its time.
class C_AnimationKey {
public:
    virtual ~C_AnimationKey() = default;

    int32_t stopKind = kAnimStopNone;
    std::string sound;  // empty: silent
    float time = 0.0f;
};

// A key of the position and size tracks.
class C_VectorKey : public C_AnimationKey {
public:
    // 0, or E_FAIL for no stream or bytes that end early or hold a value that is not a number.
    int32_t Read(AnmReader* in);
    int32_t Write(AnmWriter* out) const;

    float x = 0.0f, y = 0.0f;
    C_FilterDesc curveX, curveY;
};

// A key of the scale, opacity, rotation and frame-phase tracks.
class C_FloatKey : public C_AnimationKey {
public:
    int32_t Read(AnmReader* in);
    int32_t Write(AnmWriter* out) const;

    int32_t wrap = 0;  // kept, never set
    float value = 0.0f;
    C_FilterDesc curve;
};

// A key of the colour track: red in bits 0-7, green 8-15, blue 16-23; the top byte is carried.
class C_ColorKey : public C_AnimationKey {
public:
    int32_t Read(AnmReader* in);
    int32_t Write(AnmWriter* out) const;

    uint32_t color = 0x00FFFFFFu;
    C_FilterDesc curveRed, curveGreen, curveBlue;
};

// One entry of an animation's stop list, held by value.
struct C_StopKey {
    int32_t released = 0;
    int32_t kind = kAnimStopJump;
    float time = 0.0f;
};

// One sound cue of an object. Deleting it stops the sound it still holds.
class C_SoundKey {
public:
    C_SoundKey(const char* soundName, float cueTime);
    virtual ~C_SoundKey();
    C_SoundKey(const C_SoundKey&) = delete;
    C_SoundKey& operator=(const C_SoundKey&) = delete;

    // Stops the held sound and forgets it.
    void StopSound();

    std::string name;
    float time = 0.0f;
    SoundObject* sound = nullptr;
    int32_t isLong = 0;  // the name contains "long_": a later long cue silences it
};

// Keys of a track are kept in ascending time; the track owns them.
template <typename K>
void DeleteAnimationKeys(TArray<K*>& track) {
    for (int32_t i = 0; i < track.count; ++i) delete track[i];
    track.Clear();
}

// The index i with time(i) <= t < time(i + 1), the last index for t at or past the last key, -1
// for an empty track or t before the first key.
template <typename K>
int32_t FindAnimationKeyIndex(const TArray<K*>& track, float t) {
    int32_t low = 0, high = track.count - 1;
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        const float at = track[middle]->time;
        if (t == at) return middle;
        if (t > at) {
            if (middle == track.count - 1 || t < track[middle + 1]->time) return middle;
            low = middle + 1;
        } else {
            if (middle > 0 && t >= track[middle - 1]->time) return middle - 1;
            high = middle - 1;
        }
    }
    return -1;
}
