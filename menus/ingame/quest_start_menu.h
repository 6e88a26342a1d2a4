#pragma once
#include <cstdint>
#include <string>

#include "menus/ingame/quest_window_base.h"

class CControl;
class CQuest;

// The window of a quest before it is finished, in two modes:
// - 0, the announcement (type 5), opened when the quest becomes active: a story quest first plays
//   its start dialog over the running world, then the window shows the goal, the time and the
//   award with one close button; the quest counts as started from the first frame of the fade-out.
// - 1, the status (type 8), opened from the quest's icon: the goal with its progress, and for
//   resource goals or quests with a skip price a button that hands the resources in or pays the
//   skip price.
// The window keeps only the quest's id and finds the quest again whenever it needs it.
class CQuestStartMenu : public CQuestWindow {
public:
    // The dialog list the announcement plays: the start pages.
    static constexpr int32_t kStartDialog = 0;

    CQuestStartMenu(CQuest* quest, int32_t mode);
    ~CQuestStartMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;

    int32_t twoButtonLayout = 0;
    int32_t mode = 0;
    int32_t awardTitle = -1;
    int32_t timeText = -1;
    int32_t underlayPicture = -1;

protected:
    // The buttons of the mode and the quest; the close button is the default button.
    void CreateControls() override;

private:
    // The caption fitted into 48 high and the width limit; its width, 0 without the text.
    int32_t FitCaption(int32_t text, int32_t limit) const;
    CControl* NewBigButton(int32_t caption, int32_t w);
    CControl* NewSmallButton(int32_t caption, int32_t w, int32_t top);
    void AddButtons();
    void DrawWindow(CQuest& quest, float aa) override;
};

// The close button: an announcement fades out and shows the quest's start tip; a status window
// fades out. 1.
int32_t OnQuestWindowClose(CControl* control);
// The status window's action buttons: hand the resources in, pay the skip price, or either,
// as the stock allows. Each closes the window. 1.
int32_t OnQuestStartAccept(CControl* control);
int32_t OnQuestStartReward(CControl* control);
int32_t OnQuestStartConfirm(CControl* control);
// The action buttons' hints: the list they take from the stock with its text. 1.
int32_t DrawQuestStartHint(CControl* control, float alpha);
int32_t DrawQuestAcceptHint(CControl* control, float alpha);
int32_t DrawQuestConfirmHint(CControl* control, float alpha);
