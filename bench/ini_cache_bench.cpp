// Lookups through the ini cache: the window procedure asks for the translation file's encoding
// on every message, and layouts read dozens of keys per window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"

namespace {

std::string MakeIni() {
    std::string dir = (std::filesystem::temp_directory_path() / "kh_ini_bench").string();
    std::filesystem::create_directories(dir + "/data");
    std::ofstream out(dir + "/data/layout.ini", std::ios::binary);
    for (int s = 0; s < 40; ++s) {
        out << "[window" << s << "]\r\n";
        for (int k = 0; k < 30; ++k) out << "key" << k << "=" << s * 100 + k << "\r\n";
    }
    return dir + "/data/layout.ini";
}

void BM_IniGetIntLastSectionLastKey(benchmark::State& state) {
    std::string path = MakeIni();
    iniFreeAll();
    for (auto _ : state) benchmark::DoNotOptimize(iniGetInt(path.c_str(), "window39", "key29", 0));
    iniFreeAll();
}
BENCHMARK(BM_IniGetIntLastSectionLastKey);

void BM_IsUnicodeTranslationCached(benchmark::State& state) {
    iniFreeAll();
    for (auto _ : state) benchmark::DoNotOptimize(IsUnicodeTranslation());
    iniFreeAll();
}
BENCHMARK(BM_IsUnicodeTranslationCached);

}  // namespace
