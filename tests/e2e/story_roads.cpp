// The story's stage: quests 104, 160 and 108.
#include <gtest/gtest.h>

#include "settlement/buildings/building.h"
#include "tests/e2e/story_player.h"

void StoryPlayer::PlayRoadQuests() {
    // Quest 104: the wooden road's science, then a wooden road from the city hall to the eastern
    // field, laid piece by piece with the HUD's wooden-road tool. Its builders lay each piece.
    ASSERT_TRUE(ResearchScience(15, kTenMinutes));
    ASSERT_TRUE(WaitForQuestInJournal(104, 2000));
    ASSERT_TRUE(LayRoadFromCityHall(kWoodRoadTool, 20, 11, kTenMinutes));
    ASSERT_TRUE(PlayUntilQuestRewarded(104, 2000));

    // Quest 160: the sleeping stone wakes once the tribe has grown, which the quests' new villagers
    // have done by now; the player only watches it rise and collects the reward.
    ASSERT_TRUE(WaitForQuestInJournal(160, 2000));
    ASSERT_TRUE(PlayUntilQuestRewarded(160, kTenMinutes));
    const CBuilding* stone = BuildingOn(9, 22);
    ASSERT_NE(stone, nullptr) << "no sleeping stone at (9, 22)";
    EXPECT_GE(stone->Level, 1) << "quest 160 completed with the stone still asleep";

    // Quest 108: the stone road's science, then a stone road from the city hall into the land the
    // stone opened, to the southern hill; the player waits for the mine's stone as the road grows.
    ASSERT_TRUE(ResearchScience(29, kTenMinutes));
    ASSERT_TRUE(WaitForQuestInJournal(108, 2000));
    ASSERT_TRUE(LayRoadFromCityHall(kStoneRoadTool, 21, 38, kTenMinutes));
    ASSERT_TRUE(PlayUntilQuestRewarded(108, 2000));
}
