// The places a running junk or finds quest points at: only the piles and finds whose clearing
// counts toward its goal.
#include <gtest/gtest.h>

#include <vector>

#include "settlement/buildings/building_types.h"
#include "tests/support/building_test_access.h"
#include "tests/world/paths/paths_fixture.h"
#include "world/map_access.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_targets.h"

namespace {

class QuestTargetsTest : public PathsWorldTest {
protected:
    void SetUp() override {
        PathsWorldTest::SetUp();
        LayOutGrid(20, 34);
        // Kinds 0 to 140, each a 1 x 1 pile of junk, or a find from 130 on.
        for (int32_t k = 0; k <= 140; ++k)
            AddKind(1, 1, k < 130 ? Code(BuildingType::Junk) : Code(BuildingType::SpecialObject));
    }
};

TEST_F(QuestTargetsTest, AJunkOrFindsQuestPointsOnlyAtWhatCountsTowardIt) {
    struct Case {
        int32_t kind;
        int32_t goalType;
        bool shown;
    };
    const Case cases[] = {
        {108, Code(BuildingType::Junk), true},            // a storm's pile
        {110, Code(BuildingType::Junk), false},           // the temple ground's pile: its own quest's
        {120, Code(BuildingType::Junk), false},           // a quest-made pile
        {123, Code(BuildingType::Junk), false},           // a quest-made pile
        {129, Code(BuildingType::Junk), true},            // another storm's pile
        {136, Code(BuildingType::SpecialObject), false},  // the bound soldiers' tent
        {137, Code(BuildingType::SpecialObject), false},  // a quest's find
        {138, Code(BuildingType::SpecialObject), true},   // a find of the map
        {108, Code(BuildingType::SpecialObject), false},  // a pile is no find
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CBuilding* pile = Place(c.kind, 6, 10);
        CQuest quest;
        quest.GoalKind = 2;
        quest.TargetTypeCode = c.goalType;
        quest.TargetCount = 2;
        quest.IsActive = 1;
        quest.IsStarted = 1;
        const std::vector<Vector2f> places = QuestTargetPoints(map_, quest);
        ASSERT_EQ(places.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(places[0].x, pile->GetCenter().x);
            EXPECT_EQ(places[0].y, pile->GetCenter().y);
        }
        pile->PendingRemoval = 1;  // leaving: no longer a place
    }
}

// The rubble at a sleeping stone's foot is its own quest's to clear (the stone wakes when that
// quest has it cleared): the junk quest points at the other piles.
TEST_F(QuestTargetsTest, TheJunkQuestLeavesASleepingStonesRubbleToItsQuest) {
    const int32_t stoneKind = AddKind(1, 1, Code(BuildingType::Obelisk));
    CBuilding* pile = Place(108, 6, 10);
    CQuest quest;
    quest.GoalKind = 2;
    quest.TargetTypeCode = Code(BuildingType::Junk);
    quest.TargetCount = 1;
    quest.IsActive = 1;
    quest.IsStarted = 1;
    const struct {
        const char* name;
        int32_t col, row;  // the cell the stone waits to see cleared
        size_t shown;
    } cases[] = {{"the pile's cell", 6, 10, 0}, {"another cell", 6, 12, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBuilding* stone = Place(stoneKind, 10, 10);
        auto* taken = new CConditionDesc();
        taken->QuestId = 160;
        taken->QuestState = 1;
        auto* cleared = new CConditionDesc();
        cleared->StateName = "NO_JUNK_AT";
        cleared->Col = c.col;
        cleared->Row = c.row;
        auto* both = new CConditionDesc();
        both->NodeType = 3;
        both->Children.Add(taken);
        both->Children.Add(cleared);
        CBuildingTestAccess(*stone).Condition = both;
        EXPECT_EQ(QuestTargetPoints(map_, quest).size(), c.shown);
        stone->PendingRemoval = 1;  // leaving: it waits for nothing
    }
    EXPECT_EQ(pile->PendingRemoval, 0);
}

// The sleeping stone's own quest points at the rubble the stone waits to see cleared, the thing
// the player acts on; at the stone once no rubble is left, and nowhere once it is awake.
TEST_F(QuestTargetsTest, TheSleepingStonesQuestPointsAtItsRubbleThenAtTheStone) {
    CMap* const before = g_pMap;
    g_pMap = &map_;  // the quest reads its target's kind from the world's map
    const int32_t stoneKind = AddKind(1, 1, Code(BuildingType::Obelisk));
    CBuilding* stone = Place(stoneKind, 10, 10);
    CBuilding* rubble = Place(108, 10, 11);
    const CBuilding* other = Place(108, 4, 20);  // a storm's pile: the junk quest's
    auto* cleared = new CConditionDesc();
    cleared->StateName = "NO_JUNK_AT";
    cleared->Col = rubble->Col;
    cleared->Row = rubble->Row;
    CBuildingTestAccess(*stone).Condition = cleared;
    CQuest quest;
    quest.GoalKind = 2;
    quest.TargetTypeCode = Code(BuildingType::Obelisk);
    quest.TargetDescIndex = stoneKind;
    quest.TargetMinLevel = 1;
    quest.TargetCount = 1;
    quest.IsActive = 1;
    quest.IsStarted = 1;
    const struct {
        const char* name;
        const CBuilding* place;  // null: none
    } steps[] = {{"the rubble lies", rubble}, {"the rubble cleared", stone}, {"the stone awake", nullptr}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.place == stone) rubble->PendingRemoval = 1;
        if (!step.place) stone->Level = 1;
        const std::vector<Vector2f> places = QuestTargetPoints(map_, quest);
        ASSERT_EQ(places.size(), step.place ? 1u : 0u);
        if (step.place) {
            EXPECT_EQ(places[0].x, step.place->GetCenter().x);
            EXPECT_EQ(places[0].y, step.place->GetCenter().y);
        }
    }
    EXPECT_EQ(other->PendingRemoval, 0);
    g_pMap = before;
}

}  // namespace
