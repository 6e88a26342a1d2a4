// The quest announcement and status window's drawing: the darkening and the background, the
// start dialog while it plays, otherwise the frame, the body, the award and the title block, then
// the buttons and the effects.
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "menus/ingame/quest_start_menu.h"
#include "menus/ingame/quest_window.h"
#include "world/map_access.h"
#include "world/records/quest.h"

void CQuestStartMenu::DrawWindow(CQuest& quest, float aa) {
    if (twoButtonLayout == 1) DrawPicture(underlayPicture, x + ScaleXInt(78), y + ScaleYInt(483), drawAlpha);
    DrawQuestSeparator(*this, separatorPicture, 200, aa);
    DrawQuestSeparator(*this, separatorPicture, 340, aa);
    DrawQuestFramePictures(*this, roundPicture, portraitPicture, titlePicture, aa);
    DrawQuestName(*this, nameFont, nameText, aa);
    if (!g_pMap) return;
    QuestBodyContext c;
    c.menu = this;
    c.mode = mode;
    c.nameFont = nameFont;
    c.bodyFont = bodyFont;
    c.awardTitle = awardTitle;
    c.timeText = timeText;
    c.titleLines = &titleLines;
    c.titleScale = titleScale;
    c.alpha = aa;
    const QuestBodyLayout layout = GetQuestBodyLayout(quest, mode);
    const float s = QuestCommonScale(WorldBuildingReg(), WorldResearch(), WorldRecords(), quest, c, layout);
    DrawQuestBody(WorldBuildingReg(), WorldResearch(), WorldEconomy(), quest, c, layout, s);
    DrawQuestAward(WorldRecords(), WorldEconomy(), quest, c, s);
    DrawQuestTitleLines(quest, c, s);
}

int32_t CQuestStartMenu::Draw() { return DrawPage(kStartDialog); }
