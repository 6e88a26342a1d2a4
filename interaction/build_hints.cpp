// The cost panel of a building shop card and its twin beside the pointer while a new building is
// placed, and the panel of the population a kind still waits for.
#include <cmath>

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/scene/scene.h"
#include "interaction/cost_panel.h"
#include "interaction/hint_box_layout.h"
#include "settlement/buildings/building_desc.h"
#include "world/map.h"

namespace {
// Measures the text first, sizes a framed box around it and only then draws. Both building panels
// go through DrawBuildCostPanel, which leaves measuring and drawing to the shared cost panel code.
// The population panel lays out its own two lines with MeasurePopulationLine. The helpers use
// g_pScene unchecked, so the CMap methods test it before calling them.
constexpr uint32_t kBuildHintWord = 0x65010404;

const char16_t* BuildHintText(CMap& map, InterfaceEntry entry) {
    return g_pScene->GetText(map.GetInterfaceSprite(entry));
}

// The build panel with its box's left edge given or centred on x; top at y.
void DrawBuildCostPanel(CMap& map, float alpha, int32_t x, int32_t y, bool centred, int32_t builders,
                        const TArray<CResource*>* cost, const char16_t* name) {
    CostPanel panel;
    MeasureCostPanel(map, &panel, BuildHintText(map, InterfaceEntry::BuildButtonHint), name, builders, cost);
    const int32_t bw = panel.contentWidth + ScaleXInt(14), bh = panel.contentHeight + ScaleYInt(10);
    // The halving is done in floats and the result cut: for x 100 and a box 51 wide, 100 - 25.5 =
    // 74.5 gives 74, where integer halves would give 75.
    int32_t left = centred ? static_cast<int32_t>(static_cast<float>(x) - static_cast<float>(bw) / 2.0f) : x;
    int32_t top = y;
    // This may move left and top, so it has to run before anything is drawn from them.
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    DrawCostPanel(map, panel, left, top, bw, bh, alpha, false);
}

// A label and its number on one line: the line's width and where the number starts.
struct PopulationHintLine {
    const char16_t* label = nullptr;
    char16_t digits[16] = {};
    float numberAt = 0.0f;  // from the line's start
    int32_t width = 0;
};

// Both results are already multiplied by scale, so the caller adds numberAt to the line's start as
// it is. The gap follows the screen width: 5 pixels at 1024, 10 at 2048. A null label measures 0
// but keeps the gap. The label is only pointed to, while the digits are held in the struct.
PopulationHintLine MeasurePopulationLine(CMap& map, const char16_t* label, int32_t n, float scale) {
    PopulationHintLine line;
    line.label = label;
    CostPanelDigits(n, line.digits);
    const float gap = static_cast<float>(g_pScene->GetScreenWidth()) * 5.0f / 1024.0f;
    const float labelWidth = label ? g_pScene->GetTextWidth(map.TipsFont, label) : 0.0f;
    line.numberAt = (labelWidth + gap) * scale;
    line.width = static_cast<int32_t>((labelWidth + gap + g_pScene->GetTextWidth(map.TipsFont, line.digits)) * scale);
    return line;
}
}  // namespace

int32_t CMap::DrawBuildHint(float alpha, int32_t x, int32_t y, int32_t builders, const TArray<CResource*>* cost,
                            const char16_t* name) {
    if (alpha > 0.0f && g_pScene) DrawBuildCostPanel(*this, alpha, x, y, true, builders, cost, name);
    return 1;
}

int32_t CMap::DrawPlacementBuildHint(float alpha, int32_t x, int32_t y, int32_t builders,
                                     const TArray<CResource*>* cost, const char16_t* name) {
    if (alpha > 0.0f && g_pScene) DrawBuildCostPanel(*this, alpha, x, y, false, builders, cost, name);
    return 1;
}

int32_t CMap::DrawPopulationHint(float alpha, int32_t x, int32_t y, int32_t anchor, const CBuildingDesc* desc) {
    if (!desc || !(alpha > 0.0f) || !g_pScene) return 1;
    // Reaching the threshold exactly ends the hint. The shown population is compared with its
    // fraction: 49.5 against 50 still draws.
    if (!(static_cast<float>(desc->PopulationThreshold) > ShownPopulation)) return 1;
    const float line = g_pScene->GetFontHeight(TipsFont);
    // The font is only ever shrunk to its 19-unit slot: a line of 38 pixels in a slot of 19 gives
    // 0.5, a smaller font stays at 1.
    const float u = line > static_cast<float>(ScaleYInt(19)) ? static_cast<float>(ScaleYInt(19)) / line : 1.0f;
    const PopulationHintLine lines[2] = {
        MeasurePopulationLine(*this, BuildHintText(*this, InterfaceEntry::PopulationNeededText),
                              desc->PopulationThreshold, u),
        MeasurePopulationLine(*this, BuildHintText(*this, InterfaceEntry::PopulationNowText),
                              TruncToIntClamped(ShownPopulation), u)};
    const int32_t contentW = lines[0].width > lines[1].width ? lines[0].width : lines[1].width;
    const int32_t bw = contentW + ScaleXInt(14), bh = ScaleYInt(19) + ScaleYInt(19) + ScaleYInt(10);
    int32_t left = x - bw / 2, top = anchor < 0 ? y - bh : y;
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    DrawHintButtonFrame(left, top, bw, bh, alpha, 0);
    const uint32_t colour = CostPanelTextColour(alpha);
    // Taken after the box was moved, so the text follows the frame.
    const float centre = static_cast<float>(left + bw / 2);
    for (int32_t k = 0; k < 2; ++k) {
        // Each line is centred by its own width, so the two numbers need not stand under each
        // other.
        const float start = centre - static_cast<float>(lines[k].width) / 2.0f;
        const auto lineTop = static_cast<float>(top + ScaleYInt(5) + k * ScaleYInt(19));
        if (lines[k].label)
            g_pScene->DrawText(TipsFont, lines[k].label, start, lineTop, u, kBuildHintWord, colour, 0, -1, -1);
        g_pScene->DrawText(TipsFont, lines[k].digits, start + lines[k].numberAt, lineTop, u, kBuildHintWord, colour, 0,
                           -1, -1);
    }
    return 1;
}
