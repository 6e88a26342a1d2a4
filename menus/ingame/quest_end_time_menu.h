#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "menus/ingame/quest_window_base.h"

class CControl;
class CQuest;

// The time-out window (type 6) of a timed quest whose time has run out. A story quest first plays
// its time-out pages over the running world while lightning strikes and, for punishment 0 (quake)
// or 1 (fire), its chosen buildings are damaged or set burning one after another; such a quest is
// then resolved without showing the page. Otherwise the page (the quest giver's angry portrait,
// the headline, the title, the time limit and the penalty list) shows with one button, which
// resolves the quest and takes the penalty. Resolving: a restartable quest runs its time again,
// any other quest is finished as failed. Other quests with punishment 0 or 1 are resolved on the
// first update without anything shown. The window keeps only ids: the quest's and its targets',
// each found again whenever it is needed (a target the world has removed is skipped).
class CQuestEndTimeMenu : public CQuestWindow {
public:
    // The dialog list the window plays: the time-out pages.
    static constexpr int32_t kEndTimeDialog = 1;
    // The time the punishment runs on after the pages, in seconds.
    static constexpr float kPunishmentExtra = 4.0f;
    // Random strikes stop this long before the punishment ends.
    static constexpr float kStrikeStopBefore = 1.5f;

    explicit CQuestEndTimeMenu(CQuest* quest);
    ~CQuestEndTimeMenu() override;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;

    // The quest runs its time again (restartable) or is finished as failed.
    static void Resolve(CQuest& quest);

    int32_t timeText = -1;
    int32_t headline = -1;
    TArray<int32_t> targets;  // building ids, in the order they are hit
    float strikeTimer = 0.0f;

protected:
    // The one button, the default button.
    void CreateControls() override;

private:
    // The buildings the punishment kind hits: the qualifying ones on visible cells, then the rest
    // of the building list up to the count, then random ones dropped down to the count.
    void ChooseTargets(CQuest& quest);
    void UpdateDialogPhase(float dt);
    // The targets due between t0 and t1 are struck; every due target still standing is damaged
    // (quake) or set burning (fire) again when it is not so.
    void Punish(int32_t punishment, float total, float t0, float t1);
    void DrawWindow(CQuest& quest, float aa) override;
    void DrawPenaltyRow(CQuest& quest, float aa);
};

// The button: a quest out of time and not finished is resolved and pays its penalty list; the
// time-out tip and (for a finished quest) the follow-up quests come in every case with a quest,
// and the window fades out. 1.
int32_t OnQuestEndTimeRestart(CControl* control);
