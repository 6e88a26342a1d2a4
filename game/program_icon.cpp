#include "game/program_icon.h"

#include <array>
#include <cstdlib>

namespace {
constexpr int kSize = 32;

std::array<uint32_t, kSize * kSize> Draw() {
    std::array<uint32_t, kSize * kSize> px{};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint32_t c = 0;
            // The land: a diamond twice as wide as high, in the lower half.
            int dx = std::abs(x * 2 - 31), dy = std::abs(y * 2 - 44) * 2;
            if (dx + dy <= 32) c = 0xFF3C9A3C;
            // The house: walls and a roof.
            if (x >= 11 && x <= 20 && y >= 15 && y <= 23) c = 0xFFE8D8B0;
            if (x >= 14 && x <= 17 && y >= 19 && y <= 23) c = 0xFF6B4423;
            int roof = y - 6;
            if (roof >= 0 && y <= 15 && std::abs(x * 2 - 31) <= roof * 2 + 2) c = 0xFFB03020;
            px[static_cast<size_t>(y * kSize + x)] = c;
        }
    }
    return px;
}
}  // namespace

const IconImage* ProgramIcon() {
    static const std::array<uint32_t, kSize* kSize> pixels = Draw();
    static const IconImage icon{kSize, kSize, pixels.data()};
    return &icon;
}
