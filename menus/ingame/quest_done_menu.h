#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"
#include "menus/ingame/menu.h"

class CControl;
class CQuest;

// The quest-completed window (type 7): a story quest first plays its done pages over the running
// world, then the window congratulates the player with the quest giver's smiling portrait, what
// was achieved and the award, under falling rose leaves. Its one button (and Esc) takes the
// reward; the quest counts as finished from the first frame of the fade-out. The quests that end
// the story (132, 133) hand over to the advert window when the game shows adverts. The window
// keeps only the quest's id and finds the quest again whenever it needs it.
class CQuestDoneMenu : public CMenu {
public:
    // The dialog list the window plays: the done pages.
    static constexpr int32_t kDoneDialog = 2;

    explicit CQuestDoneMenu(CQuest* quest);
    ~CQuestDoneMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;

    // The quest, found again by its id; null once the world no longer has it.
    CQuest* Quest() const;

    int32_t closeCaption = -1;
    int32_t awardTitle = -1;
    int32_t nameText = -1;
    int32_t roundPicture = -1, titlePicture = -1, separatorPicture = -1, portraitPicture = -1;
    int32_t ribbonPicture = -1, farmPicture = -1, sciencePicture = -1, congratulationPicture = -1;
    int32_t nameFont = -1, bodyFont = -1;
    int32_t questId = -1;  // also what the advert window that may follow reads
    int32_t dialogPhase = 0;
    float dialogTime = 0.0f;
    float dimAlpha = 0.0f;
    TFixArray<std::u16string> titleLines;
    float titleScale = 1.0f;

protected:
    // The reward button, the default button.
    void CreateControls() override;

private:
    void AddLeaves();
    void DrawWindow(CQuest& quest, float aa);
};

// The reward button: a quest not finished yet is finished and paid (resources, caravan or ship,
// found object, population, mana capacity); the done tip and the follow-up quests come in every
// case, and the window fades out. 1.
int32_t OnQuestDoneTakeReward(CControl* control);

// A quest counts as finished: shown fully, neither offered nor running; a caravan or ship quest
// leaves its offer mode for 2.
void FinishQuest(CQuest& quest);
