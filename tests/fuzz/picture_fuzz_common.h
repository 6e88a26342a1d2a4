#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/graphics/file_image.h"

// Feeds the bytes to a reader and, when it loads, runs every copy into texels of the picture's
// size, so that the sanitizers see each read of the decoded pixels.
inline void FuzzPicture(cFileImage& img, const uint8_t* data, size_t size) {
    auto* bytes = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    if (img.LoadFromMemory(bytes, static_cast<int32_t>(size)) != 0) return;
    const int32_t w = img.width < 0 ? -img.width : img.width;
    const int32_t h = img.height < 0 ? -img.height : img.height;
    if (w <= 0 || h <= 0 || int64_t{w} * h > (1 << 22)) return;
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 4);
    const PixelTarget t32{texels.data(), 4, w * 4};
    const PixelTarget t16{texels.data(), 2, w * 2};
    img.CopyColour(0, 0, w, h, t32, 0, 0, PixelFields{{8, 8, 8, 8}, {16, 8, 0, 24}});
    img.CopyColour(0, 0, w, h, t16, 0, 0, PixelFields{{5, 6, 5, 0}, {11, 5, 0, 0}});
    img.CopyOwnAlpha(0, 0, w, h, t16, 0, 0, 4, 12);
    img.CopyAsAlpha(0, 0, w, h, t32, 0, 0, 8, 24);
    img.CopyColourScaled(0, 0, w, h, t32, 0, 0, (w + 1) / 2, (h + 1) / 2, PixelFields{{8, 8, 8, 0}, {16, 8, 0, 0}});
    img.CopyAsAlphaScaled(0, 0, w, h, t16, 0, 0, (w + 1) / 2, (h + 1) / 2, 4, 12);
    img.CopyOwnAlphaScaled(0, 0, w, h, t16, 0, 0, (w + 1) / 2, (h + 1) / 2, 1, 15);
    img.ReduceDepth(5, 6, 5);
    if (img.bitsPerPixel == 8) {
        std::vector<uint8_t> rows(static_cast<size_t>(w) * h);
        img.CopyRows(rows.data(), w);
    }
}
