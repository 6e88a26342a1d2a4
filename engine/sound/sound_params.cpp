/*
 * Reads and changes a sound's volume, pan, frequency and fade, and gives direct access to its
 * buffer. The calls that touch a sound take the module mutex, then work on its current variant, so
 * a setting reaches the one buffer selected at that moment. SndApplyVolume takes no lock and
 * relies on its caller holding it. The stored volume is the sound's own level; the device gets
 * that level mapped into the variant's range and scaled by the category's master.
 */
#include <cmath>

#include "engine/diag/log.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_internal.h"

void SndApplyVolume(SoundObject* sound, float factor) {
    SoundVariant& v = sound->Current();
    if (!v.buffer) return;
    const float level =
        (v.minVolume + (v.maxVolume - v.minVolume) * factor) * Snd().master[SndMasterIndex(sound->Category())];
    v.buffer->SetVolume(sndVolumeToDS(level));
}

void sndSetVolume(SoundObject* sound, float volume) {
    SndHold guard(SndMutex());
    if (!sound) return;
    // The negated test also turns NaN, which fails the comparison, into 0.
    if (!(volume > 0.0f)) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    sound->volume = volume;
    SndApplyVolume(sound, volume);
}

float sndGetVolume(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound || !sound->Current().buffer) return 1.0f;
    const float master = Snd().master[SndMasterIndex(sound->Category())];
    // A master volume of 0 says nothing of the sound's own volume: the stored one stands.
    if (master <= 0.0f) return sound->volume;
    int32_t ds = 0;
    sound->Current().buffer->GetVolume(&ds);
    sound->volume = sndVolumeFromDS(ds) / master;
    return sound->volume;
}

void sndSetPan(SoundObject* sound, float pan) {
    SndHold guard(SndMutex());
    if (!sound) return;
    // NaN would slip through both limits below, so it is replaced first.
    if (std::isnan(pan)) pan = 0.0f;
    if (pan < -1.0f) pan = -1.0f;
    if (pan > 1.0f) pan = 1.0f;
    SoundVariant& v = sound->Current();
    // The variant's pan scales the caller's: 0.5 with -1 gives -0.5, and a variant pan of 0 gives
    // 0 for any request.
    if (v.buffer) v.buffer->SetPan(sndPanToDS(v.pan * pan));
}

float sndGetPan(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound || !sound->Current().buffer) return 0.0f;
    int32_t ds = 0;
    sound->Current().buffer->GetPan(&ds);
    return sndPanFromDS(ds);
}

void sndSetFrequency(SoundObject* sound, float factor) {
    SndHold guard(SndMutex());
    if (!sound || !sound->Current().buffer) return;
    // A factor of 1 is 44100 Hz, so 0.5 asks for 22050. NaN fails the first test below and gets
    // the device minimum.
    double hz = std::nearbyint(static_cast<double>(factor) * 44100.0);
    if (!(hz >= host::ds::kFrequencyMin)) hz = host::ds::kFrequencyMin;
    if (hz > host::ds::kFrequencyMax) hz = host::ds::kFrequencyMax;
    sound->Current().buffer->SetFrequency(static_cast<uint32_t>(hz));
}

float sndGetFrequency(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound || !sound->Current().buffer) return 0.0f;
    uint32_t hz = 0;
    sound->Current().buffer->GetFrequency(&hz);
    return static_cast<float>(hz) / 44100.0f;
}

void sndSetFade(SoundObject* sound, int32_t mode, SoundFadeCallback callback) {
    SndHold guard(SndMutex());
    if (!sound) return;
    sound->SetFadeMode(mode & 0x3F);
    sound->Set(snd_flag::kUpdate, true);
    // The timer counts down from the fade time in force now. A callback still waiting from an
    // earlier fade is replaced without being called.
    sound->fadeTimer = Snd().fadeTime;
    sound->fadeCallback = callback;
    const SoundVariant& v = sound->Current();
    // Only streamed sounds are visited by the update, so such a fade would never end.
    if ((mode & 0x3F) != 0 && v.buffer && !v.reader)
        diagWarning("sound %s: a fade on a sound that does not stream never advances", sound->name.c_str());
    if (mode & (snd_fade::kInByPosition | snd_fade::kInByTimer)) SndApplyVolume(sound, 0.0f);
}

int32_t sndGetFadeMode(SoundObject* sound) {
    SndHold guard(SndMutex());
    return sound ? sound->FadeMode() : 0;
}

void sndSetFadeTime(int32_t ms) {
    SndHold guard(SndMutex());
    // Rounds down to a multiple of 50: 1230 becomes 1200, while 49, 0 and negative values end as
    // 1000, so a time set here is never a zero divisor in the fade steps.
    const int32_t t = ms / 50 * 50;
    Snd().fadeTime = t > 0 ? t : 1000;
}

int32_t sndGetFadeTime() {
    SndHold guard(SndMutex());
    return Snd().fadeTime;
}

float sndGetStreamLength(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound) return 0.0f;
    const CFileSND* r = sound->Current().reader;
    if (!r || r->format.avgBytesPerSec == 0) return 0.0f;
    return static_cast<float>(r->dataSize) / static_cast<float>(r->format.avgBytesPerSec);
}

// Returns 1 for a null sound, 2 without a buffer and 3 when the device refuses. The mutex is
// released on return while the region stays locked, so the caller must pass the same pointers to
// sndUnlock before the current variant changes, as sndUnlock looks it up again.
int32_t sndLock(SoundObject* sound, void** part1, uint32_t* bytes1, void** part2, uint32_t* bytes2) {
    SndHold guard(SndMutex());
    if (!sound) return 1;
    host::AudioBuffer* b = sound->Current().buffer;
    if (!b) return 2;
    return b->Lock(0, 0, part1, bytes1, part2, bytes2, host::ds::kLockEntireBuffer) == host::ds::kOk ? 0 : 3;
}

void sndUnlock(SoundObject* sound, void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) {
    SndHold guard(SndMutex());
    if (sound && sound->Current().buffer) sound->Current().buffer->Unlock(part1, bytes1, part2, bytes2);
}

int32_t sndGetMixRate() { return 44100; }

int32_t sndIsInitialised() {
    SndHold guard(SndMutex());
    return Snd().device ? 1 : 0;
}

int32_t sndIsMulti(SoundObject* sound) {
    SndHold guard(SndMutex());
    return sound && sound->VariantCount() > 1 ? 1 : 0;
}

// Null for a sound held whole in its buffer. The variant keeps ownership and deletes the reader in
// Release.
CFileSND* sndGetReader(SoundObject* sound) {
    SndHold guard(SndMutex());
    return sound ? sound->Current().reader : nullptr;
}

host::AudioBuffer* sndGetBuffer(SoundObject* sound) {
    SndHold guard(SndMutex());
    return sound ? sound->Current().buffer : nullptr;
}
