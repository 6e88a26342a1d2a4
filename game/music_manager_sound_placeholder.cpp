// Stand-in until positional sounds are panned and attenuated.
#include "game/music_manager.h"

SoundObject* CMusicManager::PlaySoundAtPoint(const char*, int32_t, int32_t) { return nullptr; }
