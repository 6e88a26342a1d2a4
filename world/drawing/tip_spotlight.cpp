// The tip spotlight (the screen darkened around a rectangle, with pointing arrows) and the
// clockwise reveal of a picture.
#include <cmath>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"

namespace {

// A quarter turn in radians. Rotating by minus this value makes the left-pointing arrow picture
// point down, and its mirrored form point up.
constexpr float kSpotlightQuarterTurn = 1.5707963267948966f;

// White with the given alpha, held to 0..255 before the cast so that an out-of-range float is
// never converted. An alpha of 127.5 truncates to 127, and NaN fails both comparisons and gives 0.
uint32_t SpotlightWhite(float byte) {
    const uint32_t a = byte >= 255.0f ? 255u : byte > 0.0f ? static_cast<uint32_t>(byte) : 0u;
    return a << 24 | 0xFFFFFFu;
}

TextureRecord* SpotlightPicture(int32_t slot) {
    return slot >= 0 && g_pScene ? g_pScene->GetTextureImage(slot) : nullptr;
}

// Draws the source columns srcX to srcX + srcW at the picture's full height, stretched to w by h.
// Only zero sizes are skipped: a negative width passes through and mirrors the sprite, so callers
// must hold computed sizes at zero or more.
void DrawSpotlightPart(TextureRecord* picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX, int32_t srcW,
                       uint32_t colour) {
    if (!picture || w == 0 || h == 0) return;
    grDrawSprite(state_word::kSprite, x, y, w, h, picture, srcX, 0, srcW, picture->height, colour, 0);
}

void DrawSpotlightWhole(TextureRecord* picture, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    if (picture) DrawSpotlightPart(picture, x, y, w, h, 0, picture->width, colour);
}

}  // namespace

// Only a rectangle value of 1 asks for the three-part rounded cover. Other values stretch the
// darkRound picture over the whole rectangle.
void DrawTipSpotlight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t rectangle, int32_t horizontalArrows,
                      int32_t verticalArrows, float arrowTime, float alpha) {
    if (!g_pMap || !g_pScene) return;
    const HintPictureSlots& slots = WorldHintPictures();
    const int32_t sw = g_pScene->GetScreenWidth(), sh = g_pScene->GetScreenHeight();
    const uint32_t dim = SpotlightWhite(alpha * 255.0f * 0.5f);

    TextureRecord* dark = SpotlightPicture(slots.dark);
    const auto atLeast0 = [](int32_t v) { return v > 0 ? v : 0; };
    // The side bands take the full screen height and the top and bottom bands only the rectangle's
    // width, so the four never overlap; with a half-transparent colour an overlap would show
    // darker. On a 1024x768 screen, a rectangle at (100, 200) of 300x100 leaves bands 100 and 624
    // wide at the sides, 200 and 468 high above and below.
    DrawSpotlightWhole(dark, 0, 0, atLeast0(x), sh, dim);
    DrawSpotlightWhole(dark, x, 0, width, atLeast0(y), dim);
    DrawSpotlightWhole(dark, x, y + height, width, atLeast0(sh - y - height), dim);
    DrawSpotlightWhole(dark, x + width, 0, atLeast0(sw - x - width), sh, dim);

    TextureRecord* cap = SpotlightPicture(slots.darkRound);
    if (cap && rectangle == 1) {
        const int32_t capHeight = cap->height > 1 ? cap->height : 1;
        // The width the cap takes at this height with its proportions kept. A 64x32 cap at height
        // 100 gives f = 200, so a rectangle 300 wide gets two ends of 100 and a middle tile of
        // 100.
        const auto f = static_cast<int32_t>(static_cast<float>(height) / static_cast<float>(capHeight) *
                                            static_cast<float>(cap->width));
        if (f < width) {
            // The right part takes the remainder of each halving, so an odd size loses no column:
            // f = 201 splits into 100 and 101.
            const int32_t left = f / 2, right = f - f / 2, half = cap->width / 2;
            DrawSpotlightPart(cap, x, y, left, height, 0, half, dim);
            DrawSpotlightPart(cap, x + width - right, y, right, height, half, cap->width - half, dim);
            DrawSpotlightWhole(SpotlightPicture(slots.darkTile), x + left, y, width - left - right, height, dim);
        } else {
            // The rectangle is too narrow for both ends at their natural proportions, so the cap
            // is squeezed into it whole.
            DrawSpotlightWhole(cap, x, y, width, height, dim);
        }
    } else if (cap) {
        DrawSpotlightWhole(cap, x, y, width, height, dim);
    }

    // Drawn last, so that the arrows lie over the dark bands at full alpha.
    DrawTipArrows(x, y, width, height, horizontalArrows, verticalArrows, arrowTime, alpha);
}

// Asks TipArrowPlaces for the boxes and draws the one arrow picture in each. It can be called
// without the spotlight, so it checks the map and the scene itself.
void DrawTipArrows(int32_t x, int32_t y, int32_t width, int32_t height, int32_t horizontalArrows,
                   int32_t verticalArrows, float arrowTime, float alpha) {
    if (!g_pMap || !g_pScene) return;
    TextureRecord* arrow = SpotlightPicture(WorldHintPictures().arrow);
    if (!arrow) return;
    const uint32_t full = SpotlightWhite(alpha * 255.0f);
    const auto timeMs = static_cast<int32_t>(arrowTime * 1000.0f);
    TipArrowPlace places[4];
    const int32_t n =
        TipArrowPlaces(x, y, width, height, horizontalArrows, verticalArrows, arrow->width, arrow->height, places);
    const int32_t aw = arrow->width, ah = arrow->height;
    for (int32_t k = 0; k < n; ++k) {
        // The box of a vertical arrow already has width and height swapped, so the rotated call
        // gets the middle of that box but the picture's unswapped size.
        const TipArrowPlace& p = places[k];
        // The picture points left: mirrored to point right, turned a quarter to point down or up.
        if (p.dy == 0)
            grDrawSprite(state_word::kSprite, p.x, p.y, p.dx < 0 ? aw : -aw, ah, arrow, 0, 0, aw, ah, full, timeMs);
        else
            grDrawSpriteRotated(state_word::kSprite, p.x + p.width / 2, p.y + p.height / 2, p.dy > 0 ? aw : -aw, ah,
                                arrow, 0, 0, aw, ah, full, timeMs, -kSpotlightQuarterTurn);
    }
}

// Fills out from its start and returns 0, 2 or 4; out must have room for four. The direction in
// each place points from the arrow towards the rectangle.
int32_t TipArrowPlaces(int32_t x, int32_t y, int32_t width, int32_t height, int32_t horizontalArrows,
                       int32_t verticalArrows, int32_t arrowW, int32_t arrowH, TipArrowPlace out[4]) {
    // Each arrow's middle stands 0.7 of the picture's width beyond the rectangle's edge.
    const auto gap = static_cast<int32_t>(0.7f * static_cast<float>(arrowW));
    int32_t n = 0;
    if (horizontalArrows) {
        const int32_t cy = y + height / 2;
        // With a 64x32 arrow the gap is 44. For a rectangle from x = 100 to 400 this arrow starts
        // at 412 and the left one at 24, putting their middles at 444 and 56, each 44 from its
        // edge.
        out[n++] = TipArrowPlace{x + width + gap - arrowW / 2, cy - arrowH / 2, arrowW, arrowH, -1, 0};
        out[n++] = TipArrowPlace{x - gap - arrowW / 2, cy - arrowH / 2, arrowW, arrowH, 1, 0};
    }
    if (verticalArrows) {
        const int32_t cx = x + width / 2;
        out[n++] = TipArrowPlace{cx - arrowH / 2, y - gap - arrowW / 2, arrowH, arrowW, 0, 1};
        out[n++] = TipArrowPlace{cx - arrowH / 2, y + height + gap - arrowW / 2, arrowH, arrowW, 0, -1};
    }
    return n;
}

// Progress runs along the rectangle's edge, clockwise from the top middle: each half of the top
// side takes 0.125 and each other side 0.25, whatever the proportions. Finished stretches are
// drawn as whole triangles and the current one in part. Width and height must not be zero, since
// the picture coordinates are divided by them.
void DrawSpriteClockWipe(uint32_t word, float x, float y, float width, float height, TextureRecord* picture,
                         uint32_t colour, int32_t timeMs, float progress) {
    if (!picture) return;
    const float pw = picture->width, ph = picture->height;
    const float mx = x + width / 2.0f, my = y + height / 2.0f;
    // One triangle from the centre to two points of the rectangle's edge, showing the matching
    // part of the picture.
    const auto fan = [&](float ax, float ay, float bx, float by) {
        // The same three points serve as screen corners and, rescaled, as picture coordinates, so
        // the picture stays still while more of it appears.
        const float corners[6] = {mx, my, ax, ay, bx, by};
        const auto u = [&](float px) { return (px - x) / width * pw; };
        const auto v = [&](float py) { return (py - y) / height * ph; };
        const float source[6] = {u(mx), v(my), u(ax), v(ay), u(bx), v(by)};
        grDrawSpriteTriangle(word, corners, picture, source, colour, timeMs);
    };
    const float p = progress, right = x + width, bottom = y + height;
    if (p < 0.125f) {
        // The factor 8 spreads half the top side over 0.125 of progress: at p = 0.0625 and width
        // 200 the edge point is 50 right of the middle.
        fan(mx, y, mx + width / 2.0f * 8.0f * p, y);
        return;
    }
    fan(mx, y, right, y);
    if (p < 0.375f) {
        fan(right, y, right, y + height * 4.0f * (p - 0.125f));
        return;
    }
    fan(right, y, right, bottom);
    if (p < 0.625f) {
        fan(right, bottom, right - width * 4.0f * (p - 0.375f), bottom);
        return;
    }
    fan(right, bottom, x, bottom);
    if (p < 0.875f) {
        fan(x, bottom, x, bottom - height * 4.0f * (p - 0.625f));
        return;
    }
    fan(x, bottom, x, y);
    // At p = 1 the last point meets the starting one at the top middle. Larger values are held
    // there, so the wipe stays complete.
    fan(x, y, p <= 1.0f ? x + width / 2.0f * 8.0f * (p - 0.875f) : mx, y);
}
