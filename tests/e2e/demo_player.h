#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/support/user_data_home.h"

class CMenu;
class CTipDesc;

// The whole program in the test process, over the demo data in a fresh run folder, played as a
// player plays it: mouse and key messages are posted to the window's queue and the message loop's
// own steps (peek, translate, dispatch, frame) take them. The clock is faked and moves a fixed
// step each frame, so a run never depends on the machine; pictures go to the recording device.
class DemoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Posts a message to the window's queue; Frame() hands it to the game.
    static void Post(uint32_t message, uint64_t wParam, int64_t lParam);
    // One turn of the message loop: every waiting message dispatched, the clock moved by
    // frameMs, then the game's frame.
    void Frame();
    // What a player looks at once each frame is drawn; nothing here.
    virtual void AfterFrame() {}
    void Frames(int32_t n);
    // Frames until the condition holds; false when it did not within the frames.
    bool FramesUntil(const std::function<bool()>& done, int32_t frames);
    // The pointer moved to a screen position, then a left click there, each in its own frame.
    void Click(int32_t x, int32_t y);
    void MoveTo(int32_t x, int32_t y);
    // A left click where the pointer already rests, as the window system reports one: the press
    // and the release with their position and no move before them.
    void ClickWhereThePointerRests();
    // Posts a right click where the pointer rests (its press and release); the next Frame() hands
    // it to the game.
    void PostRightClick() const;
    // A key pressed and let go (a virtual-key code), with its character where it has one.
    void Key(uint32_t vk);
    // Types the text as characters.
    void Type(const std::string& text);

    // The title screen: from the logo through the loader; false when it never came.
    bool ReachTitle();
    // Play pressed on the title screen and the level loaded; false when the game screen never came.
    bool PlayFromTitle();

    static CMenu* TopMenu();
    static std::string ShownTipName();
    // The screen centre of a window's control (its position plus half its size).
    static bool ControlCentre(const CMenu& menu, int32_t index, int32_t* x, int32_t* y);

    // The player game.ini names as the current one; empty: a first run, which asks for a name.
    std::string player_ = "Ada";
    uint64_t clockMs_ = 0;
    int32_t lastX_ = 0, lastY_ = 0;  // where the pointer was last moved
    int32_t frameMs_ = 100;
    GameRun run_;
    std::filesystem::path previous_;
    UserDataHome userDataHome_;
};
