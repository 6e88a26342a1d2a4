#pragma once
#include <cstdint>

#include "menus/ingame/menu.h"

class CQuest;

// Stand-ins until the time-out and completion windows land: each applies what closing its window does at once and
// closes on its first update, without pages, buttons or pictures.

// The time-out window (type 6): on its first update, after the quest has marked its time as
// spent, the quest's time starts again or the quest ends as failed; its time-out resources are
// taken either way.
class CQuestEndTimeMenu : public CMenu {
public:
    explicit CQuestEndTimeMenu(CQuest* quest);
    // Leaves the window to its first frame.
    int32_t Init() override;
    int32_t Update(float dt) override;
    int32_t questId = -1;
};

// The completion window (type 7): the reward is taken as its button takes it.
CMenu* NewQuestDoneMenu(CQuest* quest);
