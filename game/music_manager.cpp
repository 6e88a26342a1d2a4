#include "game/music_manager.h"

#include <algorithm>

#include "engine/sound/sound.h"
#include "game/scene/scene.h"

CMusicManager* g_pMusicManager = nullptr;

namespace {
CMusicManager g_musicManager;
}

CMusicManager::CMusicManager() {
    if (!g_pMusicManager) g_pMusicManager = this;
}

void CMusicManager::Update(int32_t) {}
void CMusicManager::Clear() {}

SoundObject* CMusicManager::PlaySoundAtX(const char* name, int32_t x, int32_t y) {
    if (!name || !g_pScene) return nullptr;
    const int32_t w = g_pScene->GetScreenWidth(), h = g_pScene->GetScreenHeight();
    if (x < 0 || x >= w || y < 0 || y >= h) return nullptr;
    const float half = static_cast<float>(w) / 2.0f;
    const float pan = std::clamp((static_cast<float>(x) - half) / half, -1.0f, 1.0f);
    return sndPlayNameEx(name, 0, 1.0f, pan, -1.0f);
}
