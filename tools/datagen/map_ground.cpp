// The ground of the map picture: every point takes the look of the terrain of the cell it lies in
// (meadow, dry grass, swamp, sea, stone, lava, temple flags, sand ...), with a grain of its own,
// and the borders between cells are softened so that the ground reads as one landscape.
#include "tools/datagen/map_ground.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen/canvas.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/scenery/water.h"

namespace datagen {

namespace {
constexpr int32_t kGroundTerrainCount = 20;
// Base colours by terrain; the sea kinds (0, 5, 6, 7) are overridden by the sea's own colour.
constexpr GroundRgba kGroundBase[kGroundTerrainCount] = {
    {40, 96, 140, 255},    // 0 beyond the grid: sea
    {92, 146, 58, 255},    // 1 meadow
    {150, 160, 80, 255},   // 2 dry grass
    {78, 70, 64, 255},     // 3 closed rock
    {70, 82, 44, 255},     // 4 swamp
    {28, 76, 128, 255},    // 5 deep water
    {40, 96, 140, 255},    // 6 water
    {60, 128, 150, 255},   // 7 shallows
    {176, 128, 70, 255},   // 8 clay
    {138, 136, 130, 255},  // 9 stone
    {120, 104, 86, 255},   // 10 gold vein rock
    {170, 140, 96, 255},   // 11 opener site
    {128, 116, 98, 255},   // 12 packed earth
    {96, 128, 60, 255},    // 13 irrigated swamp
    {96, 40, 24, 255},     // 14 lava
    {214, 206, 184, 255},  // 15 temple flags
    {222, 198, 130, 255},  // 16 sand
    {74, 60, 50, 255},     // 17 irrigated lava
    {190, 160, 110, 255},  // 18 port site
    {80, 160, 70, 255},    // 19 wonder ground
};

bool GroundIsSea(int32_t terrain) {
    return terrain <= 0 || terrain >= kGroundTerrainCount || (terrain >= 5 && terrain <= 7);
}

// Smooth value noise in [0, 1): a lattice of hashed values, interpolated.
double GroundHash(int32_t x, int32_t y, int32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0;
}

double GroundNoise(double x, double y, double scale, int32_t seed) {
    const double fx = x / scale, fy = y / scale;
    const int32_t ix = static_cast<int32_t>(std::floor(fx)), iy = static_cast<int32_t>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = GroundHash(ix, iy, seed), b = GroundHash(ix + 1, iy, seed);
    const double c = GroundHash(ix, iy + 1, seed), d = GroundHash(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

struct GroundPixel {
    double r, g, b, a;
};

GroundPixel GroundScale(GroundRgba c, double f) { return {c.r * f, c.g * f, c.b * f, static_cast<double>(c.a)}; }

// The terrain's look at a map point: its base colour with the grain and marks of its kind.
GroundPixel GroundLook(int32_t terrain, int32_t x, int32_t y) {
    if (GroundIsSea(terrain)) {
        GroundRgba sea = SeaColourAt(x, y);
        const GroundRgba base = kGroundBase[terrain >= 5 && terrain <= 7 ? terrain : 6];
        sea.r = static_cast<uint8_t>((sea.r + base.r) / 2);
        sea.g = static_cast<uint8_t>((sea.g + base.g) / 2);
        sea.b = static_cast<uint8_t>((sea.b + base.b) / 2);
        sea.a = GroundColour(terrain, x, y).a;
        return GroundScale(sea, 1.0);
    }
    const GroundRgba base = kGroundBase[terrain];
    const double patch = GroundNoise(x, y, 40.0, terrain), grain = GroundNoise(x, y, 3.0, terrain + 50);
    double f = 0.9 + 0.14 * patch + 0.06 * grain;
    GroundPixel p = GroundScale(base, f);
    switch (terrain) {
        case 1:
        case 19:
            // Tufts of darker grass; the wonder ground is strewn with golden flowers.
            if (GroundHash(x / 3, y / 2, 7) > 0.93) p = GroundScale(base, 0.72);
            if (terrain == 19 && GroundHash(x / 2, y / 2, 9) > 0.985) p = {240, 210, 70, 255};
            break;
        case 4:
            // Murky pools.
            if (GroundNoise(x, y, 14.0, 21) > 0.62) p = {44, 58, 40, 255};
            break;
        case 9:
        case 10:
        case 3:
            // Boulders with a lit top and a dark foot.
            if (const double rock = GroundNoise(x, y, 9.0, 33); rock > 0.6)
                p = GroundScale(base, rock > 0.66 ? 1.18 : 0.7);
            break;
        case 14: {
            // Glowing seams through a dark crust.
            const double seam = std::fabs(GroundNoise(x, y, 18.0, 44) - 0.5);
            if (seam < 0.02)
                p = {255, 150 - 1500 * seam, 30, 255};
            else if (seam < 0.035)
                p = {190, 60, 20, 255};
            break;
        }
        case 15: {
            // Flagstones laid along the diamond axes.
            const int32_t u = (x + 2 * y) & 31, v = (2 * y - x) & 31;
            if (u < 2 || v < 2) p = GroundScale(base, 0.78);
            break;
        }
        case 16:
            // Wind ripples.
            f = 0.94 + 0.06 * std::sin(x * 0.25 + std::sin(y * 0.05) * 3.0);
            p = GroundScale(base, f * (0.95 + 0.05 * patch));
            break;
        case 11:
        case 18:
            // Planks laid out for the builders.
            if (((x + 2 * y) / 6) % 5 == 0) p = GroundScale(base, 0.8);
            break;
        default:
            break;
    }
    return p;
}

// A box blur of the given radius, along rows then columns, over the four channels.
void GroundSoften(std::vector<GroundPixel>& px, int32_t w, int32_t h, int32_t radius) {
    std::vector<GroundPixel> tmp(px.size());
    const double n = 2.0 * radius + 1.0;
    for (int32_t pass = 0; pass < 2; ++pass) {
        const bool rows = pass == 0;
        const int32_t lines = rows ? h : w, length = rows ? w : h;
        for (int32_t line = 0; line < lines; ++line) {
            auto at = [&](int32_t k) -> GroundPixel& {
                k = std::clamp(k, 0, length - 1);
                return px[static_cast<size_t>(rows ? line * w + k : k * w + line)];
            };
            GroundPixel sum{0, 0, 0, 0};
            for (int32_t k = -radius; k <= radius; ++k) {
                const GroundPixel& q = at(k);
                sum = {sum.r + q.r, sum.g + q.g, sum.b + q.b, sum.a + q.a};
            }
            for (int32_t k = 0; k < length; ++k) {
                tmp[static_cast<size_t>(rows ? line * w + k : k * w + line)] = {sum.r / n, sum.g / n, sum.b / n,
                                                                                sum.a / n};
                const GroundPixel& in = at(k + radius + 1);
                const GroundPixel& out = at(k - radius);
                sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b, sum.a + in.a - out.a};
            }
        }
        px.swap(tmp);
    }
}
}  // namespace

GroundRgba SeaColourAt(int32_t x, int32_t y) {
    const double swell = 0.5 + 0.25 * std::sin(x * 0.021 + std::sin(y * 0.033) * 1.5) + 0.25 * std::sin(y * 0.052);
    const double deep = std::clamp((y - kSeaStripTop) / 1600.0, 0.0, 1.0) * 30.0;
    return {ClampByte(34 + 26 * swell - deep), ClampByte(96 + 44 * swell - deep),
            ClampByte(146 + 50 * swell - deep * 0.5), 255};
}

namespace {
// How clear the sea may be at a map point so that the caustic patches' light under it shows: 1 well
// inside the patches, 0 on their edges and outside, changing smoothly over a few hundred pixels.
constexpr int32_t kCoverBlock = 16, kCoverReach = 14;
double CausticCover(int32_t x, int32_t y) {
    static const std::vector<int32_t> sums = [] {
        // A summed table of the blocks that lie inside a patch (256 x 256 at the reference size).
        const int32_t bw = kMapPictureWidth / kCoverBlock + 1, bh = kMapPictureHeight / kCoverBlock + 1;
        std::vector<int32_t> t(static_cast<size_t>((bw + 1) * (bh + 1)), 0);
        for (int32_t by = 0; by < bh; ++by)
            for (int32_t bx = 0; bx < bw; ++bx) {
                const double px = (bx + 0.5) * kCoverBlock, py = (by + 0.5) * kCoverBlock;
                int32_t inside = 0;
                for (const CausticSpot& spot : kCausticSpots)
                    if (px >= spot.x && px < spot.x + 256.0 && py >= spot.y && py < spot.y + 256.0) inside = 1;
                t[static_cast<size_t>((by + 1) * (bw + 1) + bx + 1)] =
                    inside + t[static_cast<size_t>(by * (bw + 1) + bx + 1)] +
                    t[static_cast<size_t>((by + 1) * (bw + 1) + bx)] - t[static_cast<size_t>(by * (bw + 1) + bx)];
            }
        return t;
    }();
    const int32_t bw = kMapPictureWidth / kCoverBlock + 1, bh = kMapPictureHeight / kCoverBlock + 1;
    const auto at = [&](int32_t bx, int32_t by) { return sums[static_cast<size_t>(by * (bw + 1) + bx)]; };
    // The share of lit blocks around a block, then smoothly between the four block centres nearest
    // to the point, so the clearing has no steps.
    const auto block = [&](int32_t cx, int32_t cy) {
        cx = std::clamp(cx, 0, bw - 1);
        cy = std::clamp(cy, 0, bh - 1);
        const int32_t x0 = std::max(cx - kCoverReach, 0), x1 = std::min(cx + kCoverReach + 1, bw);
        const int32_t y0 = std::max(cy - kCoverReach, 0), y1 = std::min(cy + kCoverReach + 1, bh);
        const double all = (2 * kCoverReach + 1) * (2 * kCoverReach + 1);
        return (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0)) / all;
    };
    const double fx = (x + 0.5) / kCoverBlock - 0.5, fy = (y + 0.5) / kCoverBlock - 0.5;
    const int32_t bx = static_cast<int32_t>(std::floor(fx)), by = static_cast<int32_t>(std::floor(fy));
    const double u = fx - bx, v = fy - by;
    const double top = block(bx, by) * (1 - u) + block(bx + 1, by) * u;
    const double bottom = block(bx, by + 1) * (1 - u) + block(bx + 1, by + 1) * u;
    // On a patch's edge at most three quarters of the neighbourhood is lit (at an inner corner):
    // the sea is opaque there and clears only further inside, so the light never ends in an edge.
    return std::clamp((top * (1 - v) + bottom * v - 0.75) * 4.0, 0.0, 1.0);
}
}  // namespace

GroundRgba GroundColour(int32_t terrain, int32_t x, int32_t y) {
    GroundRgba c = kGroundBase[terrain >= 0 && terrain < kGroundTerrainCount ? terrain : 0];
    if (GroundIsSea(terrain)) {
        // Opaque above the sea strips, clearer with depth below them where the caustic light is.
        const double below = std::clamp((y - kSeaStripTop) / 96.0, 0.0, 1.0) * CausticCover(x, y);
        const double clear = terrain == 7 ? 190.0 : terrain == 5 ? 140.0 : 160.0;
        c.a = ClampByte(255.0 - (255.0 - clear) * below);
    }
    return c;
}

int32_t GroundTerrainAt(const CMap& map, int32_t x, int32_t y) {
    const Point2i at = map.Grid.ScreenToCell(x, y);
    const CMapEllement* cell = map.Grid.GetEllement(at.x, at.y);
    return cell ? static_cast<int32_t>(cell->TerrainType) : 0;
}

Canvas PaintMapGround(const CMap& map) {
    const int32_t w = kMapPictureWidth, h = kMapPictureHeight;
    std::vector<GroundPixel> px(static_cast<size_t>(w * h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            px[static_cast<size_t>(y * w + x)] = GroundLook(GroundTerrainAt(map, x, y), x, y);
    // Soft borders between cells, then the grain once more so the softened ground is not flat.
    std::vector<GroundPixel> sharp = px;
    GroundSoften(px, w, h, std::max(2, map.Grid.CellHeight / 8));
    Canvas c(w, h);
    const GroundRgba sand = kGroundBase[16];
    for (size_t k = 0; k < px.size(); ++k) {
        const GroundPixel& s = px[k];
        const GroundPixel& d = sharp[k];
        double r = 0.6 * s.r + 0.4 * d.r, g = 0.6 * s.g + 0.4 * d.g, b = 0.6 * s.b + 0.4 * d.b;
        // A strip of beach on the land along the water, a rim of foam on the water along the land.
        const double shore = std::clamp((d.a - s.a) / 50.0, 0.0, 1.0), foam = std::clamp((s.a - d.a) / 40.0, 0.0, 0.7);
        r += (sand.r - r) * shore + (235 - r) * foam;
        g += (sand.g - g) * shore + (240 - g) * foam;
        b += (sand.b - b) * shore + (235 - b) * foam;
        c.Set(static_cast<int32_t>(k % static_cast<size_t>(w)), static_cast<int32_t>(k / static_cast<size_t>(w)),
              ClampByte(r), ClampByte(g), ClampByte(b), ClampByte(std::max(s.a, d.a)));
    }
    return c;
}

}  // namespace datagen
