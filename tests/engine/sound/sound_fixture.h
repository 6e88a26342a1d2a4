#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "engine/sound/sound_internal.h"
#include "host/audio_device.h"
#include "tests/engine/files/files_fixture.h"
#include "tools/audio_encode/audio_encode.h"

// Sound tests run in a fresh folder on the null audio back end: nothing reaches a sound card,
// the play cursors move only when the test mixes, the update reads a clock the test sets, and
// no update thread runs unless a test starts one.
class SoundTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        host::SetAudioDeviceFactory(host::CreateNullAudioDevice);
        sndSetThreadEnabled(false);
        sndSetClock(&SoundTest::Clock);
        ClockMs() = 0;
        sndResetForTests();
        sndInit(nullptr);
        ASSERT_EQ(sndIsInitialised(), 1);
    }
    void TearDown() override {
        sndResetForTests();
        sndSetClock(nullptr);
        sndSetThreadEnabled(true);
        host::SetAudioDeviceFactory(nullptr);
        FilesTest::TearDown();
    }

    static std::atomic<int32_t>& ClockMs() {
        static std::atomic<int32_t> ms{0};
        return ms;
    }
    static float Clock() { return static_cast<float>(ClockMs().load()); }

    // Moves the clock on and runs the main loop's update.
    static void UpdateAfter(int32_t ms) {
        ClockMs() += ms;
        sndUpdate(0);
    }

    // Plays the device for the frames (the output is kept for a look).
    std::vector<int16_t> Mix(uint32_t frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        sndGetDevice()->Mix(out.data(), frames);
        return out;
    }

    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        Write(path, std::string(bytes.begin(), bytes.end()));
    }
    // A 16-bit WAV of `bytes` data bytes whose byte i holds i mod 251.
    static void WriteCountingWav(const std::string& path, uint32_t bytes, uint16_t channels = 1,
                                 uint32_t rate = 44100) {
        std::vector<uint8_t> pcm(bytes);
        for (uint32_t i = 0; i < bytes; ++i) pcm[i] = static_cast<uint8_t>(i % 251);
        WriteBytes(path, audio_encode::EncodeWav(pcm, channels, rate, 16));
    }
    // A mono 44100 Hz Ogg tone of the length.
    static void WriteToneOgg(const std::string& path, double seconds, uint16_t channels = 1) {
        std::vector<int16_t> tone = audio_encode::Tone(440.0, seconds, 44100);
        if (channels == 2) tone = audio_encode::ToStereo(tone);
        WriteBytes(path, audio_encode::EncodeOgg(tone, channels, 44100));
    }

    static int32_t BufferVolume(SoundObject* s) {
        int32_t v = 1;
        sndGetBuffer(s)->GetVolume(&v);
        return v;
    }
};
