// The story's stage: quests 104, 160 and 108.
#include <gtest/gtest.h>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/records/quest.h"

CBuilding* StoryPlayer::PileBeside(const CBuilding& b) {
    CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        CBuilding* pile = map.BuildingReg.Buildings[k];
        if (!pile || pile->GetType() != BuildingType::Junk) continue;
        const Point2i d = map.Grid.GetCellDelta(b.Col, b.Row, pile->Col, pile->Row);
        if (d.x * d.x + d.y * d.y <= 2) return pile;
    }
    return nullptr;
}

void StoryPlayer::PlayRoadQuests() {
    // Quest 104: the wooden road's science, then a wooden road from the city hall to the eastern
    // field, laid piece by piece with the HUD's wooden-road tool. Its builders lay each piece.
    // From here on the player douses a fire that spreads, as the random fires have begun.
    douseFires_ = true;
    ASSERT_TRUE(ResearchScience(15, kTenMinutes));
    ASSERT_TRUE(WaitForQuestInJournal(104, 2000));
    ASSERT_TRUE(LayRoadFromCityHall(kWoodRoadTool, 20, 11, kTenMinutes));
    ASSERT_TRUE(PlayUntilQuestRewarded(104, 2000));

    // Quest 160: offered at the sleeping stone, whose quest bubble marks it on the map. The player
    // takes it there; the stone sleeps on until the player clears the rubble that lies beside it.
    ASSERT_TRUE(TakeQuestAtGiver(160, kTenMinutes)) << "quest 160 was never taken at the sleeping stone";
    const CBuilding* stone = BuildingOn(9, 22);
    ASSERT_NE(stone, nullptr) << "no sleeping stone at (9, 22)";
    CBuilding* rubble = PileBeside(*stone);
    ASSERT_NE(rubble, nullptr) << "no rubble beside the sleeping stone";
    Frames(100);
    EXPECT_EQ(stone->Level, 0) << "the stone woke with its rubble still lying beside it";
    EXPECT_FALSE(Quest(160)->IsFinished) << "quest 160 finished before the player did anything for it";
    ASSERT_TRUE(PressPanelButton(*rubble, kClearButton, kTenMinutes)) << "the rubble's clear button never came";
    ASSERT_TRUE(PlayUntilQuestRewarded(160, kTenMinutes));
    EXPECT_GE(stone->Level, 1) << "quest 160 completed with the stone still asleep";

    // Quest 108: the stone road's science, then a stone road from the city hall into the land the
    // stone opened, to the southern hill; the player waits for the mine's stone as the road grows.
    ASSERT_TRUE(ResearchScience(29, kTenMinutes));
    ASSERT_TRUE(WaitForQuestInJournal(108, 2000));
    ASSERT_TRUE(LayRoadFromCityHall(kStoneRoadTool, 21, 38, kTenMinutes));
    ASSERT_TRUE(PlayUntilQuestRewarded(108, 2000));
}
