#pragma once
#include <cstdint>

// Conversions between RGB and hue, saturation, lightness, all on a 0-255 scale. A grey has hue 255.
void RGBToHSL(uint8_t r, uint8_t g, uint8_t b, uint8_t& h, uint8_t& s, uint8_t& l);
void HSLToRGB(uint8_t h, uint8_t s, uint8_t l, uint8_t& r, uint8_t& g, uint8_t& b);
