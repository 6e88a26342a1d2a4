#pragma once
#include <cstdint>

#include "engine/sound/sound_object.h"

// The sound-layer calls the music manager makes, as one table so that a test can put a recording
// layer in place. The default table calls the engine's sound layer.
struct MusicSoundLayer {
    int32_t (*isMusicPlaying)();
    void (*playMusic)(const char* slot, int32_t fadeMode, int32_t loop, SoundFadeCallback callback);
    void (*stopMusic)(int32_t withFade);
    SoundObject* (*load)(const char* name, int32_t category);
    int32_t (*play)(SoundObject* sound, int32_t loop);
    void (*stop)(SoundObject* sound);
    int32_t (*isPlaying)(SoundObject* sound);
    void (*release)(SoundObject* sound);
    float (*getVolume)(SoundObject* sound);
    void (*setVolume)(SoundObject* sound, float volume);
    void (*setPan)(SoundObject* sound, float pan);
    SoundObject* (*playName)(const char* name, int32_t category);
    SoundObject* (*playNameEx)(const char* name, int32_t category, float volume, float pan, float frequency);
};

const MusicSoundLayer& MusicSoundLayerDefault();
// The table in use; null puts the default back.
const MusicSoundLayer& MusicSounds();
void SetMusicSoundLayer(const MusicSoundLayer* layer);
