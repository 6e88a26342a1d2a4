#pragma once
#include <cstdint>
#include <vector>

// Pictures encoded in memory with libpng and libjpeg: the demo data generator, the picture tests
// and the loading benchmark all make their files this way.
namespace picture_encode {

// PNG of the given libpng colour type and bit depth; `rows` holds the raw file rows, top first.
std::vector<uint8_t> EncodePng(int32_t w, int32_t h, int colourType, int bitDepth, const std::vector<uint8_t>& rows,
                               const std::vector<uint8_t>& paletteRgb = {}, bool interlaced = false);
// JPEG of 1 (grey) or 3 (RGB) components, rows top first.
std::vector<uint8_t> EncodeJpeg(int32_t w, int32_t h, int32_t components, const std::vector<uint8_t>& pixels,
                                int quality = 100);

}  // namespace picture_encode
