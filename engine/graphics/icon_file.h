#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Windows cursor (".cur") and icon (".ico") files: a directory of pictures, each a bitmap of 1, 4,
// 8, 24 or 32 bits per pixel followed by its one-bit AND mask, or a PNG file. The largest entry is
// read; a cursor keeps its hot spot.
struct IconPicture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t hotX = 0;
    int32_t hotY = 0;
    bool isCursor = false;
    // 0xAARRGGBB, row by row from the top.
    std::vector<uint32_t> pixels;
};

// Decodes the largest entry of the file's bytes; false (with one warning line) for anything the
// reader refuses, leaving *out empty. Never reads outside the bytes.
bool ReadIconFile(const uint8_t* bytes, size_t size, IconPicture* out);
// Reads the file through the file layer (packs, either slash, any case) and decodes it.
bool LoadIconFile(const char* fileName, IconPicture* out);
