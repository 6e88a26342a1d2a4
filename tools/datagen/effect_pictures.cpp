// The pictures of the world's effects: the lightning bolt in three frames, the falling meteor in
// eight, the lava vent's glow and the place card of a researched science.
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/file_image.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/picture_encode/picture_encode.h"

namespace datagen {

namespace {

// Three frames stacked vertically: a jagged bolt, thinner and brighter from frame to frame.
Canvas LightningFrames() {
    const int32_t w = 64, fh = 160;
    Canvas c(w, fh * 3);
    for (int32_t f = 0; f < 3; ++f) {
        const double width = 6.0 - 1.5 * f;
        for (int32_t y = 0; y < fh; ++y) {
            const double t = static_cast<double>(y) / fh;
            const double centre = w / 2.0 + 14.0 * std::sin(t * 17.0 + f) * (1.0 - t);
            for (int32_t x = 0; x < w; ++x) {
                const double d = std::fabs(x - centre);
                const double glow = std::exp(-d * d / (2.0 * width * width));
                const uint8_t v = ClampByte(255.0 * glow);
                c.Set(x, f * fh + y, v, v, ClampByte(255.0 * std::sqrt(glow)), ClampByte(255.0 * glow));
            }
        }
    }
    return c;
}

// Eight frames of a burning rock with a tail up and to the left, its flames flickering.
Canvas MeteorFrames() {
    const int32_t side = 48;
    Canvas c(side, side * 8);
    for (int32_t f = 0; f < 8; ++f) {
        for (int32_t y = 0; y < side; ++y) {
            for (int32_t x = 0; x < side; ++x) {
                const double dx = (x - 36.0) / 10.0, dy = (y - 36.0) / 10.0;
                const double rock = 1.0 - std::sqrt(dx * dx + dy * dy);
                const double along = ((side - x) + (side - y)) / (2.0 * side);
                const double across = std::fabs((x - y) / 12.0);
                const double tail = (1.0 - across) * (1.0 - along) * (0.8 + 0.2 * std::sin(along * 20.0 + f));
                if (rock > 0.0)
                    c.Set(x, f * side + y, 120, 70, 40, 255);
                else if (tail > 0.0)
                    c.Set(x, f * side + y, 255, ClampByte(200.0 * tail + 40.0), 30, ClampByte(255.0 * tail));
            }
        }
    }
    return c;
}

// The lava vent's glow in 16 frames that the effect steps through: a flat orange pool on the
// ground with a yellow core, brightening and dimming once per pass. The vent's point is 25 pixels
// above the ground, so the pool lies low in each frame. It is added to the screen, so black adds
// nothing.
bool SaveVolcanoGlow(const std::string& path) {
    constexpr int32_t kFrames = 16, w = 48, fh = 64;
    constexpr double kPoolX = w / 2.0, kPoolY = fh / 2.0 + 24.0, kPi = 3.14159265358979;
    std::vector<uint8_t> rgb;
    for (int32_t f = 0; f < kFrames; ++f) {
        const double pulse = 0.7 + 0.3 * std::sin(2.0 * kPi * f / kFrames);
        for (int32_t y = 0; y < fh; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const double dx = (x + 0.5 - kPoolX) / 20.0, dy = (y + 0.5 - kPoolY) / 8.0;
                const double r = std::sqrt(dx * dx + dy * dy);
                const double pool = std::max(0.0, 1.0 - r) * pulse;
                const double core = std::max(0.0, 1.0 - r * 3.0) * pulse;
                rgb.insert(rgb.end(),
                           {ClampByte(190.0 * pool + 40.0 * core), ClampByte(60.0 * pool * pool + 110.0 * core),
                            ClampByte(10.0 * pool + 20.0 * core)});
            }
    }
    const std::vector<uint8_t> jpeg = picture_encode::EncodeJpeg(w, fh * kFrames, 3, rgb, 90);
    return WriteFileBytes(path.c_str(), jpeg.data(), jpeg.size()) == 0;
}

// The place card of a researched science: a round parchment plate with a gold rim.
Canvas SciencePlace() {
    const int32_t side = 160;
    Canvas c(side, side);
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
            const double dx = x - side / 2.0 + 0.5, dy = y - side / 2.0 + 0.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 78.0) continue;
            if (r > 70.0)
                c.Set(x, y, 210, 170, 80, 255);
            else
                c.Set(x, y, 236, 220, 180, 235);
        }
    return c;
}

}  // namespace

bool WriteEffectPictures(const Context& ctx) {
    const std::string effect = ctx.runDir + "/data/effect/";
    bool ok = MakeFolders(effect);
    ok = SavePng(effect + "lightning.png", LightningFrames(), true) && ok;
    ok = SavePng(effect + "meteor.png", MeteorFrames(), true) && ok;
    ok = SaveVolcanoGlow(effect + "volcanoFire_s2.jpg") && ok;
    return SavePng(ctx.runDir + "/data/menu_science/place_izuchen.png", SciencePlace(), true) && ok;
}

}  // namespace datagen
