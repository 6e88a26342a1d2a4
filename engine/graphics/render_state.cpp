#include "engine/graphics/render_state.h"

#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_state.h"

namespace {
// No setting uses this value, so after an invalidation every first setting goes through.
constexpr uint32_t kUnknown = 0xEFEFEFEF;

// Vertices waiting in the batch were made under the device's current states: they are drawn
// before any state changes.
void DrawWaiting() {
    if (grState().batch.pending) grBatchFlush();
}
}  // namespace

void grCacheRenderState(uint32_t state, uint32_t value) {
    GraphicsState& g = grState();
    if (state < d3d::kRenderStateCount) {
        if (g.cache.renderStates[state] == value) return;
        DrawWaiting();
        g.cache.renderStates[state] = value;
    }
    if (g.device) g.device->SetRenderState(state, value);
}

void grCacheStageState(uint32_t stage, uint32_t type, uint32_t value) {
    GraphicsState& g = grState();
    if (stage < 2 && type < d3d::kStageStateCount) {
        if (g.cache.stageStates[stage][type] == value) return;
        DrawWaiting();
        g.cache.stageStates[stage][type] = value;
    }
    if (g.device) g.device->SetTextureStageState(stage, type, value);
}

void grCacheTexture(uint32_t stage, host::GfxTexture* texture) {
    GraphicsState& g = grState();
    if (stage >= 2 || g.cache.textures[stage] == texture) return;
    DrawWaiting();
    g.cache.textures[stage] = texture;
    if (g.device) g.device->SetTexture(stage, texture);
}

void grCacheVertexShader(uint32_t fvf) {
    GraphicsState& g = grState();
    if (g.cache.vertexShader == fvf) return;
    DrawWaiting();
    g.cache.vertexShader = fvf;
    if (g.device) g.device->SetVertexShader(fvf);
}

void grCacheStream(host::GfxVertexBuffer* buffer, uint32_t stride) {
    GraphicsState& g = grState();
    if (g.cache.stream == buffer) return;
    DrawWaiting();
    g.cache.stream = buffer;
    if (g.device) g.device->SetStreamSource(0, buffer, stride);
}

void grApplyStateWord(uint32_t word) {
    GraphicsState& g = grState();
    if (g.cache.stateWord == word) return;
    grCacheStageState(0, d3d::kTssColorOp, (word >> 8) & 0xFF);
    grCacheStageState(1, d3d::kTssColorOp, (word >> 16) & 0xFF);
    const uint32_t alphaOp = word & 0xFF;
    const uint32_t src = (word >> 24) & 0xF;
    const uint32_t dest = (word >> 28) & 0xF;
    // Blending and the alpha test go together: on for any alpha from the stages, or for a blend
    // pair that is neither the normal source nor the normal destination factor.
    const uint32_t blend = alphaOp > 1 || (src != d3d::kBlendSrcAlpha && dest != d3d::kBlendInvSrcAlpha) ? 1 : 0;
    grCacheRenderState(d3d::kRsAlphaTestEnable, blend);
    grCacheRenderState(d3d::kRsAlphaBlendEnable, blend);
    grCacheStageState(0, d3d::kTssAlphaOp, alphaOp);
    grCacheRenderState(d3d::kRsSrcBlend, src);
    grCacheRenderState(d3d::kRsDestBlend, dest);
    g.cache.stateWord = word;
}

void grInvalidateCaches() {
    GrStateCache& c = grState().cache;
    c.stateWord = 0;
    c.vertexShader = 0;
    c.stream = nullptr;
    c.textures[0] = c.textures[1] = nullptr;
    for (auto& v : c.renderStates) v = kUnknown;
    for (auto& stage : c.stageStates)
        for (auto& v : stage) v = kUnknown;
}
