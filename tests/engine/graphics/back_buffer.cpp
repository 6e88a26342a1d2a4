/*
 * Copies the device's render target into a packed RGB image with 3 bytes per pixel and no gaps
 * between rows, so that tests can compare pictures whatever the target's format.
 */
#include "tests/engine/graphics/back_buffer.h"

#include <cstring>
#include <memory>

#include "engine/graphics/gr_state.h"

namespace golden {

Image BackBuffer() {
    Image out;
    // Owns the surface returned by GetRenderTarget and releases it on return, after the pixels are
    // copied.
    std::unique_ptr<host::GfxTexture> surface(grState().device->GetRenderTarget());
    int32_t pitch = 0;
    // Lock also fills in pitch, the bytes per row, which can exceed width times pixel size.
    auto* p = static_cast<const uint8_t*>(surface->Lock(nullptr, &pitch, 0));
    out.width = surface->Width();
    out.height = surface->Height();
    out.rgb.resize(size_t(out.width) * out.height * 3);
    const bool sixteen = surface->Format() == d3d::kFmtR5G6B5;
    for (uint32_t y = 0; y < out.height; ++y) {
        for (uint32_t x = 0; x < out.width; ++x) {
            uint8_t* o = &out.rgb[(size_t(y) * out.width + x) * 3];
            if (sixteen) {
                uint16_t v;
                std::memcpy(&v, p + y * pitch + x * 2, 2);
                // Scales to the full range: 31 gives 255 and 16 gives 131, rounded down.
                o[0] = uint8_t(((v >> 11) & 31) * 255 / 31);
                o[1] = uint8_t(((v >> 5) & 63) * 255 / 63);
                o[2] = uint8_t((v & 31) * 255 / 31);
            } else {
                uint32_t v;
                std::memcpy(&v, p + y * pitch + x * 4, 4);
                // The top byte is dropped.
                o[0] = uint8_t(v >> 16);
                o[1] = uint8_t(v >> 8);
                o[2] = uint8_t(v);
            }
        }
    }
    return out;
}

}  // namespace golden
