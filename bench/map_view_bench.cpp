// The map view's CPU cost of a frame: CMap::Draw of a 1024 x 768 view of the demo map (23 x 64
// cells) with 60 buildings and 200 villagers into the recording device (BM_MapViewFrame), against
// the same number of sprites drawn flat, one call after another, in the same run
// (BM_MapViewFlatSprites). Counters: sprites and draw calls of a frame.
#include <benchmark/benchmark.h>

#include "bench/demo_view_setup.h"
#include "engine/graphics/gr_draw.h"

namespace {

constexpr int32_t kViewVillagers = 200;

bool ViewBenchSetUp() { return DemoViewSetUp(kViewVillagers); }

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
    state.counters["buildings"] = WorldBuildingReg().Buildings.count;
    state.counters["villagers"] = WorldUnitReg().Units.count;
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
