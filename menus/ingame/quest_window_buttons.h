#pragma once
#include <cstdint>

class CControl;
class CQuest;

// Press callbacks of the later quest windows' buttons; each 1 and each closes its window. The
// announcement and status window's own are in quest_start_menu.h.
// The completion window: the reward is taken and the follow-ups start.
int32_t OnQuestDoneTakeReward(CControl* control);
// The time-out window: the quest restarts or ends, its time-out resources taken.
int32_t OnQuestEndTimeRestart(CControl* control);
// The buildings a finished quest leaves behind are marked for removal.
void MarkQuestBuildings(CQuest* quest);
