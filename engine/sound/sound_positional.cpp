/*
 * Places sounds around a listener by turning distance into volume, pan and pitch. The strength is
 * 1 - d²/r², taken from squared distances, so it is 1 at the listener and 0 at the radius. One
 * call loads and starts a sound, one follows a moving source, and one lets several sources share a
 * sound, with the strongest deciding its volume.
 */
#include <algorithm>
#include <cmath>

#include "engine/sound/sound_internal.h"

namespace {

// The pan of a sound beside the listener: its distance to the side over the radius.
float PositionalPan(float x, float lx, int32_t radiusSq) {
    // Callers must reject a radiusSq of 0 or less first, or this divides by zero or takes a
    // negative root. An offset of 50 with radiusSq 10000 gives 0.5.
    const float pan = (x - lx) / std::sqrt(static_cast<float>(radiusSq));
    return std::clamp(pan, -1.0f, 1.0f);
}

float PositionalDistanceSq(float x, float y, float lx, float ly) { return (x - lx) * (x - lx) + (y - ly) * (y - ly); }

}  // namespace

// A sound heard within the radius of its current variant: a radius of 0 (no script "r") is heard
// nowhere.
SoundObject* sndPlayPositional(float x, float y, const char* name, float lx, float ly, float factor) {
    SndHold guard(SndMutex());
    sndCollectFinished();
    if (!name || !*name || Snd().master[snd_category::kSound] < 0.01f) return nullptr;
    SoundObject* s = sndLoad(name, snd_category::kSound);
    if (!s) return nullptr;
    // Marked before the range test, so a sound that proves out of earshot carries the flag
    // although the caller gets null.
    if (!s->Has(snd_flag::kOnce)) s->Set(snd_flag::kAutoFree, true);
    const int32_t radiusSq = s->Current().radiusSq;
    const float left = static_cast<float>(radiusSq) - PositionalDistanceSq(x, y, lx, ly);
    if (radiusSq <= 0 || left <= 0.0f) return nullptr;
    // At distance 50 with radiusSq 10000, left is 7500 and the volume 0.75. A factor above 1
    // cannot raise it.
    sndSetVolume(s, left * std::min(factor, 1.0f) / static_cast<float>(radiusSq));
    sndSetPan(s, PositionalPan(x, lx, radiusSq));
    sndPlay(s, 0);
    return s;
}

void sndUpdatePositional(float x, float y, SoundObject* sound, float lx, float ly, float volumeFactor,
                         float frequencyFactor) {
    SndHold guard(SndMutex());
    if (!sound) return;
    const SoundVariant& v = sound->Current();
    const int32_t radiusSq = v.radiusSq;
    const float left = static_cast<float>(radiusSq) - PositionalDistanceSq(x, y, lx, ly);
    // A negative factor is a request to stop. A source that comes back into range later starts
    // again, as sndPlay is called below for an idle sound.
    if (volumeFactor < 0.0f || frequencyFactor < 0.0f || radiusSq <= 0 || left < 0.0f) {
        sndStop(sound);
        return;
    }
    const float k = left / static_cast<float>(radiusSq);
    sndSetVolume(sound, k * std::min(volumeFactor, 1.0f));
    // Pitch falls towards the variant's minimum with distance: a range of 0.8 to 1.2 at k 0.75 and
    // factor 1 gives 1.1.
    sndSetFrequency(sound, v.minFrequency + (v.maxFrequency - v.minFrequency) * k * std::min(frequencyFactor, 1.0f));
    sndSetPan(sound, PositionalPan(x, lx, radiusSq));
    if (!sndIsPlaying(sound)) sndPlay(sound, -1);
}

void sndUpdateVolumeByDistance(float x, float y, SoundObject* sound, float lx, float ly) {
    SndHold guard(SndMutex());
    if (!sound) return;
    const int32_t radiusSq = sound->Current().radiusSq;
    const float left = static_cast<float>(radiusSq) - PositionalDistanceSq(x, y, lx, ly);
    // Out of range leaves the sound alone, since a nearer source may be keeping it audible.
    if (radiusSq <= 0 || left < 0.0f) return;
    const float k = left / static_cast<float>(radiusSq);
    // While the sound plays, a weaker source changes nothing: at volume 0.6, a k of 0.4 is ignored
    // and 0.8 takes over.
    if (sndIsPlaying(sound) && k < sound->volume) return;
    sndSetVolume(sound, k);
    sndPlay(sound, -1);
}
