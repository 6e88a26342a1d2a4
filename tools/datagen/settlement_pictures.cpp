// The building and villager pictures the demo kinds name, each PNG with its ".raw" mask: every
// level's pictures of every kind (building_pictures.cpp), the cards of every building look and the
// animated parts' frames;
// for every profession its icons and its idle, walk and work frames by direction.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/settlement_looks.h"

namespace datagen {

namespace {
std::string PicturesDiskPath(const Context& ctx, const std::string& dataPath) {
    std::string p = ctx.runDir + "/" + dataPath;
    for (char& ch : p)
        if (ch == '\\') ch = '/';
    return p;
}

uint8_t PicturesShade(uint8_t c, double f) { return ClampByte(c * f); }

Canvas CardCanvas(const BuildingLook& look, bool second) {
    Canvas c(96, 96);
    for (int32_t y = 0; y < 96; ++y)
        for (int32_t x = 0; x < 96; ++x) {
            const bool edge = x < 4 || y < 4 || x >= 92 || y >= 92;
            const bool house = std::abs(x - 48) + std::abs(y - 40) < 28 || (y >= 40 && y < 76 && std::abs(x - 48) < 20);
            const uint8_t* base = edge ? look.wall : house ? look.roof : look.wall;
            const double f = (second ? 0.5 : 1.0) * (house ? 1.0 : 0.6);
            c.Set(x, y, PicturesShade(base[0], f), PicturesShade(base[1], f), PicturesShade(base[2], f), 255);
        }
    return c;
}

// Four puffs of smoke growing frame by frame.
Canvas SmokeCanvas() {
    Canvas c(32, 32 * kBuildingAnimFrames);
    for (int32_t f = 0; f < kBuildingAnimFrames; ++f) {
        const double r = 6.0 + 2.5 * f, cy = 32.0 * f + 22.0 - 2.0 * f;
        for (int32_t y = 32 * f; y < 32 * (f + 1); ++y)
            for (int32_t x = 0; x < 32; ++x) {
                const double d = std::hypot(x + 0.5 - 16.0, y + 0.5 - cy);
                if (d <= r) c.Set(x, y, 200, 200, 205, ClampByte(220.0 * (1.0 - d / (r + 1.0))));
            }
    }
    return c;
}

// A heap on the work spot that grows stage by stage: from a few chips to a full stack.
Canvas SpotCanvas() {
    Canvas c(24, 16 * kBuildingSpotFrames);
    for (int32_t f = 0; f < kBuildingSpotFrames; ++f) {
        const double height = 2.0 + 1.3 * f, half = 4.0 + 0.8 * f;
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 24; ++x) {
                const double up = 15.0 - y, dx = std::abs(x + 0.5 - 12.0);
                if (up > height || dx > half * (1.0 - up / (height + 1.0))) continue;
                const bool band = static_cast<int32_t>(up) % 3 == 0;
                c.Set(x, 16 * f + y, band ? 120 : 170, band ? 80 : 125, band ? 40 : 70, 255);
            }
    }
    return c;
}

// A door swinging open: the board narrows frame by frame over a dark opening.
Canvas DoorCanvas() {
    Canvas c(20, 28 * kBuildingDoorFrames);
    for (int32_t f = 0; f < kBuildingDoorFrames; ++f) {
        const int32_t board = 20 - f * 5;
        for (int32_t y = 0; y < 28; ++y)
            for (int32_t x = 0; x < 20; ++x) {
                const bool frame = x < 2 || x >= 18 || y < 2;
                if (frame) c.Set(x, 28 * f + y, 90, 60, 30, 255);
                else if (x < board) c.Set(x, 28 * f + y, (x % 5 == 0) ? 110 : 150, (x % 5 == 0) ? 75 : 105, 55, 255);
                else c.Set(x, 28 * f + y, 30, 20, 15, 255);
            }
    }
    return c;
}

constexpr uint8_t kProfessionColours[5][3] = {{200, 120, 40}, {60, 140, 200}, {110, 160, 60}, {190, 70, 90},
                                              {230, 220, 240}};

// A small figure: legs that step while walking, arms that swing at work, and a nose toward the
// direction it faces. Drawn on a 24 x 40 design scaled to frames of 44 x 74 pixels.
Canvas VillagerCanvas(int32_t profession, const std::string& family, int32_t direction, int32_t frames) {
    Canvas c(kVillagerFrameWidth, kVillagerFrameHeight * frames);
    const uint8_t* body = kProfessionColours[profession];
    const double angle = direction * 3.14159265358979 / 4.0;
    const double sx = 24.0 / kVillagerFrameWidth, sy = 40.0 / kVillagerFrameHeight;
    const double nx = 12.0 + 4.0 * std::sin(angle), ny = 8.0 - 4.0 * std::cos(angle);
    for (int32_t f = 0; f < frames; ++f) {
        const int32_t top = kVillagerFrameHeight * f;
        const double step = family == "walk" ? (f % 2 == 0 ? 2.0 : -2.0) : 0.0;
        const double arm = family == "work" ? (f < 2 ? -6.0 : 0.0) : 0.0;
        for (int32_t y = 0; y < kVillagerFrameHeight; ++y)
            for (int32_t x = 0; x < kVillagerFrameWidth; ++x) {
                const double u = (x + 0.5) * sx, v = (y + 0.5) * sy;
                const double hx = u - 12.0, hy = v - 8.0;
                const bool nose = std::hypot(u - nx, v - ny) <= 0.8;
                const bool head = hx * hx + hy * hy <= 25.0;
                const bool torso = v >= 13.0 && v < 28.0 && std::abs(u - 12.0) <= 4.5;
                const bool legs = v >= 28.0 && (std::abs(u - 10.0 - step) <= 1.3 || std::abs(u - 14.0 + step) <= 1.3);
                const bool arms = v >= 14.0 + arm && v < 24.0 + arm && (std::abs(u - 6.5) <= 0.6 || std::abs(u - 17.5) <= 0.6);
                if (nose) c.Set(x, top + y, 60, 30, 20, 255);
                else if (head) c.Set(x, top + y, 235, 200, 170, 255);
                else if (torso || arms) c.Set(x, top + y, body[0], body[1], body[2], 255);
                else if (legs) c.Set(x, top + y, 80, 60, 40, 255);
            }
    }
    return c;
}

Canvas VillagerIconCanvas(int32_t profession, int32_t size) {
    Canvas c(size, size);
    const uint8_t* body = kProfessionColours[profession];
    const double half = size / 2.0;
    for (int32_t y = 0; y < size; ++y)
        for (int32_t x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - half, y + 0.5 - half);
            if (d <= half) c.Set(x, y, body[0], body[1], body[2], 255);
            if (d <= half / 3.0) c.Set(x, y, 235, 200, 170, 255);
        }
    return c;
}
}  // namespace

bool WriteSettlementPictures(const Context& ctx) {
    bool ok = WriteBuildingPictures(ctx);
    for (int32_t k = 0; k < BuildingLookCount(); ++k) {
        const BuildingLook& look = BuildingLookAt(k);
        ok = SavePng(PicturesDiskPath(ctx, BuildingPictureName(look, kPartCard)), CardCanvas(look, false), true) && ok;
        ok = SavePng(PicturesDiskPath(ctx, BuildingPictureName(look, kPartCard2)), CardCanvas(look, true), true) && ok;
    }
    ok = SavePng(PicturesDiskPath(ctx, kBuildingAnimPicture), SmokeCanvas(), true) && ok;
    ok = SavePng(PicturesDiskPath(ctx, kBuildingSpotPicture), SpotCanvas(), true) && ok;
    ok = SavePng(PicturesDiskPath(ctx, kBuildingDoorPicture), DoorCanvas(), true) && ok;
    for (int32_t p = 0; p < 5; ++p) {
        for (int32_t d = 0; d < 8; ++d) {
            ok = SavePng(PicturesDiskPath(ctx, VillagerPictureName(p, "walk", d)), VillagerCanvas(p, "walk", d, kVillagerFrames), true) && ok;
            if (d <= 4)
                ok = SavePng(PicturesDiskPath(ctx, VillagerPictureName(p, "idle", d)), VillagerCanvas(p, "idle", d, kVillagerFrames), true) &&
                     ok;
            if (d >= 1 && d <= 3)
                ok = SavePng(PicturesDiskPath(ctx, VillagerPictureName(p, "work", d)), VillagerCanvas(p, "work", d, kVillagerFrames), true) &&
                     ok;
        }
        ok = SavePng(PicturesDiskPath(ctx, VillagerIconName(p, false)), VillagerIconCanvas(p, 25), true) && ok;
        ok = SavePng(PicturesDiskPath(ctx, VillagerIconName(p, true)), VillagerIconCanvas(p, 27), true) && ok;
    }
    // The world measures the villagers' foot offset on this picture's height.
    ok = SavePng(PicturesDiskPath(ctx, kVillagerMeasurePicture), VillagerCanvas(2, "idle", 1, 1), true) && ok;
    return ok;
}

}  // namespace datagen
