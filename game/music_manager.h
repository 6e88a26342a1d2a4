#pragma once
#include <cstdint>
#include <string>

#include "engine/core/random.h"
#include "engine/core/tarray.h"

struct SoundObject;

// One music kind: the sound-script section it plays, how it fades, and what follows its track.
class CMusicTypeDesc {
public:
    CMusicTypeDesc() = default;
    virtual ~CMusicTypeDesc() = default;

    // The fade mode handed to the music channel: 0 none, 1 fade in only, 3 in and out.
    int32_t FadeMode() const;
    bool MayInterrupt(int32_t kind) const;

    int32_t fadeInOnly = 0;
    int32_t noFade = 0;
    int32_t silent = 0;
    int32_t pauseFlag = 0;   // wait a random pause before the next track
    int32_t choiceFlag = 0;  // the next kind is follow-up A or B at random
    int32_t hold = 0;        // when the track ends, start nothing
    int32_t followA = 0;
    int32_t followB = 0;
    std::string slot;  // at most 99 characters
    // While music plays, a switch to this kind happens only from one of these kinds.
    TArray<int32_t> mayInterrupt;
};

// Music kinds: 0 silence, 1 menu, 2 in game, 3 to 5 the comics moods.
enum : int32_t {
    MUSIC_SILENCE = 0,
    MUSIC_MENU = 1,
    MUSIC_INGAME = 2,
    MUSIC_COMICS_NEUTRAL = 3,
    MUSIC_COMICS_FIGHT = 4,
    MUSIC_COMICS_WIN = 5,
};

// Decides which music plays: screens ask for a kind, the manager switches when the playing kind
// allows it, starts the kind's slot again whenever its track ends and cross-fades one looping
// ambient sound. It also plays the one-shot sounds placed on the screen.
class CMusicManager {
public:
    CMusicManager();
    virtual ~CMusicManager();
    CMusicManager(const CMusicManager&) = delete;
    CMusicManager& operator=(const CMusicManager&) = delete;

    // Rebuilds the kinds and the pause range from "data\music.ini".
    void Load();
    void Clear();
    void SetMusicKind(int32_t kind);
    void SetAmbientSound(const char* name);
    void Update(int32_t ms);
    void Stop(int32_t atOnce);
    CMusicTypeDesc* GetKind(int32_t index);

    // One-shot sounds at a screen point: panned by x and, for PlaySoundAtPoint, quieter with the
    // distance from the screen centre. The sound or null when nothing plays.
    SoundObject* PlaySoundAtPoint(const char* name, int32_t x, int32_t y);
    SoundObject* PlaySoundAtX(const char* name, int32_t x, int32_t y);
    SoundObject* PlaySoundByName(const char* name);
    SoundObject* PlaySoundLoopAtPoint(const char* name, int32_t x, int32_t y);
    SoundObject* PlaySoundHandle(const char* name);
    void StopSoundHandle(SoundObject* sound);
    int32_t IsSoundPlaying(SoundObject* sound);

    int32_t CurrentKind() const { return currentKind; }
    int32_t RequestedKind() const { return requestedKind; }
    int64_t PauseMin() const { return pauseMin; }
    int64_t PauseMax() const { return pauseMax; }
    int64_t Countdown() const { return countdown; }
    const char* PlayingAmbient() const { return playingAmbient.empty() ? nullptr : playingAmbient.c_str(); }
    SoundObject* AmbientSound() const { return ambientSound; }
    // Seeds the manager's own random draws (Load seeds them from the clock).
    void SetSeed(int32_t seed) { random.SetSeed(seed); }
    // Sets the pause range in milliseconds.
    void SetPauseRange(int64_t minMs, int64_t maxMs);
    // Milliseconds from the minimum up to, not including, the maximum; the minimum when the range
    // is empty.
    int64_t RandomPause();

private:
    void StartKind(int32_t kind);
    void SwitchToRequested();
    void UpdateAmbient(int32_t ms);
    void ReleaseAmbient();

    TArray<CMusicTypeDesc*> kinds;
    int32_t currentKind = 0;
    int32_t requestedKind = 0;
    int64_t pauseMin = 0;  // milliseconds; 64 bits hold any pause the ini can give
    int64_t pauseMax = 0;
    int32_t musicPlaying = 0;
    int64_t countdown = 0;
    int32_t stopped = 0;
    std::string requestedAmbient;  // empty: none
    std::string playingAmbient;
    SoundObject* ambientSound = nullptr;
    RandomSource random;
};

extern CMusicManager* g_pMusicManager;
