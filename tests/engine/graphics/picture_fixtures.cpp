/*
 * Builds small picture files as byte vectors and puts such bytes on the heap or on disk. PNG and
 * JPEG data come from the picture_encode tool, while TGA and icon files are put together here byte
 * by byte, with multi-byte numbers low byte first. An icon takes two steps: EncodeIconBitmap makes
 * the body of one entry, and EncodeIconFile joins the finished bodies behind a directory of their
 * sizes and offsets.
 */
#include "tests/engine/graphics/picture_fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/picture_encode/picture_encode.h"

namespace fixtures {

std::vector<uint8_t> EncodePng(int32_t w, int32_t h, int colourType, int bitDepth, const std::vector<uint8_t>& rows,
                               const std::vector<uint8_t>& paletteRgb, bool interlaced) {
    return picture_encode::EncodePng(w, h, colourType, bitDepth, rows, paletteRgb, interlaced);
}

std::vector<uint8_t> EncodeJpeg(int32_t w, int32_t h, int32_t components, const std::vector<uint8_t>& pixels) {
    return picture_encode::EncodeJpeg(w, h, components, pixels, 100);
}

std::vector<uint8_t> EncodeTga(int32_t w, int32_t h, int32_t depth, uint8_t descriptor,
                               const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& colourMapBgr,
                               uint8_t imageType) {
    std::vector<uint8_t> out(18, 0);
    const bool mapped = !colourMapBgr.empty();
    out[1] = mapped ? 1 : 0;
    // A non-zero imageType overrides the choice; otherwise a colour map gives 1, depth 8 without a
    // map gives 3 (grey) and other depths give 2 (true colour).
    out[2] = imageType ? imageType : (mapped ? 1 : (depth == 8 ? 3 : 2));
    if (mapped) {
        const size_t entries = colourMapBgr.size() / 3;
        // The entry count is split low byte first: 300 entries give 0x2C, then 0x01.
        out[5] = static_cast<uint8_t>(entries);
        out[6] = static_cast<uint8_t>(entries >> 8);
        out[7] = 24;
    }
    out[12] = static_cast<uint8_t>(w);
    out[13] = static_cast<uint8_t>(w >> 8);
    out[14] = static_cast<uint8_t>(h);
    out[15] = static_cast<uint8_t>(h >> 8);
    out[16] = static_cast<uint8_t>(depth);
    out[17] = descriptor;
    out.insert(out.end(), colourMapBgr.begin(), colourMapBgr.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

uint8_t* HeapCopy(const std::vector<uint8_t>& bytes) {
    // malloc(0) may return null, so an empty vector still asks for one byte. The memory comes from
    // malloc, so whoever takes it must release it with free.
    auto* p = static_cast<uint8_t*>(std::malloc(bytes.size() ? bytes.size() : 1));
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    return p;
}

std::string MakeTempFolder() {
    const char* root = std::getenv("KH_TEST_TMP");
    std::string base = root && *root ? root : std::filesystem::temp_directory_path().string();
    std::string templ = base + "/pictures-XXXXXX";
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy
    // of the template.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back(0);
    const char* made = mkdtemp(buf.data());
    // If no folder could be made, the base folder itself is returned, which is then not a fresh
    // one.
    return made ? std::string(made) : base;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A failed open leaves the stream in a failed state; the write then does nothing and the
    // function returns false.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace fixtures

namespace fixtures {

namespace {
void PutIconU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutIconU32(std::vector<uint8_t>& out, uint32_t v) {
    PutIconU16(out, v & 0xFFFF);
    PutIconU16(out, v >> 16);
}
}  // namespace

std::vector<uint8_t> EncodeIconBitmap(int32_t w, int32_t h, int32_t bits, const std::vector<uint32_t>& values,
                                      const std::vector<bool>& transparent) {
    std::vector<uint8_t> out;
    const uint32_t colours = bits <= 8 ? (1u << bits) : 0;
    PutIconU32(out, 40);
    PutIconU32(out, uint32_t(w));
    // The header states twice the height because the body holds the pixels and the mask, one above
    // the other.
    PutIconU32(out, uint32_t(h * 2));
    PutIconU16(out, 1);
    PutIconU16(out, uint32_t(bits));
    for (int i = 0; i < 6; ++i) PutIconU32(out, 0);
    for (uint32_t i = 0; i < colours; ++i) PutIconU32(out, kIconPaletteBase * (i + 1));
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, which take 3 units
    // or 12 bytes.
    const size_t pixelRow = ((size_t(w) * size_t(bits) + 31) / 32) * 4, maskRow = ((size_t(w) + 31) / 32) * 4;
    for (int32_t y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(pixelRow, 0);
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t v = values[size_t(y * w + x)];
            if (bits >= 24) {
                for (int32_t b = 0; b < bits / 8; ++b) row[size_t(x * (bits / 8) + b)] = uint8_t(v >> (8 * b));
            } else {
                const size_t bit = size_t(x) * size_t(bits);
                // The leftmost pixel takes the highest bits: at 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0 within the same byte.
                row[bit / 8] |= uint8_t(v << (8 - bits - int(bit % 8)));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int32_t y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskRow, 0);
        for (int32_t x = 0; x < w; ++x)
            if (transparent[size_t(y * w + x)]) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<uint8_t> EncodeIconFile(uint16_t type, const std::vector<IconFileEntry>& entries) {
    std::vector<uint8_t> out;
    PutIconU16(out, 0);
    PutIconU16(out, type);
    PutIconU16(out, uint32_t(entries.size()));
    // Bodies follow the 6-byte header and the 16-byte directory entries, so with two entries the
    // first body starts at 38. The second loop must append them in the same order.
    uint32_t offset = uint32_t(6 + 16 * entries.size());
    for (const IconFileEntry& e : entries) {
        out.push_back(uint8_t(e.width & 0xFF));
        out.push_back(uint8_t(e.height & 0xFF));
        out.push_back(0);
        out.push_back(0);
        PutIconU16(out, e.planesOrHotX);
        PutIconU16(out, e.bitsOrHotY);
        PutIconU32(out, uint32_t(e.body.size()));
        PutIconU32(out, offset);
        offset += uint32_t(e.body.size());
    }
    for (const IconFileEntry& e : entries) out.insert(out.end(), e.body.begin(), e.body.end());
    return out;
}

}  // namespace fixtures
