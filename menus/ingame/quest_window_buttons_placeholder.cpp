// Stand-ins until the quest windows land: a press does nothing.
#include "menus/ingame/quest_window_buttons.h"

int32_t OnQuestWindowClose(CControl*) { return 1; }
int32_t OnQuestStartAccept(CControl*) { return 1; }
int32_t OnQuestStartConfirm(CControl*) { return 1; }
int32_t OnQuestStartReward(CControl*) { return 1; }
int32_t OnQuestDoneTakeReward(CControl*) { return 1; }
int32_t OnQuestEndTimeRestart(CControl*) { return 1; }
