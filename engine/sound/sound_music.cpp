/*
 * Runs the music channel: one current sound in music and at most one waiting in queued.
 * sndPlayMusic either starts a name at once, or queues it and fades the current music out.
 * MusicQueueSwitch is the callback of that fade and puts the queued sound in the current one's
 * place. Both pointers live in the shared module.
 */
#include <cstring>
#include <string>

#include "engine/core/text_utils.h"
#include "engine/files/ini_cache.h"
#include "engine/sound/sound_internal.h"

namespace {

// The fade callback of a music fading out for a queued one: the queued music takes over.
void MusicQueueSwitch(SoundObject*) {
    SoundModule& m = Snd();
    SoundObject* next = m.queued;
    m.queued = nullptr;
    // The queue can be emptied while the fade runs, by sndStopMusic for one; the current music
    // then simply stops.
    if (!next) {
        sndStop(m.music);
        return;
    }
    sndSetFade(next, m.queuedMode, m.queuedCallback);
    sndPlay(next, m.queuedLoop);
    SoundObject* old = m.music;
    m.music = next;
    sndStop(old);
    // sndRelease collects before it marks, so an old music not marked earlier is still in memory
    // when this callback returns.
    sndRelease(old);
}

}  // namespace

void SndForgetMusic(SoundObject* sound) {
    SoundModule& m = Snd();
    if (m.music == sound) m.music = nullptr;
    if (m.queued == sound) m.queued = nullptr;
}

SoundObject* sndLoadMusic(const char* name) {
    SndHold guard(SndMutex());
    if (!name || !*name) return nullptr;
    const size_t n = std::strlen(name);
    // A name ending in exactly ".ogg" is a file and never reaches the table. Other names are tried
    // as a sound first, then as a section of music.ini whose "name" entry gives the sound to load.
    if (n >= 4 && std::strcmp(name + n - 4, ".ogg") == 0) return sndLoad(name, snd_category::kMusic);
    if (SoundObject* s = sndLoad(name, snd_category::kMusic)) return s;
    const char* table = "data/snd/music.ini";
    const std::string file = iniGetString(table, name, "name", "");
    const float maxVolume = iniGetFloat(table, name, "maxvolume", 0.0f);
    SoundObject* s = sndLoad(file.c_str(), snd_category::kMusic);
    // A maxvolume up to 0.01, the default 0 included, leaves the volume as it was loaded.
    if (s && maxVolume > 0.01f) sndSetVolume(s, maxVolume);
    return s;
}

void sndPlayMusic(const char* name, int32_t fadeMode, int32_t loop, SoundFadeCallback endCallback) {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    if (m.music) {
        // No name, or the current music's own, means the current music: it is started when idle
        // and left alone while it plays.
        if (!name || !*name || CompareNoCase(name, m.music->name.c_str()) == 0) {
            if (!sndIsPlaying(m.music)) {
                if (fadeMode != 0) sndSetFade(m.music, fadeMode, endCallback);
                sndPlay(m.music, loop);
            }
            return;
        }
        // Only these two fade bits lead to queueing; with other modes the old music is released
        // and the new one starts at once.
        if (sndIsPlaying(m.music) && (fadeMode & (snd_fade::kInByPosition | snd_fade::kOutByTimer))) {
            if (m.queued && CompareNoCase(m.queued->name.c_str(), name) == 0) return;
            if (m.queued) {
                sndRelease(m.queued);
                m.queued = nullptr;
            }
            // If the name cannot be loaded, queued stays null and the current music fades out with
            // nothing after it.
            m.queued = sndLoadMusic(name);
            m.queuedLoop = loop;
            m.queuedMode = fadeMode;
            m.queuedCallback = endCallback;
            sndSetFade(m.music, snd_fade::kOutByTimer | snd_fade::kEndOnTimer, MusicQueueSwitch);
            sndPlay(m.music, -1);
            return;
        }
        SoundObject* old = m.music;
        m.music = nullptr;
        sndRelease(old);
    }
    m.music = sndLoadMusic(name);
    if (!m.music) return;
    if (fadeMode != 0) sndSetFade(m.music, fadeMode, endCallback);
    sndPlay(m.music, loop);
}

void sndStopMusic(int32_t withFade) {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    if (!sndIsPlaying(m.music)) return;
    if (!withFade) {
        sndStop(m.music);
    } else if (!(m.music->FadeMode() & snd_fade::kOutByTimer)) {
        sndSetFade(m.music, snd_fade::kOutByTimer | snd_fade::kEndOnTimer, sndStop);
    }
    if (m.queued) {
        SoundObject* q = m.queued;
        m.queued = nullptr;
        sndRelease(q);
    }
}

// Stops the current music and leaves its freeing to a later collection; a queued one is not
// touched.
void sndFreeMusic() {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    SoundObject* old = m.music;
    m.music = nullptr;
    sndRelease(old);
}

void sndPauseMusic() {
    SndHold guard(SndMutex());
    if (sndIsPlaying(Snd().music)) sndPause(Snd().music);
}

void sndResumeMusic(int32_t loop) {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    if (m.music && !sndIsPlaying(m.music)) sndPlay(m.music, loop);
}

int32_t sndIsMusicPlaying() {
    SndHold guard(SndMutex());
    return sndIsPlaying(Snd().music);
}

SoundObject* sndGetMusic() {
    SndHold guard(SndMutex());
    return Snd().music;
}

SoundObject* sndGetQueuedMusic() {
    SndHold guard(SndMutex());
    return Snd().queued;
}
