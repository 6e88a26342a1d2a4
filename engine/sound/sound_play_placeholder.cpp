// Stand-in until sound playback lands: no sound loads, so nothing plays.
#include "engine/sound/sound_play.h"

SoundObject* sndLoad(const char*, int32_t) { return nullptr; }
int32_t sndPlay(SoundObject*, int32_t) { return 0; }
void sndStop(SoundObject*) {}
void sndRelease(SoundObject*) {}
int32_t sndIsPlaying(SoundObject*) { return 0; }
void sndSetPan(SoundObject*, float) {}
SoundObject* sndPlayName(const char*, int32_t) { return nullptr; }
SoundObject* sndPlayNameEx(const char*, int32_t, float, float, float) { return nullptr; }
