// The panel of the population a building kind still waits for, and the population now, in the bold
// tips font: what stands in the way reads as the other hints that say so.
#include "interaction/shop_hint.h"

#include "engine/core/screen_scale.h"
#include "engine/core/value_types.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "world/drawing/cost_panel.h"
#include "world/drawing/hint_box_layout.h"
#include "world/map.h"

namespace {
// Draws a framed panel of two centred lines, the population needed and the population now, for as
// long as the first is above the second. Both lines are measured before anything is drawn, because
// the wider one sets the frame's width, and the frame goes down before the text. One font scale
// serves measuring and drawing alike, which keeps the numbers beside their labels. The helpers use
// g_pScene unchecked and rely on the test at the start of DrawPopulationHint.
constexpr uint32_t kPopulationHintWord = 0x65010404;

const char16_t* PopulationHintText(CMap& map, InterfaceEntry entry) {
    return g_pScene->GetText(map.Records.GetInterfaceSprite(entry));
}

// A label and its number on one line: the line's width and where the number starts.
struct PopulationHintLine {
    const char16_t* label = nullptr;
    // Held inside the line itself, so the text travels with the returned struct; the label is only
    // a borrowed pointer.
    char16_t digits[16] = {};
    float numberAt = 0.0f;  // from the line's start
    int32_t width = 0;
};

PopulationHintLine MeasurePopulationLine(CMap& map, const char16_t* label, int32_t n, float scale) {
    PopulationHintLine line;
    line.label = label;
    CostPanelDigits(n, line.digits);
    // Five pixels on a screen 1024 wide, ten on one 2048 wide.
    const float gap = static_cast<float>(g_pScene->GetScreenWidth()) * 5.0f / 1024.0f;
    const float labelWidth = label ? g_pScene->GetTextWidth(map.Fonts.TipsBigFont, label) : 0.0f;
    line.numberAt = (labelWidth + gap) * scale;
    line.width =
        static_cast<int32_t>((labelWidth + gap + g_pScene->GetTextWidth(map.Fonts.TipsBigFont, line.digits)) * scale);
    return line;
}
}  // namespace

int32_t DrawPopulationHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, const CBuildingDesc* desc) {
    if (!desc || !(alpha > 0.0f) || !g_pScene) return 1;
    // Reaching the threshold exactly already hides the panel.
    if (!(static_cast<float>(desc->PopulationThreshold) > map.Economy.ShownPopulation)) return 1;
    const int32_t font = map.Fonts.TipsBigFont;
    const float line = g_pScene->GetFontHeight(font);
    // Shrinks a tall font to the line height but does not enlarge a small one: a height of 38
    // against 19 gives 0.5.
    const float u = line > static_cast<float>(ScaleYInt(19)) ? static_cast<float>(ScaleYInt(19)) / line : 1.0f;
    // The current population is cut, not rounded, so 49.9 against a threshold of 50 reads 49 and
    // not a puzzling 50.
    const PopulationHintLine lines[2] = {
        MeasurePopulationLine(map, PopulationHintText(map, InterfaceEntry::PopulationNeededText),
                              desc->PopulationThreshold, u),
        MeasurePopulationLine(map, PopulationHintText(map, InterfaceEntry::PopulationNowText),
                              TruncToIntClamped(map.Economy.ShownPopulation), u)};
    const int32_t contentW = lines[0].width > lines[1].width ? lines[0].width : lines[1].width;
    const int32_t bw = contentW + ScaleXInt(14), bh = ScaleYInt(19) + ScaleYInt(19) + ScaleYInt(10);
    // A negative anchor puts the box above y, any other hangs it below.
    int32_t left = x - bw / 2, top = anchor < 0 ? y - bh : y;
    KeepHintBoxOnScreen(&left, &top, bw, bh);
    map.HintPictures.DrawButtonFrame(left, top, bw, bh, alpha, 0);
    const uint32_t colour = CostPanelTextColour(alpha);
    // Taken after the box was moved onto the screen, so the text follows it.
    const float centre = static_cast<float>(left + bw / 2);
    for (int32_t k = 0; k < 2; ++k) {
        const float start = centre - static_cast<float>(lines[k].width) / 2.0f;
        const auto lineTop = static_cast<float>(top + ScaleYInt(5) + k * ScaleYInt(19));
        // Without a label the number is still drawn, one gap in from the line's start.
        if (lines[k].label)
            g_pScene->DrawText(font, lines[k].label, start, lineTop, u, kPopulationHintWord, colour, 0, -1, -1);
        g_pScene->DrawText(font, lines[k].digits, start + lines[k].numberAt, lineTop, u, kPopulationHintWord, colour, 0,
                           -1, -1);
    }
    return 1;
}
