// The hints of the market's sell cards and of the science tree's entries: what a sale takes and
// brings, and what a science costs or still waits for (sciences, inhabitants, buildings).
#include "interaction/market_science_hints.h"
#include "interaction/shop_hint.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/core/wide_text.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
constexpr uint32_t kMarketScienceWord = 0x65010404;
// The colours leave the top byte at zero because the drawing code ORs in the value of
// HintBoxTextAlpha, which lets them fade with the box.
constexpr uint32_t kMarketScienceWhite = 0x00FFFFFF;
constexpr uint32_t kMarketScienceGreen = 0x0000FF00;
constexpr uint32_t kMarketScienceRed = 0x00FF0000;
// Interface-table entries of the panels' texts.
constexpr float kScienceAmountLimit = 25.0f;

// 1, or limit / the font's line height when the line is higher.
float MarketScienceFit(int32_t font, float limit) {
    // Text is only ever shrunk: a line of 38 against a limit of 19 gives 0.5, a line of 16 gives
    // 1. Callers must apply the factor both to measured widths and to DrawText, or the box and its
    // text disagree. The scene must exist; the two public functions check that before anything
    // here runs.
    const float line = g_pScene->GetFontHeight(font);
    return line > limit ? limit / line : 1.0f;
}

const char16_t* MarketScienceText(CMap& map, InterfaceEntry entry) {
    return g_pScene->GetText(map.Records.GetInterfaceSprite(entry));
}

// A resource icon stretched to the 27-pixel square, its top at top; nothing when it is missing.
void MarketScienceIcon(CMap& map, int32_t kind, int32_t left, int32_t top, uint32_t colour) {
    TextureRecord* icon = g_pScene->GetTextureImage(map.Economy.GetResourceIcon(kind));
    if (icon)
        grDrawSprite(kMarketScienceWord, left, top, ScaleXInt(27), ScaleYInt(27), icon, 0, 0, icon->width, icon->height,
                     colour, 0);
}

// The frame of a box centred on x, hanging below y or (anchor < 0) standing on it; its corner.
void MarketScienceFrame(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, int32_t contentW,
                        int32_t contentH, int32_t* left, int32_t* top, int32_t* width) {
    // The padding is 7 pixels a side and 5 above and below, before scaling, and callers start
    // their first line at that 5. Unscaled, content of 100 by 46 makes a box of 114 by 56; with x
    // 400, y 300 and anchor -1 its corner is 343, 244.
    const int32_t bw = contentW + ScaleXInt(14), bh = contentH + ScaleYInt(10);
    *left = x - bw / 2;
    *top = anchor < 0 ? y - bh : y;
    *width = bw;
    // This may move the corner, so callers lay out their text from the returned left and top, not
    // from x and y.
    KeepHintBoxOnScreen(left, top, bw, bh);
    map.HintPictures.DrawButtonFrame(*left, *top, bw, bh, alpha, 0);
}

// What a science still waits for: a heading over names, all in the bold tips font and centred.
void DrawScienceNameList(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, const char16_t* heading,
                         const std::vector<const char16_t*>& names) {
    const int32_t headingFont = map.Fonts.TipsBigFont;
    const float headingScale = MarketScienceFit(headingFont, static_cast<float>(ScaleYInt(19)));
    const float nameScale = MarketScienceFit(map.Fonts.TipsBigFont, static_cast<float>(ScaleYInt(19)));
    const float nameLine = g_pScene->GetFontHeight(map.Fonts.TipsBigFont);
    // The box is as wide as the heading or the widest name, whichever is larger, each measured at
    // its drawn scale.
    int32_t contentW = static_cast<int32_t>(g_pScene->GetTextWidth(headingFont, heading) * headingScale);
    for (const char16_t* name : names) {
        const int32_t w = static_cast<int32_t>(g_pScene->GetTextWidth(map.Fonts.TipsBigFont, name) * nameScale);
        if (w > contentW) contentW = w;
    }
    // One heading line plus a line for each name: unscaled, a font line of 38 shrunk by 0.5 and
    // three names give 19 + 57 = 76.
    const auto contentH = static_cast<int32_t>(static_cast<float>(ScaleYInt(19)) +
                                               nameLine * static_cast<float>(names.size()) * nameScale);
    int32_t left = 0, top = 0, width = 0;
    MarketScienceFrame(map, alpha, x, y, anchor, contentW, contentH, &left, &top, &width);
    const uint32_t colour = HintBoxTextAlpha(alpha) | kMarketScienceWhite;
    const auto centre = static_cast<float>(left + width / 2);
    g_pScene->DrawText(headingFont, heading, centre, static_cast<float>(top + ScaleYInt(5)), headingScale,
                       kMarketScienceWord, colour, 0, 0, -1);
    float lineTop = static_cast<float>(top + ScaleYInt(5) + ScaleYInt(19));
    for (const char16_t* name : names) {
        g_pScene->DrawText(map.Fonts.TipsBigFont, name, centre, lineTop, nameScale, kMarketScienceWord, colour, 0, 0,
                           -1);
        // Lines advance by whole pixels, 17 for a height of 17.6. The rounding goes down, so the
        // names do not outgrow the height computed above.
        lineTop += std::trunc(nameLine * nameScale);
    }
}

// The title over the science-points cost and, when it asks any, the gold cost.
void DrawScienceCostPanel(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, const CScience& science) {
    // Measures the title and the row of costs, sizes the frame by the wider of the two, then draws
    // the title and the row, each centred in the box.
    const char16_t* title = MarketScienceText(map, InterfaceEntry::ScienceCostTitle);
    const float titleScale = MarketScienceFit(map.Fonts.TipsFont, static_cast<float>(ScaleYInt(19)));
    // The limit follows the screen height: 25 at 768 lines, 50 at 1536.
    const float limit = kScienceAmountLimit * static_cast<float>(g_pScene->GetScreenHeight()) / 768.0f;
    const float amountScale = MarketScienceFit(map.Fonts.ShopFont, limit);
    const bool withGold = science.GoldCost >= 1;
    // IntToText hands over buffers that this function must free. Both are made even when no gold
    // is asked, so the two frees at the end need no condition.
    char16_t* points = IntToText(science.PointsCost);
    char16_t* gold = IntToText(science.GoldCost);
    const float pointsW = g_pScene->GetTextWidth(map.Fonts.ShopFont, points) * amountScale;
    const float goldW = g_pScene->GetTextWidth(map.Fonts.ShopFont, gold) * amountScale;
    // This sum has to match the steps taken while drawing. Unscaled, points 30 wide give 5 + 27 +
    // 30 = 62, and gold 40 wide adds 27 + 10 + 40, making 139. The 10 is the gap of 5 between the
    // two costs and the 5 between the gold icon and its number.
    float row = static_cast<float>(ScaleXInt(5) + ScaleXInt(27)) + pointsW;
    if (withGold) row += static_cast<float>(ScaleXInt(27) + ScaleXInt(10)) + goldW;
    const auto titleW = static_cast<int32_t>(g_pScene->GetTextWidth(map.Fonts.TipsFont, title) * titleScale);
    const auto rowW = static_cast<int32_t>(row);
    int32_t left = 0, top = 0, width = 0;
    MarketScienceFrame(map, alpha, x, y, anchor, titleW > rowW ? titleW : rowW, ScaleYInt(19) + ScaleYInt(27), &left,
                       &top, &width);
    const uint32_t textAlpha = HintBoxTextAlpha(alpha);
    const int32_t centre = left + width / 2;
    g_pScene->DrawText(map.Fonts.TipsFont, title, static_cast<float>(centre - titleW / 2),
                       static_cast<float>(top + ScaleYInt(5)), titleScale, kMarketScienceWord,
                       textAlpha | kMarketScienceWhite, 0, -1, -1);
    // The icon is centred on the same line as the numbers, which are drawn around their vertical
    // middle. Unscaled, the centre is top + 37 and the icon starts at top + 24, right under the
    // title's line.
    const int32_t rowCentre = top + ScaleYInt(5) + ScaleYInt(19) + ScaleYInt(27) / 2;
    const int32_t iconTop = rowCentre - ScaleYInt(27) / 2;
    float rx = static_cast<float>(centre) + std::trunc(-row / 2.0f);
    // Draws one icon with its number and moves rx past both, so the calls must run from left to
    // right.
    auto amount = [&](int32_t kind, int32_t cost, const char16_t* text, float w) {
        MarketScienceIcon(map, kind, static_cast<int32_t>(rx), iconTop, textAlpha | kMarketScienceWhite);
        rx += static_cast<float>(ScaleXInt(27) + ScaleXInt(5));
        // A cost equal to the stock still counts as affordable and is green.
        const uint32_t tint = cost <= map.Economy.GetResourceStock(kind) ? kMarketScienceGreen : kMarketScienceRed;
        g_pScene->DrawText(map.Fonts.ShopFont, text, rx, static_cast<float>(rowCentre), amountScale, kMarketScienceWord,
                           textAlpha | tint, 0, -1, 0);
        rx = std::trunc(rx + w);
    };
    amount(kResourceScience, science.PointsCost, points, pointsW);
    if (withGold) {
        rx += static_cast<float>(ScaleXInt(5));
        amount(kResourceGold, science.GoldCost, gold, goldW);
    }
    std::free(points);
    std::free(gold);
}
}  // namespace

// Two centred lines, each a label, an icon and a number: the batch with the icon of the kind sold,
// then the price with the gold icon. The negated test also turns away an alpha that is not a
// number.
int32_t DrawMarketSellHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, int32_t kind) {
    if (!(alpha > 0.0f) || !g_pScene) return 1;
    const float scale = MarketScienceFit(map.Fonts.TipsFont, static_cast<float>(ScaleYInt(27)));
    const char16_t* labels[2] = {MarketScienceText(map, InterfaceEntry::SellHintLine1),
                                 MarketScienceText(map, InterfaceEntry::SellHintLine2)};
    char16_t* numbers[2] = {IntToText(g_ruleConstants.MarketBatchSize), IntToText(map.Economy.GetResourcePrice(kind))};
    const int32_t icons[2] = {kind, kResourceGold};
    float labelW[2] = {}, lineW[2] = {};
    for (int32_t k = 0; k < 2; ++k) {
        labelW[k] = g_pScene->GetTextWidth(map.Fonts.TipsFont, labels[k]) * scale;
        // The 10 covers the gaps of 5 on either side of the icon. Unscaled, a label of 60 and a
        // number of 20 give 27 + 10 + 60 + 20 = 117, the same span the drawing loop covers.
        lineW[k] = std::trunc(ScaleX(27.0f) + ScaleX(10.0f) + labelW[k] +
                              g_pScene->GetTextWidth(map.Fonts.TipsFont, numbers[k]) * scale);
    }
    if (lineW[0] < 1.0f) lineW[0] = 0.0f;
    const auto contentW = static_cast<int32_t>(lineW[0] > lineW[1] ? lineW[0] : lineW[1]);
    int32_t left = 0, top = 0, width = 0;
    MarketScienceFrame(map, alpha, x, y, anchor, contentW, ScaleYInt(27) + ScaleYInt(27), &left, &top, &width);
    const uint32_t colour = HintBoxTextAlpha(alpha) | kMarketScienceWhite;
    const auto centre = static_cast<float>(left + width / 2);
    for (int32_t k = 0; k < 2; ++k) {
        // Unscaled, the line centres fall at top + 18 and top + 45. Each line is then centred by
        // its own width, so the two labels need not start at the same x.
        const int32_t lineCentre = top + ScaleYInt(5) + ScaleYInt(27) / 2 + k * ScaleYInt(27);
        const float start = centre - lineW[k] / 2.0f;
        g_pScene->DrawText(map.Fonts.TipsFont, labels[k], start, static_cast<float>(lineCentre), scale,
                           kMarketScienceWord, colour, 0, -1, 0);
        const float ix = start + labelW[k] + ScaleX(5.0f);
        MarketScienceIcon(map, icons[k], static_cast<int32_t>(ix), lineCentre - ScaleYInt(27) / 2, colour);
        g_pScene->DrawText(map.Fonts.TipsFont, numbers[k], ix + ScaleX(27.0f) + ScaleX(5.0f),
                           static_cast<float>(lineCentre), scale, kMarketScienceWord, colour, 0, -1, 0);
        // The text from IntToText is released once its line is drawn; an early return added above
        // this loop would have to free both.
        std::free(numbers[k]);
    }
    return 1;
}

// Shows one panel, the first that applies: the cost when the science can be researched or already
// is, then missing sciences, then missing inhabitants, then missing buildings. Later reasons stay
// hidden until the earlier ones are met.
int32_t DrawScienceHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, CScience* science) {
    if (!(alpha > 0.0f) || !science || !g_pScene) return 1;
    if (science->CanResearch() || science->IsResearched()) {
        DrawScienceCostPanel(map, alpha, x, y, anchor, *science);
        return 1;
    }
    std::vector<const char16_t*> names;
    for (int32_t k = 0; k < science->Prerequisites.count; ++k) {
        const CScience* needed = map.Research.FindScience(science->Prerequisites[k]);
        // A prerequisite counts as missing until its progress reaches its cost, so 40 of 50 is
        // listed and 50 of 50 is not. Ids without a science are skipped.
        if (needed && needed->Progress < needed->PointsCost) names.push_back(g_pScene->GetText(needed->TitleTextId));
    }
    if (!names.empty()) {
        DrawScienceNameList(map, alpha, x, y, anchor, MarketScienceText(map, InterfaceEntry::ScienceMissingHeading),
                            names);
        return 1;
    }
    if (static_cast<float>(science->MinPopulation) > map.Economy.ShownPopulation) {
        // The shop's population panel says the same for a kind that waits for these inhabitants.
        CBuildingDesc waiting;
        // A temporary description that carries nothing but the threshold, since the shop's panel
        // takes a building kind rather than a number.
        waiting.PopulationThreshold = science->MinPopulation;
        DrawPopulationHint(map, alpha, x, y, anchor, &waiting);
        return 1;
    }
    // The array is filled by the science and freed by hand after the loop, before the list is
    // drawn.
    TArray<int32_t> ids;
    science->CollectConditionIds(&ids);
    for (int32_t k = 0; k < ids.count; ++k) {
        const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(ids[k]);
        // Only kinds with none placed are listed. The names vector is still empty here, because
        // missing sciences would have returned above.
        if (desc && desc->PlacedCount <= 0) names.push_back(desc->GetNameText());
    }
    ids.Free();
    // When no building is missing either, nothing is drawn, and the result is still 1.
    if (!names.empty())
        DrawScienceNameList(map, alpha, x, y, anchor, MarketScienceText(map, InterfaceEntry::BuildingsMissingHeading),
                            names);
    return 1;
}
