/*
 * Holds the current screen size in one shared record that the four conversions read on each call.
 */
#include "engine/core/screen_scale.h"

namespace {
struct {
    int32_t width = 1024;
    int32_t height = 768;
} g_screen;
}  // namespace

void SetScreenScaleSize(int32_t width, int32_t height) {
    g_screen.width = width;
    g_screen.height = height;
}
int32_t ScreenScaleWidth() { return g_screen.width; }
int32_t ScreenScaleHeight() { return g_screen.height; }

float ScaleX(float x) { return x * static_cast<float>(g_screen.width) * (1.0f / 1024.0f); }
float ScaleY(float y) { return y * (static_cast<float>(g_screen.height) / 768.0f); }
// The integer division comes first: at width 1280, 100 stays 100 here, while ScaleX gives 125.
int32_t ScaleXInt(int32_t n) { return n * (g_screen.width / 1024); }
int32_t ScaleYInt(int32_t n) { return n * (g_screen.height / 768); }
