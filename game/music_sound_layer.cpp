/*
 * Routes the sound calls through a replaceable table of function pointers, with the engine's
 * functions as the fallback.
 */
#include "game/music_sound_layer.h"

#include "engine/sound/sound_system.h"

namespace {
const MusicSoundLayer* g_musicSoundLayer = nullptr;
}  // namespace

const MusicSoundLayer& MusicSoundLayerDefault() {
    // Entries are matched to the fields of MusicSoundLayer by position, so both orders must change
    // together.
    static const MusicSoundLayer layer = {sndIsMusicPlaying, sndPlayMusic, sndStopMusic, sndLoad,      sndPlay,
                                          sndStop,           sndIsPlaying, sndRelease,   sndGetVolume, sndSetVolume,
                                          sndSetPan,         sndPlayName,  sndPlayNameEx};
    return layer;
}

const MusicSoundLayer& MusicSounds() { return g_musicSoundLayer ? *g_musicSoundLayer : MusicSoundLayerDefault(); }

// Keeps the pointer, not a copy, so the table must outlive its use.
void SetMusicSoundLayer(const MusicSoundLayer* layer) { g_musicSoundLayer = layer; }
