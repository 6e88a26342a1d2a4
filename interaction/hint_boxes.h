#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CResource;
struct HintPictureSlots;
struct MapEconomy;
struct MapFonts;

// The small framed hint boxes (interaction/hint_boxes.cpp). Each is centred across on x, hangs
// below y (anchor 0 or more) or stands on it, and is kept on the screen; each returns 1 and draws
// nothing for an alpha of 0 or less.

// A title over a row of resource icons with their amounts (green when the stock covers them).
int32_t DrawHintBox(const MapFonts& fonts, const HintPictureSlots& pictures, MapEconomy& economy, float alpha,
                    int32_t x, int32_t y, int32_t anchor, const TArray<CResource*>* list, const char16_t* title);
// One line in the menu font; a maximum width of 0 or less sets none.
int32_t DrawHintText(const MapFonts& fonts, const HintPictureSlots& pictures, float alpha, int32_t x, int32_t y,
                     int32_t anchor, const char16_t* text, int32_t maxWidth, int32_t style, int32_t red);
// One line in the big tips font.
int32_t DrawHintSmall(const MapFonts& fonts, const HintPictureSlots& pictures, float alpha, int32_t x, int32_t y,
                      int32_t anchor, const char16_t* text);
// A wrapped block in the big tips font, framed by the current world; the frame fits the lines.
// The text area is the most the block takes (its text shrinks only when it cannot fit); a size of
// 0 or less takes 250 x 100 times the height ratio.
int32_t DrawTextBox(float alpha, int32_t x, int32_t y, int32_t anchor, const char16_t* text, int32_t textWidth,
                    int32_t textHeight);
