// Start-up to the title screen on the demo data, headless: from the root's construction through
// the logo splashes, the thirteen loading stages and the title screen's fade-in, in frames of four
// 25 ms steps and a drawing (fades cost frames, not waits), each run from cleared engine, scene and
// world state, the loader on the program's frame budget (BM_StartUpToTitle). The baseline reads
// every file that start-up opened, in the same order, whole, through the same file layer, without
// decoding (BM_ReadStartUpFiles). Counters: files opened and distinct, their bytes, the longest
// frame with the loader's progress before it (each loader frame moves the bar, so the longest
// loader frame is also the longest the bar stands still): first_ for the process's first run,
// which meets every file, library and heap page for the first time, the plain ones for the worst
// of the runs after it; and the title screen's overdraw (the pixels one of its frames covers
// against the screen's). KH_BENCH_FRAMES=1 lists every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/files/pack_archive.h"
#include "engine/files/settings.h"
#include "engine/graphics/device_texture.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "engine/sound/sound_system.h"
#include "game/game_shell.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "host/audio_device.h"
#include "host/clock.h"
#include "host/gfx_recording.h"
#include "menus/frontend/loader_budget.h"
#include "menus/frontend/menu_load.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map.h"

namespace {

std::vector<std::string>& StartupOpenedFiles() {
    static std::vector<std::string> files;
    return files;
}

void StartupNoteOpen(const char* path, int32_t mode) {
    if (mode == 1) StartupOpenedFiles().emplace_back(path);
}

// The demo run folder as the current folder, a user data folder of its own, the recording device
// and the null audio back end.
bool StartupEnter() {
    static const bool entered = [] {
        std::error_code ec;
        std::filesystem::current_path(KH_RUN_DIR, ec);
        if (ec || !std::filesystem::exists("game.ini")) return false;
        const std::filesystem::path user = std::filesystem::temp_directory_path() / "kh_bench_startup_user";
        std::filesystem::remove_all(user, ec);
        std::filesystem::create_directories(user);
        setenv("XDG_DATA_HOME", user.c_str(), 1);
        host::SetSleepFunctionForTests([](uint32_t) {});
        host::SetAudioDeviceFactory(host::CreateNullAudioDevice);
        sndSetThreadEnabled(false);
        // The loader works as in the program: several stages a frame within its budget.
        SetLoaderFrameBudgetMs(kLoaderFrameBudgetMs);
        return true;
    }();
    return entered;
}

// Everything a run leaves behind goes, so that the next run reads its files afresh.
void StartupClear() {
    ResetShellForTests();
    if (g_pMap) {
        g_pMap->Clear();
        g_pMap->Reset();
    }
    if (g_pScene) {
        g_pScene->ReleaseResources();
        g_pScene->Clear();
    }
    if (g_pMusicManager) g_pMusicManager->Clear();
    ResetWellKnownResources();
    ResetRandomSeeds();
    sndResetForTests();
    grResetForTests();
    grTextureRecords().Reset(200);
    iniFreeAll();
    fileForgetListings();
    InitProfilePaths();
    host::UseRecordingGfx();
    host::RecordingGfxConfig().keepVertices = false;
    static int window;
    grInit(1024, 768, 16, 0, 0, &window);
    sndInit(nullptr);
}

struct StartupFrames {
    int32_t frames = 0;
    double worstMs = 0.0;
    float worstStage = -1.0f;  // the loader's progress before the worst frame, -1 outside the loader
};

// Frames until the title screen has faded in.
StartupFrames StartupRun() {
    using Clock = std::chrono::steady_clock;
    StartupFrames result;
    SetAppRootForTests(new UIAppRoot());
    UIAppRoot* root = GetAppRoot();
    for (; result.frames < 2000; ++result.frames) {
        auto* menu = dynamic_cast<UIMenuMain*>(root->FindChild("MENU_MAIN"));
        if (menu && menu->fadeState == 1) break;
        auto* loader = dynamic_cast<UIMenuLoad*>(root->FindChild("MAIN_LOAD"));
        const float stage = loader && loader->fadeState == 1 ? loader->progress : -1.0f;
        const Clock::time_point start = Clock::now();
        g_pScene->stepMs = 100;
        for (int32_t i = 0; i < 4; ++i) root->Update(25);
        grBeginFrame();
        root->Draw();
        grEndScene();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (std::getenv("KH_BENCH_FRAMES"))
            std::fprintf(stderr, "frame %d: %.1f ms, stage %.2f\n", result.frames, ms, stage);
        if (ms > result.worstMs) {
            result.worstMs = ms;
            result.worstStage = stage;
        }
    }
    return result;
}

// One more frame of the title screen: the pixels it covers against the screen's.
double TitleOverdraw() {
    host::RecordingDevice* device = host::RecordingGfxDevice();
    if (!device || !GetAppRoot()) return 0.0;
    host::RecordingGfxConfig().countPixels = true;
    device->ClearLog();
    GetAppRoot()->Update(25);
    grBeginFrame();
    GetAppRoot()->Draw();
    grEndScene();
    host::RecordingGfxConfig().countPixels = false;
    return device->pixelsCovered / (1024.0 * 768.0);
}

void BM_StartUpToTitle(benchmark::State& state) {
    if (!StartupEnter()) {
        state.SkipWithError("no demo data");
        return;
    }
    StartupFrames last;
    double titleOverdraw = 0.0;
    StartupFrames first, warm;  // the first run's worst frame, the worst of the runs after it
    bool firstRun = true;
    for (auto _ : state) {
        state.PauseTiming();
        StartupClear();
        StartupOpenedFiles().clear();
        fileSetOpenObserver(StartupNoteOpen);
        state.ResumeTiming();
        last = StartupRun();
        state.PauseTiming();
        titleOverdraw = TitleOverdraw();
        fileSetOpenObserver(nullptr);
        if (firstRun)
            first = last;
        else if (last.worstMs > warm.worstMs)
            warm = last;
        firstRun = false;
        ResetShellForTests();
        state.ResumeTiming();
    }
    const std::vector<std::string>& files = StartupOpenedFiles();
    int64_t bytes = 0;
    for (const std::string& f : files) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(f, ec);
        if (!ec) bytes += static_cast<int64_t>(size);
    }
    // KH_BENCH_LIST_FILES=1 lists the files opened more than once.
    if (std::getenv("KH_BENCH_LIST_FILES")) {
        std::map<std::string, int32_t> opens;
        for (const std::string& f : files) ++opens[f];
        for (const auto& [name, n] : opens)
            if (n > 1) std::fprintf(stderr, "%dx %s\n", n, name.c_str());
    }
    state.counters["frames"] = last.frames;
    state.counters["files_opened"] = static_cast<double>(files.size());
    state.counters["files_distinct"] = static_cast<double>(std::set<std::string>(files.begin(), files.end()).size());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["first_worst_frame_ms"] = first.worstMs;
    state.counters["first_worst_frame_stage"] = first.worstStage;
    state.counters["worst_frame_ms"] = warm.worstMs;
    state.counters["worst_frame_stage"] = warm.worstStage;
    state.counters["title_overdraw"] = titleOverdraw;
}
BENCHMARK(BM_StartUpToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

// The names of the pictures with a piece in a device texture, for the draw listing.
std::string TitleTextureNames(const host::GfxTexture* texture) {
    std::string names;
    TextureRecordList& records = grTextureRecords();
    for (int32_t i = 0; i < records.Count(); ++i) {
        const TextureRecord* r = records.At(i);
        if (!r) continue;
        bool uses = false;
        for (const TextureFrame& frame : r->frames)
            for (const TexturePiece& piece : frame)
                if (piece.texture && piece.texture->object == texture) uses = true;
        if (uses && names.size() < 120) names += (names.empty() ? "" : " ") + r->colourFile;
    }
    return names;
}

// The idle title screen of a player who has a profile (no profile screen over it), reached as
// BM_StartUpToTitle reaches it, then drawn frame after frame: the engine's time a frame (the
// recording device rasterises nothing) and the overdraw, the whole frame's and its opaque
// (unblended) and blended shares. KH_BENCH_DRAWS=1 lists one frame's triangle draws with the
// pixels each covers, its blending and its pictures.
void BM_TitleFrame(benchmark::State& state) {
    if (!StartupEnter()) {
        state.SkipWithError("no demo data");
        return;
    }
    StartupClear();
    cfgSetString("main", "cur_player", "Chieftain");
    StartupRun();
    UIAppRoot* root = GetAppRoot();
    host::RecordingDevice* device = host::RecordingGfxDevice();
    if (!root || !device || root->FindChild("MENU_PLAYER")) {
        state.SkipWithError("no title screen without the profile screen");
        return;
    }
    // Past the title's fade-in.
    for (int32_t i = 0; i < 40; ++i) {
        root->Update(25);
        grBeginFrame();
        root->Draw();
        grEndScene();
    }
    host::RecordingGfxConfig().countPixels = true;
    double pixels = 0.0, blended = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        device->ClearLog();
        root->Update(17);
        grBeginFrame();
        root->Draw();
        grEndScene();
        pixels += device->pixelsCovered;
        for (const auto& d : device->coveredDraws)
            if (d.blend) blended += d.pixels;
        ++frames;
    }
    if (std::getenv("KH_BENCH_DRAWS"))
        for (const auto& d : device->coveredDraws)
            std::fprintf(stderr, "%9.0f px  %s %2u %2u  %s\n", d.pixels, d.blend ? "blend" : "opaque", d.srcBlend,
                         d.destBlend, TitleTextureNames(d.texture).c_str());
    host::RecordingGfxConfig().countPixels = false;
    const double screen = 1024.0 * 768.0 * static_cast<double>(frames > 0 ? frames : 1);
    state.counters["overdraw"] = pixels / screen;
    state.counters["blended_overdraw"] = blended / screen;
    ResetShellForTests();
    cfgSetString("main", "cur_player", "");
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond);

void BM_ReadStartUpFiles(benchmark::State& state) {
    if (!StartupEnter()) {
        state.SkipWithError("no demo data");
        return;
    }
    if (StartupOpenedFiles().empty()) {
        StartupClear();
        fileSetOpenObserver(StartupNoteOpen);
        StartupRun();
        fileSetOpenObserver(nullptr);
        ResetShellForTests();
    }
    const std::vector<std::string> files = StartupOpenedFiles();
    int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& f : files) {
            uint8_t* block = nullptr;
            bytes += fileReadAll(f.c_str(), &block);
            memFree(block);
        }
    }
    state.counters["files_opened"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadStartUpFiles)->Unit(benchmark::kMillisecond);

}  // namespace
