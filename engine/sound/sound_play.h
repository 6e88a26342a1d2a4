#pragma once
#include <cstdint>

struct SoundObject;

// Sounds by name: category 0 sounds, 1 music. Every function accepts a null sound.
SoundObject* sndLoad(const char* name, int32_t category);
// loop -1 keeps the sound's loop flag, 0 or 1 sets it.
int32_t sndPlay(SoundObject* sound, int32_t loop);
void sndStop(SoundObject* sound);
// The sound is freed once it has stopped.
void sndRelease(SoundObject* sound);
int32_t sndIsPlaying(SoundObject* sound);
// Pan -1 (left) to 1 (right).
void sndSetPan(SoundObject* sound, float pan);
// Plays the sound once; it frees itself when done.
SoundObject* sndPlayName(const char* name, int32_t category);
// The same with a volume and a frequency factor (each left alone when below 0) and a pan.
SoundObject* sndPlayNameEx(const char* name, int32_t category, float volume, float pan, float frequency);
