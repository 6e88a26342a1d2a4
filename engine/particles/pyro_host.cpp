// What the particle kit reads through: whole files from the pack or the disk, and pictures decoded
// by the engine's readers (with their separate alpha pictures) into red, green, blue, alpha bytes.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/diag/log.h"
#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/gr_state.h"
#include "engine/graphics/image_loading.h"
#include "engine/graphics/texture_loader.h"
#include "engine/particles/pyro_adapter.h"

namespace {

// Particle pictures are small; a larger one is refused before its pixels are copied.
constexpr int32_t kPyroPictureSideLimit = 4096;

int32_t PyroReadFile(const char* path, uint8_t** out) {
    if (!out) return 0;
    *out = nullptr;
    return path ? fileReadAll(path, out) : 0;
}

void PyroFreeFile(uint8_t* bytes) { memFree(bytes); }

int32_t PyroReadPicture(const char* path, int32_t* width, int32_t* height, uint8_t** rgba) {
    if (!path || !width || !height || !rgba) return 0;
    *rgba = nullptr;
    cFileImage* colour = nullptr;
    cFileImage* alpha = nullptr;
    if (imgLoadWithAlpha(path, nullptr, &colour, &alpha) != 0 || (!colour && !alpha)) {
        delete colour;
        delete alpha;
        return 0;
    }
    const cFileImage* shape = colour ? colour : alpha;
    const int32_t w = std::abs(shape->width), h = std::abs(shape->height);
    int32_t ok = 0;
    if (w > 0 && h > 0 && w <= kPyroPictureSideLimit && h <= kPyroPictureSideLimit) {
        // Bytes in memory order red, green, blue, alpha; alpha stays opaque without an alpha source.
        TextureFormat bytes;
        bytes.bytesPerPixel = 4;
        bytes.redBits = bytes.greenBits = bytes.blueBits = bytes.alphaBits = 8;
        bytes.redShift = 0;
        bytes.greenShift = 8;
        bytes.blueShift = 16;
        bytes.alphaShift = 24;
        const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        auto* pixels = static_cast<uint8_t*>(std::malloc(size));
        if (pixels) {
            std::memset(pixels, 0xFF, size);
            texConvertRect(alpha, &bytes, colour, 0, 0, w, h, 0, 0, pixels, w * 4, w, h);
            *rgba = pixels;
            *width = w;
            *height = h;
            ok = 1;
        }
    }
    delete colour;
    delete alpha;
    return ok;
}

void PyroFreePicture(uint8_t* rgba) { std::free(rgba); }

void PyroLog(const char* line) { diagWarning("%s", line ? line : ""); }

}  // namespace

const PyroHostTable& pyroHostTable() {
    static const PyroHostTable table{sizeof(PyroHostTable), PyroReadFile,    PyroFreeFile,
                                     PyroReadPicture,       PyroFreePicture, PyroLog};
    return table;
}
