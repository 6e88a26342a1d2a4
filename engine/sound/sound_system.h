#pragma once
#include <cstdint>

#include "engine/sound/sound.h"

// The life of the sound system: the device and the update thread, the update pass that refills
// streamed sounds and advances fades, pausing with the window, the master volumes, the sound
// scripts, the one current music with its cross-fade, and the dump into the log.
void sndInit(void* window);
void sndDone();
// fromThread 0: the main loop (acts when 50 ms passed since the last update); 1: the sound thread
// (acts when 100 ms passed).
void sndUpdate(int32_t fromThread);
void sndThreadProc();
void sndSetActive(int32_t active);
float sndGetMasterVolume(int32_t category);
void sndSetMasterVolume(float volume, int32_t category);

void sndLoadScripts(const char* file);
void sndUnloadScripts(const char* file);
void sndReadScriptFlags(const char* file, const char* section, SoundObject* sound);
void sndReadScriptVariant(const char* file, const char* section, SoundObject* sound);

SoundObject* sndLoadMusic(const char* name);
void sndPlayMusic(const char* name, int32_t fadeMode, int32_t loop, SoundFadeCallback endCallback);
void sndStopMusic(int32_t withFade);
void sndFreeMusic();
void sndPauseMusic();
void sndResumeMusic(int32_t loop);
int32_t sndIsMusicPlaying();
// The current and queued music (tests and the dump).
SoundObject* sndGetMusic();
SoundObject* sndGetQueuedMusic();

// The sound list, written to the log.
void sndDBGOut();
void sndNoOp();

// The device sound plays through (null when sound is off).
host::AudioDevice* sndGetDevice();
// The millisecond clock the update reads (the engine's clock unless replaced; null restores it).
using SoundClock = float (*)();
void sndSetClock(SoundClock clock);
// Whether sndInit starts the update thread (tests drive the update by hand).
void sndSetThreadEnabled(bool enabled);
// Puts the sound system back to its start state (after sndDone; tests).
void sndResetForTests();
