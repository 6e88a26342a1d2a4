// The temple-and-swamp stage of the demo's story played on its own: the opening and the tutorial
// through the game's input, then a development-only set-up by rules calls that puts the village
// where the road quests leave it, then the stage itself through the game's input only.
#include <gtest/gtest.h>

#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"
#include "tests/support/building_test_access.h"
#include "world/map.h"
#include "world/map_debug_keys.h"
#include "world/map_events.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {

class TempleSwampStageTest : public StoryPlayer {
protected:
    // DEVELOPMENT-ONLY SET-UP of the stage's starting point, by rules calls rather than input: the
    // quests before the stage (0, 7, 104, 160, 108) are finished with their rewards paid, the
    // sciences of the two roads are known and the sleeping stone is awake with its zone open, as
    // the road quests leave the village. The whole play-through reaches the same point by input.
    void SetUpWhereTheRoadQuestsEnd();
    // A stage that failed half way may leave the world's fast-forward on: it goes off with the test.
    void TearDown() override {
        DebugFastForward = 0;
        StoryPlayer::TearDown();
    }
};

void TempleSwampStageTest::SetUpWhereTheRoadQuestsEnd() {
    CMap& map = *g_pMap;
    // The road stage researched its sciences through the science window, whose first opening
    // showed the window's tip.
    map.Tips.ScienceTipPending = 0;
    for (int32_t id : {15, 29}) {
        CScience* science = map.Research.FindScience(id);
        ASSERT_NE(science, nullptr) << "no science " << id;
        science->Progress = science->PointsCost;
        UnlockBuildingGroup(map, id);
    }
    // The sleeping stone wakes as its quest's player wakes it: its condition met (a test that asks
    // for nothing holds), it grows a level and opens its zone over the next frames.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* b = map.BuildingReg.Buildings[k];
        if (!b || b->GetType() != 40 || !CBuildingTestAccess(*b).Condition) continue;
        delete CBuildingTestAccess(*b).Condition;
        CBuildingTestAccess(*b).Condition = new CConditionDesc();
    }
    for (int32_t id : {0, 7, 104, 160, 108}) {
        CQuest* quest = Quest(id);
        ASSERT_NE(quest, nullptr) << "no quest " << id;
        quest->IsActive = 1;
        quest->IsOffered = 0;
        quest->IsStarted = 1;
        quest->PayReward();
    }
}

TEST_F(TempleSwampStageTest, FromWhereTheRoadQuestsEndToTheSpidersQuest) {
    frameMs_ = 50;
    PlayOpening();
    if (HasFatalFailure()) return;
    PlayTutorial();
    if (HasFatalFailure()) return;
    SetUpWhereTheRoadQuestsEnd();
    if (HasFatalFailure()) return;
    PlayTempleAndSwampQuests();
    if (HasFatalFailure()) return;
    // Where the stage leaves the village: both quests done, the spiders' quest offered at its giver.
    EXPECT_TRUE(Quest(103)->IsFinished || Quest(103)->IsRemoved);
    EXPECT_TRUE(Quest(110)->IsFinished || Quest(110)->IsRemoved);
    EXPECT_EQ(Quest(112)->IsOffered, 1);
}

}  // namespace
