// Stand-in until the drawn cursor lands: it only remembers where the pointer is.
#include "game/cursor.h"

namespace {
int32_t g_x = 0, g_y = 0;
float g_alpha = 0.0f;
}

void CreateCursor() {}
void DestroyCursor() {}
void SetCursorAlpha(float alpha) { g_alpha = alpha; }
void SetCursorPos(int32_t, int32_t packed) {
    g_x = packed & 0xFFFF;
    g_y = packed >> 16;
}
void UpdateDrawCursor(float) {}
