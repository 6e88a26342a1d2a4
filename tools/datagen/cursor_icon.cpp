// "data/arrow.cur" and "data/kinhold.ico": a colour pointer with its hot spot at the tip and the
// window icon in two sizes, as Windows stores them (bitmaps of 32 and 4 bits with their masks).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/datagen.h"

namespace datagen {
namespace {

void PutCurU16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void PutCurU32(std::string& out, uint32_t v) {
    PutCurU16(out, v & 0xFFFF);
    PutCurU16(out, v >> 16);
}

// colourOf(x, y) gives 0xAARRGGBB (top-down); alpha 0 is a masked pixel. 4-bit pictures take the
// palette index from the colour's low nibble over a palette of 16 greens and golds.
std::string CurBitmap(int32_t side, int32_t bits, const std::function<uint32_t(int32_t, int32_t)>& colourOf) {
    std::string out;
    PutCurU32(out, 40);
    PutCurU32(out, static_cast<uint32_t>(side));
    PutCurU32(out, static_cast<uint32_t>(side * 2));
    PutCurU16(out, 1);
    PutCurU16(out, static_cast<uint32_t>(bits));
    for (int i = 0; i < 6; ++i) PutCurU32(out, 0);
    if (bits == 4)
        for (uint32_t i = 0; i < 16; ++i) PutCurU32(out, (0x30 + i * 12) << 16 | (0x60 + i * 9) << 8 | 0x20);
    const size_t pixelRow = ((static_cast<size_t>(side) * static_cast<size_t>(bits) + 31) / 32) * 4;
    const size_t maskRow = ((static_cast<size_t>(side) + 31) / 32) * 4;
    for (int32_t y = side - 1; y >= 0; --y) {
        std::string row(pixelRow, '\0');
        for (int32_t x = 0; x < side; ++x) {
            const uint32_t c = colourOf(x, y);
            if (bits == 32) {
                for (int b = 0; b < 4; ++b)
                    row[static_cast<size_t>(x * 4 + b)] = static_cast<char>((c >> (8 * b)) & 0xFF);
            } else {
                const uint32_t nibble = (c >> 24) ? (c & 0xF) : 0;
                row[static_cast<size_t>(x / 2)] =
                    static_cast<char>(row[static_cast<size_t>(x / 2)] | (nibble << (x % 2 ? 0 : 4)));
            }
        }
        out += row;
    }
    for (int32_t y = side - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int32_t x = 0; x < side; ++x)
            if ((colourOf(x, y) >> 24) == 0)
                row[static_cast<size_t>(x / 8)] =
                    static_cast<char>(row[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

struct CurEntry {
    int32_t side;
    uint16_t word1, word2;  // planes and bit count of an icon, the hot spot of a cursor
    std::string body;
};

std::string CurFile(uint16_t type, const std::vector<CurEntry>& entries) {
    std::string out;
    PutCurU16(out, 0);
    PutCurU16(out, type);
    PutCurU16(out, static_cast<uint32_t>(entries.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
    for (const CurEntry& e : entries) {
        out += static_cast<char>(e.side & 0xFF);
        out += static_cast<char>(e.side & 0xFF);
        out += '\0';
        out += '\0';
        PutCurU16(out, e.word1);
        PutCurU16(out, e.word2);
        PutCurU32(out, static_cast<uint32_t>(e.body.size()));
        PutCurU32(out, offset);
        offset += static_cast<uint32_t>(e.body.size());
    }
    for (const CurEntry& e : entries) out += e.body;
    return out;
}

// An arrow pointing up-left: a white body with a dark outline.
uint32_t ArrowPixel(int32_t x, int32_t y) {
    if (y >= 20 || x > y || x > 13) return 0;
    if (x == 0 || x == y || y == 19 || x == 13) return 0xFF202018u;
    return 0xFFF4F0E0u;
}

// A round green field with a golden roof in the middle.
uint32_t IconPixel(int32_t x, int32_t y, int32_t side) {
    const int32_t dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
    if (dx * dx + dy * dy > side * side) return 0;
    const bool roof =
        y > side / 4 && y < side * 3 / 4 && (x - side / 2) * (x - side / 2) * 4 < (y - side / 4) * (y - side / 4) * 4;
    return roof ? 0xFFE0B030u | 0xF : 0xFF3C8C30u | 0x3;
}

}  // namespace

bool WriteCursorAndIcon(const Context& ctx) {
    const std::string cursor = CurFile(2, {{32, 0, 0, CurBitmap(32, 32, ArrowPixel)}});
    const std::string icon =
        CurFile(1, {{16, 1, 4, CurBitmap(16, 4, [](int32_t x, int32_t y) { return IconPixel(x, y, 16); })},
                    {32, 1, 32, CurBitmap(32, 32, [](int32_t x, int32_t y) { return IconPixel(x, y, 32); })}});
    return WriteTextFile(ctx.runDir + "/data/arrow.cur", cursor) &&
           WriteTextFile(ctx.runDir + "/data/kinhold.ico", icon);
}

}  // namespace datagen
