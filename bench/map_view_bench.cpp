// The map view's CPU cost of a frame: CMap::Draw of a 1024 x 768 view of the demo map (23 x 64
// cells) with 60 buildings and 200 villagers into the recording device (BM_MapViewFrame), against
// the same number of sprites drawn flat, one call after another, in the same run
// (BM_MapViewFlatSprites). Counters: sprites and draw calls of a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "host/gfx_recording.h"
#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {

constexpr int32_t kViewBuildings = 60;
constexpr int32_t kViewVillagers = 200;
constexpr int32_t kViewJunkKind = 110;

// The demo level in the world over the recording device, filled up to the benchmark's counts;
// false without the demo data.
bool ViewBenchSetUp() {
    std::error_code ec;
    std::filesystem::current_path(KH_RUN_DIR, ec);
    if (ec || !std::filesystem::exists("game.ini")) return false;
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "kh_bench_map_view_user";
    std::filesystem::create_directories(user, ec);
    setenv("XDG_DATA_HOME", user.c_str(), 1);
    ResetShellForTests();
    g_pMap->Clear();
    g_pMap->Reset();
    g_pScene->ReleaseResources();
    g_pScene->Clear();
    ResetWellKnownResources();
    grResetForTests();
    InitProfilePaths();
    host::UseRecordingGfx();
    host::RecordingGfxConfig().keepVertices = false;
    static int window;
    grInit(1024, 768, 16, 0, 0, &window);
    g_pScene->LoadFastLoad();
    g_pScene->LoadResourceLists();
    g_pMap->Init();
    g_randomSeed = 1234;
    CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.Cells.count && map.Buildings.count < kViewBuildings; ++k) {
        CMapEllement* cell = map.Cells[k];
        if (cell->BuildingId >= 0 || cell->ZoneTag > map.OpenZoneLevel || !cell->IsWalkableTerrain() ||
            (cell->Col + cell->Row) % 3 != 0)
            continue;
        auto* junk = new CBuilding(kViewJunkKind, cell->Col, cell->Row);
        map.AddBuilding(junk);
    }
    const int32_t kind = map.RandomUnitDesc(1);
    for (int32_t k = 0; k < map.Cells.count && map.Units.count < kViewVillagers; ++k) {
        CMapEllement* cell = map.Cells[k];
        if (cell->BuildingId >= 0 || !cell->IsWalkableTerrain()) continue;
        auto* unit = new CUnit(kind < 0 ? 0 : kind, cell->Col, cell->Row, 2, 2);
        if (unit->Removed) {
            delete unit;
            continue;
        }
        map.AddUnit(unit);
    }
    map.CameraX = -512.0f;
    map.CameraY = -400.0f;
    g_pScene->mouseX = 512;
    g_pScene->mouseY = 300;
    return true;
}

void ViewBenchCounters(benchmark::State& state, double sprites) {
    host::RecordingDevice* device = host::RecordingGfxDevice();
    state.counters["sprites/frame"] = sprites;
    state.counters["draws/frame"] =
        double(device->Count(host::GfxCall::DrawPrimitive) + device->Count(host::GfxCall::DrawIndexedPrimitive));
}

// The sprites one frame of the view draws, measured once per process.
double ViewBenchFrameSprites() {
    static const double sprites = [] {
        host::RecordingDevice* device = host::RecordingGfxDevice();
        device->ClearLog();
        device->verticesDrawn = 0;
        grBeginFrame();
        g_pMap->Draw(1.0f);
        grPresent(nullptr, nullptr);
        return double(device->verticesDrawn) / 4.0;
    }();
    return sprites;
}

void BM_MapViewFrame(benchmark::State& state) {
    if (!ViewBenchSetUp()) {
        state.SkipWithError("no demo data");
        return;
    }
    const double sprites = ViewBenchFrameSprites();
    host::RecordingDevice* device = host::RecordingGfxDevice();
    for (auto _ : state) {
        device->ClearLog();
        grBeginFrame();
        g_pMap->Draw(1.0f);
        grPresent(nullptr, nullptr);
    }
    ViewBenchCounters(state, sprites);
    state.counters["buildings"] = g_pMap->Buildings.count;
    state.counters["villagers"] = g_pMap->Units.count;
}
BENCHMARK(BM_MapViewFrame)->Unit(benchmark::kMicrosecond);

void BM_MapViewFlatSprites(benchmark::State& state) {
    if (!ViewBenchSetUp()) {
        state.SkipWithError("no demo data");
        return;
    }
    const int32_t sprites = static_cast<int32_t>(ViewBenchFrameSprites());
    TextureRecord* tile = g_pScene->GetTextureImage(g_tilePicture);
    host::RecordingDevice* device = host::RecordingGfxDevice();
    for (auto _ : state) {
        device->ClearLog();
        grBeginFrame();
        for (int32_t i = 0; i < sprites; ++i)
            grDrawSprite(0x65010404, (i * 37) % 1000, (i * 53) % 740, 32, 32, tile, 0, 0, 32, 32, 0xFFFFFFFF, 0);
        grPresent(nullptr, nullptr);
    }
    ViewBenchCounters(state, sprites);
}
BENCHMARK(BM_MapViewFlatSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
