#pragma once
#include <cstdint>

class CControl;
class CQuest;

// Press callbacks of the quest windows' buttons; each 1 and each closes its window.
// The start window's close button: the quest's start tip.
int32_t OnQuestWindowClose(CControl* control);
// The journal card's done button: the quest is completed.
int32_t OnQuestStartAccept(CControl* control);
// The journal card's done-or-skip button of a quest with a buy-out cost.
int32_t OnQuestStartConfirm(CControl* control);
// The journal card's skip button: the reward is paid.
int32_t OnQuestStartReward(CControl* control);
// The completion window: the reward is taken and the follow-ups start.
int32_t OnQuestDoneTakeReward(CControl* control);
// The time-out window: the quest restarts or ends, its time-out resources taken.
int32_t OnQuestEndTimeRestart(CControl* control);
// The buildings a finished quest leaves behind are marked for removal.
void MarkQuestBuildings(CQuest* quest);
