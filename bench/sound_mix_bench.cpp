// One second of output mixed from 32 voices: 16 static sounds and 16 streamed ones (refilled by
// the sound update every 50 ms of output), frequency factors from 0.5 to 2, pans across the
// field. The baseline sums the same 32 voices' samples with no resampling, gain or refill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sound/sound_system.h"
#include "host/audio_device.h"
#include "tools/audio_encode/audio_encode.h"

namespace {

constexpr int kVoices = 32;
// Output frames in one second, also used as the item count of an iteration in both benchmarks.
constexpr uint32_t kSecond = 44100;
constexpr uint32_t kChunk = 1024;

// Time in milliseconds as the sound system sees it. Only the mixing loop moves it, by 50 for each
// 2205 frames mixed, so it follows the output and not the wall clock. It isn't rewound between
// runs.
float g_mixClock = 0.0f;
float MixClock() { return g_mixClock; }

// Two seconds of a different tone per voice, so no two voices share their bytes.
std::vector<int16_t> VoiceSamples(int voice, uint16_t channels) {
    std::vector<int16_t> tone = audio_encode::Tone(220.0 + 37.0 * voice, 2.0, 44100);
    return channels == 2 ? audio_encode::ToStereo(tone, 50) : tone;
}

// Writes the 32 voices as WAV files and starts them all on the null audio device. Both benchmarks
// build it before their timed loop, so encoding and loading aren't measured.
struct MixBenchSet {
    std::vector<std::vector<int16_t>> pcm;  // each voice's samples, for the baseline
    std::vector<uint16_t> channels;

    MixBenchSet() {
        const std::string dir = (std::filesystem::temp_directory_path() / "kh_mix_bench").string();
        std::filesystem::create_directories(dir);
        host::SetAudioDeviceFactory(host::CreateNullAudioDevice);
        // With the sound thread off, refills come from the sndUpdate calls in the mixing loop and
        // are part of its measured time.
        sndSetThreadEnabled(false);
        sndSetClock(MixClock);
        sndResetForTests();
        sndInit(nullptr);
        for (int i = 0; i < kVoices; ++i) {
            // Even voices are mono and odd ones stereo, so the static sounds are the mono ones and
            // the streams the stereo ones.
            const uint16_t ch = static_cast<uint16_t>(1 + i % 2);
            pcm.push_back(VoiceSamples(i, ch));
            channels.push_back(ch);
            const std::string file = dir + "/voice" + std::to_string(i) + ".wav";
            const std::vector<uint8_t> wav = audio_encode::EncodeWav16(pcm.back(), ch, 44100);
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before sndLoad opens it.
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
            // Even voices are static effects, odd ones stream as music.
            SoundObject* s = sndLoad(file.c_str(), i % 2);
            // Voice 0 gets 0.5 and voice 31 gets 2.0; the pans below run likewise from -1 to 1.
            sndSetFrequency(s, 0.5f + 1.5f * static_cast<float>(i) / (kVoices - 1));
            s->Current().pan = 1.0f;
            sndSetPan(s, -1.0f + 2.0f * static_cast<float>(i) / (kVoices - 1));
            sndSetVolume(s, 0.5f);
            sndPlay(s, 1);
        }
    }
    ~MixBenchSet() {
        sndResetForTests();
        sndSetClock(nullptr);
        sndSetThreadEnabled(true);
        host::SetAudioDeviceFactory(nullptr);
    }
};

void BM_MixOneSecondOf32Voices(benchmark::State& state) {
    MixBenchSet set;
    std::vector<int16_t> out(kChunk * 2);
    for (auto _ : state) {
        uint32_t sinceUpdate = 0;
        // Whole chunks only: 44 passes mix 45056 frames, slightly over a second. The baseline
        // loops the same way, so the two stay comparable.
        for (uint32_t done = 0; done < kSecond; done += kChunk) {
            sndGetDevice()->Mix(out.data(), kChunk);
            sinceUpdate += kChunk;
            // 2205 frames are 50 ms at 44100 Hz. The count goes 1024, 2048, 3072, then an update
            // leaves 867 to carry over. A chunk is shorter than 2205, so one update per pass is
            // enough.
            if (sinceUpdate >= 2205) {
                sinceUpdate -= 2205;
                g_mixClock += 50.0f;
                sndUpdate(0);
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSecond);
    state.counters["voices"] = static_cast<double>(sndGetDevice()->PlayingCount());
}

void BM_SumOneSecondOf32VoicesBaseline(benchmark::State& state) {
    MixBenchSet set;
    std::vector<int32_t> acc(kChunk * 2);
    std::vector<int16_t> out(kChunk * 2);
    size_t pos = 0;
    for (auto _ : state) {
        for (uint32_t done = 0; done < kSecond; done += kChunk) {
            // The sums are 32 bits wide because 32 full-scale voices reach about a million, far
            // past 16 bits; they are clamped only once all voices are in.
            std::fill(acc.begin(), acc.end(), 0);
            for (int v = 0; v < kVoices; ++v) {
                const std::vector<int16_t>& p = set.pcm[static_cast<size_t>(v)];
                const size_t frames = p.size() / set.channels[static_cast<size_t>(v)];
                for (uint32_t i = 0; i < kChunk; ++i) {
                    // Wraps each voice at its own end, as pos keeps growing across iterations.
                    const size_t f = (pos + i) % frames;
                    if (set.channels[static_cast<size_t>(v)] == 2) {
                        acc[2 * i] += p[2 * f];
                        acc[2 * i + 1] += p[2 * f + 1];
                    } else {
                        // A mono sample goes to both sides at full level.
                        acc[2 * i] += p[f];
                        acc[2 * i + 1] += p[f];
                    }
                }
            }
            for (size_t i = 0; i < acc.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
            pos += kChunk;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSecond);
}

BENCHMARK(BM_MixOneSecondOf32Voices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumOneSecondOf32VoicesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
