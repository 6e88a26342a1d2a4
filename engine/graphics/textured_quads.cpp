// Quads with textures given directly (no picture record), on one or two texture stages.
#include "engine/graphics/device_texture.h"
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/texture_record.h"

namespace {

// Texel units to texture coordinates; unchanged without a texture.
float Across(const DeviceTexture* t, float texel) { return t && t->texWidth ? texel / t->texWidth : texel; }
// Texel 32 in a texture 128 high gives 0.25. The size test also prevents a division by zero.
float Down(const DeviceTexture* t, float texel) { return t && t->texHeight ? texel / t->texHeight : texel; }

}  // namespace

// Draws nothing outside a frame or without a texture.
void grDrawQuadCorners(uint32_t word, DeviceTexture* texture, const GrCorner corners[4]) {
    if (grState().inFrame <= 0 || !texture) return;
    auto* out = static_cast<GrVertex*>(grBatchAlloc(word, 0, 4, DeviceTextureObject(texture), nullptr, kKindQuads));
    if (!out) return;
    // The corners are given going round the quad, while the vertices run row by row, so the last
    // two change places.
    static const int kOrder[4] = {0, 1, 3, 2};  // top-left, top-right, bottom-left, bottom-right
    for (int i = 0; i < 4; ++i) {
        const GrCorner& c = corners[kOrder[i]];
        out[i] = {c.x, c.y, 0.5f, c.colour, c.additive, Across(texture, c.texelX), Down(texture, c.texelY)};
    }
    // The order matters: reserve four vertices, fill them all, count the quad, then end. A failed
    // reservation skips the rest.
    grBatchAddPrimitives(1);
    grBatchEnd();
}

// Unlike grDrawQuadCorners, this accepts a null texture; u and v then pass through unscaled.
void grDrawQuadUV(uint32_t word, float x1, float y1, float x2, float y2, DeviceTexture* texture, float u1, float v1,
                  float u2, float v2, const uint32_t colours[4]) {
    if (grState().inFrame <= 0) return;
    auto* out = static_cast<GrVertex*>(grBatchAlloc(word, 0, 4, DeviceTextureObject(texture), nullptr, kKindQuads));
    if (!out) return;
    const float a = Across(texture, u1), b = Across(texture, u2), c = Down(texture, v1), d = Down(texture, v2);
    // Colours run clockwise from the top left, so the bottom-left vertex takes colours[3] and the
    // bottom-right one colours[2].
    out[0] = {x1, y1, 0.5f, colours[0], 0, a, c};
    out[1] = {x2, y1, 0.5f, colours[1], 0, b, c};
    out[2] = {x1, y2, 0.5f, colours[3], 0, a, d};
    out[3] = {x2, y2, 0.5f, colours[2], 0, b, d};
    grBatchAddPrimitives(1);
    grBatchEnd();
}

// firstTexels holds left, top, right and bottom in texels of the first texture. secondCoords has
// the same order but is copied unscaled, so it must already be in texture coordinates.
void grDrawQuadTwoTextures(uint32_t word, float x1, float y1, float x2, float y2, DeviceTexture* first,
                           const float firstTexels[4], DeviceTexture* second, const float secondCoords[4],
                           const uint32_t colours[4]) {
    if (grState().inFrame <= 0) return;
    // The second argument is 1 here and 0 in the one-texture calls, and goes with the larger
    // GrVertex2, which carries two coordinate pairs.
    auto* out = static_cast<GrVertex2*>(
        grBatchAlloc(word, 1, 4, DeviceTextureObject(first), DeviceTextureObject(second), kKindQuads));
    if (!out) return;
    const float a = Across(first, firstTexels[0]), b = Down(first, firstTexels[1]);
    const float c = Across(first, firstTexels[2]), d = Down(first, firstTexels[3]);
    const float* s = secondCoords;
    out[0] = {x1, y1, 0.5f, colours[0], 0, a, b, s[0], s[1]};
    out[1] = {x2, y1, 0.5f, colours[1], 0, c, b, s[2], s[1]};
    out[2] = {x1, y2, 0.5f, colours[3], 0, a, d, s[0], s[3]};
    out[3] = {x2, y2, 0.5f, colours[2], 0, c, d, s[2], s[3]};
    grBatchAddPrimitives(1);
    grBatchEnd();
}
