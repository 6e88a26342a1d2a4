// The HUD under its controls: the frame pictures, the mana bar with its numbers, and the numbers
// of the bottom page (the statistics, or each resource slot's stock and balance).
#include <cmath>
#include <cstdlib>

#include "engine/core/screen_scale.h"
#include "engine/core/wide_text.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/hud_paint.h"
#include "interaction/map_hud.h"
#include "world/map.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace {
using hud_paint::Byte;
using hud_paint::DrawAtOwnSize;
using hud_paint::EntryPicture;

constexpr int32_t kDrawSlotKinds[13] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 16, 13};
constexpr int32_t kDrawResourceTab = 7;
constexpr float kDrawPopulationGoal = 2000.0f;
// The bottom page's two rows of numbers: each slot's stock, and under it the change of the last
// cycle at hud_paint::kBalanceScale. Both rows end a few pixels above the screen's bottom edge.
constexpr int32_t kDrawStockRowY = 744, kDrawBalanceRowY = 757;
// The stocks are drawn a quarter larger than the font, which the hints share, to read at a glance.
constexpr float kDrawStockScale = 1.25f;
// Where the population fill starts from the corner of the empty bar on the statistics page.
constexpr int32_t kDrawPopulationFillX = 44, kDrawPopulationFillY = 20;

// The mana bar: its rising fill, the fill line, the glass and the flash after a gain or a loss.
void DrawManaBar(const CMap& map, uint32_t E) {
    const float f = map.ManaBar.ManaMax > 0.0f ? map.ManaBar.ShownMana / map.ManaBar.ManaMax : 0.0f;
    const float m = map.ManaBar.ManaFlash;
    const float g = 2.0f * std::fabs(m);
    const float tri = g < 1.0f ? g : 2.0f - g;
    const uint32_t grey = Byte(static_cast<float>(E) * tri * 0.4f);
    const uint32_t glow = 0xFF000000u | grey << 16 | grey << 8 | grey;
    const uint32_t redBar = Byte(static_cast<float>(E) * tri) << 24 | hud_paint::kWhite;
    const uint32_t white = E << 24 | hud_paint::kWhite;
    const int32_t full = ScaleYInt(96);
    int32_t d = ScaleYInt(3);
    if (f >= 1.0f)
        d = full;
    else if (f > 0.0f)
        d = static_cast<int32_t>(static_cast<float>(ScaleYInt(92)) * f);
    const int32_t barX = ScaleXInt(924), barY = ScaleYInt(666);
    DrawAtOwnSize(EntryPicture(InterfaceEntry::ManaBarEmpty), barX, barY, white);
    const int32_t top = barY + full - d;
    auto fill = [&](TextureRecord* picture, uint32_t word, uint32_t colour) {
        if (!picture || full <= 0) return;
        const int32_t srcY = static_cast<int32_t>(static_cast<int64_t>(picture->height) * (full - d) / full);
        grDrawSprite(word, barX, top, picture->width, d, picture, 0, srcY, picture->width, picture->height - srcY,
                     colour, 0);
    };
    fill(EntryPicture(InterfaceEntry::ManaBarFull), hud_paint::kWord, white);
    if (m > 0.0f) fill(EntryPicture(InterfaceEntry::ManaBarFull), hud_paint::kAdditiveWord, glow);
    if (m < 0.0f) {
        fill(EntryPicture(InterfaceEntry::ManaBarFullRed), hud_paint::kWord, redBar);
        fill(EntryPicture(InterfaceEntry::ManaBarFullRed), hud_paint::kAdditiveWord, glow);
    }
    const uint32_t line = 0xFF000000u | E << 16 | E << 8 | E;
    DrawAtOwnSize(EntryPicture(InterfaceEntry::ManaBarLine), barX - ScaleXInt(5), top - ScaleYInt(4), line,
                  hud_paint::kAdditiveWord);
    if (m > 0.0f)
        DrawAtOwnSize(EntryPicture(InterfaceEntry::ManaBarLine), ScaleXInt(925) - ScaleXInt(5), top - ScaleYInt(4),
                      glow, hud_paint::kAdditiveWord);
    DrawAtOwnSize(EntryPicture(InterfaceEntry::ManaBarGlass), barX, barY, white);
}

// The shown mana over the separator and the maximum under it.
void DrawManaNumbers(CMap& map, float alpha, uint32_t E) {
    const int32_t cx = ScaleXInt(924) + ScaleXInt(95) / 2;
    const int32_t ly = ScaleYInt(666) + ScaleYInt(96) / 2;
    const int32_t L = ScaleXInt(70);
    map.HintPictures.DrawSeparator(cx - L / 2, ly - ScaleYInt(4), L, ScaleYInt(8), alpha);
    const float lineHeight = g_pScene->GetFontHeight(hud_paint::kFont0);
    auto fitted = [&](const char16_t* text) {
        float s = lineHeight > 0.0f ? std::fmin(1.0f, static_cast<float>(ScaleXInt(20)) / lineHeight) : 1.0f;
        const float w = g_pScene->GetTextWidth(hud_paint::kFont0, text) * s;
        if (w > static_cast<float>(L)) s = s * static_cast<float>(L) / w;
        return s;
    };
    char16_t* shown = IntToText(static_cast<int32_t>(map.ManaBar.ShownMana));
    char16_t* maximum = IntToText(static_cast<int32_t>(map.ManaBar.ManaMax));
    const float s = fitted(shown);
    const float half = lineHeight * s / 2.0f;
    const uint32_t white = E << 24 | hud_paint::kWhite;
    g_pScene->DrawText(hud_paint::kFont0, shown, static_cast<float>(cx),
                       static_cast<float>(ly) - half - static_cast<float>(ScaleYInt(4)), s, hud_paint::kWord, white, 0,
                       0, 0);
    g_pScene->DrawText(hud_paint::kFont0, maximum, static_cast<float>(cx),
                       static_cast<float>(ly) + half + static_cast<float>(ScaleYInt(4)), fitted(maximum),
                       hud_paint::kWord, white, 0, 0, 0);
    std::free(shown);
    std::free(maximum);
}

// A stock in font 1 at kDrawStockScale, fitted into 50 pixels, centred at the slot's x on the
// stock row.
void DrawStock(int32_t value, int32_t cx, uint32_t colour) {
    char16_t* text = IntToText(value);
    const float w = g_pScene->GetTextWidth(hud_paint::kFont1, text);
    const float s = w > 0.0f ? std::fmin(kDrawStockScale, static_cast<float>(ScaleXInt(50)) / w) : kDrawStockScale;
    g_pScene->DrawText(hud_paint::kFont1, text, static_cast<float>(cx), static_cast<float>(ScaleYInt(kDrawStockRowY)),
                       s, hud_paint::kWord, colour, 0, 0, 0);
    std::free(text);
}

// The balance under a stock, in the balance font: a green plus or a light orange minus before the number, or a number
// alone in the light parchment of the panel's other texts.
void DrawBalance(CMap& map, const CResource& resource, int32_t cx, uint32_t E) {
    const int32_t balance = resource.GetBalance();
    const int32_t found = g_pScene->FindFont(hud_paint::kBalanceFontFile);
    const int32_t font = found >= 0 ? found : hud_paint::kFont1;
    char16_t* number = IntToText(balance < 0 ? -balance : balance);
    const float y = static_cast<float>(ScaleYInt(kDrawBalanceRowY));
    float s = hud_paint::kBalanceScale;
    const float numberWidth = g_pScene->GetTextWidth(font, number);
    if (numberWidth * s > static_cast<float>(ScaleXInt(40))) s = static_cast<float>(ScaleXInt(40)) / numberWidth;
    if (balance == 0) {
        g_pScene->DrawText(font, number, static_cast<float>(cx) - numberWidth * s / 2.0f, y, s, hud_paint::kWord,
                           E << 24 | hud_paint::kBalanceZero, 0, -1, 0);
    } else {
        const char16_t* sign = g_pScene->GetText(
            map.Records.GetInterfaceSprite(balance > 0 ? InterfaceEntry::SignPlus : InterfaceEntry::SignMinus));
        const uint32_t colour = E << 24 | (balance > 0 ? hud_paint::kGreen : hud_paint::kBalanceDown);
        const float signWidth = sign ? g_pScene->GetTextWidth(font, sign) * s : 0.0f;
        const float left = static_cast<float>(cx) - (signWidth + numberWidth * s) / 2.0f;
        if (sign) g_pScene->DrawText(font, sign, left, y, s, hud_paint::kWord, colour, 0, -1, 0);
        g_pScene->DrawText(font, number, left + signWidth, y, s, hud_paint::kWord, colour, 0, -1, 0);
    }
    std::free(number);
}

int32_t DrawResearchedCount(const CMap& map) {
    int32_t n = 0;
    for (int32_t k = 0; k < map.Research.Sciences.count; ++k)
        if (map.Research.Sciences[k] && map.Research.Sciences[k]->IsResearched()) ++n;
    return n;
}

void DrawStatisticsPage(CMap& map, uint32_t E) {
    const float W = static_cast<float>(ScreenScaleWidth()), H = static_cast<float>(ScreenScaleHeight());
    const uint32_t white = E << 24 | hud_paint::kWhite;
    if (map.Economy.Resources.count >= 15)
        if (const CResource* food = map.Economy.GetResource(kResourceFood)) {
            DrawStock(food->GetShownStock(), ScaleXInt(194), white);
            DrawBalance(map, *food, ScaleXInt(194), E);
        }
    const int32_t researched = DrawResearchedCount(map) - 5;
    // The buildings are those the village built and keeps, as the builders' achievements count them:
    // not the junk, the found things and the zone openers on the map, nor the sites still building.
    const int32_t values[6] = {map.Stats.BuiltBuildingCount,    map.UnitReg.GetUnitCount(),
                               researched > 0 ? researched : 0, map.Stats.QuestsCompletedCount,
                               map.Stats.ArtifactCount,         map.Stats.AchievementsDoneCount};
    const int32_t places[6][2] = {{286, 706}, {286, 741}, {363, 706}, {363, 741}, {440, 706}, {440, 741}};
    const float box = static_cast<float>(ScaleXInt(34));
    const float lineHeight = g_pScene->GetFontHeight(hud_paint::kFont1);
    for (int32_t k = 0; k < 6; ++k) {
        char16_t* text = IntToText(values[k]);
        float s = kDrawStockScale;
        const float w = g_pScene->GetTextWidth(hud_paint::kFont1, text);
        if (w * s > box) s = box / w;
        if (lineHeight * s > box) s = box / lineHeight;
        g_pScene->DrawText(hud_paint::kFont1, text, static_cast<float>(ScaleXInt(places[k][0])),
                           static_cast<float>(ScaleYInt(places[k][1])), s, hud_paint::kWord, white, 0, 0, 0);
        std::free(text);
    }
    const int32_t population = static_cast<int32_t>(map.Economy.ShownPopulation);
    char16_t line[1000];
    if (hud_paint::FormatTwoIntegers(line, InterfaceEntry::EvolutionText, population,
                                     static_cast<int32_t>(kDrawPopulationGoal))) {
        float s = 1.0f;
        const float w = g_pScene->GetTextWidth(map.Fonts.DiaryFont, line);
        const float h = g_pScene->GetFontHeight(map.Fonts.DiaryFont);
        if (w * s > 330.0f * W / 1024.0f) s = 330.0f * W / 1024.0f / w;
        if (h * s > 27.0f * H / 768.0f) s = 27.0f * H / 768.0f / h;
        g_pScene->DrawText(map.Fonts.DiaryFont, line, std::trunc(690.0f * W / 1024.0f), std::trunc(700.0f * H / 768.0f),
                           s, hud_paint::kWord, E << 24 | hud_paint::kParchment, 0, 0, 0);
    }
    float p = static_cast<float>(population) / kDrawPopulationGoal;
    p = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
    // Both pictures are drawn at 0.7 of their size, so the fill keeps its place in the trough of
    // the empty bar at every window size: (44, 20) from the empty bar's corner, (559, 730) on a
    // 1024 x 768 screen.
    const int32_t barX = static_cast<int32_t>(515.0f * W / 1024.0f), barY = static_cast<int32_t>(710.0f * H / 768.0f);
    if (TextureRecord* empty = EntryPicture(InterfaceEntry::PopulationBarEmpty))
        grDrawSprite(hud_paint::kWord, barX, barY, static_cast<int32_t>(0.7f * empty->width),
                     static_cast<int32_t>(0.7f * empty->height), empty, 0, 0, empty->width, empty->height, white, 0);
    if (TextureRecord* full = EntryPicture(InterfaceEntry::PopulationBarFull))
        grDrawSprite(hud_paint::kWord, barX + kDrawPopulationFillX, barY + kDrawPopulationFillY,
                     static_cast<int32_t>(0.7f * static_cast<float>(full->width) * p),
                     static_cast<int32_t>(0.7f * full->height), full, 0, 0,
                     static_cast<int32_t>(static_cast<float>(full->width) * p), full->height, white, 0);
}

void DrawResourcePage(CMap& map, uint32_t E) {
    const int32_t slots = map.Economy.Resources.count < 13 ? map.Economy.Resources.count : 13;
    for (int32_t i = 0; i < slots; ++i) {
        const int32_t kind = kDrawSlotKinds[i];
        const CResource* resource = map.Economy.GetResource(kind);
        if (!resource || !resource->ShownOnHud) continue;
        const int32_t stock = resource->GetShownStock();
        const int32_t capacity = kind == kResourceScience ? map.Economy.ScienceCapacity : map.Economy.ResourceCapacity;
        const bool full = kind != kResourceGold && stock >= capacity;
        const int32_t cx = ScaleXInt(194 + 54 * i);
        DrawStock(stock, cx, E << 24 | (full ? hud_paint::kOrangeRed : hud_paint::kWhite));
        DrawBalance(map, *resource, cx, E);
    }
}
}  // namespace

void CMapHud::DrawInterface(float alpha) {
    if (!g_pScene) return;
    const uint32_t E = Byte(alpha * 255.0f);
    const uint32_t white = E << 24 | hud_paint::kWhite;
    const int32_t W = g_pScene->GetScreenWidth(), H = g_pScene->GetScreenHeight();
    DrawAtOwnSize(EntryPicture(InterfaceEntry::HudTopTile), 0, ScaleYInt(6), white);
    DrawManaBar(map_, E);
    if (TextureRecord* top = EntryPicture(InterfaceEntry::HudTopBar))
        for (int32_t x = 0; top->width > 0 && x < W; x += top->width) DrawAtOwnSize(top, x, 0, white);
    if (TextureRecord* wings = EntryPicture(InterfaceEntry::HudWings))
        DrawAtOwnSize(wings, static_cast<int32_t>(static_cast<float>(W - wings->width) * 0.5f),
                      -static_cast<int32_t>(7.0f * static_cast<float>(H) / 768.0f), white);
    if (TextureRecord* bottom = EntryPicture(InterfaceEntry::HudBottomFrame))
        DrawAtOwnSize(bottom, 0, H - bottom->height, white);
    DrawManaNumbers(map_, alpha, E);
    const CControl* resourceTab = GetControl(kDrawResourceTab);
    if (resourceTab && resourceTab->highlighted)
        DrawResourcePage(map_, E);
    else
        DrawStatisticsPage(map_, E);
}
