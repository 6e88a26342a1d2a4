#include "game/music_manager.h"

#include "engine/sound/sound.h"

CMusicManager* g_pMusicManager = nullptr;

namespace {
CMusicManager g_musicManager;
}

CMusicManager::CMusicManager() {
    if (!g_pMusicManager) g_pMusicManager = this;
}

void CMusicManager::Update(int32_t) {}
void CMusicManager::Clear() {}

void PlaySoundByName(const char* name) {
    if (name) sndPlayName(name, 0);
}
