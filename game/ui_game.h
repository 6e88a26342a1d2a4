#pragma once
#include "game/ui_base_menu.h"

// The screen of the running game ("GAME_WND"): it holds no controls of its own and hands input,
// the update steps and drawing to the shell's overlay container and the scene. Made once, hidden,
// and then shown and hidden for the whole run; its Update and Draw do not look at the hidden flag.
class UIGame : public UIBaseMenu {
public:
    // Makes [main] cur_player the current player and applies its sound and music volumes.
    UIGame();
    ~UIGame() override = default;

    int32_t OnKeyDown(int32_t code, int32_t param) override;
    int32_t OnKeyUp(int32_t code, int32_t param) override;
    int32_t OnChar(int32_t code, int32_t param) override;
    int32_t OnMouseMove(int32_t code, int32_t param) override;
    int32_t Update(int32_t ms) override;
    int32_t Draw() override;

private:
    // The pointer moves over the screens in front of the game (the title, the loading screen, the
    // pause menu) reach the scene only as its position: the game comes back under the pointer where
    // it really is, and the map shows nothing for a place the pointer never was.
    void FollowPointerBehindScreens();
};
