#pragma once
#include <cstdint>

#include "engine/sound/sound_object.h"

// The engine's sounds: one list of SoundObject records. Small effect files are decoded once into
// a static buffer; music and large files stream through a 128 KiB ring that the sound update
// refills. A sound defined in a sound script is a template: asking for it by name gives an
// instance sharing its decoded data. Every operation accepts a null sound and then does nothing
// (getters return their neutral value). Volume runs 0..1, pan -1..1, frequency is a factor of
// 44100 Hz. Every call takes the sound system's lock, so the update thread never meets a sound
// half changed.

// Creation, lookup and freeing.
SoundObject* sndLoad(const char* name, int32_t category);
SoundObject* sndNewSound(const char* name, int32_t category);
SoundObject* sndNewMultiSound(const char* name, int32_t category);
SoundObject* sndCreatePCM(const char* name, int32_t category, int32_t bytes, int32_t channels, int32_t rate);
void sndRelease(SoundObject* sound);
void sndSetAutoFree(SoundObject* sound);
void sndCollectFinished();
void sndFree(SoundObject* sound);
// The first sound of that name (case ignored, "/" equal to "\"), or null.
SoundObject* sndFind(const char* name);

// Playback.
int32_t sndPlay(SoundObject* sound, int32_t loop);
void sndStop(SoundObject* sound);
void sndPause(SoundObject* sound);
int32_t sndIsPlaying(SoundObject* sound);
SoundObject* sndPlayName(const char* name, int32_t category);
SoundObject* sndPlayNameEx(const char* name, int32_t category, float volume, float pan, float frequency);
SoundObject* sndLoadAuto(const char* name, int32_t category);
void sndPlayIfIdle(const char* name);
void sndStopCategory(int32_t category);
void sndPlayVarying(SoundObject* sound, float volume, float t);

// Parameters.
void sndSetVolume(SoundObject* sound, float volume);
float sndGetVolume(SoundObject* sound);
void sndSetPan(SoundObject* sound, float pan);
float sndGetPan(SoundObject* sound);
void sndSetFrequency(SoundObject* sound, float factor);
float sndGetFrequency(SoundObject* sound);
void sndSetFade(SoundObject* sound, int32_t mode, SoundFadeCallback callback);
int32_t sndGetFadeMode(SoundObject* sound);
void sndSetFadeTime(int32_t ms);
int32_t sndGetFadeTime();
float sndGetStreamLength(SoundObject* sound);
// 0 success, 1 null sound, 2 no buffer, 3 lock refused. The whole buffer from offset 0.
int32_t sndLock(SoundObject* sound, void** part1, uint32_t* bytes1, void** part2, uint32_t* bytes2);
void sndUnlock(SoundObject* sound, void* part1, uint32_t bytes1, void* part2, uint32_t bytes2);
int32_t sndGetMixRate();
int32_t sndIsInitialised();
int32_t sndIsMulti(SoundObject* sound);
CFileSND* sndGetReader(SoundObject* sound);
host::AudioBuffer* sndGetBuffer(SoundObject* sound);

// Positional sounds: a listener at (lx, ly), the sound at (x, y), heard within the radius of
// the current variant.
SoundObject* sndPlayPositional(float x, float y, const char* name, float lx, float ly, float factor);
void sndUpdatePositional(float x, float y, SoundObject* sound, float lx, float ly, float volumeFactor,
                         float frequencyFactor);
void sndUpdateVolumeByDistance(float x, float y, SoundObject* sound, float lx, float ly);

// Conversions to and from the device's units (hundredths of a decibel).
int32_t sndVolumeToDS(float volume);
float sndVolumeFromDS(int32_t value);
int32_t sndPanToDS(float pan);
float sndPanFromDS(int32_t value);
