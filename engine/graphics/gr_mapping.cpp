/*
 * Converts between window pixels and reference coordinates, and hands viewports and world matrices
 * to the device. The scales and offsets come from the shared state that grInit fills. A viewport
 * in reference coordinates is turned into pixels and passed to grSetProjection, which builds a
 * projection so that vertices can stay in reference units. Device changes here flush the batch
 * first, because queued vertices belong to the old settings.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/value_types.h"
#include "engine/graphics/gr_batch.h"
#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_state.h"

namespace {

// Every rounding of the mapping is to nearest with ties to even (the default rounding mode).
}  // namespace

// With offset 240 and scale 1.40625, pixel 960 becomes 720 / 1.40625 = 512. Nothing is clamped:
// pixel 0, in the left bar, gives -171.
int32_t grWindowToRefX(int32_t v) {
    const GraphicsState& g = grState();
    return RoundToInt(static_cast<float>(v - g.offsetX) / g.scaleX);
}

int32_t grWindowToRefY(int32_t v) {
    const GraphicsState& g = grState();
    return RoundToInt(static_cast<float>(v - g.offsetY) / g.scaleY);
}

// Rounds before adding the whole-pixel offset. The round trip can lose a pixel: 242 maps to
// reference 1, which maps back to 241.
int32_t grRefToWindowX(int32_t v) {
    const GraphicsState& g = grState();
    return RoundToInt(static_cast<float>(v) * g.scaleX) + g.offsetX;
}

int32_t grRefToWindowY(int32_t v) {
    const GraphicsState& g = grState();
    return RoundToInt(static_cast<float>(v) * g.scaleY) + g.offsetY;
}

void grMatrixMultiply(float out[16], const float a[16], const float b[16]) {
    float r[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
            r[i * 4 + j] = s;
        }
    // The product is built in a local array, so out may be the same matrix as a or b.
    std::memcpy(out, r, sizeof r);
}

void grMatrixSet(float out[16], const float values[16]) { std::memcpy(out, values, sizeof(float) * 16); }

void grSetViewport(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const GraphicsState& g = grState();
    if (x1 >= x2 || y1 >= y2) return;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, g.refWidth);
    y2 = std::min(y2, g.refHeight);
    // Converting the edges, not the size, makes neighbouring rectangles meet on the same pixel.
    grSetProjection(grRefToWindowX(x1), grRefToWindowY(y1), grRefToWindowX(x2), grRefToWindowY(y2));
}

int32_t grSetProjection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    GraphicsState& g = grState();
    // Vertices already batched belong to the old viewport.
    grBatchFlush();
    // Stored before the device checks, so grGetViewport answers even when the device cannot draw.
    g.viewport = {uint32_t(x1), uint32_t(y1), uint32_t(x2 - x1), uint32_t(y2 - y1), 0.0f, 1.0f};
    if (!g.device) return d3d::kErrInvalidCall;
    const int32_t level = g.device->TestCooperativeLevel();
    if (level != d3d::kOk) return level;
    g.device->SetViewport(g.viewport);
    const float w = static_cast<float>(x2 - x1), h = static_cast<float>(y2 - y1);
    // Half a pixel to the upper left puts reference coordinates on pixel edges.
    float t[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, -0.5f, 0, 1};
    float p[16] = {};
    // Combines the mapping with the viewport: for x1 = 240, x2 = 1680 and offset 240 the factor is
    // 2 x 1.40625 / 1440 = 1/512 and the shift -1, so reference 0 lands on -1 and 1024 on +1. The
    // y factor is negative because reference y grows downwards.
    p[0] = 2.0f * g.scaleX / w;
    p[5] = -2.0f * g.scaleY / h;
    p[12] = -static_cast<float>(x1 + x2 - 2 * g.offsetX) / w;
    p[13] = static_cast<float>(y1 + y2 - 2 * g.offsetY) / h;
    p[15] = 1.0f;
    float m[16];
    grMatrixMultiply(m, t, p);
    g.device->SetTransform(d3d::kTsProjection, m);
    return d3d::kOk;
}

void grGetViewport(int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2) {
    const GraphicsState& g = grState();
    *x1 = grWindowToRefX(int32_t(g.viewport.x));
    *y1 = grWindowToRefY(int32_t(g.viewport.y));
    *x2 = grWindowToRefX(int32_t(g.viewport.x + g.viewport.width));
    *y2 = grWindowToRefY(int32_t(g.viewport.y + g.viewport.height));
}

// Returns 1 if the matrix was set. A second call before the restore overwrites the saved matrix
// with the first call's.
int32_t grSetWorldTransform(const float matrix[16]) {
    GraphicsState& g = grState();
    if (g.inFrame <= 0 || !g.device) return 0;
    grBatchFlush();
    g.device->GetTransform(d3d::kTsWorld, g.savedWorld);
    g.device->SetTransform(d3d::kTsWorld, matrix);
    return 1;
}

void grRestoreWorldTransform() {
    GraphicsState& g = grState();
    if (g.inFrame <= 0 || !g.device) return;
    grBatchFlush();
    g.device->SetTransform(d3d::kTsWorld, g.savedWorld);
}
