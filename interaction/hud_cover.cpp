// The parts of the screen the HUD hides, and the panels of the map moved off them.
#include <algorithm>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/hud_paint.h"
#include "interaction/map_hud.h"
#include "world/map.h"

namespace {
// Right and bottom lie just outside the rectangle, so CoverOverlaps compares strictly and two
// rectangles that only touch do not overlap.
struct CoverRect {
    int32_t left, top, right, bottom;
};

// An empty size is dropped, so a control without width or height never pushes a panel away.
void CoverAdd(std::vector<CoverRect>* out, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w > 0 && h > 0) out->push_back(CoverRect{x, y, x + w, y + h});
}

void CoverAddPicture(std::vector<CoverRect>* out, InterfaceEntry entry, int32_t x, int32_t y) {
    if (const TextureRecord* p = hud_paint::EntryPicture(entry)) CoverAdd(out, x, y, p->width, p->height);
}

// Where DrawInterface puts the frame pictures, and every control that shows.
std::vector<CoverRect> CoverRects(const TArray<CControl*>& controls) {
    std::vector<CoverRect> out;
    const int32_t W = g_pScene->GetScreenWidth(), H = g_pScene->GetScreenHeight();
    CoverAddPicture(&out, InterfaceEntry::HudTopTile, 0, ScaleYInt(6));
    // The top bar is repeated across the screen, so its cover takes the whole screen width, not
    // the picture's.
    if (const TextureRecord* top = hud_paint::EntryPicture(InterfaceEntry::HudTopBar))
        CoverAdd(&out, 0, 0, W, top->height);
    if (const TextureRecord* wings = hud_paint::EntryPicture(InterfaceEntry::HudWings))
        CoverAdd(&out, static_cast<int32_t>(static_cast<float>(W - wings->width) * 0.5f),
                 -static_cast<int32_t>(7.0f * static_cast<float>(H) / 768.0f), wings->width, wings->height);
    if (const TextureRecord* bottom = hud_paint::EntryPicture(InterfaceEntry::HudBottomFrame))
        CoverAdd(&out, 0, H - bottom->height, bottom->width, bottom->height);
    for (int32_t k = 0; k < controls.count; ++k)
        if (const CControl* c = controls[k]; c && c->visible) CoverAdd(&out, c->x, c->y, c->width, c->height);
    return out;
}

bool CoverOverlaps(const CoverRect& c, int32_t x, int32_t y, int32_t w, int32_t h) {
    return x < c.right && c.left < x + w && y < c.bottom && c.top < y + h;
}
}  // namespace

// Only *y is changed; *x is just read. Pieces of the upper half push the panel down, the others
// push it up.
void CMapHud::KeepClearOf(int32_t width, int32_t height, int32_t* x, int32_t* y) {
    if (!g_pScene || width <= 0 || height <= 0) return;
    const std::vector<CoverRect> covers = CoverRects(HudControls);
    const int32_t middle = g_pScene->GetScreenHeight() / 2;
    // Compares the piece's centre with the screen's, both doubled: at height 768 a piece from 685
    // to 739 gives 1424, not below 768, so it counts as bottom.
    const auto isTop = [middle](const CoverRect& c) { return c.top + c.bottom < 2 * middle; };
    // A move can bring the panel over another piece: a few rounds settle it.
    for (int32_t round = 0; round < 4; ++round) {
        const int32_t before = *y;
        // Bottom pieces go first: a panel 200 high at y 600 over a piece starting at 685 moves to
        // 485. The top pieces then have the last word in the round, so a panel too tall for the
        // gap is left below the top pieces it met.
        for (const CoverRect& c : covers)
            if (!isTop(c) && CoverOverlaps(c, *x, *y, width, height)) *y = std::min(*y, c.top - height);
        for (const CoverRect& c : covers)
            if (isTop(c) && CoverOverlaps(c, *x, *y, width, height)) *y = std::max(*y, c.bottom);
        if (*y == before) return;
    }
}
