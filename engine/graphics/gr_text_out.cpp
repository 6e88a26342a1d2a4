#include <cstddef>
#include <cstring>

#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/text_raster.h"

void grTextOut(int32_t x, int32_t y, const char* text, uint32_t colour) {
    GraphicsState& g = grState();
    if (!text || !*text || !g.window || !g.device || g.inFrame <= 0) return;
    TextLineBitmap line;
    if (!RasteriseTextLine(text, &line)) return;
    host::GfxTexture* texture =
        g.device->CreateTexture(static_cast<uint32_t>(line.width), static_cast<uint32_t>(line.height), 1, 0,
                                d3d::kFmtA8R8G8B8, d3d::kPoolManaged);
    if (!texture) return;
    int32_t pitch = 0;
    auto* texels = static_cast<uint8_t*>(texture->Lock(nullptr, &pitch, 0));
    if (!texels) {
        delete texture;
        return;
    }
    // The text is opaque in the colour's red, green and blue; the background stays as it is.
    const uint32_t ink = 0xFF000000u | (colour & 0x00FFFFFFu);
    for (int32_t row = 0; row < line.height; ++row) {
        for (int32_t col = 0; col < line.width; ++col) {
            const uint32_t texel =
                line.coverage[static_cast<size_t>(row) * static_cast<size_t>(line.width) + static_cast<size_t>(col)]
                    ? ink
                    : 0;
            std::memcpy(texels + static_cast<ptrdiff_t>(row) * pitch + col * 4, &texel, 4);
        }
    }
    texture->Unlock();

    // Window pixels become the reference coordinates whose pixel edges they are (the projection's
    // half-pixel shift puts texel centres on pixel centres); the viewport clips.
    const float left = (static_cast<float>(x) - static_cast<float>(g.offsetX)) / g.scaleX;
    const float top = (static_cast<float>(y) - static_cast<float>(g.offsetY)) / g.scaleY;
    const float right = left + static_cast<float>(line.width) / g.scaleX;
    const float bottom = top + static_cast<float>(line.height) / g.scaleY;
    grBatchFlush();
    auto* v = static_cast<GrVertex*>(grBatchBegin(state_word::kTexture, 4, texture, nullptr, kKindQuads, 0));
    if (v) {
        v[0] = {left, top, 0.0f, 0xFFFFFFFFu, 0, 0.0f, 0.0f};
        v[1] = {right, top, 0.0f, 0xFFFFFFFFu, 0, 1.0f, 0.0f};
        v[2] = {left, bottom, 0.0f, 0xFFFFFFFFu, 0, 0.0f, 1.0f};
        v[3] = {right, bottom, 0.0f, 0xFFFFFFFFu, 0, 1.0f, 1.0f};
        grBatchCommit(1);
    }
    // The stage must not keep a texture that is about to go.
    grCacheTexture(0, nullptr);
    delete texture;
}
