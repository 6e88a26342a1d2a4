#pragma once
#include <cstdint>

// Sound start-up, the update pass and pausing with the window.
void sndInit(void* window);
void sndDone();
int32_t sndIsInited();
void sndUpdate(int32_t fromThread);
void sndSetActive(int32_t active);
void sndUnloadScripts(const char* file);
void sndFreeMusic();
struct SoundObject;
// Plays a sound by name once (category 0 sounds, 1 music); the sound, or null.
SoundObject* sndPlayName(const char* name, int32_t category);
// The sound list, written to the log.
void sndDBGOut();
