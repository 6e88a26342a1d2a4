// Stand-ins until the completion and time-out windows land: a press does nothing.
#include "menus/ingame/quest_window_buttons.h"

int32_t OnQuestDoneTakeReward(CControl*) { return 1; }
int32_t OnQuestEndTimeRestart(CControl*) { return 1; }
