#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pictures drawn in code for the demo data set.
namespace datagen {

// Blue, green, red, alpha bytes, rows top first.
struct Canvas {
    int32_t w, h;
    std::vector<uint8_t> px;
    Canvas(int32_t width, int32_t height) : w(width), h(height), px(static_cast<size_t>(width * height * 4), 0) {}
    void Set(int32_t x, int32_t y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
        p[0] = b;
        p[1] = g;
        p[2] = r;
        p[3] = a;
    }
    // The pixels without or with their alpha byte, in the picture writer's order.
    std::vector<uint8_t> Channels(bool withAlpha) const;
};

uint8_t ClampByte(double v);

struct PlateRgb {
    double r, g, b;
};
// A rounded plate with a lighter rim and a soft vertical shade; `radius` rounds the corners.
Canvas DrawPlate(int32_t w, int32_t h, PlateRgb base, PlateRgb rim, int32_t radius, int32_t rimWidth);
// The columns left .. left + width - 1 of a picture.
Canvas SliceCanvas(const Canvas& src, int32_t left, int32_t width);
// Copies every pixel of `src` (alpha included) onto `dst` with its top-left corner at (left, top);
// what falls outside `dst` is dropped.
void PasteCanvas(Canvas* dst, const Canvas& src, int32_t left, int32_t top);
// A PNG with its hit-test mask beside it (the alpha bytes in a ".raw" file of the same name).
bool SavePng(const std::string& path, const Canvas& c, bool withAlpha);
// A JPEG of the colour channels, quality 90.
bool SaveJpeg(const std::string& path, const Canvas& c);

}  // namespace datagen
