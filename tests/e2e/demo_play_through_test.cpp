// The demo level played from a new player's first tip, through the game's own input only: mouse
// and key messages posted to the window, the message loop's steps and the game's frames on the
// faked clock. Each step waits for what a player would see (a window, a tip, a quest in the
// journal) and fails naming the step it waited at.
#include <gtest/gtest.h>

#include "menus/frontend/ui_app_root.h"
#include "tests/e2e/story_player.h"

namespace {

class DemoPlayThroughTest : public StoryPlayer {};

TEST_F(DemoPlayThroughTest, FromTheFirstTipThroughEveryQuestToTheVictoryComics) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    PlayTutorial();
    if (HasFatalFailure()) return;
    PlayFirstQuests();
    if (HasFatalFailure()) return;
    PlayRoadQuests();
    if (HasFatalFailure()) return;
    PlayTempleAndSwampQuests();
    if (HasFatalFailure()) return;
    PlayToVictory();
}

class FirstRunTest : public DemoPlayerTest {
protected:
    FirstRunTest() { player_.clear(); }
};

// A first run asks for a name over the title screen; a click on Create with the default name
// makes the player and leaves the title screen in front.
TEST_F(FirstRunTest, CreateWithTheDefaultNameMakesThePlayer) {
    frameMs_ = 50;
    ASSERT_TRUE(FramesUntil([] { return GetAppRoot()->FindChild("MENU_PLAYER") != nullptr; }, 400));
    Frames(40);
    Click(512, 660);  // Create
    EXPECT_TRUE(FramesUntil([] { return GetAppRoot()->FindChild("MENU_PLAYER") == nullptr; }, 100))
        << "the name screen stayed after Create was clicked";
}

}  // namespace
