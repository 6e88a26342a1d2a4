// The market's drawing: background and title, the gold header, the buttons, then per row the
// resource icon, its stock and the price of a batch, dimmed while the stock holds no batch and
// lit while its plate or button is pointed at.
#include <algorithm>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/market_menu.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/rule_constants.h"

namespace {
constexpr uint32_t kMarketAddWord = 0x25010402;

// Grey at trunc(v) in every channel, opaque, for additive drawing.
uint32_t MarketGlow(float v) {
    // The top byte of a MenuColour is the opacity, so it serves here to convert v. A v of 38.25
    // gives 38, and the result is 0xFF262626.
    const uint32_t g = MenuColour(0, 0, 0, v) >> 24;
    return 0xFF000000u | g << 16 | g << 8 | g;
}
}  // namespace

// The loop covers the row controls and leaves out both close buttons. Plate and button of a row
// stand for the same kind, so it does not matter which is hovered, and a disabled row never
// counts.
int32_t CShopMenu::HighlightedKind() const {
    int32_t kind = -1;
    for (int32_t i = kFirstRow; i < kBigClose && i < controls.count; ++i)
        if (controls[i] && controls[i]->enabled && controls[i]->hovered) kind = controls[i]->tag;
    return kind;
}

void CShopMenu::DrawRow(int32_t k, int32_t highlighted, float a) {
    if (!g_pMap || !g_pScene) return;
    const int32_t kind = RowKind(k);
    const int32_t stock = WorldEconomy().GetResourceStock(kind);
    const float shade = stock < g_ruleConstants.MarketBatchSize ? 0.5f : 1.0f;
    const bool lit = kind == highlighted;
    const bool upper = k < 6;
    // The lower line's offsets allow for the six rows before it: row 6 gives 720 - 480 = 240,
    // which is 25 right of its plate at 215, the same inset as 190 against 165 in the upper line.
    const int32_t iconLeft = ScaleXInt(upper ? 190 + 120 * k : 120 * k - 480), iconTop = ScaleYInt(upper ? 381 : 543);
    const float centreX = static_cast<float>(ScaleXInt(upper ? 218 + 120 * k : 120 * k - 452));
    const float stockY = static_cast<float>(ScaleYInt(upper ? 444 : 606));
    const float priceY = static_cast<float>(ScaleYInt(upper ? 467 : 629));

    if (TextureRecord* icon = g_pScene->GetTextureImage(WorldEconomy().GetResourceIcon(kind))) {
        grDrawSprite(kDrawWord, iconLeft, iconTop, icon->width, icon->height, icon, 0, 0, icon->width, icon->height,
                     MenuColour(255, 255, 255, a * 255.0f * shade), 0);
        if (lit)
            grDrawSprite(kMarketAddWord, iconLeft, iconTop, icon->width, icon->height, icon, 0, 0, icon->width,
                         icon->height, MarketGlow(a * 255.0f * 0.15f), 0);
    }

    const std::u16string amount = MenuNumber(stock);
    const float lineHeight = g_pScene->GetFontHeight(tipsBigFont);
    float s = 1.0f;
    if (lineHeight * s > static_cast<float>(ScaleYInt(25))) s = static_cast<float>(ScaleYInt(25)) / lineHeight;
    const float amountWidth = g_pScene->GetTextWidth(tipsBigFont, amount.c_str());
    if (amountWidth * s > static_cast<float>(ScaleXInt(80))) s = static_cast<float>(ScaleXInt(80)) / amountWidth;
    g_pScene->DrawText(tipsBigFont, amount.c_str(), centreX, stockY, s, kDrawWord,
                       MenuColour(0, 0, 0, a * 255.0f * shade), 0, 0, 0);

    // The price group: the gold icon, then the number 23 to the right of the group's left edge.
    const std::u16string price = MenuNumber(WorldEconomy().GetResourcePrice(kind));
    // Starts at 0.8 and is reduced in the same way, to a height of 20 and to the 57 units that the
    // icon's 23 leave of 80.
    float p = 0.8f;
    if (lineHeight * p > static_cast<float>(ScaleYInt(20))) p = static_cast<float>(ScaleYInt(20)) / lineHeight;
    const float priceWidth = g_pScene->GetTextWidth(tipsBigFont, price.c_str());
    const float room = static_cast<float>(ScaleXInt(80)) - ScaleX(23.0f);
    if (priceWidth * p > room) p = room / priceWidth;
    // Icon and number are centred as one group. With no screen scaling and a number 37 wide, the
    // group is 60 wide and starts 30 left of centreX, and the number begins 7 left of it.
    const float groupLeft = centreX - (ScaleX(23.0f) + priceWidth * p) / 2.0f;
    TextureRecord* gold = g_pScene->GetTextureImage(WorldEconomy().GetResourceIcon(kResourceGold));
    const auto goldW = static_cast<int32_t>(ScaleX(21.0f)), goldH = static_cast<int32_t>(ScaleY(21.0f));
    // A lit row draws the gold icon and the price a second time, additively; at full opacity that
    // glow is grey 102.
    for (int32_t pass = 0; pass < (lit ? 2 : 1); ++pass) {
        const uint32_t word = pass == 0 ? kDrawWord : kMarketAddWord;
        const uint32_t colour =
            pass == 0 ? MenuColour(255, 255, 255, a * 255.0f * shade) : MarketGlow(a * 255.0f * 0.4f);
        if (gold)
            grDrawSprite(word, static_cast<int32_t>(groupLeft), static_cast<int32_t>(priceY) - goldH / 2, goldW, goldH,
                         gold, 0, 0, gold->width, gold->height, colour, 0);
        g_pScene->DrawText(tipsBigFont, price.c_str(), groupLeft + ScaleX(23.0f), priceY, p, word, colour, 0, -1, 0);
    }
}

int32_t CShopMenu::Draw() {
    // The background fades with a, while the header, controls, rows and hints use its square: at
    // half fade they stand at 0.5 and 0.25.
    const float a = drawAlpha, A = a * a;
    if (opaque) {
        DrawPicture(background, x, y, a);
        DrawTitle();
    }
    if (g_pMap && g_pScene) {
        const MenuHeaderItem gold = {WorldEconomy().GetResourceIcon(kResourceGold),
                                     GetResourceFree(*g_pMap, kResourceGold)};
        DrawMenuHeader(shopFont, g_pScene->GetText(texts[kHeader1]), g_pScene->GetText(texts[kHeader2]), &gold, 1, A);
    }
    // The controls come before the rows because the icons and numbers lie on the plates; the hints
    // come last to stay on top.
    for (int32_t i = 0; i < controls.count; ++i)
        if (controls[i]) controls[i]->Draw(A);
    const int32_t highlighted = HighlightedKind();
    for (int32_t k = 0; k < kRowCount; ++k) DrawRow(k, highlighted, A);
    DrawMenuHintsAndEffects(*this, A);
    return 1;
}
