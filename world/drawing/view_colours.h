#pragma once
#include <cstdint>

#include "world/interface_entries.h"

struct TextureRecord;

// The colours and render-state words the map view draws with.
inline constexpr uint32_t kViewWordNormal = 0x65010404;    // texture x colour, alpha blended
inline constexpr uint32_t kViewWordAdditive = 0x25010402;  // added to the screen

// A colour channel from a float: truncated, held to 0..255.
inline uint32_t ViewByte(float v) {
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 255u : static_cast<uint32_t>(v);
}
inline uint32_t ViewArgb(float a, float r, float g, float b) {
    return ViewByte(a) << 24 | ViewByte(r) << 16 | ViewByte(g) << 8 | ViewByte(b);
}
// White with an alpha byte of x (0..255 scale).
inline uint32_t ViewWhite(float x) { return ViewByte(x) << 24 | 0x00FFFFFFu; }
// An opaque grey of level v.
inline uint32_t ViewGrey(float v) {
    const uint32_t g = ViewByte(v);
    return 0xFF000000u | g << 16 | g << 8 | g;
}

// The loaded picture of the world's id table entry, or null.
TextureRecord* ViewPicture(InterfaceEntry entry);
// The picture at its natural size with its top-left corner at (x, y); 1 when drawn.
int32_t ViewDrawPicture(uint32_t word, TextureRecord* picture, int32_t x, int32_t y, uint32_t colour, int32_t timeMs);
