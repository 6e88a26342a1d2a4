// The particle kit's cost against plain sprites: five effects of 500 particles updated and drawn
// through the adapter into the recording device, and as many sprites drawn with grDrawSprite.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/recording_scene.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "engine/particles/pyro_adapter.h"

namespace {

constexpr int kEffects = 5;
// The effect text in BM_ParticleEffects repeats this number as its burst and max, so change the
// three together or the two benchmarks no longer draw like amounts.
constexpr int kParticlesEach = 500;

void BM_ParticleEffects(benchmark::State& state) {
    RecordingScene scene(0);
    pyroSetLibraryPath(KH_PYRO_LIBRARY);
    pyroInit();
    if (!pyroLibrary()) {
        state.SkipWithError("particle kit not loaded");
        return;
    }
    const std::string path = (std::filesystem::temp_directory_path() / "kh_bench_effect.pyro").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "pyro 1\n[Cloud]\nblend = 4 1\nrate = 100\nburst = 500\nmax = 500\nlife = 60\nspeed = 5 40\n"
               "spread = 360\ngravity = 0 1\nsize = 8 16\ncolour = FFFFFFFF 00FF8000\nshape = circle 60\n";
    }
    std::unique_ptr<PyroParticles::IPyroFile> file(pyroLibrary()->LoadPyroFile(path.c_str()));
    // The file goes before the load is checked, so neither outcome leaves it in the temporary
    // folder. Nothing further down may read the path.
    std::remove(path.c_str());
    if (!file) {
        state.SkipWithError("particle file not loaded");
        return;
    }
    file->CreateTextures();
    std::vector<std::unique_ptr<PyroParticles::IPyroEmitter>> effects;
    for (int i = 0; i < kEffects; ++i) {
        effects.emplace_back(file->CreateEmitter("Cloud"));
        // Seeds 1 to 5 give each effect its own number, the same ones in every run.
        effects.back()->SetSeed(static_cast<uint32_t>(i + 1));
        effects.back()->Move(150.0f + 180.0f * i, 384.0f, 0.0f);
        // A first step of one millisecond outside the timed loop, so the emitters' first update is
        // not measured.
        effects.back()->Update(0.0f, 0.001f, 0, 0, 0, 1);
    }
    host::RecordingDevice* device = host::RecordingGfxDevice();
    for (auto _ : state) {
        device->ClearLog();
        grBeginFrame();
        for (auto& e : effects) {
            e->Prepare(0.0f, 0.016f);
            e->Update(0.0f, 0.016f, 0, 0, 0, 1);
            e->Render();
        }
        grPresent(nullptr, nullptr);
    }
    // Counted once, after the last frame; ns/particle takes this count for all frames.
    int particles = 0;
    for (auto& e : effects) particles += e->ParticleCount();
    state.counters["particles/frame"] = particles;
    // A rate inverted is time per item: 2,500 particles in a frame of 250 microseconds show as
    // 100n.
    state.counters["ns/particle"] = benchmark::Counter(double(state.iterations()) * particles,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Emitters go first, then the file that created them, then the kit. Left to their destructors,
    // both would be released only after pyroDone.
    effects.clear();
    file.reset();
    pyroDone();
}
BENCHMARK(BM_ParticleEffects)->Unit(benchmark::kMicrosecond);

// The same count of sprites, one picture per "effect", under the added blend.
void BM_ParticleSpritesBaseline(benchmark::State& state) {
    RecordingScene scene(kEffects);
    host::RecordingDevice* device = host::RecordingGfxDevice();
    for (auto _ : state) {
        device->ClearLog();
        grBeginFrame();
        // The outer loop runs over the effects, so the picture changes once per 500 sprites and
        // not at each sprite.
        for (int e = 0; e < kEffects; ++e)
            for (int i = 0; i < kParticlesEach; ++i)
                grDrawSprite(state_word::kAdditive, 100 + 180 * e + (i * 37) % 120, 300 + (i * 53) % 160, 12, 12,
                             scene.pictures[size_t(e)], 0, 0, 32, 32, 0xC0FFA040, 0);
        grPresent(nullptr, nullptr);
    }
    state.counters["ns/sprite"] = benchmark::Counter(double(state.iterations()) * kEffects * kParticlesEach,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleSpritesBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
