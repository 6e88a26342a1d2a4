// The text alpha and the on-screen rule every hint box and cost panel shares.
#include "world/drawing/hint_box_layout.h"

#include "game/scene/scene.h"

uint32_t HintBoxTextAlpha(float alpha) {
    const float v = 255.0f * alpha * alpha;
    if (!(v > 0.0f)) return 0;
    return v >= 255.0f ? 0xFF000000u : static_cast<uint32_t>(v) << 24;
}

void KeepHintBoxOnScreen(int32_t* left, int32_t* top, int32_t width, int32_t height) {
    const int32_t screenW = g_pScene ? g_pScene->GetScreenWidth() : 1024;
    const int32_t screenH = g_pScene ? g_pScene->GetScreenHeight() : 768;
    if (*left + width > screenW) *left = screenW - width;
    if (*left < 0) *left = 0;
    if (*top + height > screenH) *top = screenH - height;
    if (*top < 0) *top = 0;
}
