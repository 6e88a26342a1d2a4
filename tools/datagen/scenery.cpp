// The scenery: two tree kinds (four growth frames standing, the falling trunk and the stump), five
// bird pictures, the caustic light over the water and two water-wave animations.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"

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
            if (std::fabs(dx) < 3.0 && up < 20.0)
                c.Set(x, y, 110, 72, 40, 255);
            else if (dx * dx + (up - 38.0) * (up - 38.0) < 400.0)
                c.Set(x, y, red, green, blue, 255);
            if (std::fabs(dx) < 4.0 && up < 5.0) c.Set(x, h + y, 120, 80, 44, 255);
        }
    return c;
}

// A bird seen from above in one of five plumages, one wing beat in `frames` frames stacked top to
// bottom: the wings sweep from raised to lowered and back.
Canvas Bird(int32_t kind, int32_t frames) {
    static const uint8_t plumage[5][3] = {{40, 40, 48}, {230, 230, 235}, {120, 80, 50}, {60, 90, 150}, {170, 40, 30}};
    const int32_t w = 32, h = 24;
    Canvas c(w, h * frames);
    for (int32_t f = 0; f < frames; ++f) {
        const double beat = std::cos(6.283185307 * f / frames);  // 1 raised, -1 lowered
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const double dx = std::fabs(x - 15.5), wing = 9.0 - beat * dx * 0.35;
                if ((std::fabs(y - wing) < 2.0 && dx < 15.0) || (dx < 2.0 && y > 4 && y < 18))
                    c.Set(x, f * h + y, plumage[kind][0], plumage[kind][1], plumage[kind][2], 255);
            }
    }
    return c;
}

// Bright ripples of light drifting across eleven frames stacked top to bottom, drawn added over
// the water. Every wave repeats across the frame, so that patches laid side by side and one
// above the other join without a seam.
Canvas Caustics() {
    const int32_t size = 128, frames = 11;
    const double k = 6.283185307 / size;
    Canvas c(size, size * frames);
    for (int32_t f = 0; f < frames; ++f) {
        const double shift = 6.283185307 * f / frames;
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < size; ++x) {
                const double v = std::sin(3 * k * x + std::sin(2 * k * y + shift) * 2.0) *
                                 std::cos(3 * k * y + std::sin(k * x - shift) * 2.0);
                const uint8_t light = ClampByte(v > 0.6 ? (v - 0.6) * 500.0 : 0.0);
                c.Set(x, f * size + y, light, light, light, 255);
            }
    }
    return c;
}

// A crest of foam.
Canvas WaveCrest() {
    Canvas c(64, 16);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double crest = 8.0 + 5.0 * std::sin(x * 0.1);
            const double d = std::fabs(y - crest);
            if (d < 3.0) c.Set(x, y, 230, 245, 255, ClampByte(255.0 * (1.0 - d / 3.0)));
        }
    return c;
}

// One wave: the crest rolls sideways by `drift` while it fades in and out over `length` seconds.
bool SaveWaveAnimation(const std::string& path, float drift, float length) {
    C_Animation wave(path.c_str());
    C_AnimationObject* crest = wave.CreateObject();
    crest->name = "crest";
    crest->pictureFile = "data\\wave\\crest.png";
    for (float t : {0.0f, length}) {
        auto* at = new C_VectorKey();
        at->time = t;
        at->x = t > 0.0f ? drift : 0.0f;
        crest->positionKeys.Add(at);
    }
    auto* size = new C_VectorKey();
    size->x = 64.0f;
    size->y = 16.0f;
    crest->sizeKeys.Add(size);
    auto* scale = new C_FloatKey();
    scale->value = 1.0f;
    crest->scaleKeys.Add(scale);
    for (float t : {0.0f, length * 0.3f, length * 0.7f, length}) {
        auto* opacity = new C_FloatKey();
        opacity->time = t;
        opacity->value = t > 0.0f && t < length ? 0.8f : 0.0f;
        crest->opacityKeys.Add(opacity);
    }
    wave.AddObject(crest);
    wave.Save();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

bool WriteScenery(const Context& ctx) {
    const std::string tree = ctx.runDir + "/data/tree/", bird = ctx.runDir + "/data/bird/";
    const std::string wave = ctx.runDir + "/data/wave/";
    if (!MakeFolders(tree) || !MakeFolders(bird) || !MakeFolders(wave)) return false;
    bool ok = SavePng(tree + "oak.png", StandingTree(60, 130, 50, false), true);
    ok = SavePng(tree + "oak_fall.png", FellingTree(60, 130, 50), true) && ok;
    ok = SavePng(tree + "fir.png", StandingTree(30, 90, 50, true), true) && ok;
    ok = SavePng(tree + "fir_fall.png", FellingTree(30, 90, 50), true) && ok;
    // The five bird pictures by kind, with their wing-beat frame counts.
    static const struct {
        const char* name;
        int32_t frames;
    } birds[5] = {{"bird01.png", 12}, {"bird02.png", 10}, {"bird05.png", 12}, {"bird04.png", 12}, {"bird03.png", 8}};
    for (int32_t k = 0; k < 5; ++k) ok = SavePng(bird + birds[k].name, Bird(k, birds[k].frames), true) && ok;
    ok = SaveJpeg(ctx.runDir + "/data/Caustics11.jpg", Caustics()) && ok;
    ok = SavePng(wave + "crest.png", WaveCrest(), true) && ok;
    ok = SaveWaveAnimation(wave + "wave1.anm", 24.0f, 2.0f) && ok;
    ok = SaveWaveAnimation(wave + "wave2.anm", -16.0f, 3.0f) && ok;
    return ok;
}

}  // namespace datagen
