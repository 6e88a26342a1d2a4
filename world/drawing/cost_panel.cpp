// The title and cost row shared by the build, placement and upgrade panels.
#include "world/drawing/cost_panel.h"

#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/units/unit_desc.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {
constexpr uint32_t kCostPanelWord = 0x65010404;
// The three colours leave the alpha byte at zero, so that the panel's alpha can be put in with an
// OR.
constexpr uint32_t kCostPanelGreen = 0x0000FF00;
constexpr uint32_t kCostPanelRed = 0x00FF0000;
constexpr uint32_t kCostPanelWhite = 0x00FFFFFF;
constexpr float kCostPanelAmountLimit = 25.0f;
constexpr int32_t kCostPanelBuilderKind = 0;

// Needs the scene, which both callers test first. A null text has no width.
float CostPanelWidth(int32_t font, const char16_t* text, float scale) {
    return text ? g_pScene->GetTextWidth(font, text) * scale : 0.0f;
}

// A kind without a record counts as a stock of 0, so any positive amount of it shows red.
int32_t CostPanelStock(CMap& map, int32_t kind) {
    const CResource* record = map.Economy.GetResource(kind);
    return record ? record->GetStock() : 0;
}
}  // namespace

uint32_t CostPanelTextColour(float alpha) { return HintBoxTextAlpha(alpha) | kCostPanelWhite; }

const char16_t* CostPanelDigits(int32_t n, char16_t (&buffer)[16]) {
    // The wider type lets the lowest int32_t be negated without overflow.
    int64_t v = n;
    const bool negative = v < 0;
    if (negative) v = -v;
    char16_t reversed[16];
    int32_t count = 0;
    // Digits come out lowest first and are turned round below: -120 is collected as "021" and
    // written as "-120". The loop runs at least once, so 0 gives "0".
    do {
        reversed[count++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v > 0 && count < 15);
    int32_t at = 0;
    if (negative) buffer[at++] = u'-';
    while (count > 0 && at < 15) buffer[at++] = reversed[--count];
    buffer[at] = 0;
    return buffer;
}

// Fills the panel for DrawCostPanel. Key, name and cost are kept as pointers, so they must outlive
// the drawing. The builder fields are written only when a builder is shown, so the panel should be
// a fresh one.
void MeasureCostPanel(CMap& map, CostPanel* p, const char16_t* key, const char16_t* name, int32_t builders,
                      const TArray<CResource*>* cost) {
    if (!p || !g_pScene) return;
    p->key = key;
    p->name = name;
    p->builders = builders;
    p->cost = cost;
    const int32_t screenH = g_pScene->GetScreenHeight();
    const float tipsLine = g_pScene->GetFontHeight(map.Fonts.TipsFont);
    // The font is only ever shrunk: a line of 38 pixels against a limit of 19 gives 0.5, and a
    // smaller line keeps scale 1.
    p->titleScale = tipsLine > static_cast<float>(ScaleYInt(19)) ? static_cast<float>(ScaleYInt(19)) / tipsLine : 1.0f;
    // The limit grows with the screen: 25 pixels at a height of 768, 50 at 1536.
    const float limit = kCostPanelAmountLimit * static_cast<float>(screenH) / 768.0f;
    const float shopLine = g_pScene->GetFontHeight(map.Fonts.ShopFont);
    p->amountScale = shopLine > limit ? limit / shopLine : 1.0f;
    const float t = p->titleScale;
    // The offsets are cut to whole pixels so that key, blank and name start on them when drawn.
    p->keyEnd = std::trunc(CostPanelWidth(map.Fonts.TipsFont, key, t));
    p->blankEnd = std::trunc(p->keyEnd + CostPanelWidth(map.Fonts.TipsFont, u" ", t));
    p->titleWidth = static_cast<int32_t>(p->blankEnd + CostPanelWidth(map.Fonts.TipsFont, name, t));

    float row = 0.0f;
    char16_t digits[16];
    if (builders > 0) {
        // The random pick is made here and its icon stored, so drawing the panel again neither
        // changes the icon nor draws from the generator. Without a description the builders are
        // left out of the row.
        if (const CUnitDesc* kind = map.UnitReg.GetUnitDesc(map.UnitReg.RandomUnitDesc(kCostPanelBuilderKind))) {
            p->builderShown = true;
            p->builderIcon = kind->IconId;
            const TextureRecord* icon = g_pScene->GetTextureImage(kind->IconId);
            const int32_t iconH = icon ? icon->height : 0;
            // Fits the icon to the row's height: one 54 pixels high in a row of 27 gets 0.5. A
            // missing or zero-height icon keeps 1, which avoids a division by zero.
            p->iconScale = iconH != 0 ? static_cast<float>(ScaleYInt(27)) / static_cast<float>(iconH) : 1.0f;
            p->iconWidth = icon ? static_cast<float>(icon->width) * p->iconScale : 0.0f;
            // Gap, icon and number must match the steps x takes in DrawCostPanel, or the row is no
            // longer centred.
            row += static_cast<float>(ScaleXInt(5)) + p->iconWidth +
                   CostPanelWidth(map.Fonts.ShopFont, CostPanelDigits(builders, digits), p->amountScale);
        }
    }
    const int32_t items = cost ? cost->count : 0;
    for (int32_t k = 0; k < items; ++k) {
        const CResource* item = (*cost)[k];
        // Null entries take no room here and are skipped in the drawing as well.
        if (!item) continue;
        row += static_cast<float>(ScaleXInt(27) + ScaleXInt(10) + ScaleXInt(5)) +
               CostPanelWidth(map.Fonts.ShopFont, CostPanelDigits(item->Stock, digits), p->amountScale);
    }
    p->rowWidth = row;
    const auto rowWidth = static_cast<int32_t>(row);
    // The box must hold the wider of title and row. The height covers the two lines only; the
    // 5-unit offset above the title is added when drawing.
    p->contentWidth = p->titleWidth > rowWidth ? p->titleWidth : rowWidth;
    p->contentHeight = ScaleYInt(19) + ScaleYInt(27);
}

// Draws from the stored measures, so MeasureCostPanel must have run on this panel first. The size
// given is the frame's, and the contents are centred on its width.
void DrawCostPanel(CMap& map, const CostPanel& p, int32_t left, int32_t top, int32_t width, int32_t height, float alpha,
                   bool allGreen) {
    if (!g_pScene) return;
    map.HintPictures.DrawButtonFrame(left, top, width, height, alpha, 0);
    const uint32_t white = CostPanelTextColour(alpha);
    // The alpha is taken from the white text colour, so the green and red amounts fade with the
    // title.
    const uint32_t alphaBits = white & 0xFF000000u;
    const int32_t centre = left + width / 2;
    const float t = p.titleScale, a = p.amountScale;
    const auto titleX = static_cast<float>(centre - p.titleWidth / 2);
    const auto titleY = static_cast<float>(top + ScaleYInt(5));
    if (p.key) g_pScene->DrawText(map.Fonts.TipsFont, p.key, titleX, titleY, t, kCostPanelWord, white, 0, -1, -1);
    g_pScene->DrawText(map.Fonts.TipsFont, u" ", titleX + p.keyEnd, titleY, t, kCostPanelWord, white, 0, -1, -1);
    if (p.name)
        g_pScene->DrawText(map.Fonts.TipsFont, p.name, titleX + p.blankEnd, titleY, t, kCostPanelWord, white, 0, -1,
                           -1);

    // Where the scaling leaves lengths unchanged, this is top + 5 + 19 + 13 = top + 37, the middle
    // of the icon row.
    const int32_t rowCentre = top + ScaleYInt(5) + ScaleYInt(19) + ScaleYInt(27) / 2;
    float x = static_cast<float>(centre) + std::trunc(-p.rowWidth / 2.0f);
    char16_t digits[16];
    if (p.builderShown) {
        if (TextureRecord* icon = g_pScene->GetTextureImage(p.builderIcon)) {
            const float h = static_cast<float>(icon->height) * p.iconScale;
            grDrawSprite(kCostPanelWord, static_cast<int32_t>(x),
                         static_cast<int32_t>(static_cast<float>(rowCentre) - h / 2.0f),
                         static_cast<int32_t>(static_cast<float>(icon->width) * p.iconScale), static_cast<int32_t>(h),
                         icon, 0, 0, icon->width, icon->height, white, 0);
        }
        // Moves on even if the icon could not be fetched, so the number stays where the measuring
        // put it.
        x = std::trunc(x + static_cast<float>(ScaleXInt(5)) + p.iconWidth);
        // When all is to be green, the idle workers are not counted at all.
        const bool enough = allGreen || CountIdleWorkers(map) >= p.builders;
        const char16_t* number = CostPanelDigits(p.builders, digits);
        g_pScene->DrawText(map.Fonts.ShopFont, number, x, static_cast<float>(rowCentre), a, kCostPanelWord,
                           alphaBits | (enough ? kCostPanelGreen : kCostPanelRed), 0, -1, 0);
        x = std::trunc(x + CostPanelWidth(map.Fonts.ShopFont, number, a));
    }
    const int32_t items = p.cost ? p.cost->count : 0;
    for (int32_t k = 0; k < items; ++k) {
        const CResource* item = (*p.cost)[k];
        if (!item) continue;
        // A missing icon leaves its place blank; the amount does not move.
        if (TextureRecord* icon = g_pScene->GetTextureImage(map.Economy.GetResourceIcon(item->Kind)))
            grDrawSprite(kCostPanelWord, static_cast<int32_t>(x + static_cast<float>(ScaleXInt(10))),
                         rowCentre - ScaleYInt(27) / 2, ScaleXInt(27), ScaleYInt(27), icon, 0, 0, icon->width,
                         icon->height, white, 0);
        const float amountX = x + static_cast<float>(ScaleXInt(10) + ScaleXInt(27) + ScaleXInt(5));
        // In a cost item, Stock is the amount asked for; it is held against the stock of the map's
        // own record of that kind. An equal stock is enough.
        const bool covered = allGreen || CostPanelStock(map, item->Kind) >= item->Stock;
        const char16_t* amount = CostPanelDigits(item->Stock, digits);
        g_pScene->DrawText(map.Fonts.ShopFont, amount, amountX, static_cast<float>(rowCentre), a, kCostPanelWord,
                           alphaBits | (covered ? kCostPanelGreen : kCostPanelRed), 0, -1, 0);
        // Each step is cut to a whole pixel while rowWidth was summed uncut, so the drawn row can
        // end slightly short of the measured one.
        x = std::trunc(amountX + CostPanelWidth(map.Fonts.ShopFont, amount, a));
    }
}
