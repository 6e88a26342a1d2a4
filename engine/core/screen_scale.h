#pragma once
#include <cstdint>

// Layouts are authored for a 1024 x 768 screen; these convert such values to the current screen.

// The graphics module reports the current screen size here whenever the mode is set or changed.
// Until then the size is 1024 x 768, which makes every conversion the identity.
void SetScreenScaleSize(int32_t width, int32_t height);
int32_t ScreenScaleWidth();
int32_t ScreenScaleHeight();

// x * W * (1 / 1024).
float ScaleX(float x);
// y * (H / 768).
float ScaleY(float y);
// n times the whole-number part of W / 1024 (1 for widths 1024 to 2047, 0 below 1024).
int32_t ScaleXInt(int32_t n);
// n times the whole-number part of H / 768.
int32_t ScaleYInt(int32_t n);
