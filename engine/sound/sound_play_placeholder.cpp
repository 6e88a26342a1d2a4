// Stand-in until sounds play: nothing is played and there is no sound to hand back.
#include "engine/sound/sound_system.h"

SoundObject* sndPlayName(const char*, int32_t) { return nullptr; }
