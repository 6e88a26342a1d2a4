// The pictures laid over a cell's ground: six wood-road tiles, six stone-road tiles, six tiles
// of drained (irrigated) ground, and the gold stone that stands on the gold-source cell.
#include <cmath>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {
// The tiles cover one cell of the demo grid.
constexpr int32_t kCellTileWidth = kDemoCellWidth;
constexpr int32_t kCellTileHeight = kDemoCellHeight;

// How far inside the diamond a pixel lies: 1 at the centre, 0 on the rim, below 0 outside.
double CellTileInside(int32_t x, int32_t y) {
    const double dx = std::fabs(x + 0.5 - kCellTileWidth / 2.0) / (kCellTileWidth / 2.0);
    const double dy = std::fabs(y + 0.5 - kCellTileHeight / 2.0) / (kCellTileHeight / 2.0);
    return 1.0 - dx - dy;
}

// Planks across the diamond (wood), set stones (stone), each variant shifted a little.
Canvas RoadTile(bool stone, int32_t variant) {
    Canvas c(kCellTileWidth, kCellTileHeight);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double inside = CellTileInside(x, y);
            if (inside < 0.04) continue;
            const uint8_t a = ClampByte(inside < 0.12 ? inside * 1800.0 : 230.0);
            if (stone) {
                const bool joint = ((x + 3 * variant) % 14 < 2) || ((y + variant) % 8 < 1);
                const double shade = 0.85 + 0.15 * std::sin(x * 0.7 + y * 1.3 + variant);
                const uint8_t grey = ClampByte((joint ? 90.0 : 160.0) * shade);
                c.Set(x, y, grey, grey, ClampByte(grey + 8), a);
            } else {
                const bool gap = ((x + 2 * y + 5 * variant) % 18) < 2;
                const double grain = 0.9 + 0.1 * std::sin(x * 0.9 + variant * 1.7);
                c.Set(x, y, ClampByte((gap ? 70.0 : 150.0) * grain), ClampByte((gap ? 45.0 : 100.0) * grain),
                      ClampByte((gap ? 25.0 : 55.0) * grain), a);
            }
        }
    return c;
}

// Drained ground: firm light earth with a reed channel of clear water running across the cell from
// its upper-left side to its lower-right side, reeds standing along its banks; each variant bends
// the channel a little. It reads apart from the dark wet swamp around it at a glance.
Canvas ReedTile(int32_t variant) {
    Canvas c(kCellTileWidth, kCellTileHeight);
    constexpr double kSlope = static_cast<double>(kCellTileHeight) / kCellTileWidth;
    constexpr double kWater = 2.6, kBank = 4.2, kReeds = 9.0;
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double inside = CellTileInside(x, y);
            if (inside < 0.04) continue;
            const uint8_t a = ClampByte(inside < 0.12 ? inside * 2000.0 : 245.0);
            const double bend = 1.6 * std::sin(x * 0.16 + variant * 1.1);
            const double off =
                std::fabs((y + 0.5 - kCellTileHeight / 2.0) - (x + 0.5 - kCellTileWidth / 2.0) * kSlope - bend);
            if (off < kWater) {
                const double ripple = 0.9 + 0.1 * std::sin(x * 0.8 + y * 0.4 + variant);
                c.Set(x, y, ClampByte(70 * ripple), ClampByte(140 * ripple), ClampByte(205 * ripple), a);
            } else if (off < kBank) {
                c.Set(x, y, 112, 94, 60, a);
            } else if (off < kReeds && (x * 7 + variant * 11) % 5 == 0 && (y + variant) % 4 != 0) {
                c.Set(x, y, 62, ClampByte(150 + 20 * std::sin(y * 0.5 + variant)), 48, a);
            } else {
                const double grain = 0.92 + 0.08 * std::sin(x * 0.9 + y * 1.7 + variant * 2.3);
                c.Set(x, y, ClampByte(176 * grain), ClampByte(164 * grain), ClampByte(100 * grain), a);
            }
        }
    return c;
}

// A gold-veined boulder whose bottom sits on the cell's bottom corner.
Canvas GoldStone() {
    Canvas c(96, 80);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double dx = (x - 47.5) / 44.0, dy = (y - 46.0) / 32.0;
            const double r = dx * dx + dy * dy;
            if (r > 1.0) continue;
            const bool vein = std::fabs(std::sin(x * 0.21 + y * 0.13) * 12.0 - (y % 24 - 12)) < 1.6;
            const double light = 1.0 - 0.35 * (dx + dy + 1.0) * 0.5;
            if (vein)
                c.Set(x, y, 250, 205, 60, 255);
            else
                c.Set(x, y, ClampByte(120 * light), ClampByte(110 * light), ClampByte(100 * light), 255);
        }
    return c;
}
}  // namespace

bool WriteCellPictures(const Context& ctx) {
    const std::string build = ctx.runDir + "/data/build/";
    bool ok = true;
    for (int32_t i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        ok = SavePng(build + "road_wood/tile_wood" + n + ".png", RoadTile(false, i), true) && ok;
        ok = SavePng(build + "road_stone/tile_stoneroad" + n + ".png", RoadTile(true, i), true) && ok;
        ok = SavePng(build + "irrigation/tile_trostnik" + n + ".png", ReedTile(i), true) && ok;
    }
    return SavePng(ctx.runDir + "/data/object/Stone_gold_map.png", GoldStone(), true) && ok;
}

}  // namespace datagen
