// The time-out window's drawing: the darkening, the time-out pages while they play, otherwise the
// frame with the angry portrait, the headline, the title block, the time limit and the penalty
// row, then the button and the effects.
#include <algorithm>
#include <vector>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_end_time_menu.h"
#include "menus/ingame/quest_window.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// The centre line of the text column in unscaled layout units; it goes through ScaleXInt before
// use.
constexpr int32_t kEndTimeColumnX = 307;

uint32_t EndTimeBrown(float a) { return MenuColour(0x33, 0x24, 0x14, a * 255.0f); }

// The scale from 1 lowered so that the text fits the width and the font's line the height.
float EndTimeFit(int32_t font, const char16_t* text, float maxWidth, float maxHeight) {
    // Text is never enlarged. The second test uses the scale already found, so the smaller of the
    // two wins: a width of 880 against 440 gives 0.5, and a line height of 120 is then 60, over a
    // limit of 50, which lowers it to about 0.42. The tests for zero keep the divisions defined.
    float s = 1.0f;
    const float width = g_pScene->GetTextWidth(font, text);
    if (width * s > maxWidth && width > 0.0f) s = maxWidth / width;
    const float height = g_pScene->GetFontHeight(font);
    if (height * s > maxHeight && height > 0.0f) s = maxHeight / height;
    return s;
}
}  // namespace

void CQuestEndTimeMenu::DrawPenaltyRow(CQuest& quest, float aa) {
    // Nothing is drawn for an empty list. Null entries are left out below, which is why the row is
    // given the size of items and not the count of the list.
    if (quest.TimeOutResources.count == 0 || !g_pMap) return;
    std::vector<QuestRowItem> items;
    for (int32_t k = 0; k < quest.TimeOutResources.count; ++k)
        if (const CResource* r = quest.TimeOutResources[k])
            items.push_back({WorldEconomy().GetResourceIcon(r->Kind), MenuNumber(r->Stock), EndTimeBrown(aa)});
    const float line = g_pScene->GetFontHeight(bodyFont);
    const float size = static_cast<float>(ScaleXInt(54));
    // The line is shrunk to the icon size but never stretched: a line of 72 beside icons of 54
    // gives 0.75.
    const float s = line > size ? size / line : 1.0f;
    QuestDrawRow(*this, bodyFont, items.data(), static_cast<int32_t>(items.size()), ScaleXInt(54),
                 static_cast<float>(ScaleXInt(20)), static_cast<float>(ScaleXInt(10)),
                 static_cast<float>(y + ScaleYInt(415)), s, aa);
}

void CQuestEndTimeMenu::DrawWindow(CQuest& quest, float aa) {
    const bool restart = quest.RestartOnTimeOut != 0;
    // The separators frame the title band further down: 212 to 282 lies between 191 and 290 when
    // the quest restarts, 240 to 310 between 191 and 340 when it does not.
    if (restart)
        for (int32_t height : {191, 290, 388}) DrawQuestSeparator(*this, separatorPicture, height, aa);
    else
        for (int32_t height : {191, 340}) DrawQuestSeparator(*this, separatorPicture, height, aa);
    DrawQuestFramePictures(*this, roundPicture, portraitPicture, titlePicture, aa);
    DrawQuestName(*this, nameFont, nameText, aa);
    const float cx = static_cast<float>(x + ScaleXInt(kEndTimeColumnX));
    if (const char16_t* text = g_pScene->GetText(headline)) {
        const float s =
            EndTimeFit(nameFont, text, static_cast<float>(ScaleXInt(440)), static_cast<float>(ScaleYInt(50)));
        g_pScene->DrawText(nameFont, text, cx, static_cast<float>(y + ScaleYInt(156)), s, kDrawWord,
                           MenuColour(255, 255, 255, aa * 255.0f), 0, 0, 0);
    }
    if (titleLines.Count() > 0) {
        const int32_t n = titleLines.Count();
        const float h = g_pScene->GetFontHeight(bodyFont) * titleScale;
        // Centres the block in a band 70 high, the height given to LayOutTitle in the constructor.
        // Two lines of 20 leave 30 free, so the first starts 15 below the band's edge.
        float top = static_cast<float>(y + ScaleYInt(restart ? 212 : 240)) +
                    (static_cast<float>(ScaleYInt(70)) - static_cast<float>(n) * h) / 2.0f;
        for (int32_t i = 0; i < n; ++i, top += h)
            g_pScene->DrawText(bodyFont, titleLines[i].c_str(), cx, top, titleScale, kDrawWord, EndTimeBrown(aa), 0, 0,
                               -1);
    }
    const char16_t* format = g_pScene->GetText(timeText);
    if (quest.TimeLimit > 0.0f && format) {
        // Capped below the largest int32_t, about 2.147e9, since converting a float beyond it is
        // undefined. Fractions are cut off, so 125.7 shows as 2 and 5.
        const int32_t t = static_cast<int32_t>(std::min(quest.TimeLimit, 2.0e9f));
        const TextFormatArg args[2] = {TextFormatArg::Number(t / 60), TextFormatArg::Number(t % 60)};
        char16_t line[kQuestTextSize];
        FormatTextArgs(line, kQuestTextSize, format, args, 2);
        const float s = EndTimeFit(bodyFont, line, static_cast<float>(ScaleXInt(440)), ScaleY(27.0f));
        // A limit under one minute is red. It is the quest's whole limit that is shown and tested,
        // not the time left.
        const uint32_t colour = t < 60 ? MenuColour(255, 0, 0, aa * 255.0f) : EndTimeBrown(aa);
        g_pScene->DrawText(bodyFont, line, cx, static_cast<float>(y) + ScaleY(412.0f), s, kDrawWord, colour, t, 0, -1);
    }
    DrawPenaltyRow(quest, aa);
}

int32_t CQuestEndTimeMenu::Draw() { return DrawPage(kEndTimeDialog); }
