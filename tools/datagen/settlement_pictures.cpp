// The building and villager pictures the demo kinds name, each PNG with its ".raw" mask: every
// level's pictures and the card of every kind (building_pictures.cpp) and the animated parts' frames;
// for every profession its icons and its idle, walk, carry and work frames by direction
// (art_villagers.cpp), and the swamp's ring.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "tools/datagen/art_villagers.h"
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
                if (frame)
                    c.Set(x, 28 * f + y, 90, 60, 30, 255);
                else if (x < board)
                    c.Set(x, 28 * f + y, (x % 5 == 0) ? 110 : 150, (x % 5 == 0) ? 75 : 105, 55, 255);
                else
                    c.Set(x, 28 * f + y, 30, 20, 15, 255);
            }
    }
    return c;
}

}  // namespace

bool WriteSettlementPictures(const Context& ctx) {
    bool ok = WriteBuildingPictures(ctx);
    ok = SavePng(PicturesDiskPath(ctx, kBuildingAnimPicture), SmokeCanvas(), true) && ok;
    ok = SavePng(PicturesDiskPath(ctx, kBuildingSpotPicture), SpotCanvas(), true) && ok;
    ok = SavePng(PicturesDiskPath(ctx, kBuildingDoorPicture), DoorCanvas(), true) && ok;
    for (int32_t p = 0; p < 5; ++p) {
        for (int32_t d = 0; d < 8; ++d) {
            for (const char* family : {"walk", "carry", "idle", "work"}) {
                const std::string f = family;
                if ((f == "idle" && d > 4) || (f == "work" && (d < 1 || d > 3))) continue;
                ok = SaveVillagerPicture(PicturesDiskPath(ctx, VillagerPictureName(p, family, d)),
                                         DrawVillagerFrames(p, f, d, kVillagerFrames),
                                         VillagerHitArea(f, d, kVillagerFrames)) &&
                     ok;
            }
        }
        ok = SavePng(PicturesDiskPath(ctx, VillagerIconName(p, false)), DrawVillagerIcon(p, 25), true) && ok;
        ok = SavePng(PicturesDiskPath(ctx, VillagerIconName(p, true)), DrawVillagerIcon(p, 27), true) && ok;
    }
    // The world measures the villagers' foot offset on this picture's height.
    ok = SaveVillagerPicture(PicturesDiskPath(ctx, kVillagerMeasurePicture), DrawVillagerFrames(2, "idle", 1, 1),
                             VillagerHitArea("idle", 1, 1)) &&
         ok;
    ok = SavePng(PicturesDiskPath(ctx, kSwampRingPicture), DrawSwampRing(kSwampRingFrames), true) && ok;
    return ok;
}

}  // namespace datagen
