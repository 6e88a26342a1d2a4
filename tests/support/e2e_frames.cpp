/*
 * Draws one whole frame in a fixed order, ground, then root or map, then cursor, and presents it,
 * so that the back buffer can be compared with a golden picture.
 */
#include "tests/support/e2e_frames.h"

#include "engine/graphics/gr_device.h"
#include "engine/graphics/gr_draw.h"
#include "game/cursor.h"
#include "menus/frontend/ui_app_root.h"
#include "tests/engine/graphics/back_buffer.h"
#include "world/map.h"

namespace e2e {
namespace {
void BeginFrame(uint32_t ground) {
    grBeginFrame();
    if (ground != kNoGround) grDrawRect(0, 0, 1024, 768, ground);
}

void EndFrame(Cursor cursor) {
    // Drawn last so that it lies over everything else, and before the present that closes the
    // frame.
    if (cursor == Cursor::kDrawn) UpdateDrawCursor(0.025f);
    grPresent(nullptr, nullptr);
}
}  // namespace

void DrawRootFrame(UIAppRoot& root, uint32_t ground, Cursor cursor) {
    BeginFrame(ground);
    root.Draw();
    EndFrame(cursor);
}

void DrawMapFrame(uint32_t ground, Cursor cursor) {
    BeginFrame(ground);
    g_pMap->Draw(1.0f);
    EndFrame(cursor);
}

::testing::AssertionResult FrameMatchesGolden(const std::string& name) {
    return golden::MatchesGolden(golden::BackBuffer(), name, 12, 400);
}

}  // namespace e2e
