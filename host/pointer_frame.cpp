/*
 * Fits the back buffer into the window's drawable and converts pointer positions both ways through
 * that one rectangle. Each conversion passes through drawable pixels, because window units and
 * pixels can differ in scale. Both directions first ask Known, which rejects missing sizes and
 * computes the rectangle, so they agree on the layout. The shown size sits in two plain globals
 * without a lock.
 */
#include "host/pointer_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host {
namespace {

int g_shownWidth = 0, g_shownHeight = 0;

bool Known(const PointerFrame& f, FitRect* fit) {
    if (f.windowW <= 0 || f.windowH <= 0 || f.drawableW <= 0 || f.drawableH <= 0 || f.backW <= 0 || f.backH <= 0)
        return false;
    *fit = FitBackBuffer(f.drawableW, f.drawableH, f.backW, f.backH);
    // A very thin shape can round one side down to 0, which MapAxis would then divide by.
    return fit->w > 0 && fit->h > 0;
}

// The half takes the middle of the unit. With window 100, drawable 200, a picture of 100 starting
// at 50 and back 50, v = 50 gives pixel 101 and result 25; v = 0 gives -25, clamped to 0.
int MapAxis(int v, int window, int drawable, int fitStart, int fitSize, int back) {
    const double pixel = (static_cast<double>(v) + 0.5) * drawable / window;
    const double b = std::floor((pixel - fitStart) * back / fitSize);
    return static_cast<int>(std::clamp(b, 0.0, static_cast<double>(back - 1)));
}

int UnmapAxis(int v, int window, int drawable, int fitStart, int fitSize, int back) {
    const double pixel = fitStart + (static_cast<double>(v) + 0.5) * fitSize / back;
    return static_cast<int>(std::floor(pixel * window / drawable));
}

}  // namespace

FitRect FitBackBuffer(int drawableW, int drawableH, int backW, int backH) {
    FitRect r;
    r.w = drawableW;
    r.h = drawableH;
    const int bw = std::max(backW, 1), bh = std::max(backH, 1);
    // Cross-multiplied in 64 bits to compare shapes without rounding or overflow. For 800x600 in
    // 1920x1080, 1152000 > 864000, so the width becomes 1440 and x 240.
    if (int64_t(drawableW) * bh > int64_t(drawableH) * bw)
        r.w = int(int64_t(drawableH) * bw / bh);
    else
        r.h = int(int64_t(drawableW) * bh / bw);
    r.x = (drawableW - r.w) / 2;
    r.y = (drawableH - r.h) / 2;
    return r;
}

void MapPointer(const PointerFrame& f, int x, int y, int* outX, int* outY) {
    FitRect fit;
    if (!Known(f, &fit)) {
        *outX = x;
        *outY = y;
        return;
    }
    *outX = MapAxis(x, f.windowW, f.drawableW, fit.x, fit.w, f.backW);
    *outY = MapAxis(y, f.windowH, f.drawableH, fit.y, fit.h, f.backH);
}

void UnmapPointer(const PointerFrame& f, int x, int y, int* outX, int* outY) {
    FitRect fit;
    if (!Known(f, &fit)) {
        *outX = x;
        *outY = y;
        return;
    }
    *outX = UnmapAxis(x, f.windowW, f.drawableW, fit.x, fit.w, f.backW);
    *outY = UnmapAxis(y, f.windowH, f.drawableH, fit.y, fit.h, f.backH);
}

void SetShownBackBuffer(int width, int height) {
    g_shownWidth = std::max(width, 0);
    g_shownHeight = std::max(height, 0);
}

void GetShownBackBuffer(int* width, int* height) {
    *width = g_shownWidth;
    *height = g_shownHeight;
}

}  // namespace host
