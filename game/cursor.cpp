// Stand-in until the drawn cursor lands: it only remembers where the pointer is.
#include "game/cursor.h"

CCursor* g_pCursor = nullptr;

namespace {
int32_t g_x = 0, g_y = 0;
float g_alpha = 0.0f;
}  // namespace

int32_t CCursor::SetKind(const char*) { return 0; }

void CreateCursor() {
    if (!g_pCursor) g_pCursor = new CCursor();
}
void DestroyCursor() {
    delete g_pCursor;
    g_pCursor = nullptr;
}
void SetCursorAlpha(float alpha) { g_alpha = alpha; }
void SetCursorPos(int32_t, int32_t packed) {
    g_x = static_cast<int16_t>(packed & 0xFFFF);
    g_y = static_cast<int16_t>(packed >> 16);
}
void UpdateDrawCursor(float) {}
