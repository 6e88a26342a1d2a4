/*
 * Reads and writes uncompressed TGA pictures and converts their pixels into texture formats.
 * LoadFromMemory checks the header, then keeps the file's bytes and points into them instead of
 * copying the pixels. The copying methods for colour and alpha share one path: Clip checks the
 * rectangle, Rows hides whether the file is stored top or bottom row first, and a converter is
 * picked by depth, with a palette for 8-bit pictures. ReduceDepth alters the pixels themselves, so
 * later copies show its result.
 */
#include "engine/graphics/tga_image.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"

namespace {

// Low byte first: 0x40, 0x01 gives 0x0140, which is 320.
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr int32_t kHeaderSize = 18;
// Descriptor bit that is set when the first stored row is the top one.
constexpr uint8_t kTopFirst = 0x20;

}  // namespace

// Type 2 is uncompressed true colour, so a writer that never loaded a picture still saves a valid
// type.
cTGAImage::cTGAImage() { header_[2] = 2; }

cTGAImage::~cTGAImage() { Free(); }

// pixels_ points into data_ or ownPixels_, so it is cleared along with them. The swap gives the
// vector's storage back, which clear() need not do. depth_ keeps its old value, so the copying
// methods must test pixels_ first.
void cTGAImage::Free() {
    memFree(data_);
    data_ = pixels_ = nullptr;
    std::vector<uint8_t>().swap(ownPixels_);
    width = height = bitsPerPixel = 0;
    flags = 0;
    hasPalette_ = false;
}

// Returns 0 on success and 1 on failure; the bytes read pass to LoadFromMemory, which owns them
// from then on.
int32_t cTGAImage::Load(const char* fileName) {
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(fileName, &bytes);
    if (size <= 0) return 1;
    return LoadFromMemory(bytes, size);
}

// Only uncompressed pictures with a 24-bit colour map (or none) are read. The header is checked
// against the file's size before any pixel is touched.
int32_t cTGAImage::LoadFromMemory(uint8_t* bytes, int32_t size) {
    // The old picture goes first, then data_ takes the new bytes. Every failure below releases
    // them through Free, so the caller must not use or free them afterwards, and they must suit
    // memFree.
    Free();
    data_ = bytes;
    if (!bytes || size < kHeaderSize) {
        Free();
        return 1;
    }
    const uint8_t idLength = bytes[0], mapType = bytes[1], imageType = bytes[2];
    const uint16_t mapFirst = Le16(bytes + 3), mapLength = Le16(bytes + 5);
    const uint8_t mapEntryBits = bytes[7];
    const int32_t w = Le16(bytes + 12), h = Le16(bytes + 14);
    const uint8_t depth = bytes[16];

    bool ok = (depth == 8 || depth == 16 || depth == 24 || depth == 32) && mapType <= 1 && SizeAcceptable(w, h);
    // 1: colour-mapped, 2: true colour, 3: grey; run-length encoded types (9 to 11) are refused.
    ok = ok && (imageType == 2 || (imageType == 3 && depth == 8) || (imageType == 1 && depth == 8 && mapType == 1));
    // The map is copied to its own offset in a 256-entry palette, so first entry plus length must
    // fit: 16 + 240 is the limit case.
    if (ok && mapType == 1) ok = mapEntryBits == 24 && mapFirst + mapLength <= 256;
    // A true-colour picture may carry a map too, and its bytes must be skipped to reach the
    // pixels. The sums are 64-bit because two 16-bit sizes times the pixel bytes can exceed 32
    // bits.
    const int64_t mapBytes = mapType == 1 ? int64_t{mapLength} * 3 : 0;
    const int64_t pixelStart = kHeaderSize + idLength + mapBytes;
    // A 64 by 64 picture at 24 bits without id or map needs 18 + 12288 = 12306 bytes; a shorter
    // file is refused.
    if (!ok || pixelStart + int64_t{w} * h * (depth / 8) > size) {
        Free();
        return 1;
    }

    std::memcpy(header_, bytes, sizeof(header_));
    width = w;
    height = h;
    depth_ = depth;
    bitsPerPixel = depth;
    descriptor_ = bytes[17];
    pixels_ = bytes + pixelStart;
    if (mapType == 1) {
        // Entries the map does not cover stay black, and pixels using them count as black in the
        // scan below.
        std::memset(palette_, 0, sizeof(palette_));
        std::memcpy(palette_ + 3 * mapFirst, bytes + kHeaderSize + idLength, static_cast<size_t>(mapBytes));
        hasPalette_ = true;
    }
    flags = 0;
    if ((mapType & 1) == 0) flags |= kNoColourMap;
    // The flag needs a pixel that really uses a black entry; a black entry no pixel uses does not
    // set it. One such pixel is enough, so the scan stops there.
    if (depth == 8) {
        const uint8_t* pal = GetPalette();
        const int64_t count = int64_t{w} * h;
        for (int64_t i = 0; i < count; ++i) {
            const uint8_t* e = pal + 3 * pixels_[i];
            if (e[0] == 0 && e[1] == 0 && e[2] == 0) {
                flags |= kOwnTransparency;
                break;
            }
        }
    }
    return 0;
}

// A negative height marks the rows as top first: -32 writes 32 with kTopFirst. Otherwise the
// object's own descriptor is kept. The pixels are written as they come, so the caller supplies
// them in the matching order without padding.
int32_t cTGAImage::Save(const char* fileName, const uint8_t* pixels, int32_t bits, int32_t w, int32_t h) {
    uint8_t descriptor = descriptor_;
    if (h < 0) {
        h = -h;
        descriptor = kTopFirst;
    }
    if (w < 0 || w > 0xFFFF || h > 0xFFFF || (bits != 8 && bits != 16 && bits != 24 && bits != 32)) return 1;
    const size_t pixelBytes = static_cast<size_t>(bits / 8) * static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<uint8_t> file(kHeaderSize + pixelBytes);
    std::memcpy(file.data(), header_, sizeof(header_));
    file[12] = static_cast<uint8_t>(w);
    file[13] = static_cast<uint8_t>(w >> 8);
    file[14] = static_cast<uint8_t>(h);
    file[15] = static_cast<uint8_t>(h >> 8);
    file[16] = static_cast<uint8_t>(bits);
    file[17] = descriptor;
    if (pixelBytes) std::memcpy(file.data() + kHeaderSize, pixels, pixelBytes);
    return WriteFileBytes(fileName, file.data(), file.size());
}

// For bottom-first files it starts at the last stored row and steps backwards: 4 pixels wide at 24
// bits and 3 high, the rows begin at bytes 24, 12 and 0.
cFileImage::Source cTGAImage::Rows() const {
    const ptrdiff_t pitch = static_cast<ptrdiff_t>(width) * (depth_ / 8);
    if (descriptor_ & kTopFirst) return Source{pixels_, pitch, depth_ / 8};
    return Source{pixels_ + (height - 1) * pitch, -pitch, depth_ / 8};
}

// At 16 bits the top bit belongs to no channel. Palette pictures do not come through here.
PixelFields cTGAImage::Fields() const {
    if (depth_ == 16) return PixelFields{{5, 5, 5, 0}, {10, 5, 0, 0}};
    if (depth_ == 24) return PixelFields{{8, 8, 8, 0}, {16, 8, 0, 0}};
    return PixelFields{{8, 8, 8, 8}, {16, 8, 0, 24}};
}

// Only 32-bit pictures have an alpha channel; at 16 and 24 bits the lowest channel, blue, serves
// as alpha.
void cTGAImage::AlphaSource(int32_t* bits, int32_t* shift) const {
    *bits = depth_ == 16 ? 5 : 8;
    *shift = depth_ == 32 ? 24 : 0;
}

// An 8-bit picture without a map is read as grey through the ramp.
const uint8_t* cTGAImage::GetPalette() const { return hasPalette_ ? palette_ : GreyRamp(); }

// Copies one byte per pixel, top row first, which for 8-bit pictures means the palette indices.
// The buffer must have room for height rows of stride bytes.
void cTGAImage::CopyRows(uint8_t* buffer, int32_t stride) const {
    if (!pixels_) return;
    const Source s = Rows();
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(buffer + y * stride, s.top + y * s.pitch, static_cast<size_t>(width));
}

// Works for 8-bit pictures only; at other depths the target is left as it was.
void cTGAImage::CopyOwnAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                             int32_t dstY, int32_t aBits, int32_t aShift) const {
    if (!pixels_ || depth_ != 8 || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    ConvertPaletteMaskToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, RowsAt(Rows(), srcX, srcY), GetPalette(), w, h);
}

void cTGAImage::CopyOwnAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst,
                                   int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits,
                                   int32_t aShift) const {
    if (!pixels_ || depth_ != 8 || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    ScalePaletteMaskToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, dstW, dstH, RowsAt(Rows(), srcX, srcY),
                            GetPalette(), w, h);
}

void cTGAImage::CopyAsAlpha(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                            int32_t dstY, int32_t aBits, int32_t aShift) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const PixelRows rows = RowsAt(Rows(), srcX, srcY);
    // Here an 8-bit picture's alpha comes from its palette colours, not from the index bytes.
    if (depth_ == 8) {
        ConvertPaletteChannelToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, rows, GetPalette(), w, h);
        return;
    }
    int32_t bits = 0, shift = 0;
    AlphaSource(&bits, &shift);
    ConvertChannelToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, rows, bits, shift, w, h);
}

void cTGAImage::CopyAsAlphaScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst,
                                  int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, int32_t aBits,
                                  int32_t aShift) const {
    // Clip is given the source size only, so the caller must make sure that dstW by dstH fits the
    // target.
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    // The scaled form has no palette step: an 8-bit picture gives its index bytes.
    int32_t bits = 8, shift = 0;
    if (depth_ != 8) AlphaSource(&bits, &shift);
    ScaleChannelToAlpha(TargetAt(dst, dstX, dstY), aBits, aShift, dstW, dstH, RowsAt(Rows(), srcX, srcY), bits, shift,
                        w, h);
}

void cTGAImage::CopyColour(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                           int32_t dstY, const PixelFields& fields) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const PixelRows rows = RowsAt(Rows(), srcX, srcY);
    if (depth_ == 8)
        ConvertPaletteColour(TargetAt(dst, dstX, dstY), fields, rows, GetPalette(), w, h);
    else
        ConvertColour(TargetAt(dst, dstX, dstY), fields, rows, Fields(), w, h);
}

void cTGAImage::CopyColourScaled(int32_t srcX, int32_t srcY, int32_t w, int32_t h, const PixelTarget& dst, int32_t dstX,
                                 int32_t dstY, int32_t dstW, int32_t dstH, const PixelFields& fields) const {
    if (!pixels_ || !Clip(srcX, srcY, w, h, dstX, dstY)) return;
    const PixelRows rows = RowsAt(Rows(), srcX, srcY);
    if (depth_ == 8)
        ScalePaletteColour(TargetAt(dst, dstX, dstY), fields, dstW, dstH, rows, GetPalette(), w, h);
    else
        ScaleColour(TargetAt(dst, dstX, dstY), fields, dstW, dstH, rows, Fields(), w, h);
}

// Does nothing below 24 bits. The first call moves the pixels into ownPixels_, so the loaded bytes
// stay unchanged; a later call reduces the already reduced copy.
void cTGAImage::ReduceDepth(int32_t rBits, int32_t gBits, int32_t bBits) {
    if (!pixels_ || depth_ < 24) return;
    if (ownPixels_.empty()) {
        ownPixels_.assign(pixels_, pixels_ + static_cast<size_t>(width) * height * (depth_ / 8));
        pixels_ = ownPixels_.data();
    }
    ReducePixelDepth(pixels_, depth_ / 8, static_cast<ptrdiff_t>(width) * (depth_ / 8), width, height, rBits, gBits,
                     bBits);
}
