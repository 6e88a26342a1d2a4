/*
 * Turns the bytes of an icon or cursor file into one picture of 0xAARRGGBB pixels. LoadIconFile
 * fetches the bytes and hands them to ReadIconFile, which checks the directory, picks an entry and
 * passes that entry's bytes to the PNG or the bitmap decoder, depending on the first eight of
 * them. Sizes and offsets are checked before the bytes they lead to are read. A refusal logs its
 * reason through RefuseIcon and comes back as false, and the picture is then empty.
 */
#include "engine/graphics/icon_file.h"

#include <cstring>

#include "engine/diag/log.h"
#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/png_image.h"

namespace {

constexpr size_t kIconDirBytes = 6;
constexpr size_t kIconEntryBytes = 16;
constexpr size_t kIconDibHeaderBytes = 40;
constexpr int32_t kIconMaxSide = 256;

// Numbers in the file are little-endian. Reading them byte by byte works at odd addresses too,
// which matters because an entry may start at any offset.
uint16_t IconU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t IconU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// One directory entry. The offset counts from the start of the file; width and height serve only
// to choose an entry, since the decoders take the real size from the picture itself.
struct IconEntry {
    int32_t width = 0, height = 0;
    int32_t hotX = 0, hotY = 0;
    int32_t bitCount = 0;
    uint32_t size = 0, offset = 0;
};

// Returns false so that a check can log and leave in one statement.
bool RefuseIcon(const char* why) {
    diagWarning("icon file refused: %s", why);
    return false;
}

// Rows of a bitmap are padded to whole 32-bit words.
size_t IconRowBytes(int32_t width, int32_t bits) { return ((static_cast<size_t>(width) * bits + 31) / 32) * 4; }

bool DecodeIconPng(const uint8_t* data, size_t size, IconPicture* out) {
    // The PNG reader takes the bytes and releases them.
    auto* copy = static_cast<uint8_t*>(memAlloc(size));
    if (!copy) return RefuseIcon("out of memory");
    std::memcpy(copy, data, size);
    cPNGImage png;
    if (png.LoadFromMemory(copy, static_cast<int32_t>(size)) != 0) return RefuseIcon("its PNG entry cannot be read");
    if (png.width <= 0 || png.height <= 0 || png.width > kIconMaxSide || png.height > kIconMaxSide)
        return RefuseIcon("its PNG entry has a size outside 1 to 256");
    out->width = png.width;
    out->height = png.height;
    out->pixels.assign(static_cast<size_t>(png.width) * static_cast<size_t>(png.height), 0xFF000000u);
    // The pixel words are filled as bytes, 4 a pixel without padding. The fields passed below put
    // red at bit 16, green at 8 and blue at 0, and alpha follows in a step of its own at bit 24
    // for 32-bit pictures.
    const PixelTarget target{reinterpret_cast<uint8_t*>(out->pixels.data()), 4, static_cast<ptrdiff_t>(png.width) * 4};
    png.CopyColour(0, 0, png.width, png.height, target, 0, 0, PixelFields{{8, 8, 8, 0}, {16, 8, 0, 0}});
    if (png.bitsPerPixel == 32) png.CopyAsAlpha(0, 0, png.width, png.height, target, 0, 0, 8, 24);
    return true;
}

// The data is a header, a palette, the colour rows and the mask rows, one after the other. A 32 x
// 32 picture of 4 bits with a 40-byte header has 16 * 4 = 64 palette bytes, so its pixels start at
// 104; 32 rows of 16 bytes put the mask at 616, and 32 rows of 4 bytes end it at 744.
bool DecodeIconBitmap(const uint8_t* data, size_t size, IconPicture* out) {
    if (size < kIconDibHeaderBytes) return RefuseIcon("its bitmap header is cut short");
    const uint32_t headerSize = IconU32(data);
    const int32_t width = static_cast<int32_t>(IconU32(data + 4));
    // The height counts the picture and its mask.
    const int32_t height = static_cast<int32_t>(IconU32(data + 8)) / 2;
    const int32_t bits = IconU16(data + 14);
    const uint32_t compression = IconU32(data + 16);
    uint32_t colours = IconU32(data + 32);
    if (headerSize < kIconDibHeaderBytes || headerSize > size) return RefuseIcon("its bitmap header is broken");
    // A stored height of 1 or a negative one halves to 0 or less and is refused here. The limit of
    // 256 also keeps the size sums below small.
    if (width <= 0 || height <= 0 || width > kIconMaxSide || height > kIconMaxSide)
        return RefuseIcon("a picture size outside 1 to 256");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return RefuseIcon("a bit count other than 1, 4, 8, 24 or 32");
    if (compression != 0) return RefuseIcon("a compressed bitmap");
    // Above 8 bits there is no palette and the pixels follow the header directly. Otherwise a
    // count of 0, or one larger than the bits can index, means the full table: 4 bits with a count
    // of 0 gives 16.
    if (bits > 8)
        colours = 0;
    else if (colours == 0 || colours > (1u << bits))
        colours = 1u << bits;
    const size_t paletteAt = headerSize;
    const size_t pixelsAt = paletteAt + static_cast<size_t>(colours) * 4;
    const size_t pixelRow = IconRowBytes(width, bits), maskRow = IconRowBytes(width, 1);
    const size_t maskAt = pixelsAt + pixelRow * static_cast<size_t>(height);
    // With these two checks passed, the loops can read any row of the picture and the mask without
    // further tests.
    if (maskAt > size) return RefuseIcon("its pixels are cut short");
    if (maskAt + maskRow * static_cast<size_t>(height) > size) return RefuseIcon("its mask is cut short");

    out->width = width;
    out->height = height;
    out->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    bool anyAlpha = false;
    for (int32_t y = 0; y < height; ++y) {
        // Rows are stored bottom first.
        const uint8_t* row = data + pixelsAt + pixelRow * static_cast<size_t>(height - 1 - y);
        const uint8_t* mask = data + maskAt + maskRow * static_cast<size_t>(height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t argb = 0;
            if (bits == 32 || bits == 24) {
                const uint8_t* p = row + static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
                // Blue is stored first, then green, then red.
                argb = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
                if (bits == 32) {
                    argb |= static_cast<uint32_t>(p[3]) << 24;
                    anyAlpha = anyAlpha || p[3] != 0;
                }
            } else {
                // Packed pixels start at the high bits of a byte. With 4 bits, x = 3 begins at bit
                // 12, which is byte 1 shifted by 8 - 4 - 4 = 0, the low half.
                const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bits);
                const uint32_t index =
                    (row[bit / 8] >> (8 - bits - static_cast<int32_t>(bit % 8))) & ((1u << bits) - 1);
                // An index past a short palette keeps the colour 0, which is black where the mask
                // shows the pixel.
                if (index < colours) {
                    const uint8_t* c = data + paletteAt + static_cast<size_t>(index) * 4;
                    argb = static_cast<uint32_t>(c[2]) << 16 | static_cast<uint32_t>(c[1]) << 8 | c[0];
                }
            }
            // Pictures without alpha take it from the mask: a set bit is a transparent pixel.
            const bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
            // A 32-bit pixel keeps its own alpha for now: whether the picture has any is known
            // only after the last pixel.
            if (bits != 32) argb = transparent ? 0 : argb | 0xFF000000u;
            out->pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = argb;
        }
    }
    // A 32-bit picture without any alpha takes its transparency from the mask.
    if (bits == 32 && !anyAlpha) {
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* mask = data + maskAt + maskRow * static_cast<size_t>(height - 1 - y);
            for (int32_t x = 0; x < width; ++x) {
                uint32_t& argb =
                    out->pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                argb = ((mask[x / 8] >> (7 - x % 8)) & 1) ? 0 : argb | 0xFF000000u;
            }
        }
    }
    return true;
}

}  // namespace

bool ReadIconFile(const uint8_t* bytes, size_t size, IconPicture* out) {
    *out = IconPicture{};
    if (!bytes || size < kIconDirBytes) return RefuseIcon("shorter than its directory");
    const uint16_t type = IconU16(bytes + 2), count = IconU16(bytes + 4);
    if (IconU16(bytes) != 0 || (type != 1 && type != 2)) return RefuseIcon("not an icon or cursor file");
    if (count == 0) return RefuseIcon("no pictures");
    // The directory must fit as a whole before the loop reads its entries.
    if (kIconDirBytes + kIconEntryBytes * count > size) return RefuseIcon("more entries than the file holds");
    IconEntry best;
    bool found = false;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* e = bytes + kIconDirBytes + kIconEntryBytes * i;
        IconEntry entry;
        // A side of 0 in the directory stands for 256.
        entry.width = e[0] ? e[0] : 256;
        entry.height = e[1] ? e[1] : 256;
        entry.hotX = IconU16(e + 4);
        entry.hotY = IconU16(e + 6);
        // Bytes 6 and 7 hold the bit count in an icon but the hot spot's y in a cursor, so cursor
        // entries get 0 and don't compete on depth.
        entry.bitCount = type == 1 ? IconU16(e + 6) : 0;
        entry.size = IconU32(e + 8);
        entry.offset = IconU32(e + 12);
        // The offset is tested first so that size - offset cannot wrap; adding the two 32-bit
        // numbers could. One bad entry refuses the file, even if another would have been chosen.
        if (entry.size == 0 || entry.offset > size || entry.size > size - entry.offset)
            return RefuseIcon("an entry past the end of the file");
        const int64_t area = int64_t{entry.width} * entry.height, bestArea = int64_t{best.width} * best.height;
        // The larger area wins, then the higher bit count, then the earlier entry. A 48 x 48
        // picture of 8 bits beats a 32 x 32 one of 32 bits.
        if (!found || area > bestArea || (area == bestArea && entry.bitCount > best.bitCount)) {
            best = entry;
            found = true;
        }
    }
    const uint8_t* data = bytes + best.offset;
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    const bool png = best.size >= 8 && std::memcmp(data, kPngSignature, 8) == 0;
    const bool ok = png ? DecodeIconPng(data, best.size, out) : DecodeIconBitmap(data, best.size, out);
    if (!ok) {
        *out = IconPicture{};
        return false;
    }
    out->isCursor = type == 2;
    // The hot spot is checked against the decoded size, not the directory's; a coordinate outside
    // the picture becomes 0 on its own axis.
    if (out->isCursor) {
        out->hotX = best.hotX < out->width ? best.hotX : 0;
        out->hotY = best.hotY < out->height ? best.hotY : 0;
    }
    return true;
}

bool LoadIconFile(const char* fileName, IconPicture* out) {
    *out = IconPicture{};
    if (!fileName || !*fileName) return false;
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(fileName, &bytes);
    if (size <= 0 || !bytes) {
        if (bytes) memFree(bytes);
        diagWarning("icon file not found: %s", fileName);
        return false;
    }
    const bool ok = ReadIconFile(bytes, static_cast<size_t>(size), out);
    // The picture holds its own pixels, so the file's bytes can go whether or not decoding
    // succeeded.
    memFree(bytes);
    return ok;
}
