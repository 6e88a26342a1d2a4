/*
 * Converts single colours between byte RGB and byte hue, saturation and lightness, a full turn of
 * hue being 255; HSLToRGB derives the highest and lowest channel value and Channel places each
 * channel between them.
 */
#include "engine/core/colour_space.h"

#include <algorithm>
#include <cmath>

namespace {
uint8_t ClampByte(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

float Channel(float m1, float m2, float t) {
    if (t < 0.0f) t += 255.0f;
    if (t > 255.0f) t -= 255.0f;
    // The 21.25 / 42.5 on both ramps adds a half, so the caller's floor rounds to nearest.
    if (t < 42.5f) return m1 + ((m2 - m1) * t + 21.25f) / 42.5f;
    if (t < 128.0f) return m2;
    if (t < 170.0f) return m1 + ((m2 - m1) * (170.0f - t) + 21.25f) / 42.5f;
    return m1;
}

uint8_t FloorToByte(float v) { return ClampByte(static_cast<int32_t>(std::floor(v))); }
}  // namespace

void RGBToHSL(uint8_t r, uint8_t g, uint8_t b, uint8_t& h, uint8_t& s, uint8_t& l) {
    const int32_t mx = std::max({r, g, b});
    const int32_t mn = std::min({r, g, b});
    const int32_t lightness = (mx + mn) / 2;
    l = static_cast<uint8_t>(lightness);
    if (mx == mn) {
        h = 255;
        s = 0;
        return;
    }
    const int32_t delta = mx - mn;
    int32_t sat;
    // Neither divisor can be 0: only black or white would give that, and greys have already
    // returned.
    if (lightness <= 128)
        sat = (delta * 255 + (mx + mn) / 2) / (mx + mn);
    else
        sat = (delta * 255 + (510 - mx - mn) / 2) / (510 - mx - mn);
    s = ClampByte(sat);
    float hue;
    if (r == mx)
        hue = 42.5f * static_cast<float>(g - b) / static_cast<float>(delta);
    else if (g == mx)
        hue = 85.0f + 42.5f * static_cast<float>(b - r) / static_cast<float>(delta);
    else
        hue = 170.0f + 42.5f * static_cast<float>(r - g) / static_cast<float>(delta);
    int32_t hi = static_cast<int32_t>(std::floor(hue));
    // Reds leaning to blue are negative; floored they are at most -1 and wrap to 254 or less, so
    // 255 stays the mark of grey.
    if (hi < 0) hi += 255;
    if (hi > 255) hi -= 255;
    h = static_cast<uint8_t>(hi);
}

void HSLToRGB(uint8_t h, uint8_t s, uint8_t l, uint8_t& r, uint8_t& g, uint8_t& b) {
    if (s == 0) {
        r = g = b = l;
        return;
    }
    const float fl = l, fs = s;
    // For h 14, s 153, l 125, m2 is 200 and m1 50, giving 200, 99, 50.
    const float m2 = l <= 128 ? fl * (255.0f + fs) / 255.0f : fl + fs - fl * fs / 255.0f;
    const float m1 = 2.0f * fl - m2;
    const float fh = h;
    r = FloorToByte(Channel(m1, m2, fh + 85.0f));
    g = FloorToByte(Channel(m1, m2, fh));
    b = FloorToByte(Channel(m1, m2, fh - 85.0f));
}
