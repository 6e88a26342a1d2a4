/*
 * Measures, places and draws the text of hint panels. HintPanelFontsNow supplies the fonts, their
 * scales and the screen factors k and t; HintPanelSize uses those factors to turn a content size
 * into a box size, which HintPanelClamp needs to position the box. The measuring and drawing
 * functions take a font with its scale, and without a text or a scene they give 0 or draw nothing.
 */
#include "settlement/units/hint_panel_style.h"

#include "engine/core/screen_scale.h"
#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_fonts.h"
#include "world/map_hint_area.h"
#include "world/map_hud_controls.h"

namespace {
constexpr uint32_t kHintStyleWord = 0x65010404u;

float HintStyleScale(int32_t font, int32_t rowHeight) {
    const float h = g_pScene ? g_pScene->GetFontHeight(font) : 0.0f;
    // Written as a negation so that a NaN height is caught too, along with the zero that would
    // break the division.
    if (!(h > 0.0f)) return 1.0f;
    const float s = static_cast<float>(rowHeight) / h;
    return s < 1.0f ? s : 1.0f;
}
}  // namespace

HintPanelFonts HintPanelFontsNow() {
    HintPanelFonts f;
    f.k = ScaleXInt(1);
    f.t = ScaleYInt(1);
    // Without a map both fonts stay -1.
    if (g_pMap) {
        f.title = WorldFonts().TipsBigFont;
        f.body = WorldFonts().TipsFont;
    }
    f.titleScale = HintStyleScale(f.title, 19 * f.t);
    f.bodyScale = HintStyleScale(f.body, 16 * f.t);
    return f;
}

uint32_t HintPanelTextColour(float a) {
    const float v = 255.0f * a * a;
    // Squaring makes the fade start slowly: a = 0.5 gives 63.75, so alpha 63 and the colour
    // 0x3FFFFFFF.
    const uint32_t alpha = !(v > 0.0f) ? 0u : (v >= 255.0f ? 255u : static_cast<uint32_t>(v));
    return alpha << 24 | 0xFFFFFFu;
}

float HintPanelTextWidth(int32_t font, const char16_t* text, float scale) {
    return text && g_pScene ? g_pScene->GetTextWidth(font, text) * scale : 0.0f;
}

// With k and t at 1, content of 200 x 100 gives 145 + 104 = 249 by 45 + 96 = 141; content of 55 or
// less on a side counts as 2 there.
void HintPanelSize(const HintPanelFonts& f, int32_t wc, int32_t hc, int32_t* width, int32_t* height) {
    *width = (wc > 55 * f.k ? wc - 55 * f.k : 2 * f.t) + 104 * f.k;
    *height = (hc > 55 * f.t ? hc - 55 * f.t : 2 * f.t) + 96 * f.t;
}

void HintPanelClamp(int32_t width, int32_t height, bool pullDown, int32_t* x, int32_t* y) {
    if (!g_pMap) return;
    const int32_t l = WorldHintArea().HintAreaLeft, tp = WorldHintArea().HintAreaTop;
    const int32_t r = WorldHintArea().HintAreaRight, b = WorldHintArea().HintAreaBottom;
    if (l - width < *x && *x < l) *x = l;
    if ((tp - height < *y && *y < tp) || (pullDown && *y <= tp - height)) *y = tp;
    // Runs after the left edge, so a box wider than the area ends up aligned to the right. One
    // starting a full width or more past the edge is left alone.
    if (r - width < *x && *x < r + width) *x = r - width;
    if (b - height < *y && *y < b + height) *y = b - height;
    // A panel that shows at all shows whole, clear of the quest icons at the left edge: near the
    // edge it was cut by the window and lay under the portraits.
    const MapHintArea& area = WorldHintArea();
    const int32_t sw = ScreenScaleWidth(), sh = ScreenScaleHeight();
    area.KeepPanelInView(sw, sh, width, height, x, y);
    // The HUD is drawn over the map: a panel under one of its pieces would lose its title there.
    MapKeepClearOfHud(*g_pMap, width, height, x, y);
    // Repeated because clearing the HUD may have moved the box; the view has the last word.
    area.KeepPanelInView(sw, sh, width, height, x, y);
}

void HintPanelTextCentred(int32_t font, const char16_t* text, float cx, float y, float scale, uint32_t colour) {
    if (text && g_pScene) g_pScene->DrawText(font, text, cx, y, scale, kHintStyleWord, colour, 0, 0, -1);
}

void HintPanelTextLeftMid(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t colour) {
    if (text && g_pScene) g_pScene->DrawText(font, text, x, y, scale, kHintStyleWord, colour, 0, -1, 0);
}

void HintPanelTextLeftTop(int32_t font, const char16_t* text, float x, float y, float scale, uint32_t colour) {
    if (text && g_pScene) g_pScene->DrawText(font, text, x, y, scale, kHintStyleWord, colour, 0, -1, -1);
}
