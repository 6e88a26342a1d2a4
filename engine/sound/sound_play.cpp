/*
 * Starts, stops and pauses sounds, by handle or by name. The by-name calls load through
 * sndLoadAuto, set any levels and end in sndPlay. They nest while holding SndMutex, so a thread
 * must be able to take that mutex again. kPlaying is a remembered state that sndIsPlaying corrects
 * from the device, and kUpdate marks a streamed sound whose ring needs refilling while it runs.
 */
#include "engine/sound/sound_internal.h"

int32_t sndPlay(SoundObject* sound, int32_t loop) {
    SndHold guard(SndMutex());
    if (!sound) return 0;
    if (loop != -1) sound->Set(snd_flag::kLoop, loop != 0);
    if (!sound->Current().buffer) return 0;
    uint32_t status = 0;
    sound->Current().buffer->GetStatus(&status);
    if (status & host::ds::kStatusBufferLost) sound->Current().buffer->Restore();
    SndApplyVolume(sound, sound->volume);
    const bool streamed = sound->Current().reader != nullptr;
    if (streamed) {
        sound->Set(snd_flag::kUpdate, true);
        // A step of 0 ms sets the fade's level before the first samples are heard, without moving
        // the timer.
        SndFadeStep(sound, 0);
        // A fade callback may have let the sound go.
        if (Snd().list.IndexOf(sound) < 0) return 0;
    }
    // Looked up again because the fade step may have drawn another variant.
    SoundVariant& v = sound->Current();
    if (!v.buffer) return 0;
    // A streamed buffer is a ring, so the device must loop it even when the track plays once;
    // SndFadeStep finds the track's end from the bytes played.
    const bool looping = sound->Has(snd_flag::kLoop) || v.reader != nullptr;
    const int32_t result = v.buffer->Play(0, 0, looping ? host::ds::kPlayLooping : 0);
    sound->Set(snd_flag::kPlaying, true);
    return result;
}

void sndStop(SoundObject* sound) {
    SndHold guard(SndMutex());
    // A handle kept after its sound finished and was collected names nothing any more.
    if (!sound || Snd().list.IndexOf(sound) < 0) return;
    sound->Set(snd_flag::kUpdate, false);
    SoundVariant& v = sound->Current();
    if (v.buffer && sound->Has(snd_flag::kPlaying)) {
        v.buffer->Stop();
        v.buffer->SetCurrentPosition(0);
        // The ring still holds data from the middle of the track. Refilling it after the cursor is
        // back at 0 makes the next start begin at the track's first byte.
        if (v.reader) SndPrefill(sound, v);
    }
    sound->Set(snd_flag::kPlaying, false);
}

// Unlike sndStop, this keeps the cursor and the stream's counts, so sndPlay goes on from the same
// place and sets kUpdate again for a streamed sound.
void sndPause(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound) return;
    sound->Set(snd_flag::kUpdate, false);
    if (sound->Current().buffer) sound->Current().buffer->Stop();
    sound->Set(snd_flag::kPlaying, false);
}

int32_t sndIsPlaying(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound || !sound->Current().buffer || !sound->Has(snd_flag::kPlaying)) return 0;
    uint32_t status = 0;
    sound->Current().buffer->GetStatus(&status);
    // A static sound that does not loop ends on the device without notice, so its flag is cleared
    // here, on the first query after the end.
    const bool playing = (status & host::ds::kStatusPlaying) != 0;
    sound->Set(snd_flag::kPlaying, playing);
    return playing ? 1 : 0;
}

SoundObject* sndLoadAuto(const char* name, int32_t category) {
    SndHold guard(SndMutex());
    sndCollectFinished();
    if (!name || !*name || Snd().master[SndMasterIndex(category)] < 0.01f) return nullptr;
    SoundObject* s = sndLoad(name, category);
    if (s && !s->Has(snd_flag::kOnce)) s->Set(snd_flag::kAutoFree, true);
    return s;
}

SoundObject* sndPlayName(const char* name, int32_t category) {
    SndHold guard(SndMutex());
    SoundObject* s = sndLoadAuto(name, category);
    if (s) sndPlay(s, 0);
    return s;
}

SoundObject* sndPlayNameEx(const char* name, int32_t category, float volume, float pan, float frequency) {
    SndHold guard(SndMutex());
    SoundObject* s = sndLoadAuto(name, category);
    if (!s) return nullptr;
    // Levels are set before sndPlay so that the sound starts with them; sndPlay applies the stored
    // volume again.
    if (volume >= 0.0f) sndSetVolume(s, volume);
    if (frequency >= 0.0f) sndSetFrequency(s, frequency);
    sndSetPan(s, pan);
    sndPlay(s, 0);
    return s;
}

void sndPlayIfIdle(const char* name) {
    SndHold guard(SndMutex());
    if (!name) return;
    SoundModule& m = Snd();
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        // One playing instance of the name is enough to keep a new one from starting. Idle
        // instances are passed over.
        if (s && SndNameEquals(s->name.c_str(), name) && sndIsPlaying(s)) return;
    }
    sndPlayName(name, snd_category::kSound);
}

void sndStopCategory(int32_t category) {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        // sndStop leaves the list unchanged, so the walk by index skips nothing. Paused sounds
        // have no kPlaying and are left as they are.
        if (s && s->Category() == category && s->Has(snd_flag::kPlaying)) sndStop(s);
    }
}

void sndPlayVarying(SoundObject* sound, float volume, float t) {
    SndHold guard(SndMutex());
    if (!sound) return;
    const SoundVariant& v = sound->Current();
    // With t from 0 to 1 the pitch runs through the variant's range: 0.8 to 1.2 at t 0.25 gives
    // 0.9.
    sndSetFrequency(sound, v.minFrequency + (v.maxFrequency - v.minFrequency) * t);
    sndSetVolume(sound, volume);
    sndPlay(sound, -1);
}
