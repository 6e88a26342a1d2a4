/*
 * Keeps the list of sounds and decides what a request by name gives back. sndLoad makes an
 * instance of a sound already listed, or adds a new one and loads its file. The public calls hold
 * the recursive lock while they call each other; helpers such as SndAdd take no lock themselves
 * and rely on their caller's. A released sound is stopped and marked, and stays listed until a
 * later collection frees it.
 */
#include "engine/core/random.h"
#include "engine/core/text_ref.h"
#include "engine/diag/log.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_internal.h"

SoundModule::SoundModule() {
    // The lock is made first so that it outlives the module at the end of the process.
    SndMutex();
    list.Init(600);
}

SoundModule::~SoundModule() {
    {
        // Setting the flag under the lock means a thread that checks it under the same lock before
        // waiting cannot miss the wake-up. The lock is let go before the join, as the thread may
        // need it to finish.
        std::lock_guard<std::mutex> hold(threadLock);
        stopThread = true;
    }
    threadWake.notify_all();
    // The join has to come before the members are destroyed: destroying a std::thread that is
    // still joinable terminates the process.
    if (thread.joinable()) thread.join();
}

SoundModule& Snd() {
    static SoundModule module;
    return module;
}

std::recursive_mutex& SndMutex() {
    static std::recursive_mutex lock;
    return lock;
}

bool SndNameEquals(const char* a, const char* b) {
    if (!a || !b) return false;
    return TextRef(a).Compare(TextRef(b)) == 0;
}

int32_t SndMasterIndex(int32_t category) { return category >= 0 && category <= 2 ? category : 0; }

// The variant owns its buffer and reader. Both pointers are nulled, so releasing twice is
// harmless.
void SoundVariant::Release() {
    if (buffer) {
        buffer->Stop();
        delete buffer;
        buffer = nullptr;
    }
    delete reader;
    reader = nullptr;
    file.clear();
}

SoundObject::~SoundObject() {
    for (SoundVariant& v : variants) v.Release();
}

SoundObject* SndAdd(const char* name, int32_t category, int32_t slots) {
    auto* s = new SoundObject(slots);
    s->name = name ? name : "";
    s->SetCategory(SndMasterIndex(category));
    Snd().list.Add(s);
    return s;
}

void SndDrawVariant(SoundObject* sound) {
    const int32_t v = RandomStep(Snd().seed);
    // Scales the draw to an index without a division. For v in 0..32767 the result stays below the
    // count: with 3 variants, 20000 gives 60000 >> 15 = 1.
    sound->SetVariantIndex((v * sound->VariantCount()) >> 15);
}

SoundObject* SndMakeInstance(SoundObject* source, int32_t category) {
    const int32_t count = source->VariantCount();
    // Slots come as one or eight: a source with 3 variants gets eight, and the loop below fills
    // the first three.
    SoundObject* s = SndAdd(source->name.c_str(), category, count > 1 ? 8 : 1);
    s->Set(snd_flag::kLoop, source->Has(snd_flag::kLoop));
    s->Set(snd_flag::kOnce, source->Has(snd_flag::kOnce));
    s->SetVariantCount(count);
    s->volume = source->volume;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(s->variants.size()); ++i) {
        const SoundVariant& from = source->variants[static_cast<size_t>(i)];
        SoundVariant& to = s->variants[static_cast<size_t>(i)];
        to.radiusSq = from.radiusSq;
        to.file = from.file;
        to.minVolume = from.minVolume;
        to.maxVolume = from.maxVolume;
        to.minFrequency = from.minFrequency;
        to.maxFrequency = from.maxFrequency;
        to.pan = from.pan;
        // A variant with a reader is loaded anew from the file name copied above, as a reader
        // keeps its own place in the file. One with only a decoded buffer gets a duplicate of it.
        if (from.reader) {
            SndLoadVariant(s, to);
        } else if (from.buffer && Snd().device) {
            Snd().device->DuplicateSoundBuffer(from.buffer, &to.buffer);
        }
    }
    // Drawn last, because the draw is scaled by the variant count set above.
    SndDrawVariant(s);
    return s;
}

SoundObject* sndFind(const char* name) {
    SndHold guard(SndMutex());
    if (!name) return nullptr;
    SoundModule& m = Snd();
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        if (s && SndNameEquals(s->name.c_str(), name)) return s;
    }
    return nullptr;
}

SoundObject* sndNewSound(const char* name, int32_t category) {
    SndHold guard(SndMutex());
    if (!name || !*name) return nullptr;
    return SndAdd(name, category, 1);
}

SoundObject* sndNewMultiSound(const char* name, int32_t category) {
    SndHold guard(SndMutex());
    if (!name || !*name) return nullptr;
    return SndAdd(name, category, 8);
}

SoundObject* sndLoad(const char* name, int32_t category) {
    SndHold guard(SndMutex());
    if (!name || !*name) return nullptr;
    // The list is asked before the extension is tested, so a listed sound can have any name. A
    // single-instance sound that is still playing gives null instead of a second instance.
    if (SoundObject* found = sndFind(name)) {
        // A single-instance sound is itself the one instance.
        if (found->Has(snd_flag::kOnce)) return sndIsPlaying(found) ? nullptr : found;
        return SndMakeInstance(found, category);
    }
    // An unlisted name is taken as a file name, so it needs one of the two extensions that have a
    // reader. The new sound is returned whether or not its file could be loaded.
    if (!sndHasExtension(name, "wav") && !sndHasExtension(name, "ogg")) return nullptr;
    SoundObject* s = SndAdd(name, category, 1);
    s->Current().file = name;
    SndLoadVariant(s, s->Current());
    return s;
}

SoundObject* sndCreatePCM(const char* name, int32_t category, int32_t bytes, int32_t channels, int32_t rate) {
    SndHold guard(SndMutex());
    // For a name already listed, the size, channels and rate given here are ignored.
    if (name && *name && sndFind(name)) return sndLoad(name, category);
    SoundObject* s = SndAdd(name, category, 1);
    if (host::AudioDevice* device = Snd().device) {
        host::WaveFormat format;
        sndMakeFormat(&format, rate > 0 ? static_cast<uint32_t>(rate) : 0, static_cast<uint16_t>(channels));
        host::AudioBufferDesc desc;
        desc.flags = host::ds::kCapsStatic | host::ds::kCapsLocSoftware | host::ds::kCapsCtrlFrequency |
                     host::ds::kCapsCtrlPan | host::ds::kCapsCtrlVolume | host::ds::kCapsGlobalFocus;
        desc.bufferBytes = bytes > 0 ? static_cast<uint32_t>(bytes) : 0;
        desc.format = &format;
        if (device->CreateSoundBuffer(desc, &s->Current().buffer) != host::ds::kOk)
            diagWarning("sound %s: no buffer of %d bytes, %d channels at %d Hz", s->name.c_str(), bytes, channels,
                        rate);
    }
    return s;
}

void sndFree(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound) return;
    SoundModule& m = Snd();
    // Only sounds of the list are freed: a second free of the same sound does nothing.
    if (!m.list.Remove(sound)) return;
    // Clears the music channel's pointers to the sound before it is deleted, so that neither is
    // left dangling.
    SndForgetMusic(sound);
    delete sound;
}

void sndCollectFinished() {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    // Runs backwards because sndFree takes the sound out of the list being walked; the entries
    // still to be visited keep their index.
    for (int32_t i = m.list.count - 1; i >= 0; --i) {
        SoundObject* s = m.list.items[i];
        if (s && s->Has(snd_flag::kAutoFree) && !sndIsPlaying(s)) sndFree(s);
    }
}

void sndSetAutoFree(SoundObject* sound) {
    SndHold guard(SndMutex());
    if (!sound) return;
    sndCollectFinished();
    // The collection above may have freed this very sound, if it was marked earlier and had
    // finished. The list is asked by address before the pointer is used again.
    if (Snd().list.IndexOf(sound) < 0) return;
    sndStop(sound);
    // Marking leaves the sound in memory until a later collection. A single-instance sound is only
    // stopped and stays listed, ready for the next sndLoad.
    if (!sound->Has(snd_flag::kOnce)) sound->Set(snd_flag::kAutoFree, true);
}

void sndRelease(SoundObject* sound) {
    if (sound) sndSetAutoFree(sound);
}
