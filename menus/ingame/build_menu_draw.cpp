// The building shop's drawing: background and title, the stock panel, the four cards with their
// frames, pictures, names and cost grids, the buttons, the tab icons, the information panels of
// hovered cards, the hints and the effects.
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/effects/effect.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "interaction/hint_boxes.h"
#include "menus/ingame/build_menu.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_desc.h"
#include "world/level_costs.h"
#include "world/map_access.h"
#include "world/map_build_tabs.h"
#include "world/map_buildings.h"
#include "world/map_economy.h"
#include "world/map_resources.h"
#include "world/map_units.h"
#include "world/paths/world_queries.h"
#include "world/records/resource.h"

namespace {
// Paints the shop from back to front on each call, reading prices, stocks and locks from the world
// as it goes, so a change there shows at the next draw. Draw squares the window's fade and hands
// it to the parts, which place themselves with the screen scaling helpers. A card passes its slot,
// kind and locked state on to its cost grid, which relies on the card having checked the world and
// scene. Cost lists are fetched for a draw and deleted within it.
constexpr int32_t kShopStockKinds[5] = {9, 10, 11, 12, 13};

uint32_t ShopWhite(float a) { return MenuColour(255, 255, 255, a * 255.0f); }

// A negative index means no picture and gives null, which the callers test before using the size.
TextureRecord* ShopPicture(int32_t index) {
    return g_pScene && index >= 0 ? g_pScene->GetTextureImage(index) : nullptr;
}

// The whole picture is fitted to w by h, whatever its proportions; fractions of a pixel are cut
// off, so 10.9 becomes 10.
void ShopDrawStretched(TextureRecord* picture, float left, float top, float w, float h, uint32_t colour) {
    if (picture)
        grDrawSprite(CMenu::kDrawWord, static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(w),
                     static_cast<int32_t>(h), picture, 0, 0, picture->width, picture->height, colour, 0);
}

}  // namespace

int32_t CBuildMenu::Draw() {
    // Squaring makes the contents trail the background, which uses the plain fade: at 0.5 the
    // cards are drawn at 0.25. They appear later on opening and vanish sooner on closing.
    const float a = drawAlpha * drawAlpha;
    DrawPicture(background, x, y, drawAlpha);
    DrawTitle();
    // The panel uses the scene and both texts without testing them, so this condition has to stay
    // in front of it.
    if (g_pScene && g_pScene->GetText(texts[11]) && g_pScene->GetText(texts[12])) DrawStockPanel(a);
    for (int32_t slot = 0; slot < kCardsPerPage; ++slot) DrawCard(slot, a);
    DrawControls(a);
    DrawTabIcons(a);
    // A second pass over the slots, after the cards, buttons and tab icons, keeps a panel from
    // being covered by a neighbouring card.
    for (int32_t slot = 0; slot < kCardsPerPage; ++slot) DrawInfoPanel(slot, a);
    DrawHints(a);
    DrawEffects(a);
    return 1;
}

void CBuildMenu::DrawStockPanel(float a) {
    CMap* map = g_pMap;
    if (!map) return;
    const float left = static_cast<float>(ScaleXInt(502));
    const float top = static_cast<float>(ScaleXInt(100));
    const float boxWidth = static_cast<float>(ScaleXInt(361));
    const float boxHeight = static_cast<float>(ScaleYInt(112));
    const float rowHeight = static_cast<float>(ScaleXInt(27));
    const float cx = left + boxWidth / 2.0f;
    const uint32_t white = ShopWhite(a);

    TextLines lines;
    float s = 1.0f;
    // One row of the box is held back for the amounts, and the layout returns in s the scale the
    // lines must be drawn at.
    g_pScene->LayoutTextBox(g_pScene->GetText(texts[11]), &lines, &s, shopFont, boxWidth, boxHeight - rowHeight, 1.0f);
    const int32_t n = lines.Count();
    const float lineHeight = g_pScene->GetFontHeight(shopFont) * s;
    // Centres the lines and the amounts row as one block. With a box of 112, a row of 27 and two
    // lines of 20, the text starts 22.5 below the top and the row ends 22.5 above the bottom.
    float lineTop = top + boxHeight / 2.0f - static_cast<float>(n) * lineHeight / 2.0f - rowHeight / 2.0f;
    for (int32_t i = 0; i < n; ++i, lineTop += lineHeight)
        g_pScene->DrawText(shopFont, lines[i].c_str(), cx, lineTop, s, kDrawWord, white, 0, 0, -1);
    // The loop leaves lineTop just under the last line, which is where the amounts row begins.
    const float centre = lineTop + rowHeight / 2.0f;

    const char16_t* label = g_pScene->GetText(texts[12]);
    std::u16string amounts[5];
    // Widths are summed at scale 1, so the fitting below can work out a single scale for the label
    // and the amounts.
    float sum = g_pScene->GetTextWidth(shopFont, label);
    for (int32_t k = 0; k < 5; ++k) {
        amounts[k] = MenuNumber(GetResourceFree(*map, kShopStockKinds[k]));
        sum += g_pScene->GetTextWidth(shopFont, amounts[k].c_str());
    }
    const float icon = ScaleX(27.0f), gap = ScaleX(5.0f);
    // The part of the row that does not shrink with the text: five icons, each with a gap on both
    // sides. Unscaled that is 5 * (10 + 27) = 185.
    const float items = 5.0f * (ScaleX(10.0f) + icon);
    float r = 1.0f;
    const float labelHeight = g_pScene->GetFontHeight(shopFont);
    // The text is first limited to the icon height, then to the width left beside the icons. In a
    // box of 361 that leaves 176, so text 220 wide at scale 1 ends at 0.8.
    if (labelHeight > ScaleY(27.0f)) r = ScaleY(27.0f) / labelHeight;
    if (sum * r > boxWidth - items) r *= (boxWidth - items) / (sum * r);
    float pos = cx - (sum * r + items) / 2.0f;
    g_pScene->DrawText(shopFont, label, pos, centre, r, kDrawWord, white, 0, -1, 0);
    pos += g_pScene->GetTextWidth(shopFont, label) * r;
    for (int32_t k = 0; k < 5; ++k) {
        // Each step adds gap, icon, gap and amount, the same widths that were counted in items;
        // changing one without the other would push the row off centre.
        pos += gap;
        ShopDrawStretched(ShopPicture(WorldEconomy().GetResourceIcon(kShopStockKinds[k])), pos,
                          centre - ScaleY(27.0f) / 2.0f, icon, ScaleY(27.0f), white);
        pos += gap + icon;
        g_pScene->DrawText(shopFont, amounts[k].c_str(), pos, centre, r, kDrawWord, white, 0, -1, 0);
        pos += g_pScene->GetTextWidth(shopFont, amounts[k].c_str()) * r;
    }
}

void CBuildMenu::DrawCard(int32_t slot, float a) {
    const int32_t kind = KindInSlot(slot);
    // An empty slot has kind -1 and so no description, and nothing is drawn for it.
    CBuildingDesc* desc = kind >= 0 && g_pMap ? WorldBuildingReg().GetBuildingDesc(kind) : nullptr;
    if (!desc || !g_pScene) return;
    CMap& map = *g_pMap;
    const int32_t x0 = CardLeft(slot), y0 = CardTop();
    const bool red = IsRed(map, *desc);
    const bool locked = IsLocked(map, *desc);
    // Locked takes precedence over red: frame 1 for a locked card, 2 for a red one, 0 otherwise.
    DrawPicture(pictures[locked ? 1 : red ? 2 : 0], x0, y0, a);
    if (TextureRecord* card = ShopPicture(locked ? desc->CardPicture2Id : desc->CardPictureId)) {
        // The picture is centred in a frame of 153 by 212 and then raised by 30 to leave room for
        // the cost and name. Unscaled, one of 100 by 120 lands 26.5 right of and 16 below the
        // frame's corner.
        const int32_t left =
            static_cast<int32_t>(static_cast<float>(x0) + static_cast<float>(ScaleXInt(153) - card->width) / 2.0f);
        const int32_t top = static_cast<int32_t>(
            static_cast<float>(y0) + static_cast<float>(ScaleYInt(212) - card->height) / 2.0f - ScaleY(30.0f));
        DrawPicture(locked ? desc->CardPicture2Id : desc->CardPictureId, left, top, a);
    }
    DrawHintText(WorldFonts(), WorldHintPictures(), a, x0 + ScaleXInt(153) / 2, ScaleYInt(445), 1, desc->GetNameText(),
                 ScaleXInt(225), locked ? 1 : 0, red ? 1 : 0);
    DrawCostGrid(slot, kind, locked, a);
    // Cards repeat every 225 units, so the mark of slot 2 sits at 2 * 225 + 169 = 619 before
    // scaling.
    if (locked) DrawPicture(pictures[20], ScaleXInt(225 * slot + 169), ScaleYInt(443), a);
    // The badge shows during the fades as well; only the seen flag waits for the open state.
    if (desc->IsNew) {
        // Seen only once the shop is fully open; the HUD's next check for new kinds clears both.
        if (state == MENU_STATE_OPEN) desc->NewSeen = 1;
        DrawPicture(pictures[21], ScaleXInt(225 * slot + 75), ScaleYInt(421), a);
    }
}

void CBuildMenu::DrawCostGrid(int32_t slot, int32_t kind, bool locked, float a) {
    CMap& map = *g_pMap;
    int32_t builders = 0;
    TArray<CResource*> cost;
    GetLevelCost(map, kind, 0, &builders, &cost, 1.0f);
    const float cellWidth = ScaleX(60.0f), cellHeight = ScaleY(27.0f);
    // The grid starts at its bottom left cell and grows upwards, so a longer cost list climbs over
    // the picture instead of running into the name.
    float cellX = static_cast<float>(CardLeft(slot) + ScaleXInt(17));
    float cellY = static_cast<float>(CardTop() + ScaleYInt(165));
    MapUnits& units = WorldUnitReg();
    MapEconomy& economy = WorldEconomy();
    const CUnitDesc* builder = units.GetUnitDesc(units.RandomUnitDesc(0));
    // Step -1 is the builders' cell; the resources follow from 0.
    for (int32_t j = -1; j < cost.count; ++j) {
        int32_t icon = builder ? builder->IconId : -1;
        int32_t number = builders;
        bool covered = builders <= CountIdleWorkers(map);
        if (j >= 0) {
            // Even steps go right, odd ones go back left and up a row. Builders take the bottom
            // left, resource 0 the bottom right, 1 and 2 the row above.
            if (j % 2 == 0) {
                cellX += cellWidth;
            } else {
                cellX -= cellWidth;
                cellY -= cellHeight;
            }
            const CResource* item = cost[j];
            // The position has already moved on, so a null entry leaves its cell blank and the
            // later ones keep their places.
            if (!item) continue;
            icon = economy.GetResourceIcon(item->Kind);
            number = item->Stock;
            covered = item->Stock <= economy.GetResourceStock(item->Kind);
        }
        TextureRecord* picture = ShopPicture(icon);
        // Icons are scaled to a height of 27 with their proportions kept: 40 by 54 becomes 20 by
        // 27. Without a picture the width is 0 and the number moves left into its place.
        const float i = picture && picture->height > 0 ? static_cast<float>(ScaleYInt(27)) / picture->height : 1.0f;
        const float iconWidth = picture ? static_cast<float>(picture->width) * i : 0.0f;
        if (picture)
            ShopDrawStretched(picture, cellX, cellY, iconWidth, static_cast<float>(picture->height) * i,
                              locked ? MenuColour(255, 255, 255, a * 127.5f) : ShopWhite(a));
        const std::u16string text = MenuNumber(number);
        const float lineHeight = g_pScene->GetFontHeight(shopFont);
        float t = 1.0f;
        if (lineHeight > cellHeight) t = cellHeight / lineHeight;
        // What is left for the number after the icon and a margin of 5 on each side: 60 - 25 - 5 =
        // 30 for an icon 20 wide.
        const float space = cellWidth - (ScaleX(5.0f) + iconWidth) - ScaleX(5.0f);
        if (g_pScene->GetTextWidth(shopFont, text.c_str()) * t > space && lineHeight > 0.0f) t *= space / lineHeight;
        // Green when the idle workers or the stock cover the amount, red when they do not. A
        // locked card overrides both with faint grey, since affording it would not help yet.
        uint32_t colour = covered ? MenuColour(0, 255, 0, a * 255.0f) : MenuColour(255, 0, 0, a * 255.0f);
        if (locked) colour = MenuColour(200, 200, 200, a * 127.5f);
        g_pScene->DrawText(shopFont, text.c_str(), cellX + ScaleX(5.0f) + iconWidth, cellY + cellHeight / 2.0f, t,
                           kDrawWord, colour, 0, -1, 0);
    }
    // The entries belong to this method, so they are deleted before the array is released.
    for (int32_t k = 0; k < cost.count; ++k) delete cost[k];
    cost.Free();
}

void CBuildMenu::DrawTabIcons(float a) {
    for (int32_t t = 0; t < kTabCount; ++t) {
        // A tab whose control has not been created is skipped.
        const CControl* c = kFirstTab + t < controls.count ? controls[kFirstTab + t] : nullptr;
        if (!c) continue;
        // Each tab has a pair of pictures from index 5 on, highlighted first: 5 and 6 for tab 0,
        // 13 and 14 for tab 4.
        const int32_t icon = pictures[c->highlighted ? 5 + 2 * t : 6 + 2 * t];
        if (TextureRecord* picture = ShopPicture(icon))
            DrawPicture(icon, c->x + c->width / 2 - picture->width / 2,
                        c->y + c->height / 2 - picture->height / 2 + static_cast<int32_t>(ScaleY(2.0f)), a);
        // The mark for new buildings is drawn after the icon and overhangs the tab's top left
        // corner by 9 and 4 units. It does not depend on the icon having a picture.
        if (g_pMap && HasNewBuildingsInTab(*g_pMap, t))
            DrawPicture(pictures[23], static_cast<int32_t>(static_cast<float>(c->x) - ScaleX(9.0f)),
                        static_cast<int32_t>(static_cast<float>(c->y) - ScaleY(4.0f)), a);
    }
}
