#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tfix_array.h"
#include "game/controls/control.h"
#include "game/windows/menu.h"

class CQuest;

// What the quest windows (announcement and status, completed, time-out) share as windows: the
// quest found again by its id, the frame's fonts and pictures, the dialog phase in which a story
// quest's pages play over the running world, the darkening that follows it, and the fade steps.
class CQuestWindow : public CMenu {
public:
    // Frees the background, the frame's pictures and the title lines.
    ~CQuestWindow() override;

    // The quest, found again by its id; null once the world no longer has it.
    CQuest* Quest() const;

    int32_t closeCaption = -1;
    int32_t nameText = -1;
    int32_t roundPicture = -1, titlePicture = -1, separatorPicture = -1, portraitPicture = -1;
    int32_t nameFont = -1, bodyFont = -1;
    int32_t questId = -1;
    int32_t dialogPhase = 0;
    float dialogTime = 0.0f;
    float dimAlpha = 0.0f;
    TFixArray<std::u16string> titleLines;
    float titleScale = 1.0f;

protected:
    // Modal, the world's menu and diary fonts, the quest background with the darkening, the round
    // frame, the ribbon title and the separator.
    CQuestWindow();
    // The quest giver's name by text number (section "QuestMenu").
    void SetQuestName(int32_t textNumber);
    // A text of a section laid out into the title lines in a box of the layout size.
    void LayOutTitle(const char* key, const char* section, int32_t boxWidth, int32_t boxHeight);
    // State 1 outside the dialog: the darkening and the fade rise, the sound plays as the window
    // starts to show, and at 1 the window is open; during the dialog only the drawn alpha follows.
    void StepFadeIn(float dt, const char* sound);
    // State 2: the darkening rises; outside the dialog the window shows fully.
    void StepOpen(float dt);
    // State 3: the fade falls with "quest_close" as it leaves 1, and at 0 the window is closed.
    void StepFadeOut(float dt);
    // The pages of a list play on; when they are over the window becomes modal. Without its quest
    // the window fades out.
    void StepDialog(int32_t list, float dt);
    // The darkening, then during the dialog the page of the list; otherwise the background, the
    // window's own drawing at the fade squared, the buttons and the effects. 1.
    int32_t DrawPage(int32_t list);
    // What the window draws over its background for its quest, at alpha aa.
    virtual void DrawWindow(CQuest& quest, float aa) = 0;
    // The big button centred on the column at the bottom, its caption fitted into 350 wide.
    CControl* NewQuestButton(int32_t caption, CControl::PressCallback onPress) const;
};
