// The quest-completed window's drawing: the darkening, the done pages while they play, otherwise
// the frame with its congratulation pictures, what was achieved, the award and the title block,
// then the button and the effects.
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "game/windows/menu_parts.h"
#include "menus/ingame/quest_done_menu.h"
#include "menus/ingame/quest_window.h"
#include "world/map_access.h"
#include "world/records/quest.h"

namespace {
// The completed window's title block: centred on the column, its upper edge in the band 213 .. 262.
void QuestDoneTitleLines(const CMenu& menu, TFixArray<std::u16string>& lines, int32_t font, float s, float a) {
    if (!g_pScene || lines.Count() < 1) return;
    const int32_t n = lines.Count();
    const float h = g_pScene->GetFontHeight(font) * s;
    float top = static_cast<float>(menu.y + ScaleYInt(213)) + (static_cast<float>(ScaleYInt(49)) - n * h) / 2.0f;
    const uint32_t brown = MenuColour(0x33, 0x24, 0x14, a * 255.0f);
    for (int32_t i = 0; i < n; ++i, top += h)
        g_pScene->DrawText(font, lines[i].c_str(), static_cast<float>(menu.x + ScaleXInt(307)), top, s,
                           CMenu::kDrawWord, brown, 0, 0, -1);
}
}  // namespace

void CQuestDoneMenu::DrawWindow(CQuest& quest, float aa) {
    DrawQuestSeparator(*this, separatorPicture, 266, aa);
    DrawQuestSeparator(*this, separatorPicture, 340, aa);
    DrawQuestFramePictures(*this, roundPicture, portraitPicture, titlePicture, aa);
    DrawPicture(ribbonPicture, x + ScaleXInt(70), y + ScaleYInt(96), aa);
    DrawPicture(farmPicture, x + ScaleXInt(42), y + ScaleYInt(53), aa);
    DrawPicture(sciencePicture, x + ScaleXInt(449), y + ScaleYInt(45), aa);
    DrawPicture(congratulationPicture, x + ScaleXInt(145), y + ScaleYInt(101), aa);
    DrawQuestName(*this, nameFont, nameText, aa);
    if (!g_pMap) return;
    QuestBodyContext c;
    c.menu = this;
    c.mode = 2;
    c.nameFont = nameFont;
    c.bodyFont = bodyFont;
    c.awardTitle = awardTitle;
    c.timeText = -1;
    c.titleLines = &titleLines;
    c.titleScale = titleScale;
    c.alpha = aa;
    const QuestBodyLayout layout = GetQuestBodyLayout(quest, 2);
    const float s = QuestCommonScale(WorldBuildingReg(), WorldResearch(), WorldRecords(), quest, c, layout);
    DrawQuestBody(WorldBuildingReg(), WorldResearch(), WorldEconomy(), quest, c, layout, s);
    DrawQuestAward(WorldRecords(), WorldEconomy(), quest, c, s);
    QuestDoneTitleLines(*this, titleLines, bodyFont, s, aa);
}

int32_t CQuestDoneMenu::Draw() { return DrawPage(kDoneDialog); }
