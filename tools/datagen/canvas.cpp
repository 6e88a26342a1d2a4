#include "tools/datagen/canvas.h"

#include <cstdio>

#include "engine/graphics/file_image.h"
#include "engine/graphics/png_image.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// Hit-test masks beside every PNG: the alpha bytes, frames stacked as in the picture.
bool WriteMask(const std::string& pngPath, const Canvas& c) {
    std::string raw = pngPath.substr(0, pngPath.rfind('.')) + ".raw";
    std::vector<uint8_t> mask;
    for (size_t i = 3; i < c.px.size(); i += 4) mask.push_back(c.px[i]);
    return WriteFileBytes(raw.c_str(), mask.data(), mask.size()) == 0;
}

}  // namespace

std::vector<uint8_t> Canvas::Channels(bool withAlpha) const {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < px.size(); i += 4)
        out.insert(out.end(), px.begin() + static_cast<long>(i), px.begin() + static_cast<long>(i + (withAlpha ? 4 : 3)));
    return out;
}

uint8_t ClampByte(double v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

Canvas SliceCanvas(const Canvas& src, int32_t left, int32_t width) {
    Canvas c(width, src.h);
    for (int32_t y = 0; y < src.h; ++y)
        for (int32_t x = 0; x < width; ++x)
            for (int32_t k = 0; k < 4; ++k)
                c.px[static_cast<size_t>((y * width + x) * 4 + k)] = src.px[static_cast<size_t>((y * src.w + left + x) * 4 + k)];
    return c;
}

bool SavePng(const std::string& path, const Canvas& c, bool withAlpha) {
    MakeFolders(path.substr(0, path.rfind('/')));
    cPNGImage png;
    const std::vector<uint8_t> rows = c.Channels(withAlpha);
    if (png.Save(path.c_str(), rows.data(), withAlpha ? 32 : 24, c.w, c.h) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return WriteMask(path, c);
}

}  // namespace datagen
