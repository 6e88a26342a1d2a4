/*
 * Brings the sound device up and down, runs a background update thread, and applies window
 * activation and master volumes to the sounds in one shared list. The main loop and the thread
 * both enter the same update pass, which serialises them on the sound lock and paces them by one
 * shared time stamp. The stop flag has a lock of its own, so shutdown can signal the thread and
 * join it while that thread still needs the sound lock. For that reason sndDone must not be called
 * with the sound lock held.
 */
#include <chrono>
#include <cmath>

#include "engine/diag/log.h"
#include "engine/platform/window.h"
#include "engine/sound/sound_file.h"
#include "engine/sound/sound_internal.h"
#include "host/thread_priority.h"

void sndInit(void* window) {
    bool ok = false;
    {
        // Held for this block alone: on failure sndDone below may join a thread that waits for
        // this lock.
        SndHold guard(SndMutex());
        SoundModule& m = Snd();
        if (!m.device) m.device = host::CreateAudioDevice();
        if (m.device && m.device->SetCooperativeLevel(window, host::ds::kCoopPriority) == host::ds::kOk) {
            host::WaveFormat primary;
            sndMakeFormat(&primary, 44100, 2);
            ok = m.device->SetPrimaryFormat(primary) == host::ds::kOk;
        }
        // A second call finds the thread joinable and leaves it running; assigning over a joinable
        // std::thread would end the program.
        if (ok && m.threadEnabled && !m.thread.joinable()) {
            {
                std::lock_guard<std::mutex> hold(m.threadLock);
                // sndDone leaves the flag set, and a new thread would leave its loop at once.
                m.stopThread = false;
            }
            m.thread = std::thread(sndThreadProc);
        }
    }
    if (!ok) {
        diagWarning("sound is off: no audio device");
        // Also deletes a device that was created but refused the cooperative level or the format.
        sndDone();
    }
}

void sndDone() {
    SoundModule& m = Snd();
    // The thread may be waiting for the sound lock: it is stopped before the lock is taken.
    {
        std::lock_guard<std::mutex> hold(m.threadLock);
        m.stopThread = true;
    }
    m.threadWake.notify_all();
    if (m.thread.joinable()) m.thread.join();
    SndHold guard(SndMutex());
    // The sounds are freed while the device still exists; empty slots are skipped.
    for (int32_t i = m.list.count - 1; i >= 0; --i)
        if (m.list.items[i]) sndFree(m.list.items[i]);
    m.music = nullptr;
    m.queued = nullptr;
    if (m.device) {
        m.device->SetCooperativeLevel(nullptr, host::ds::kCoopNormal);
        delete m.device;
        m.device = nullptr;
    }
}

void sndThreadProc() {
    host::RaiseCurrentThreadPriority();
    SoundModule& m = Snd();
    std::unique_lock<std::mutex> hold(m.threadLock);
    while (!m.stopThread) {
        // The flag's lock is released during the pass, so sndDone can set the flag without waiting
        // for the refills.
        hold.unlock();
        sndUpdate(1);
        hold.lock();
        // The predicate is tested before sleeping, so a stop signalled during the pass is seen at
        // once, not after 100 ms.
        m.threadWake.wait_for(hold, std::chrono::milliseconds(100), [&m] { return m.stopThread; });
    }
}

namespace {
// The clock's milliseconds as a 32-bit tick count that wraps like a system tick count, so that a
// clock past 2^31 ms (about 25 days) neither overflows the update's arithmetic nor stops it.
int32_t SndTickCount(float clockMs) {
    const double ms = std::nearbyint(static_cast<double>(clockMs));
    // NaN and infinity count as tick 0, as neither can be converted to an integer.
    if (!std::isfinite(ms)) return 0;
    // The remainder fits 32 bits before the cast: 4294967808 ms gives 512.
    const auto ticks = static_cast<uint32_t>(static_cast<uint64_t>(std::fmod(std::fabs(ms), 4294967296.0)));
    // Negation in unsigned arithmetic is defined for each value: -5 ms becomes 4294967291, which
    // reads back as -5.
    return static_cast<int32_t>(ms < 0 ? 0u - ticks : ticks);
}
}  // namespace

void sndUpdate(int32_t fromThread) {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    const float clock = m.clock ? m.clock() : timeNow();
    const int32_t now = SndTickCount(clock);
    // Taken across the wrap of the tick count.
    const int32_t d = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(m.lastUpdate));
    // A negative difference, from a clock that went back, returns here too.
    if (d < 50 || (fromThread && d < 100)) return;
    // Both callers share this stamp: while the main loop updates about every 50 ms, the thread
    // finds less than 100 ms passed and does nothing.
    m.lastUpdate = now;
    // By slot index: a fade callback may empty slots or grow the list while the walk goes on.
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        if (s && s->Has(snd_flag::kUpdate)) SndRefill(s);
    }
}

void sndSetActive(int32_t active) {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    if (!active) {
        for (int32_t i = m.list.count - 1; i >= 0; --i) {
            SoundObject* s = m.list.items[i];
            if (s && sndIsPlaying(s)) {
                // Marks the sounds stopped here, so that activation resumes these and not the ones
                // already silent.
                s->Set(snd_flag::kPausedByDeactivation, true);
                sndPause(s);
            }
        }
        return;
    }
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        if (s && s->Has(snd_flag::kPausedByDeactivation)) {
            // Cleared as the sound resumes, so a repeated activation does not start it again.
            s->Set(snd_flag::kPausedByDeactivation, false);
            sndPlay(s, -1);
        }
    }
}

float sndGetMasterVolume(int32_t category) {
    SndHold guard(SndMutex());
    return category >= 0 && category <= 2 ? Snd().master[category] : 0.0f;
}

void sndSetMasterVolume(float volume, int32_t category) {
    SndHold guard(SndMutex());
    if (category < 0 || category > 2) return;
    // Written as a negated comparison so that NaN becomes 0 as well as negative values.
    if (!(volume > 0.0f)) volume = 0.0f;
    if (volume > 1.0f) volume = 1.0f;
    SoundModule& m = Snd();
    m.master[category] = volume;
    for (int32_t i = m.list.count - 1; i >= 0; --i) {
        SoundObject* s = m.list.items[i];
        // The sound's own volume is passed again unchanged, so that the new master takes effect on
        // sounds already in the list.
        if (s && s->Category() == category) sndSetVolume(s, s->volume);
    }
}

void sndDBGOut() {
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    errPrint("--------------- sndDBGOut() - START -------------\n");
    for (int32_t i = 0; i < m.list.count; ++i) {
        SoundObject* s = m.list.items[i];
        if (!s) continue;
        errPrint("SoundLib[%d]: ", i);
        if (s->Category() == snd_category::kMusic) errPrint("MUSIC ");
        if (s->Category() == snd_category::kSound) errPrint("SOUND ");
        errPrint("name=%s bQuant=%d bAuto=%d IsPlay=%d\n", s->name.c_str(), s->Has(snd_flag::kUpdate) ? 1 : 0,
                 s->Has(snd_flag::kAutoFree) ? 1 : 0, sndIsPlaying(s));
    }
    errPrint("--------------- sndDBGOut() - FINISH -------------\n");
}

void sndNoOp() {}

// The lock covers the read of the pointer, not its later use: sndDone deletes the device.
host::AudioDevice* sndGetDevice() {
    SndHold guard(SndMutex());
    return Snd().device;
}

void sndSetClock(SoundClock clock) {
    SndHold guard(SndMutex());
    Snd().clock = clock;
}

// Read when sndInit runs; a thread already started goes on until sndDone.
void sndSetThreadEnabled(bool enabled) {
    SndHold guard(SndMutex());
    Snd().threadEnabled = enabled;
}

void sndResetForTests() {
    // Runs before the lock is taken, because it joins the thread. The clock and the thread switch
    // keep their settings through the reset.
    sndDone();
    SndHold guard(SndMutex());
    SoundModule& m = Snd();
    m.list.Init(600);
    for (float& v : m.master) v = 1.0f;
    m.fadeTime = 1000;
    m.seed = 125423;
    m.lastUpdate = 0;
    m.queuedMode = 0;
    m.queuedCallback = nullptr;
    m.queuedLoop = 1;
}
