// Stand-in until the frame and spotlight pictures are drawn: the screen is darkened around the
// rectangle in plain bands, and the frame is a plain dark box.
#include "world/tip_frames.h"

#include <algorithm>

#include "engine/graphics/gr_draw.h"
#include "game/scene/scene.h"

void DrawTipFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t) {
    const auto a = static_cast<uint32_t>(static_cast<int32_t>(alpha * 255.0f));
    grDrawRect(x, y, x + width, y + height, a << 24 | 0x203040);
}

void DrawTipSpotlight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t, int32_t, int32_t, float,
                      float alpha) {
    if (!g_pScene) return;
    const int32_t sw = g_pScene->GetScreenWidth(), sh = g_pScene->GetScreenHeight();
    const uint32_t colour = static_cast<uint32_t>(static_cast<int32_t>(alpha * 255.0f * 0.5f)) << 24;
    grDrawRect(0, 0, std::max(x, 0), sh, colour);
    grDrawRect(x, 0, x + width, std::max(y, 0), colour);
    grDrawRect(x, y + height, x + width, y + height + std::max(sh - y - height, 0), colour);
    grDrawRect(x + width, 0, x + width + std::max(sw - x - width, 0), sh, colour);
}
