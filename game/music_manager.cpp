/*
 * Chooses the music track and the looping ambient sound from what the screens ask for. The setters
 * only record a request; Update compares it with what is playing and makes the change. A refused
 * music request stays pending and is tried again on each update. Load must run first, because
 * without its kinds no music is started.
 */
#include "game/music_manager.h"

#include <algorithm>
#include <cstring>

#include "engine/files/ini_cache.h"
#include "engine/platform/window.h"
#include "game/music_sound_layer.h"

CMusicManager* g_pMusicManager = nullptr;

namespace {
// Its constructor puts it into g_pMusicManager. A manager built later leaves that pointer alone,
// and a destructor clears it only if it points to itself.
CMusicManager g_musicManager;

constexpr const char* kMusicIni = "data\\music.ini";
constexpr size_t kMusicSlotMaxLength = 99;

// A row's position in the table is its kind number, since Load adds the rows in order and GetKind
// looks them up by index.
struct MusicKindRow {
    const char* slot;
    int32_t silent;
    int32_t fadeInOnly;
    int32_t noFade;
    int32_t follow;
    int32_t mayInterrupt[6];
    int32_t mayInterruptCount;
};

// The six kinds: the menu fades in only, the others fade in and out; a track that ends starts
// its own kind again.
constexpr MusicKindRow kMusicKinds[] = {
    {nullptr, 1, 0, 0, 0, {0, 1, 2, 3, 4, 5}, 6},     {"menu_slot", 0, 1, 0, 1, {0, 1, 2, 3, 4, 5}, 6},
    {"ingame_slot", 0, 0, 0, 2, {0, 1, 3}, 3},        {"comics_neutral", 0, 0, 0, 3, {0, 1, 2, 4, 5}, 5},
    {"comics_fight", 0, 0, 0, 4, {0, 1, 2, 3, 5}, 5}, {"comics_win", 0, 0, 0, 5, {0, 1, 2, 3, 5}, 5},
};
}  // namespace

// The menu row gives 1 and the other rows with a slot give 3.
int32_t CMusicTypeDesc::FadeMode() const {
    if (noFade) return fadeInOnly ? 0 : 2;
    return fadeInOnly ? 1 : 3;
}

// A kind with an empty list can start only when no music plays.
bool CMusicTypeDesc::MayInterrupt(int32_t kind) const {
    for (int32_t i = 0; i < mayInterrupt.count; ++i)
        if (mayInterrupt[i] == kind) return true;
    return false;
}

CMusicManager::CMusicManager() {
    kinds.Reserve(6);
    if (!g_pMusicManager) g_pMusicManager = this;
}

CMusicManager::~CMusicManager() {
    for (int32_t i = 0; i < kinds.count; ++i) delete kinds[i];
    kinds.count = 0;
    if (g_pMusicManager == this) g_pMusicManager = nullptr;
}

void CMusicManager::SetPauseRange(int64_t minMs, int64_t maxMs) {
    pauseMin = minMs;
    pauseMax = maxMs;
}

// A range of 1000 to 5000 with a draw of 16384 gives 1000 + 4000 * 16384 / 32768 = 3000.
// Multiplying first keeps the fraction that an early integer division would lose. A maximum below
// the minimum counts as an empty range.
int64_t CMusicManager::RandomPause() {
    const int64_t range = std::max<int64_t>(pauseMax - pauseMin, 0);
    return pauseMin + range * random.Next() / 32768;
}

void CMusicManager::Load() {
    // Clearing first lets Load be called again without keeping the old kinds.
    Clear();
    random.SetSeed(static_cast<int32_t>(timeNow()));
    // The ini values are multiplied by 1000 to get milliseconds, and widened beforehand so that
    // large ones do not overflow 32 bits.
    SetPauseRange(static_cast<int64_t>(iniGetInt(kMusicIni, "main", "pause1", 0)) * 1000,
                  static_cast<int64_t>(iniGetInt(kMusicIni, "main", "pause2", 0)) * 1000);
    countdown = RandomPause();
    for (const MusicKindRow& row : kMusicKinds) {
        auto* kind = new CMusicTypeDesc();
        kind->silent = row.silent;
        kind->fadeInOnly = row.fadeInOnly;
        kind->noFade = row.noFade;
        kind->followA = row.follow;
        if (row.slot) kind->slot = std::string(row.slot).substr(0, kMusicSlotMaxLength);
        for (int32_t i = 0; i < row.mayInterruptCount; ++i) kind->mayInterrupt.Add(row.mayInterrupt[i]);
        kinds.Add(kind);
    }
}

// Deletes the kinds too, so pointers from GetKind are no longer valid and Update starts no music
// until the next Load.
void CMusicManager::Clear() {
    MusicSounds().stopMusic(0);
    currentKind = requestedKind = 0;
    musicPlaying = stopped = 0;
    requestedAmbient.clear();
    ReleaseAmbient();
    pauseMin = pauseMax = countdown = 0;
    for (int32_t i = 0; i < kinds.count; ++i) delete kinds[i];
    kinds.count = 0;
}

// The name and the sound are dropped together, because UpdateAmbient takes a matching name to mean
// that the sound is loaded.
void CMusicManager::ReleaseAmbient() {
    playingAmbient.clear();
    if (ambientSound) MusicSounds().release(ambientSound);
    ambientSound = nullptr;
}

void CMusicManager::SetMusicKind(int32_t kind) { requestedKind = kind; }

void CMusicManager::SetAmbientSound(const char* name) { requestedAmbient = name ? name : ""; }

CMusicTypeDesc* CMusicManager::GetKind(int32_t index) {
    return index >= 0 && index < kinds.count ? kinds[index] : nullptr;
}

void CMusicManager::StartKind(int32_t kindIndex) {
    CMusicTypeDesc* kind = GetKind(kindIndex);
    if (!kind) return;
    if (kind->silent) {
        // Update comes here on every call while the kind is silent. The stopped flag sends the
        // stop request once, though the music may still be heard for some updates; starting a
        // track clears it.
        if (musicPlaying && !stopped) {
            MusicSounds().stopMusic(1);
            stopped = 1;
        }
        return;
    }
    stopped = 0;
    MusicSounds().playMusic(kind->slot.c_str(), kind->FadeMode(), 0, nullptr);
}

void CMusicManager::SwitchToRequested() {
    CMusicTypeDesc* requested = GetKind(requestedKind);
    if (!requested) return;
    // In game (2) may follow 0, 1 or 3, so when it is requested during the fight comics (4) it
    // waits until that track ends.
    if (musicPlaying && !requested->MayInterrupt(currentKind)) return;
    countdown = RandomPause();
    currentKind = requestedKind;
    StartKind(currentKind);
    // Asked again so that Update does not take the track just started for one that has ended and
    // start it twice.
    musicPlaying = MusicSounds().isMusicPlaying();
}

void CMusicManager::Update(int32_t ms) {
    musicPlaying = MusicSounds().isMusicPlaying();
    // The pending request is tried before the ended track is repeated, so at the end of a track
    // the request wins.
    if (requestedKind != currentKind) SwitchToRequested();
    if (CMusicTypeDesc* kind = GetKind(currentKind)) {
        if (kind->silent) {
            StartKind(currentKind);
        } else if (!musicPlaying && !kind->hold) {
            bool start = true;
            // The pause is counted down only while nothing plays, and a new one is drawn as soon
            // as it runs out.
            if (kind->pauseFlag) {
                countdown -= ms;
                start = countdown <= 0;
                if (start) countdown = RandomPause();
            }
            if (start) {
                int32_t next = kind->followA;
                if (kind->choiceFlag) next = RandomNext(random, 2) == 1 ? kind->followA : kind->followB;
                StartKind(next);
            }
        }
    }
    UpdateAmbient(ms);
}

void CMusicManager::UpdateAmbient(int32_t ms) {
    const MusicSoundLayer& layer = MusicSounds();
    // The volume covers its full range in half a second: a step of 25 ms changes it by 0.05.
    const float step = 2.0f * static_cast<float>(ms) / 1000.0f;
    // With no sound requested the old one ends at once, without a fade.
    if (requestedAmbient.empty()) {
        ReleaseAmbient();
        return;
    }
    if (requestedAmbient == playingAmbient) {
        layer.setVolume(ambientSound, std::clamp(layer.getVolume(ambientSound) + step, 0.001f, 1.0f));
        return;
    }
    // The old sound fades out completely before the new one is loaded, so one ambient sound is
    // held at a time. At volume 0.03 a step of 0.05 goes below 0 and the change happens in this
    // call.
    if (ambientSound) {
        const float volume = layer.getVolume(ambientSound) - step;
        if (volume > 0.0f) {
            layer.setVolume(ambientSound, std::min(volume, 1.0f));
            return;
        }
    }
    ReleaseAmbient();
    playingAmbient = requestedAmbient;
    ambientSound = layer.load(playingAmbient.c_str(), 0);
    // The volume is lowered before play, so the sound does not begin with a loud moment; later
    // updates raise it.
    layer.setVolume(ambientSound, 0.001f);
    layer.play(ambientSound, 1);
}

// Without atOnce, silence is requested like any other kind, and it is accepted during any music
// because its list holds all six. Update(0) applies it now without moving the pause or the fades.
// With atOnce both kinds become 0, so the next update finds nothing to switch; the ambient sound
// is not touched.
void CMusicManager::Stop(int32_t atOnce) {
    if (!atOnce) {
        requestedKind = 0;
        Update(0);
        return;
    }
    MusicSounds().stopMusic(0);
    currentKind = requestedKind = 0;
    musicPlaying = stopped = 0;
    countdown = RandomPause();
}
