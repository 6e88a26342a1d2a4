#pragma once
#include <cstdint>

// The tutorial tips' drawings: the nine-piece text frame with an optional figure (-1 none), and
// the darkened screen around a highlighted rectangle with arrows pointing at it.
void DrawTipFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t figure);
void DrawTipSpotlight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rectangle, int32_t horizontalArrows,
                      int32_t verticalArrows, float arrowTime, float alpha);
