// The engine's CPU cost of a frame of sprites: state words through the caches, vertices through
// the batch, into the recording device (nothing is rasterised).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/recording_scene.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"
#include "host/gfx_recording.h"

namespace {

constexpr int kSprites = 5000;
constexpr uint32_t kWords[8] = {0x65010404, 0x25010402, 0x65010204, 0x65010202,
                                0x65010201, 0x22010404, 0x25010404, 0x65010104};

// interleave 0: the frame's sprites come in eight runs, one per word and picture;
// interleave 1: every sprite changes word and picture (the worst order).
void BM_SpriteFrame(benchmark::State& state) {
    RecordingScene scene(8);
    const bool interleaved = state.range(0) != 0;
    host::RecordingDevice* device = host::RecordingGfxDevice();
    for (auto _ : state) {
        device->ClearLog();
        grBeginFrame();
        for (int i = 0; i < kSprites; ++i) {
            const int k = interleaved ? i % 8 : i * 8 / kSprites;
            grDrawSprite(kWords[k], (i * 37) % 1000, (i * 53) % 740, 32, 32, scene.pictures[size_t(k)], 0, 0, 32, 32,
                         0xFFFFFFFF, 0);
        }
        grPresent(nullptr, nullptr);
    }
    const double draws =
        device->Count(host::GfxCall::DrawPrimitive) + device->Count(host::GfxCall::DrawIndexedPrimitive);
    state.counters["draws/frame"] = draws;
    state.counters["vertices/frame"] = double(device->verticesDrawn);
    state.counters["state calls/frame"] =
        double(device->Count(host::GfxCall::SetRenderState) + device->Count(host::GfxCall::SetTextureStageState) +
               device->Count(host::GfxCall::SetTexture));
    state.counters["ns/sprite"] = benchmark::Counter(double(state.iterations()) * kSprites,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SpriteFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
