#pragma once
// A PNG file read whole as rows of red, green, blue and alpha bytes, for tests that look at the
// pixels of a generated picture.
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
    int32_t w = 0, h = 0;  // 0 x 0 when the file does not read
    std::vector<uint8_t> rgba;
    const uint8_t* At(int32_t x, int32_t y) const { return &rgba[static_cast<size_t>((y * w + x) * 4)]; }
};

inline PngPixels ReadPngPixels(const std::string& file) {
    PngPixels out;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return out;
    png.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        out.w = static_cast<int32_t>(png.width);
        out.h = static_cast<int32_t>(png.height);
    }
    png_image_free(&png);
    return out;
}
