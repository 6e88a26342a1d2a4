#pragma once
#include <cstdint>

// The window types the factory knows.
enum MenuType : int32_t {
    MENU_TYPE_BUILD = 1,
    MENU_TYPE_MARKET = 2,
    MENU_TYPE_SCIENCE = 3,
    MENU_TYPE_SCIENCE_DONE = 4,
    MENU_TYPE_QUEST_ANNOUNCE = 5,
    MENU_TYPE_QUEST_END_TIME = 6,
    MENU_TYPE_QUEST_DONE = 7,
    MENU_TYPE_QUEST_STATUS = 8,
    MENU_TYPE_COMICS = 9,
    MENU_TYPE_TRADE_DONE = 10,
    MENU_TYPE_GAME_ADVERT = 11,
};

// 1 fading in, 2 open, 3 fading out.
enum MenuState : int32_t { MENU_STATE_FADE_IN = 1, MENU_STATE_OPEN = 2, MENU_STATE_FADE_OUT = 3 };

// An in-game window over the running game, kept on the scene's window stack. Only the fields and
// operations the scene uses so far.
class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    virtual int32_t UpdateMusic(float dt);
    virtual int32_t Update(float dt);
    virtual int32_t Draw();
    virtual int32_t OnRelease(int32_t code, int32_t position);
    virtual int32_t OnPress(int32_t code, int32_t position);
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    // Called once by the factory right after construction.
    virtual int32_t Init();

    int32_t modal = 1;     // while set anywhere on the stack, the world stands still
    int32_t closed = 0;    // the fade-out has ended; the scene runs the follow-up and deletes it
    int32_t opaque = 0;    // once open, hides the map and every window beneath it
    int32_t followUp = 0;  // 0 none, 1 open the science tree, 2 open the advert
    int32_t type = 0;      // MenuType
    int32_t state = MENU_STATE_FADE_IN;
    float fade = 0.0f;  // 0 hidden .. 1 fully shown
};

// The quest-completed window: its quest id is what the advert window that may follow reads.
class CQuestDoneMenu : public CMenu {
public:
    int32_t questId = -1;
};
