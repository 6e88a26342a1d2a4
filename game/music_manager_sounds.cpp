// The one-shot and looping sounds placed by their screen position.
#include <algorithm>
#include <cmath>

#include "game/music_manager.h"
#include "game/music_sound_layer.h"
#include "game/scene/scene.h"

namespace {

// Filled only when the point is on the screen. The height travels along because PlaySoundAtPoint
// takes its fade distances as fractions of it.
struct PlacedSoundSpot {
    float pan = 0.0f;
    float distance = 0.0f;
    float height = 0.0f;
};

// Whether (x, y) lies on the screen; its pan and distance from the centre when it does.
bool PlaceSoundOnScreen(int32_t x, int32_t y, PlacedSoundSpot* spot) {
    if (!g_pScene) return false;
    const int32_t w = g_pScene->GetScreenWidth(), h = g_pScene->GetScreenHeight();
    // With a width or height of 0 no point passes, so the divisions below never meet a zero half.
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const float halfW = static_cast<float>(w) / 2.0f, halfH = static_cast<float>(h) / 2.0f;
    spot->pan = std::clamp((static_cast<float>(x) - halfW) / halfW, -1.0f, 1.0f);
    spot->distance = std::hypot(halfW - static_cast<float>(x), halfH - static_cast<float>(y));
    spot->height = static_cast<float>(h);
    return true;
}

}  // namespace

// Full volume within a tenth of the screen height from the centre, then a linear fall to silence
// at two thirds of it. At height 600 the bounds are 60 and 400, so a point 230 away plays at 1 -
// 170 / 340 = 0.5.
SoundObject* CMusicManager::PlaySoundAtPoint(const char* name, int32_t x, int32_t y) {
    PlacedSoundSpot spot;
    if (!name || !*name || !PlaceSoundOnScreen(x, y, &spot)) return nullptr;
    const float nearDistance = spot.height / 10.0f, farDistance = spot.height / 1.5f;
    float volume = 1.0f;
    if (spot.distance >= farDistance) return nullptr;
    if (spot.distance >= nearDistance) {
        volume = 1.0f - (spot.distance - nearDistance) / (farDistance - nearDistance);
        // Written as a negation so that a volume that is not a number is refused as well.
        if (!(volume > 0.0f)) return nullptr;
    }
    return MusicSounds().playNameEx(name, 0, volume, spot.pan, -1.0f);
}

// Only the pan follows the position; the distance is ignored and the volume stays full anywhere on
// the screen.
SoundObject* CMusicManager::PlaySoundAtX(const char* name, int32_t x, int32_t y) {
    PlacedSoundSpot spot;
    if (!name || !*name || !PlaceSoundOnScreen(x, y, &spot)) return nullptr;
    return MusicSounds().playNameEx(name, 0, 1.0f, spot.pan, -1.0f);
}

SoundObject* CMusicManager::PlaySoundByName(const char* name) {
    return name ? MusicSounds().playName(name, 0) : nullptr;
}

// The pan is set once, before play, so the sound starts on its side; the volume is left as loaded.
// The caller keeps the handle for StopSoundHandle.
SoundObject* CMusicManager::PlaySoundLoopAtPoint(const char* name, int32_t x, int32_t y) {
    PlacedSoundSpot spot;
    if (!name || !*name || !PlaceSoundOnScreen(x, y, &spot)) return nullptr;
    SoundObject* sound = MusicSounds().load(name, 0);
    MusicSounds().setPan(sound, spot.pan);
    MusicSounds().play(sound, -1);
    return sound;
}

SoundObject* CMusicManager::PlaySoundHandle(const char* name) {
    if (!name) return nullptr;
    SoundObject* sound = MusicSounds().load(name, 0);
    MusicSounds().play(sound, -1);
    return sound;
}

// Ends a sound from PlaySoundHandle or PlaySoundLoopAtPoint; the stop comes first, while the
// object is still held.
void CMusicManager::StopSoundHandle(SoundObject* sound) {
    MusicSounds().stop(sound);
    MusicSounds().release(sound);
}

int32_t CMusicManager::IsSoundPlaying(SoundObject* sound) { return sound ? MusicSounds().isPlaying(sound) : 0; }
