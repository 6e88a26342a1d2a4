// Filling the texture and text registries at start-up: 2,000 textures and 3,000 texts read from
// the snapshot (BM_LoadFastLoad) against registering the same names one by one in a scattered
// order (BM_RegisterOneByOne). Each text looks up its translation in both: with the argument 1
// every key has one in "data\translation.ini" (the linear ini search then costs most of the time),
// with 0 there is no translation file and the registries' own work is measured. The ratio of the
// two is the snapshot's gain, its index check included.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"
#include "game/scene/scene.h"

namespace {

constexpr int32_t kTextures = 2000, kTexts = 3000;

struct FastLoadBenchNames {
    std::vector<std::string> textures, texts;
};

// The names in a scattered order, as the world's descriptions name them.
const FastLoadBenchNames& FastLoadBenchNameList() {
    static const FastLoadBenchNames names = [] {
        FastLoadBenchNames n;
        uint32_t seed = 12345;
        const auto scatter = [&seed](int32_t count) {
            std::vector<int32_t> order(static_cast<size_t>(count));
            for (int32_t i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
            for (int32_t i = count - 1; i > 0; --i) {
                seed = seed * 214013u + 2531011u;
                std::swap(order[static_cast<size_t>(i)], order[(seed >> 16) % static_cast<uint32_t>(i + 1)]);
            }
            return order;
        };
        char buf[64];
        for (int32_t i : scatter(kTextures)) {
            std::snprintf(buf, sizeof buf, "data\\buildings\\house_%02d\\level_%04d.png", i % 37, i);
            n.textures.emplace_back(buf);
        }
        for (int32_t i : scatter(kTexts)) {
            std::snprintf(buf, sizeof buf, "TEXT_%c%c_%04d", 'A' + i % 26, 'A' + i / 26 % 26, i);
            n.texts.emplace_back(buf);
        }
        return n;
    }();
    return names;
}

// The folder with (or without) the translations and with the snapshot, made once per run and
// made the current folder.
const FastLoadBenchNames& FastLoadBenchSetUp(bool translated) {
    const FastLoadBenchNames& n = FastLoadBenchNameList();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (translated ? "kh_bench_fast_load_t1" : "kh_bench_fast_load_t0");
    std::filesystem::create_directories(dir / "data");
    std::filesystem::current_path(dir);
    if (translated) {
        std::u16string ini = u"\xFEFF[GlobalText]\r\n";
        for (const std::string& key : n.texts)
            ini += std::u16string(key.begin(), key.end()) + u"=Some words to show\r\n";
        std::ofstream out("data/translation.ini", std::ios::binary | std::ios::trunc);
        for (char16_t c : ini) out << static_cast<char>(c & 0xFF) << static_cast<char>(c >> 8);
    }
    iniFreeAll();
    g_pScene->Clear();
    for (const std::string& t : n.textures) g_pScene->FindOrAddTexture(t.c_str(), 1);
    for (const std::string& k : n.texts) g_pScene->FindText(k.c_str(), "GlobalText", 1);
    g_pScene->SaveFastLoad();
    g_pScene->Clear();
    return n;
}

void BM_LoadFastLoad(benchmark::State& state) {
    FastLoadBenchSetUp(state.range(0) != 0);
    for (auto _ : state) {
        g_pScene->LoadFastLoad();
        benchmark::DoNotOptimize(g_pScene->TextureCount());
    }
    if (g_pScene->TextureCount() != kTextures || g_pScene->TextCount() != kTexts) state.SkipWithError("not loaded");
    g_pScene->Clear();
}
BENCHMARK(BM_LoadFastLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RegisterOneByOne(benchmark::State& state) {
    const FastLoadBenchNames& names = FastLoadBenchSetUp(state.range(0) != 0);
    for (auto _ : state) {
        g_pScene->Clear();
        for (const std::string& t : names.textures) g_pScene->FindOrAddTexture(t.c_str(), 1);
        for (const std::string& k : names.texts) g_pScene->FindText(k.c_str(), "GlobalText", 1);
        benchmark::DoNotOptimize(g_pScene->TextureCount());
    }
    g_pScene->Clear();
}
BENCHMARK(BM_RegisterOneByOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
