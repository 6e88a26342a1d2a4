// The small framed hint boxes: a title over resource amounts, one line in the menu font, one line
// in the big tips font, and a wrapped block in the big tips font. Each is centred across on x, hangs
// below y (anchor 0 or more) or stands on it, and is kept on the screen.
#include "interaction/hint_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "engine/core/vec_math.h"
#include "engine/core/wide_text.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/drawing/hint_box_layout.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_fonts.h"
#include "world/records/resource.h"

namespace {
// Each box is worked out in the same order: scale the font to a height limit, measure, add the
// padding, place the box by its anchor, push it onto the screen, then draw the frame and the text
// over it. The two one-line boxes share HintBoxLayOutLine, while the resource box and the wrapped
// block do their own layout. Text positions are taken from the box after it was moved, so they
// must not be computed earlier.
constexpr uint32_t kHintBoxWord = 0x65010404;
constexpr uint32_t kHintBoxGreen = 0x0000FF00;
constexpr uint32_t kHintBoxRed = 0x00FF0000;
constexpr uint32_t kHintBoxWhite = 0x00FFFFFF;
constexpr float kHintBoxAmountLimit = 25.0f;
// The wrapped blocks say what a player must do first: the bold tips font, as the warnings.
constexpr const char* kHintBoxTextFont = "data\\hint\\font_tips_big.png";

// The box after the screen rule, with the font scale that its text must be drawn at to fit.
struct HintLineBox {
    int32_t left, top, width, height;
    float scale;
};

// The one-line boxes: content w x limit, placed in floats (rounded above the point).
HintLineBox HintBoxLayOutLine(int32_t font, const char16_t* text, float limit, int32_t maxWidth, int32_t x, int32_t y,
                              int32_t anchor) {
    // Height is fitted first, width second. With a font line of 44, a limit of 22 and a text 600
    // wide, s is 0.5 and w 300; a maxWidth of 200 then brings s to 0.333 and w to 200.
    const float line = g_pScene->GetFontHeight(font);
    float s = line > limit ? limit / line : 1.0f;
    float w = g_pScene->GetTextWidth(font, text) * s;
    if (maxWidth > 0 && w > static_cast<float>(maxWidth)) {
        // The scale needs the old w, so it is changed before w is overwritten.
        s = s * static_cast<float>(maxWidth) / w;
        w = static_cast<float>(maxWidth);
    }
    const float bw = w + static_cast<float>(ScaleXInt(14));
    // The height comes from the limit, not from the scaled font, so a line shrunk to fit its width
    // keeps the full box height.
    const float bh = limit + static_cast<float>(ScaleYInt(10));
    HintLineBox box{0, y, static_cast<int32_t>(bw), static_cast<int32_t>(bh), s};
    if (anchor < 0) {
        // The two anchors can differ by a pixel: with bw 100.6 and x 200, rounding -50.3 gives 150
        // here, while the other branch cuts 149.7 to 149.
        box.left = x + RoundToInt(-bw / 2.0f);
        box.top = y + RoundToInt(-bh);
    } else {
        box.left = static_cast<int32_t>(static_cast<float>(x) - bw / 2.0f);
    }
    KeepHintBoxOnScreen(&box.left, &box.top, box.width, box.height);
    return box;
}
}  // namespace

int32_t DrawHintBox(const MapFonts& fonts, const HintPictureSlots& pictures, MapEconomy& economy, float alpha,
                    int32_t x, int32_t y, int32_t anchor, const TArray<CResource*>* list, const char16_t* title) {
    if (!(alpha > 0.0f) || !g_pScene) return 1;
    const int32_t screenH = g_pScene->GetScreenHeight();
    const float tipsLine = g_pScene->GetFontHeight(fonts.TipsFont);
    const float titleScale = tipsLine > static_cast<float>(ScaleYInt(19)) ? ScaleYInt(19) / tipsLine : 1.0f;
    // The amounts may be 25 pixels high on a screen 768 high, 50 on one 1536 high.
    const float limit = kHintBoxAmountLimit * static_cast<float>(screenH) / 768.0f;
    const float shopLine = g_pScene->GetFontHeight(fonts.ShopFont);
    const float amountScale = shopLine > limit ? limit / shopLine : 1.0f;
    const int32_t titleWidth =
        title ? static_cast<int32_t>(g_pScene->GetTextWidth(fonts.TipsFont, title) * titleScale) : 0;
    const int32_t iconGap = ScaleXInt(10), iconSize = ScaleXInt(27), amountGap = ScaleXInt(5);
    float row = 0.0f;
    const int32_t items = list ? list->count : 0;
    // This pass only measures. It must skip the same null items and add the same gaps and widths
    // as the drawing pass below, or the row no longer sits in the middle of its box. The gap
    // before the first icon is counted too.
    for (int32_t k = 0; k < items; ++k) {
        const CResource* item = (*list)[k];
        if (!item) continue;
        // IntToText hands over a buffer that has to be released with free, here and in the drawing
        // pass.
        char16_t* amount = IntToText(item->Stock);
        row += static_cast<float>(iconGap + iconSize + amountGap) +
               g_pScene->GetTextWidth(fonts.ShopFont, amount) * amountScale;
        std::free(amount);
    }
    const int32_t rowWidth = static_cast<int32_t>(row);
    const int32_t contentW = titleWidth > rowWidth ? titleWidth : rowWidth;
    const int32_t titleHeight = ScaleYInt(19), rowHeight = ScaleYInt(27);
    // The title's line is reserved even when title is null, so the height does not depend on it.
    const int32_t bw = contentW + ScaleXInt(14), bh = titleHeight + rowHeight + ScaleYInt(10);
    int32_t left = x - bw / 2, top = anchor < 0 ? y - bh : y;
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    pictures.DrawButtonFrame(left, top, bw, bh, alpha, 0);
    const uint32_t textAlpha = HintBoxTextAlpha(alpha);
    const int32_t centre = left + bw / 2;
    if (title)
        g_pScene->DrawText(fonts.TipsFont, title, static_cast<float>(centre - titleWidth / 2),
                           static_cast<float>(top + ScaleYInt(5)), titleScale, kHintBoxWord, textAlpha | kHintBoxWhite,
                           0, -1, -1);
    const int32_t rowCentre = top + ScaleYInt(5) + titleHeight + rowHeight / 2;
    // The float width is halved and cut towards zero: a row of 91 starts 45 pixels left of the
    // centre.
    float rx = static_cast<float>(centre) + std::trunc(-row / 2.0f);
    for (int32_t k = 0; k < items; ++k) {
        const CResource* item = (*list)[k];
        if (!item) continue;
        rx += static_cast<float>(iconGap);
        // Without a picture only the drawing is skipped; rx still moves on by the icon's width, so
        // the amounts stay where they were measured.
        if (TextureRecord* icon = g_pScene->GetTextureImage(economy.GetResourceIcon(item->Kind)))
            grDrawSprite(kHintBoxWord, static_cast<int32_t>(rx), rowCentre - ScaleYInt(27) / 2, iconSize, ScaleYInt(27),
                         icon, 0, 0, icon->width, icon->height, textAlpha | kHintBoxWhite, 0);
        rx += static_cast<float>(iconSize + amountGap);
        // In the list, Stock is the amount asked for; the economy's record of the same kind holds
        // what there is. A kind without a record counts as 0 held.
        const CResource* record = economy.GetResource(item->Kind);
        const int32_t stock = record ? record->GetStock() : 0;
        char16_t* amount = IntToText(item->Stock);
        g_pScene->DrawText(fonts.ShopFont, amount, rx, static_cast<float>(rowCentre), amountScale, kHintBoxWord,
                           textAlpha | (item->Stock <= stock ? kHintBoxGreen : kHintBoxRed), 0, -1, 0);
        rx = std::trunc(rx + g_pScene->GetTextWidth(fonts.ShopFont, amount) * amountScale);
        std::free(amount);
    }
    return 1;
}

int32_t DrawHintText(const MapFonts& fonts, const HintPictureSlots& pictures, float alpha, int32_t x, int32_t y,
                     int32_t anchor, const char16_t* text, int32_t maxWidth, int32_t style, int32_t red) {
    if (!(alpha > 0.0f) || !g_pScene) return 1;
    const float limit = static_cast<float>(g_pScene->GetScreenWidth()) * 22.0f / 1024.0f;
    // The box is sized with the exact scale; RoundZoom is applied only when the text is drawn.
    const HintLineBox box = HintBoxLayOutLine(fonts.MenuFont, text, limit, maxWidth, x, y, anchor);
    // The frame gets 0.7 of the alpha, while the text takes its own from the full value.
    pictures.DrawButtonFrame(box.left, box.top, box.width, box.height, alpha * 0.7f, style);
    // Cut to whole pixels: a box at 10 that is 51 wide has its centre at 35, not 35.5.
    const float cx = std::trunc(static_cast<float>(box.left) + static_cast<float>(box.width) / 2.0f);
    const float cy = std::trunc(static_cast<float>(box.top) + static_cast<float>(box.height) / 2.0f);
    g_pScene->DrawText(fonts.MenuFont, text, cx, cy, RoundZoom(box.scale), kHintBoxWord,
                       HintBoxTextAlpha(alpha) | (red ? kHintBoxRed : kHintBoxWhite), 0, 0, 0);
    return 1;
}

int32_t DrawHintSmall(const MapFonts& fonts, const HintPictureSlots& pictures, float alpha, int32_t x, int32_t y,
                      int32_t anchor, const char16_t* text) {
    if (!(alpha > 0.0f) || !g_pScene) return 1;
    const float limit = static_cast<float>(g_pScene->GetScreenWidth()) * 27.0f / 1024.0f;
    // The 0 sets no maximum width, so a long text widens the box instead of shrinking.
    const HintLineBox box = HintBoxLayOutLine(fonts.TipsBigFont, text, limit, 0, x, y, anchor);
    pictures.DrawButtonFrame(box.left, box.top, box.width, box.height, alpha, 0);
    const float cx = std::trunc(static_cast<float>(box.left) + static_cast<float>(box.width) / 2.0f);
    const float cy = std::trunc(static_cast<float>(box.top) + static_cast<float>(box.height) / 2.0f);
    // The light words fade with their frame, never fainter than it: over a dark screen a half-faded
    // frame is dark, and words at a smaller share of its alpha would read dark on dark.
    const float textAlpha = std::min(alpha, 1.0f) * 255.0f;
    g_pScene->DrawText(fonts.TipsBigFont, text, cx, cy, box.scale, kHintBoxWord,
                       static_cast<uint32_t>(textAlpha) << 24 | kHintBoxWhite, 0, 0, 0);
    return 1;
}

int32_t DrawTextBox(float alpha, int32_t x, int32_t y, int32_t anchor, const char16_t* text, int32_t textWidth,
                    int32_t textHeight) {
    if (!(alpha > 0.0f) || !g_pScene) return 1;
    // Both defaults use the height ratio, so the area keeps its 250 to 100 shape on a wide screen.
    if (textWidth <= 0) textWidth = ScaleYInt(250);
    if (textHeight <= 0) textHeight = ScaleYInt(100);
    const int32_t font = g_pScene->FindFont(kHintBoxTextFont);
    TextLines lines;
    float scale = 1.0f;
    // A null or empty text leaves lines without entries and scale at 1; the frame is then just the
    // padding.
    if (text && *text)
        g_pScene->LayoutTextBox(text, &lines, &scale, font, static_cast<float>(textWidth),
                                static_cast<float>(textHeight), 1.0f);
    // The frame hugs the lines: the text area is the most the block takes, not the box's size.
    const float lineHeight = g_pScene->GetFontHeight(font) * scale;
    float widest = 0.0f;
    for (int32_t k = 0; k < lines.count; ++k)
        widest = std::max(widest, g_pScene->GetTextWidth(font, lines[k].c_str()) * scale);
    // Rounded up so that a fraction of a pixel does not stick out of the frame, then held to the
    // text area.
    const int32_t contentW = std::min(textWidth, static_cast<int32_t>(std::ceil(widest)));
    const int32_t contentH =
        std::min(textHeight, static_cast<int32_t>(std::ceil(static_cast<float>(lines.count) * lineHeight)));
    const int32_t bw = contentW + ScaleXInt(14), bh = contentH + ScaleYInt(10);
    int32_t left = x - bw / 2, top = anchor < 0 ? y - bh : y;
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    // The frame pictures belong to the world, so without a map the words are drawn bare.
    if (g_pMap) WorldHintPictures().DrawButtonFrame(left, top, bw, bh, alpha, 0);
    const float centre = static_cast<float>(left + bw / 2);
    float lineTop = static_cast<float>(top + ScaleYInt(5));
    const uint32_t colour = HintBoxTextAlpha(alpha) | kHintBoxWhite;
    for (int32_t k = 0; k < lines.count; ++k) {
        g_pScene->DrawText(font, lines[k].c_str(), centre, lineTop, scale, kHintBoxWord, colour, 0, 0, -1);
        // The fraction is dropped after every line: from 5 with a line height of 20.6 the tops run
        // 5, 25, 45.
        lineTop = std::trunc(lineTop + lineHeight);
    }
    // The lines are released by hand, so a return added above this point would have to free them
    // too.
    lines.Free();
    return 1;
}
