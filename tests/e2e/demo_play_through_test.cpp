// The demo level played from a new player's first tip, through the game's own input only: mouse
// and key messages posted to the window, the message loop's steps and the game's frames on the
// faked clock. Each step waits for what a player would see (a window, a tip, a quest in the
// journal) and fails naming the step it waited at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/settings.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building_types.h"
#include "tests/e2e/story_player.h"
#include "world/records/quest.h"

namespace {

class DemoPlayThroughTest : public StoryPlayer {
protected:
    // Each story quest whose places are buildings or piles showed, right after its window was
    // taken, a mark over one of them in sight or a pointer toward one: over what the player acts
    // on, not over the giver.
    void ExpectEveryBuildingQuestShowedItsWay() {
        constexpr int32_t kFirstSpider = 115, kLastSpider = 118, kSoldiersTent = 136;
        struct Case {
            int32_t quest;
            const char* place;
            bool (*is)(const ShownPlace&, const CQuest&);
        };
        const Case cases[] = {
            {7, "a junk pile", [](const ShownPlace& p, const CQuest&) { return p.type == BuildingType::Junk; }},
            {79, "a damaged building", [](const ShownPlace& p, const CQuest&) { return p.damaged; }},
            {160, "the rubble at the sleeping stone's foot",
             [](const ShownPlace& p, const CQuest&) { return p.type == BuildingType::Junk; }},
            {103, "the building on the temple ground",
             [](const ShownPlace& p, const CQuest& q) { return p.kind == q.TargetDescIndex; }},
            {112, "a spider",
             [](const ShownPlace& p, const CQuest&) { return p.kind >= kFirstSpider && p.kind <= kLastSpider; }},
            {131, "a bound soldiers' tent", [](const ShownPlace& p, const CQuest&) { return p.kind == kSoldiersTent; }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE("quest " + std::to_string(c.quest) + ", " + c.place);
            const CQuest* quest = Quest(c.quest);
            ASSERT_NE(quest, nullptr);
            const auto shown = waysShown_.find(c.quest);
            ASSERT_NE(shown, waysShown_.end()) << "the quest was never taken";
            EXPECT_FALSE(shown->second.empty()) << "neither a mark in sight nor a pointer right after its window";
            for (const ShownPlace& p : shown->second)
                EXPECT_TRUE(c.is(p, *quest))
                    << "a mark or pointer led to kind " << p.kind << " (type " << p.type << ")";
        }
    }
};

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
    if (HasFatalFailure()) return;
    ExpectEveryBuildingQuestShowedItsWay();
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

// The pointer came to rest on Create's place before the name screen opened (a click that skipped
// the logo), so the screen hears of no move: the focus stays on the name field, and a click where
// the pointer rests (no move before it) has to find the button itself. Return creates as well.
class FirstRunRestingPointerTest : public FirstRunTest {
protected:
    void CreateWithThePointerResting(bool click) {
        frameMs_ = 50;
        MoveTo(512, 660);  // over the logo, where Create will be
        ASSERT_TRUE(FramesUntil([] { return GetAppRoot()->FindChild("MENU_PLAYER") != nullptr; }, 400));
        Frames(40);
        if (click)
            ClickWhereThePointerRests();
        else
            Key(0x0D);
        EXPECT_TRUE(FramesUntil([] { return GetAppRoot()->FindChild("MENU_PLAYER") == nullptr; }, 100))
            << "the name screen stayed";
        char player[64] = {};
        cfgGetString("main", "cur_player", player, sizeof player);
        EXPECT_STREQ(player, "Chieftain");
    }
};

TEST_F(FirstRunRestingPointerTest, AClickWhereThePointerRestsCreates) { CreateWithThePointerResting(true); }

TEST_F(FirstRunRestingPointerTest, ReturnCreates) { CreateWithThePointerResting(false); }

}  // namespace
