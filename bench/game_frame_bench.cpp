// A whole game frame on the demo level with 200 and with 2000 villagers (BM_GameFrame/<villagers>):
// one world step of 25 ms, then the map view drawn into the recording device, the start view of a
// 1024 x 768 screen. Counters per frame: the world step's and the drawing's milliseconds, the
// sprites drawn, and the pixels the view's triangles cover against the screen's (overdraw: 1 paints
// the screen once; a software renderer's frame time grows with it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/demo_view_setup.h"

namespace {

constexpr float kFrameStepSeconds = 0.025f;

// One frame: the step, then the drawing.
void GameFrameOnce(host::RecordingDevice* device) {
    g_pMap->Update(kFrameStepSeconds);
    device->ClearLog();
    grBeginFrame();
    g_pMap->Draw(1.0f);
    grPresent(nullptr, nullptr);
}

void BM_GameFrame(benchmark::State& state) {
    if (!DemoViewSetUp(static_cast<int32_t>(state.range(0)))) {
        state.SkipWithError("no demo data");
        return;
    }
    FrameHouseVillagers(*g_pMap);
    host::RecordingGfxConfig().countPixels = true;
    using Clock = std::chrono::steady_clock;
    host::RecordingDevice* device = host::RecordingGfxDevice();
    // The first frames load the pictures the view shows.
    for (int32_t i = 0; i < 3; ++i) GameFrameOnce(device);
    double worldMs = 0.0, drawMs = 0.0, pixels = 0.0, vertices = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        g_pMap->Update(kFrameStepSeconds);
        const Clock::time_point stepped = Clock::now();
        device->ClearLog();
        grBeginFrame();
        g_pMap->Draw(1.0f);
        grPresent(nullptr, nullptr);
        const Clock::time_point drawn = Clock::now();
        worldMs += std::chrono::duration<double, std::milli>(stepped - start).count();
        drawMs += std::chrono::duration<double, std::milli>(drawn - stepped).count();
        pixels += device->pixelsCovered;
        vertices += static_cast<double>(device->verticesDrawn);
        ++frames;
    }
    const double n = frames > 0 ? static_cast<double>(frames) : 1.0;
    host::RecordingGfxConfig().countPixels = false;
    state.counters["villagers"] = WorldUnitReg().Units.count;
    state.counters["world_ms"] = worldMs / n;
    state.counters["draw_ms"] = drawMs / n;
    state.counters["sprites"] = vertices / n / 4.0;
    state.counters["pixels"] = pixels / n;
    state.counters["overdraw"] = pixels / n / (1024.0 * 768.0);
}
BENCHMARK(BM_GameFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
