#pragma once
#include <cstdint>
#include <string>

#include "menus/ingame/quest_window_base.h"

class CControl;
class CQuest;

// The quest-completed window (type 7): a story quest first plays its done pages over the running
// world, then the window congratulates the player with the quest giver's smiling portrait, what
// was achieved and the award, under falling rose leaves. Its one button (and Esc) takes the
// reward; the quest counts as finished from the first frame of the fade-out. The quests that end
// the story (132, 133) hand over to the advert window when the game shows adverts. The window
// keeps only the quest's id (also what the advert window that may follow reads).
class CQuestDoneMenu : public CQuestWindow {
public:
    // The dialog list the window plays: the done pages.
    static constexpr int32_t kDoneDialog = 2;

    explicit CQuestDoneMenu(CQuest* quest);
    ~CQuestDoneMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;

    int32_t awardTitle = -1;
    int32_t ribbonPicture = -1, farmPicture = -1, sciencePicture = -1, congratulationPicture = -1;

protected:
    // The reward button, the default button.
    void CreateControls() override;

private:
    void AddLeaves();
    void DrawWindow(CQuest& quest, float aa) override;
};

// The reward button: a quest not finished yet is finished and paid (resources, caravan or ship,
// found object, population, mana capacity); the done tip and the follow-up quests come in every
// case, and the window fades out. 1.
int32_t OnQuestDoneTakeReward(CControl* control);

// A quest counts as finished: shown fully, neither offered nor running; a caravan or ship quest
// leaves its offer mode for 2.
void FinishQuest(CQuest& quest);
