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
std::vector<uint8_t> EncodeTga(int32_t w, int32_t h, int32_t depth, uint8_t descriptor, const std::vector<uint8_t>& pixels,
                               const std::vector<uint8_t>& colourMapBgr = {}, uint8_t imageType = 0);

// A heap copy a reader can take ownership of.
uint8_t* HeapCopy(const std::vector<uint8_t>& bytes);
// A fresh folder below $KH_TEST_TMP (or the system's temp folder).
std::string MakeTempFolder();
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace fixtures
