#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Small pictures encoded in memory for the reader and loader tests.
namespace fixtures {

// PNG of the given libpng colour type and bit depth; `rows` holds the raw file rows.
std::vector<uint8_t> EncodePng(int32_t w, int32_t h, int colourType, int bitDepth, const std::vector<uint8_t>& rows,
                               const std::vector<uint8_t>& paletteRgb = {}, bool interlaced = false);
// JPEG of 1 (grey) or 3 (RGB) components at quality 100.
std::vector<uint8_t> EncodeJpeg(int32_t w, int32_t h, int32_t components, const std::vector<uint8_t>& pixels);
// TGA header followed by the given colour map and pixel bytes.
std::vector<uint8_t> EncodeTga(int32_t w, int32_t h, int32_t depth, uint8_t descriptor,
                               const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& colourMapBgr = {},
                               uint8_t imageType = 0);

// A heap copy a reader can take ownership of.
uint8_t* HeapCopy(const std::vector<uint8_t>& bytes);
// A fresh folder below $KH_TEST_TMP (or the system's temp folder).
std::string MakeTempFolder();
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace fixtures

namespace fixtures {

// A bitmap entry of an icon or cursor file: header, palette (bits <= 8: 1 << bits entries of
// colour i = kIconPaletteBase * (i + 1)), pixels and the AND mask, rows padded and stored bottom
// first. values are top-down: palette indexes for bits <= 8, 0xAARRGGBB for 24 and 32 bits;
// transparent marks the mask's set bits.
constexpr uint32_t kIconPaletteBase = 0x00010203;
std::vector<uint8_t> EncodeIconBitmap(int32_t w, int32_t h, int32_t bits, const std::vector<uint32_t>& values,
                                      const std::vector<bool>& transparent);
struct IconFileEntry {
    int32_t width = 0, height = 0;  // as the directory states them (256 written as 0)
    uint16_t planesOrHotX = 0, bitsOrHotY = 0;
    std::vector<uint8_t> body;
};
// type 1 for icons, 2 for cursors.
std::vector<uint8_t> EncodeIconFile(uint16_t type, const std::vector<IconFileEntry>& entries);

}  // namespace fixtures
