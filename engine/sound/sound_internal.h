#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "engine/core/tslot_list.h"
#include "engine/sound/sound_system.h"
#include "host/audio_device.h"

// State and steps shared by the sound system's source files.

constexpr int32_t kSndRingBytes = 0x20000;
constexpr uint32_t kSndStreamAbove = 1024 * 1024;

struct SoundModule {
    TSlotList<SoundObject> list;
    float master[3] = {1.0f, 1.0f, 1.0f};
    int32_t fadeTime = 1000;
    int32_t seed = 125423;
    host::AudioDevice* device = nullptr;
    int32_t lastUpdate = 0;
    SoundClock clock = nullptr;

    SoundObject* music = nullptr;
    SoundObject* queued = nullptr;
    int32_t queuedMode = 0;
    SoundFadeCallback queuedCallback = nullptr;
    int32_t queuedLoop = 1;

    std::thread thread;
    bool threadEnabled = true;
    bool stopThread = false;
    std::mutex threadLock;
    std::condition_variable threadWake;

    SoundModule();
    // A process that ends without sndDone (a fatal error) stops the thread here.
    ~SoundModule();
};

SoundModule& Snd();
// The engine's sound lock: every call from the main thread and the whole update walk hold it.
std::recursive_mutex& SndMutex();
using SndHold = std::lock_guard<std::recursive_mutex>;

bool SndNameEquals(const char* a, const char* b);
int32_t SndMasterIndex(int32_t category);

// Adds a new sound with one or eight variant slots.
SoundObject* SndAdd(const char* name, int32_t category, int32_t slots);
SoundObject* SndMakeInstance(SoundObject* source, int32_t category);
void SndDrawVariant(SoundObject* sound);
// Loads the current variant from its file, when the device exists and it has no buffer yet.
void SndLoadVariant(SoundObject* sound, SoundVariant& variant);
void SndPrefill(SoundObject* sound, SoundVariant& variant);
void SndRefill(SoundObject* sound);
void SndFadeStep(SoundObject* sound, int32_t elapsedMs);
void SndApplyVolume(SoundObject* sound, float factor);
// Forgets a sound the music channel holds (it is being freed).
void SndForgetMusic(SoundObject* sound);
