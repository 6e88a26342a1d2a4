// The scenery pictures: two tree kinds (four growth frames standing, the falling trunk and the
// stump), five bird pictures and the caustic light over the water.
#include <cmath>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// Four growth frames stacked top to bottom: a trunk and a crown that grows frame by frame.
Canvas StandingTree(uint8_t red, uint8_t green, uint8_t blue, bool pointed) {
    const int32_t w = 48, h = 64, frames = 4;
    Canvas c(w, h * frames);
    for (int32_t f = 0; f < frames; ++f) {
        const double grow = 0.4 + 0.2 * f;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const double dx = x - 23.5, up = h - 1 - y;
                const bool trunk = std::fabs(dx) < 3.0 && up < 20.0 * grow;
                const double crownY = up - 38.0 * grow;
                const double radius = 20.0 * grow;
                const bool crown = pointed ? (crownY > -radius && std::fabs(dx) < (radius - crownY) * 0.5)
                                           : (dx * dx + crownY * crownY < radius * radius);
                if (crown)
                    c.Set(x, f * h + y, red, ClampByte(green + 10 * std::sin(x * 0.5 + y)), blue, 255);
                else if (trunk)
                    c.Set(x, f * h + y, 110, 72, 40, 255);
            }
    }
    return c;
}

// Two frames: the whole tree lying ready to turn, and the stump.
Canvas FellingTree(uint8_t red, uint8_t green, uint8_t blue) {
    const int32_t w = 48, h = 64;
    Canvas c(w, h * 2);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const double dx = x - 23.5, up = h - 1 - y;
            if (std::fabs(dx) < 3.0 && up < 20.0) c.Set(x, y, 110, 72, 40, 255);
            else if (dx * dx + (up - 38.0) * (up - 38.0) < 400.0) c.Set(x, y, red, green, blue, 255);
            if (std::fabs(dx) < 4.0 && up < 5.0) c.Set(x, h + y, 120, 80, 44, 255);
        }
    return c;
}

// A bird seen from above, wings spread in a V, in one of five plumages.
Canvas Bird(int32_t kind) {
    static const uint8_t plumage[5][3] = {{40, 40, 48}, {230, 230, 235}, {120, 80, 50}, {60, 90, 150}, {170, 40, 30}};
    Canvas c(32, 24);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double dx = std::fabs(x - 15.5), wing = 6.0 + dx * 0.45;
            if ((std::fabs(y - wing) < 2.0 && dx < 15.0) || (dx < 2.0 && y > 4 && y < 18))
                c.Set(x, y, plumage[kind][0], plumage[kind][1], plumage[kind][2], 255);
        }
    return c;
}

// Bright ripples of light, drawn added over the water.
Canvas Caustics() {
    Canvas c(128, 128);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double v = std::sin(x * 0.19 + std::sin(y * 0.11) * 2.0) * std::cos(y * 0.17 + std::sin(x * 0.07) * 2.0);
            const uint8_t light = ClampByte(v > 0.6 ? (v - 0.6) * 500.0 : 0.0);
            c.Set(x, y, light, light, light, 255);
        }
    return c;
}

}  // namespace

bool WriteScenery(const Context& ctx) {
    const std::string tree = ctx.runDir + "/data/tree/", bird = ctx.runDir + "/data/bird/";
    if (!MakeFolders(tree) || !MakeFolders(bird)) return false;
    bool ok = SavePng(tree + "oak.png", StandingTree(60, 130, 50, false), true);
    ok = SavePng(tree + "oak_fall.png", FellingTree(60, 130, 50), true) && ok;
    ok = SavePng(tree + "fir.png", StandingTree(30, 90, 50, true), true) && ok;
    ok = SavePng(tree + "fir_fall.png", FellingTree(30, 90, 50), true) && ok;
    for (int32_t k = 0; k < 5; ++k) ok = SavePng(bird + "bird" + std::to_string(k + 1) + ".png", Bird(k), true) && ok;
    ok = SaveJpeg(ctx.runDir + "/data/Caustics11.jpg", Caustics()) && ok;
    return ok;
}

}  // namespace datagen
