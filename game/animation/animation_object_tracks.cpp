/*
 * Evaluates and edits the seven key tracks of an animation object. An evaluation finds the key at
 * or before the time and the fraction towards the next key, then blends each channel by the later
 * key's filter. Editing goes through AnmWithTrack, which maps a track number to the array with its
 * key type. Both sides rely on keys being sorted by time with no two at the same time, which
 * insertion preserves. Edits do not touch the cached transform, so a time already evaluated keeps
 * its old result until another time or ResetTime comes.
 */
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/matrix3.h"
#include "game/animation/animation_object.h"

namespace {

// The value of one channel of the segment around t: the earlier key's value held, blended
// linearly or along the later key's curve.
float AnmSegmentValue(const C_FilterDesc& later, float a, float b, float f) {
    // The later key decides how the segment leading to it runs. In mode 0, going from 10 to 20 at
    // fraction 0.25 gives 12.5.
    if (later.mode == 0) return a + f * (b - a);
    if (later.mode == 1) return a;
    return later.Evaluate(a, b, f);
}

// Index of the key at or before t and the fraction towards the next one; false when t lies on a
// key or past the last one (the key's value holds) or before the first (the track's default).
template <typename K>
bool AnmSegmentAt(const TArray<K*>& track, float t, int32_t* index, float* f) {
    const int32_t i = FindAnimationKeyIndex(track, t);
    *index = i;
    // The index is stored before this exit because callers use it to pick the held key or, when
    // negative, the default. What remains lies strictly between two keys, so the division below is
    // not by zero: keys at 1 and 3 with t 1.5 give 0.25.
    if (i < 0 || t == track[i]->time || i == track.count - 1) return false;
    *f = (t - track[i]->time) / (track[i + 1]->time - track[i]->time);
    return true;
}

Vector2f AnmVectorAt(const TArray<C_VectorKey*>& track, float t) {
    int32_t i = -1;
    float f = 0.0f;
    if (!AnmSegmentAt(track, t, &i, &f)) return i < 0 ? Vector2f(0.0f, 0.0f) : Vector2f(track[i]->x, track[i]->y);
    const C_VectorKey& a = *track[i];
    const C_VectorKey& b = *track[i + 1];
    return Vector2f(AnmSegmentValue(b.curveX, a.x, b.x, f), AnmSegmentValue(b.curveY, a.y, b.y, f));
}

float AnmFloatAt(const TArray<C_FloatKey*>& track, float t) {
    int32_t i = -1;
    float f = 0.0f;
    // The default is 0, so an object without scale or opacity keys, or before the first of them,
    // has scale 0 or is invisible.
    if (!AnmSegmentAt(track, t, &i, &f)) return i < 0 ? 0.0f : track[i]->value;
    return AnmSegmentValue(track[i + 1]->curve, track[i]->value, track[i + 1]->value, f);
}

float AnmChannel(uint32_t color, int32_t shift) { return static_cast<float>((color >> shift) & 0xFFu); }

// A curve may leave the range of its end values, and casting a negative float to unsigned would be
// undefined, so the value is clamped first.
uint32_t AnmChannelByte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); }

// Creates a key of the track's kind at t.
template <typename K>
int32_t AnmInsertKey(TArray<K*>& track, float t, K* fresh) {
    // Takes over fresh in both outcomes. With keys at 0, 2 and 5, a key at 3 goes to index 2,
    // while one at 2 is deleted and gives -1 because a time may occur only once in a track.
    const int32_t i = FindAnimationKeyIndex(track, t);
    int32_t at = 0;
    if (track.count == 0 || i < 0) {
        at = 0;
    } else if (track[i]->time == t) {
        delete fresh;
        return -1;
    } else {
        at = i + 1;
    }
    fresh->time = t;
    return track.InsertAt(at, fresh);
}

template <typename K>
int32_t AnmRemoveKey(TArray<K*>& track, int32_t index) {
    // Index 0 is refused along with invalid ones, so a track that has a key keeps its first one.
    if (index <= 0 || index >= track.count) return kResultFail;
    delete track[index];
    track.RemoveAt(index);
    return 0;
}

template <typename K>
int32_t AnmRemoveKeyAt(TArray<K*>& track, float t) {
    const int32_t i = FindAnimationKeyIndex(track, t);
    // The search also returns an earlier key, so the time must match exactly; otherwise removing
    // at 3 would delete the key at 2.
    if (i < 0 || track[i]->time != t) return kResultFail;
    return AnmRemoveKey(track, i);
}

// Calls f on the track of that number with the key type it holds; false for no such track.
template <typename Obj, typename F>
bool AnmWithTrack(Obj& o, int32_t track, F f) {
    // The callback is compiled for each of the three array types, so its body has to be valid for
    // vector, float and colour keys alike.
    switch (track) {
        case kAnimTrackPosition:
            f(o.positionKeys);
            return true;
        case kAnimTrackSize:
            f(o.sizeKeys);
            return true;
        case kAnimTrackScale:
            f(o.scaleKeys);
            return true;
        case kAnimTrackOpacity:
            f(o.opacityKeys);
            return true;
        case kAnimTrackColor:
            f(o.colorKeys);
            return true;
        case kAnimTrackRotation:
            f(o.rotationKeys);
            return true;
        case kAnimTrackFramePhase:
            f(o.framePhaseKeys);
            return true;
        default:
            return false;
    }
}

template <typename K>
float AnmLastKeyTime(const TArray<K*>& track) {
    // The keys are in time order, so the last one has the greatest time.
    return track.count > 0 ? track[track.count - 1]->time : 0.0f;
}

}  // namespace

Vector2f C_AnimationObject::EvalPosition(float t) const { return AnmVectorAt(positionKeys, t); }

Vector2f C_AnimationObject::EvalSize(float t) const {
    const Vector2f v = AnmVectorAt(sizeKeys, t);
    // A curve can dip below zero between two positive keys; a negative size would turn the picture
    // over.
    return Vector2f(std::max(v.x, 0.0f), std::max(v.y, 0.0f));
}

float C_AnimationObject::EvalScale(float t) const { return std::max(AnmFloatAt(scaleKeys, t), 0.0f); }

float C_AnimationObject::EvalOpacity(float t) const { return std::clamp(AnmFloatAt(opacityKeys, t), 0.0f, 1.0f); }

float C_AnimationObject::EvalRotation(float t) const { return AnmFloatAt(rotationKeys, t); }

float C_AnimationObject::EvalFramePhase(float t) const { return AnmFloatAt(framePhaseKeys, t); }

uint32_t C_AnimationObject::EvalColor(float t) const {
    int32_t i = -1;
    float f = 0.0f;
    // Without a key at or before t the colour is white, which leaves the parent's colour unchanged
    // when the two are multiplied.
    if (!AnmSegmentAt(colorKeys, t, &i, &f)) return i < 0 ? 0x00FFFFFFu : colorKeys[i]->color;
    const C_ColorKey& a = *colorKeys[i];
    const C_ColorKey& b = *colorKeys[i + 1];
    // Red is in the low byte. The channels are blended apart because each has its own curve and a
    // blend of the whole word would carry from one channel into the next.
    const uint32_t red = AnmChannelByte(AnmSegmentValue(b.curveRed, AnmChannel(a.color, 0), AnmChannel(b.color, 0), f));
    const uint32_t green =
        AnmChannelByte(AnmSegmentValue(b.curveGreen, AnmChannel(a.color, 8), AnmChannel(b.color, 8), f));
    const uint32_t blue =
        AnmChannelByte(AnmSegmentValue(b.curveBlue, AnmChannel(a.color, 16), AnmChannel(b.color, 16), f));
    return red | green << 8 | blue << 16;
}

int32_t C_AnimationObject::FindKeyIndex(int32_t track, float t) const {
    // The result stays -1 for an unknown track as well as for a time before the first key.
    int32_t index = -1;
    AnmWithTrack(*this, track, [&](const auto& keys) { index = FindAnimationKeyIndex(keys, t); });
    return index;
}

int32_t C_AnimationObject::KeyCount(int32_t track) const {
    int32_t count = 0;
    AnmWithTrack(*this, track, [&](const auto& keys) { count = keys.count; });
    return count;
}

float C_AnimationObject::GetEndTime() const {
    float end = 0.0f;
    end = std::max(end, AnmLastKeyTime(positionKeys));
    end = std::max(end, AnmLastKeyTime(sizeKeys));
    end = std::max(end, AnmLastKeyTime(scaleKeys));
    end = std::max(end, AnmLastKeyTime(opacityKeys));
    end = std::max(end, AnmLastKeyTime(framePhaseKeys));
    end = std::max(end, AnmLastKeyTime(rotationKeys));
    end = std::max(end, AnmLastKeyTime(colorKeys));
    // Children run on the same clock as their parent, so their end times are compared without an
    // offset.
    for (int32_t i = 0; i < children.count; ++i) end = std::max(end, children[i]->GetEndTime());
    return end;
}

C_AnimationKey* C_AnimationObject::GetKey(int32_t track, int32_t index) const {
    C_AnimationKey* key = nullptr;
    AnmWithTrack(*this, track, [&](const auto& keys) {
        // The track still owns the key, so the pointer is good only until the key is removed.
        // Changing its time through it could break the order the searches need.
        if (index >= 0 && index < keys.count) key = keys[index];
    });
    return key;
}

int32_t C_AnimationObject::SetKeyValue(int32_t track, int32_t index, Vector2f value) {
    TArray<C_VectorKey*>* keys = track == kAnimTrackPosition ? &positionKeys
                                 : track == kAnimTrackSize   ? &sizeKeys
                                                             : nullptr;
    // The type of the value must suit the track: a vector for a float or colour track fails here,
    // as do the other overloads for a track of another kind.
    if (!keys || index < 0 || index >= keys->count || !(*keys)[index]) return kResultFail;
    (*keys)[index]->x = value.x;
    (*keys)[index]->y = value.y;
    return 0;
}

int32_t C_AnimationObject::SetKeyValue(int32_t track, int32_t index, float value) {
    TArray<C_FloatKey*>* keys = nullptr;
    if (track == kAnimTrackScale) keys = &scaleKeys;
    if (track == kAnimTrackOpacity) keys = &opacityKeys;
    if (track == kAnimTrackRotation) keys = &rotationKeys;
    if (track == kAnimTrackFramePhase) keys = &framePhaseKeys;
    if (!keys || index < 0 || index >= keys->count || !(*keys)[index]) return kResultFail;
    (*keys)[index]->value = value;
    return 0;
}

int32_t C_AnimationObject::SetKeyValue(int32_t track, int32_t index, uint32_t value) {
    if (track != kAnimTrackColor || index < 0 || index >= colorKeys.count || !colorKeys[index]) return kResultFail;
    colorKeys[index]->color = value;
    return 0;
}

int32_t C_AnimationObject::AddKeyAt(int32_t track, float t) {
    // Refuses NaN as well as negative times. The -1 returned here also stands for an unknown track
    // and for a time that already has a key.
    if (!(t >= 0.0f)) return -1;
    int32_t index = -1;
    if (track == kAnimTrackPosition || track == kAnimTrackSize) {
        index = AnmInsertKey(track == kAnimTrackPosition ? positionKeys : sizeKeys, t, new C_VectorKey());
    } else if (track == kAnimTrackColor) {
        index = AnmInsertKey(colorKeys, t, new C_ColorKey());
    } else {
        AnmWithTrack(*this, track, [&](auto& keys) {
            // The callback is also compiled for the vector and colour arrays, where a float key
            // could not be inserted, so this drops the body for them.
            if constexpr (std::is_same_v<std::decay_t<decltype(keys)>, TArray<C_FloatKey*>>) {
                auto* key = new C_FloatKey();
                // Scale and opacity are factors, so 1 is their neutral value; a 0 would make the
                // object vanish at the new key.
                if (track == kAnimTrackScale || track == kAnimTrackOpacity) key->value = 1.0f;
                index = AnmInsertKey(keys, t, key);
            }
        });
    }
    return index;
}

void C_AnimationObject::AddKeysAt(float t) {
    // Tracks that already have a key at t keep it unchanged, since AddKeyAt refuses a second one.
    for (int32_t track = 0; track < kAnimTrackCount; ++track) AddKeyAt(track, t);
}

int32_t C_AnimationObject::RemoveKey(int32_t track, int32_t index) {
    int32_t result = kResultFail;
    AnmWithTrack(*this, track, [&](auto& keys) { result = AnmRemoveKey(keys, index); });
    return result;
}

int32_t C_AnimationObject::RemoveKeyAt(int32_t track, float t) {
    int32_t result = kResultFail;
    AnmWithTrack(*this, track, [&](auto& keys) { result = AnmRemoveKeyAt(keys, t); });
    return result;
}

void C_AnimationObject::RemoveKeysAt(float t) {
    // Tracks without a key at exactly t are left alone, and so are first keys. With keys at 0 and
    // 2 in each track, removing at 2 leaves the ones at 0, and removing at 0 changes nothing.
    for (int32_t track = 0; track < kAnimTrackCount; ++track) RemoveKeyAt(track, t);
}
