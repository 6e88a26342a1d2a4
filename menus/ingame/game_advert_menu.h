#pragma once
#include <cstdint>

#include "game/windows/menu.h"

class CQuest;

// The advert window (type 11) after the quest-completed window of quest 132 or 133: it plays the
// quest's done dialog over a darkened screen while the world goes on, with one large button that
// opens the more-games screen; a press elsewhere skips a dialog page. When the dialog has run out
// the darkening fades away and the window closes. Any other quest closes it at once.
class CGameAdvertMenu : public CMenu {
public:
    // The quest id is copied here: the window it comes from is deleted next.
    explicit CGameAdvertMenu(const int32_t* completedQuestId);
    ~CGameAdvertMenu() override = default;

    int32_t Update(float dt) override;
    int32_t Draw() override;
    int32_t OnPress(int32_t code, int32_t position) override;
    int32_t Init() override;

    // The quest, found again by its id; null once the world no longer has it.
    CQuest* Quest() const;

    int32_t questId = -1;
    int32_t dialogPhase = 0;  // 1 while the quest's done dialog plays
    float dialogTime = 0.0f;
    float dimFade = 0.0f;  // opacity of the darkening and of the button
};

// The advert's button: adds the more-games screen over the game and skips the dialog as far as
// its pages allow. 1.
int32_t OnGameAdvertMoreGames(CControl* button);
