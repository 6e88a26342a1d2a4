// Stand-ins until the positional sounds are built with the music manager.
#include <algorithm>

#include "engine/sound/sound.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"

SoundObject* CMusicManager::PlaySoundAtPoint(const char*, int32_t, int32_t) { return nullptr; }

// The pan is the offset from the centre column over half the width: on a screen 800 wide, x 600
// gives (600 - 400) / 400 = 0.5. Without a name or a scene, or off the screen, the result is null.
SoundObject* CMusicManager::PlaySoundAtX(const char* name, int32_t x, int32_t y) {
    if (!name || !g_pScene) return nullptr;
    const int32_t w = g_pScene->GetScreenWidth(), h = g_pScene->GetScreenHeight();
    if (x < 0 || x >= w || y < 0 || y >= h) return nullptr;
    const float half = static_cast<float>(w) / 2.0f;
    const float pan = std::clamp((static_cast<float>(x) - half) / half, -1.0f, 1.0f);
    return sndPlayNameEx(name, 0, 1.0f, pan, -1.0f);
}
