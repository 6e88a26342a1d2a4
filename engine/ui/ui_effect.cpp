/*
 * Turns a window clock into a world matrix that moves, scales and rotates a window about its
 * centre. Progress gives the elapsed share, Weight reverses it for even types, and Transform
 * blends from the identity by that weight. ApplyEffect sends the result to the device.
 */
#include "engine/ui/ui_effect.h"

#include <cmath>

#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_device.h"

void UIEffect::LoadEffect(const char* iniPath, const char* section) {
    type = static_cast<uint8_t>(iniGetInt(iniPath, section, "type", 0));
    period = iniGetInt(iniPath, section, "period", 0);
    x = static_cast<int16_t>(iniGetInt(iniPath, section, "x", 0));
    y = static_cast<int16_t>(iniGetInt(iniPath, section, "y", 0));
    scale = iniGetFloat(iniPath, section, "scale", 0.0f);
    if (scale < 0.0f) scale = 0.0f;
    rotate = iniGetFloat(iniPath, section, "rotate", 0.0f) * 3.14159f / 180.0f;
}

float UIEffect::Progress(int32_t time) const {
    // Avoids a division by zero and counts as finished.
    if (period <= 0) return 1.0f;
    const float t = static_cast<float>(time - start) / static_cast<float>(period);
    return t > 1.0f ? 1.0f : t < 0.0f ? 0.0f : t;
}

float UIEffect::Weight(int32_t time) const {
    const float t = Progress(time);
    // A quarter of the way through, type 1 weighs 0.25 and type 2 weighs 0.75.
    return (type & 1) ? t : 1.0f - t;
}

int32_t UIEffect::AcceptsInput(int32_t time) const {
    if (type == 0) return 0;
    return (Running(time) || (type & 1)) ? 1 : 0;
}

bool UIEffect::Transforms(int32_t time) const { return type != 0 && (Running(time) || (type & 1)); }

void UIEffect::Transform(int32_t time, int16_t cx, int16_t cy, float out[16]) const {
    const float e = Weight(time);
    // Blends from 1 to scale: a scale of 0.5 at weight 0.5 gives 0.75.
    const float u = 1.0f + (scale - 1.0f) * e;
    const float angle = rotate * e;
    // Squares the movement alone; at weight 0.5 the centre has gone a quarter of the way while
    // turn and scale are at half.
    const float f = type >= 4 ? e * e : e;
    const float c = std::cos(angle) * u, s = std::sin(angle) * u;
    const float fx = static_cast<float>(cx), fy = static_cast<float>(cy);
    const float tx = fx + (static_cast<float>(x) - fx) * f, ty = fy + (static_cast<float>(y) - fy) * f;
    const float toOrigin[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -fx, -fy, 0, 1};
    const float turn[16] = {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float toPlace[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    float m[16];
    // With row vectors the left matrix acts first: the centre goes to the origin, so turning and
    // scaling do not shift it.
    grMatrixMultiply(m, toOrigin, turn);
    grMatrixMultiply(out, m, toPlace);
}

void UIEffect::ApplyEffect(int32_t time, int16_t cx, int16_t cy) const {
    float m[16];
    Transform(time, cx, cy, m);
    grSetWorldTransform(m);
}
