#pragma once
#include <cstdint>
#include <vector>

// One line of narrow text rendered with the system's sans font, found through fontconfig and drawn
// by FreeType without smoothing, as the window's own text is.
struct TextLineBitmap {
    int32_t width = 0;
    int32_t height = 0;
    // One byte a pixel, 255 where the text covers it, row by row from the top.
    std::vector<uint8_t> coverage;
};

// The text's cell at the font's pixel height: the pen starts at (0, ascender) and each byte is the
// character of the same code. False for an empty text or when no font could be found (the latter
// reported once).
bool RasteriseTextLine(const char* text, TextLineBitmap* out);
// The font's path, or empty when none was found.
const char* TextLineFontPath();
