/*
 * Loads a variant's file into a device buffer, keeps streamed ones supplied and advances fades. A
 * short sound is read whole and its reader deleted; music and large files keep the reader and play
 * through a ring. SndPrefill starts the ring from the top of the file, then SndRefill tracks the
 * cursor, writes over what has been played and calls SndFadeStep, which also handles the track's
 * end. The running totals written and played link these steps, their remainders by the ring size
 * being the positions in the ring.
 */
#include <algorithm>

#include "engine/diag/log.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_internal.h"

namespace {

// SndRefill depends on the play cursor, hence the precise position flag. Global focus keeps a
// buffer audible while another window is active.
constexpr uint32_t kStreamCaps = host::ds::kCapsGetCurrentPosition2 | host::ds::kCapsCtrlFrequency |
                                 host::ds::kCapsCtrlPan | host::ds::kCapsCtrlVolume | host::ds::kCapsGlobalFocus;
constexpr uint32_t kStaticCaps = host::ds::kCapsStatic | host::ds::kCapsLocSoftware | host::ds::kCapsCtrlFrequency |
                                 host::ds::kCapsCtrlPan | host::ds::kCapsCtrlVolume | host::ds::kCapsGlobalFocus;

// Fills a region of the ring from the reader; the region may wrap to the ring's start.
void StreamFillRegion(SoundObject* sound, SoundVariant& v, int32_t offset, int32_t length) {
    if (!v.buffer || !v.reader || length <= 0) return;
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    if (v.buffer->Lock(static_cast<uint32_t>(offset), static_cast<uint32_t>(length), &p1, &n1, &p2, &n2, 0) !=
        host::ds::kOk)
        return;
    const int32_t loop = sound->Has(snd_flag::kLoop) ? 1 : 0;
    int64_t got = v.reader->Read(p1, static_cast<int32_t>(n1), loop);
    // The second part exists when the region wraps: in a ring of 1000, 400 bytes from offset 800
    // come as 200 at the end and 200 at the start.
    if (p2 && n2) got += v.reader->Read(p2, static_cast<int32_t>(n2), loop);
    v.buffer->Unlock(p1, n1, p2, n2);
    v.written += got;
}

// The end of a fade: the update keeps visiting a streamed sound, the timed modes are cleared
// and the callback runs once.
void StreamEndFade(SoundObject* sound) {
    if (!sound->Current().reader) sound->Set(snd_flag::kUpdate, false);
    // Keeps just the two by-position modes, so 5 becomes 1.
    sound->SetFadeMode(sound->FadeMode() & 3);
    sound->fadeTimer = 0;
    SoundFadeCallback callback = sound->fadeCallback;
    // Cleared before the call so that the callback can set a new fade without losing it. The
    // callback may also free the sound, so nothing may touch it afterwards.
    sound->fadeCallback = nullptr;
    if (callback) callback(sound);
}

}  // namespace

void SndLoadVariant(SoundObject* sound, SoundVariant& v) {
    SoundModule& m = Snd();
    if (!m.device || v.buffer) return;
    CFileSND* reader = sndOpenFile(v.file.c_str());
    if (!reader) {
        diagWarning("sound %s: \"%s\" is not a WAV or Ogg file: silent", sound->name.c_str(), v.file.c_str());
        return;
    }
    if (const int32_t code = reader->Open(v.file.c_str()); code != 0) {
        diagWarning("sound %s: \"%s\" cannot be read (%d): silent", sound->name.c_str(), v.file.c_str(), code);
        delete reader;
        return;
    }
    // The category must be set before loading, because it decides here whether a small file is
    // streamed.
    const bool streamed = reader->dataSize > kSndStreamAbove || sound->Category() == snd_category::kMusic;
    host::AudioBufferDesc desc;
    desc.flags = streamed ? kStreamCaps : kStaticCaps;
    desc.bufferBytes = streamed ? static_cast<uint32_t>(kSndRingBytes) : reader->dataSize;
    desc.format = &reader->format;
    if (m.device->CreateSoundBuffer(desc, &v.buffer) != host::ds::kOk) {
        diagWarning("sound %s: no buffer for \"%s\": silent", sound->name.c_str(), v.file.c_str());
        v.buffer = nullptr;
        delete reader;
        return;
    }
    if (streamed) {
        // Ownership passes to the variant, and SndPrefill needs the reader in place. A null reader
        // beside a valid buffer marks a static sound elsewhere.
        v.reader = reader;
        SndPrefill(sound, v);
        return;
    }
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    if (v.buffer->Lock(0, 0, &p1, &n1, &p2, &n2, host::ds::kLockEntireBuffer) == host::ds::kOk) {
        reader->Read(p1, static_cast<int32_t>(n1), sound->Has(snd_flag::kLoop) ? 1 : 0);
        v.buffer->Unlock(p1, n1, p2, n2);
    }
    delete reader;
}

// The device cursor must be at 0 as well, as sndStop arranges; otherwise the next SndRefill counts
// its offset as bytes played.
void SndPrefill(SoundObject* sound, SoundVariant& v) {
    if (!v.reader) return;
    v.reader->Rewind();
    v.written = 0;
    v.played = 0;
    StreamFillRegion(sound, v, 0, kSndRingBytes);
}

// Keeps the ring full of unplayed data up to the play cursor, then advances the fade by the
// update's period.
void SndRefill(SoundObject* sound) {
    SoundVariant& v = sound->Current();
    if (!v.reader || !v.buffer) return;
    uint32_t cursor = 0;
    v.buffer->GetCurrentPosition(&cursor, nullptr);
    const int64_t ring = kSndRingBytes;
    // Adds the distance the cursor moved since the last visit, modulo the ring. In a ring of 1000,
    // played 2900 and cursor 100 give -800, then 200, so played becomes 3100. Visits must come
    // more than once per turn of the ring, as whole turns cannot be seen.
    v.played += ((static_cast<int64_t>(cursor) - v.played % ring) % ring + ring) % ring;
    // Without looping, the total is held at the file's size, so the space after the track's end is
    // filled anew on each visit.
    if (!sound->Has(snd_flag::kLoop)) v.written = std::min<int64_t>(v.written, v.reader->dataSize);
    const int64_t w = v.written % ring;
    const int64_t p = v.played % ring;
    // The region runs from the write position up to the cursor: w 900 and p 100 in a ring of 1000
    // give 200 bytes, wrapping. Equal positions count as a full ring, and the length of 0 skips
    // the fill.
    StreamFillRegion(sound, v, static_cast<int32_t>(w), static_cast<int32_t>(p - w + (w > p ? ring : 0)));
    SndFadeStep(sound, 100);
}

void SndFadeStep(SoundObject* sound, int32_t elapsedMs) {
    SoundModule& m = Snd();
    const SoundVariant& v = sound->Current();
    if (!v.reader) return;
    const int64_t size = v.reader->dataSize;
    const float rate = static_cast<float>(v.reader->format.avgBytesPerSec);
    if (rate <= 0.0f) return;
    const float fade = static_cast<float>(m.fadeTime) / 1000.0f;
    const float length = static_cast<float>(size) / rate;
    // Seconds into the current pass: 500000 bytes played of a 400000 byte file at 100000 per
    // second is 1.0.
    const float pos = size > 0 ? static_cast<float>(v.played % size) / rate : 0.0f;
    sound->fadeTimer -= elapsedMs;

    if (v.played >= size) {
        const bool loop = sound->Has(snd_flag::kLoop);
        if (!loop) sndStop(sound);
        if (sound->VariantCount() > 1) {
            // A looping sound was not stopped above. It must stop before the draw, because
            // afterwards Current() may name another buffer and the old one would play on.
            sndStop(sound);
            SndApplyVolume(sound, sound->volume);
            SndDrawVariant(sound);
            // A streamed file without data would end again at once, and again: it stays stopped.
            const CFileSND* next = sound->Current().reader;
            if (loop && (!next || next->dataSize > 0)) sndPlay(sound, -1);
            // Starting the next variant runs a nested fade step, whose callback may have freed the
            // sound.
            if (m.list.IndexOf(sound) < 0) return;
        }
        if (sound->FadeMode() & snd_fade::kEndOnTrack) {
            StreamEndFade(sound);
            return;
        }
    }
    // Read after the track's end is handled, since a nested step may have ended the fade. The
    // chain below runs one branch per step, with the timed modes ahead of the positional ones.
    const int32_t mode = sound->FadeMode();
    const int32_t timer = sound->fadeTimer;
    const float time = static_cast<float>(m.fadeTime);
    if ((mode & snd_fade::kEndOnTimer) && timer < 0) {
        StreamEndFade(sound);
    } else if (mode & snd_fade::kInByTimer) {
        // With 300 ms left of 1000 the volume is 0.7 of the sound's own; fading out it would be
        // 0.3. A timer at 0 or below, or above a fade time shortened meanwhile, finishes the fade.
        if (timer > 0 && timer <= m.fadeTime) {
            SndApplyVolume(sound, sound->volume * (time - static_cast<float>(timer)) / time);
        } else {
            SndApplyVolume(sound, sound->volume);
            StreamEndFade(sound);
        }
    } else if (mode & snd_fade::kOutByTimer) {
        if (timer > 0 && timer <= m.fadeTime) {
            SndApplyVolume(sound, sound->volume * static_cast<float>(timer) / time);
        } else {
            // Stopped first so that restoring the level for the next start is not heard.
            sndStop(sound);
            SndApplyVolume(sound, sound->volume);
            StreamEndFade(sound);
        }
    } else if ((mode & snd_fade::kInByPosition) && pos < fade) {
        SndApplyVolume(sound, sound->volume * pos / fade);
    } else if ((mode & snd_fade::kOutByPosition) && pos > length - fade) {
        // In a 10 s track with a 1 s fade, position 9.5 gives half the volume.
        SndApplyVolume(sound, sound->volume * (length - pos) / fade);
    }
}
