#pragma once
#include <cstdint>

#include "host/gfx_device.h"

// The 32-bit render-state word: stage-0 alpha operation (bits 0-7), stage-0 colour operation
// (8-15), stage-1 colour operation (16-23), source blend (24-27), destination blend (28-31).
namespace state_word {
constexpr uint32_t kSprite = 0x65010404;         // texture x vertex colour, normal blending
constexpr uint32_t kAdditive = 0x25010402;       // texture x colour, texture alpha, added
constexpr uint32_t kTextureFaded = 0x65010204;   // texture colour, alpha texture x vertex
constexpr uint32_t kTexture = 0x65010202;        // the texture unchanged
constexpr uint32_t kTextureOpaque = 0x65010201;  // the texture without alpha
constexpr uint32_t kColourBlended = 0x65010103;  // untextured, vertex colour and alpha
constexpr uint32_t kColourOpaque = 0x65010101;   // untextured and opaque
}  // namespace state_word

// A word being put together: SetBlend replaces its top byte with the blend pair.
struct RenderStateWord {
    uint32_t value = 0;
    void SetBlend(uint32_t src, uint32_t dst) {
        value = (value & 0x00FFFFFFu) | (((dst & 15u) << 4 | (src & 15u)) << 24);
    }
};

// Each of these reaches the device only when the value differs from the cached one.
void grCacheRenderState(uint32_t state, uint32_t value);
void grCacheStageState(uint32_t stage, uint32_t type, uint32_t value);
void grCacheTexture(uint32_t stage, host::GfxTexture* texture);
void grCacheVertexShader(uint32_t fvf);
void grCacheStream(host::GfxVertexBuffer* buffer, uint32_t stride);
// Translates a word into stage and render states (nothing when it is the cached word).
void grApplyStateWord(uint32_t word);
// Frame start: every cached state unknown, so the first setting of each reaches the device.
void grInvalidateCaches();
