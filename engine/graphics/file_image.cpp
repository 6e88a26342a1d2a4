/*
 * Holds the common base of the picture readers and picks a reader by file name. The base versions
 * refuse to load or save and copy nothing, leaving the real work to the format classes. Shared
 * helpers clip a copy to the picture, find pixel addresses and limit picture sizes.
 */
#include "engine/graphics/file_image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/jpg_image.h"
#include "engine/graphics/png_image.h"
#include "engine/graphics/tga_image.h"

// The read result is not tested here, so LoadFromMemory has to deal with whatever a failed read
// leaves in bytes and size.
int32_t cFileImage::Load(const char* fileName) {
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(fileName, &bytes);
    return LoadFromMemory(bytes, size);
}

// Takes ownership of the buffer and frees it even though it refuses the picture.
int32_t cFileImage::LoadFromMemory(uint8_t* bytes, int32_t) {
    memFree(bytes);
    return -1;
}

int32_t cFileImage::Save(const char*, const uint8_t*, int32_t, int32_t, int32_t) { return -1; }
void cFileImage::CopyRows(uint8_t*, int32_t) const {}
void cFileImage::CopyOwnAlpha(int32_t, int32_t, int32_t, int32_t, const PixelTarget&, int32_t, int32_t, int32_t,
                              int32_t) const {}
void cFileImage::CopyOwnAlphaScaled(int32_t, int32_t, int32_t, int32_t, const PixelTarget&, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t) const {}
void cFileImage::CopyAsAlpha(int32_t, int32_t, int32_t, int32_t, const PixelTarget&, int32_t, int32_t, int32_t,
                             int32_t) const {}
void cFileImage::CopyAsAlphaScaled(int32_t, int32_t, int32_t, int32_t, const PixelTarget&, int32_t, int32_t, int32_t,
                                   int32_t, int32_t, int32_t) const {}
void cFileImage::CopyColour(int32_t, int32_t, int32_t, int32_t, const PixelTarget&, int32_t, int32_t,
                            const PixelFields&) const {}
void cFileImage::CopyColourScaled(int32_t, int32_t, int32_t, int32_t, const PixelTarget&, int32_t, int32_t, int32_t,
                                  int32_t, const PixelFields&) const {}

// Cuts the copy to the picture and moves the target by the same amount. On a picture 8 wide, srcX
// -3, w 10 and dstX 5 become 0, 7 and 8. On false nothing is left to copy, but the arguments have
// already changed.
bool cFileImage::Clip(int32_t& srcX, int32_t& srcY, int32_t& w, int32_t& h, int32_t& dstX, int32_t& dstY) const {
    // Only the magnitude of the sizes matters here; their sign is ignored.
    const int32_t pw = std::abs(width), ph = std::abs(height);
    if (srcX < 0) {
        w += srcX;
        dstX -= srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        h += srcY;
        dstY -= srcY;
        srcY = 0;
    }
    w = std::min(w, pw - srcX);
    h = std::min(h, ph - srcY);
    return w > 0 && h > 0;
}

// With a pitch of 400 and 4 bytes a pixel, x 3 and y 2 lie 812 bytes behind top.
PixelRows cFileImage::RowsAt(const Source& s, int32_t x, int32_t y) {
    return PixelRows{s.top + y * s.pitch + x * s.bytes, s.bytes, s.pitch};
}

PixelTarget cFileImage::TargetAt(const PixelTarget& dst, int32_t x, int32_t y) {
    return PixelTarget{dst.first + y * dst.pitch + x * dst.bytes, dst.bytes, dst.pitch};
}

// The sides are bounded before they are multiplied, and in 64 bits, so the product cannot wrap.
bool cFileImage::SizeAcceptable(int64_t w, int64_t h) const {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

// Nothing is left to do in steps, so it reports done at once: 0 when the picture has a size, 1
// otherwise.
int32_t cFileImage::ContinueLoad(int32_t, bool* done) {
    *done = true;
    return width > 0 && height > 0 ? 0 : 1;
}

// The caller owns the returned reader. The extension is searched for anywhere in the first 1023
// bytes and in this order, so "a.tga.png" gets the TGA reader. An unknown name gives null.
cFileImage* imgCreateByExt(const char* fileName) {
    if (!fileName) return nullptr;
    std::string name(fileName, strnlen(fileName, 1023));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (name.find(".tga") != std::string::npos) return new cTGAImage();
    if (name.find(".jpg") != std::string::npos) return new cJPGImage();
    if (name.find(".png") != std::string::npos) return new cPNGImage();
    return nullptr;
}

// Turns the nonzero success of fileReplace into 0. Larger sizes are refused because the length is
// passed as an int32_t.
int32_t WriteFileBytes(const char* fileName, const uint8_t* bytes, size_t size) {
    if (!fileName || !*fileName || size > 0x7FFFFFFF) return 1;
    return fileReplace(fileName, bytes, static_cast<int32_t>(size)) ? 0 : 1;
}
