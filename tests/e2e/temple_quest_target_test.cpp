// The temple quest's target in the demo start save, as a new player's game loads it: one building
// stands on the temple ground under the name the quest's goal line gives it, of a kind whose
// removal from there leaves the quest's pile, and no such pile lies anywhere before it is pulled down.
#include <gtest/gtest.h>

#include <string>

#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/e2e_support.h"
#include "world/interface_entries.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/records/quest.h"

namespace {
constexpr int32_t kTargetQuest = 103, kTargetKindFirst = 47, kTargetKindLast = 54, kTargetPile = 110;

class TempleQuestTargetTest : public DemoLevelTest {
protected:
    TempleQuestTargetTest() : DemoLevelTest(u"temple quest target") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_pScene->LoadGameSave("", 1);
    }
    void TearDown() override {
        if (g_pScene) g_pScene->Clear();
        DemoLevelTest::TearDown();
    }
    static std::u16string Text(int32_t id) {
        const char16_t* t = id >= 0 ? g_pScene->GetText(id) : nullptr;
        return t ? std::u16string(t) : std::u16string();
    }
    static std::u16string EntryText(InterfaceEntry entry) { return Text(WorldRecords().GetInterfaceSprite(entry)); }
    static std::u16string KindName(int32_t desc) {
        const CBuildingDesc* kind = WorldBuildingReg().GetBuildingDesc(desc);
        return kind ? Text(kind->NameTextId) : std::u16string();
    }
};

TEST_F(TempleQuestTargetTest, OneBuildingTheGoalLineNamesStandsOnTheTempleGroundAndNoPileLiesYet) {
    const CQuest* quest = WorldQuestLog().FindQuestById(kTargetQuest);
    ASSERT_NE(quest, nullptr);
    const int32_t target = quest->TargetDescIndex;
    ASSERT_GE(target, kTargetKindFirst);
    ASSERT_LE(target, kTargetKindLast);
    const std::u16string name = KindName(target);
    ASSERT_FALSE(name.empty());
    EXPECT_NE(EntryText(InterfaceEntry::QuestKind10Goal).find(name), std::u16string::npos)
        << "the goal line does not name the building to pull down";
    int32_t named = 0;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        const CBuilding* b = WorldBuildingReg().Buildings[k];
        EXPECT_NE(b->DescIndex, kTargetPile)
            << "a pile of the temple quest lies at (" << b->Col << ", " << b->Row << ") before anything is pulled down";
        if (KindName(b->DescIndex) != name) continue;
        ++named;
        EXPECT_EQ(b->DescIndex, target);
        const CMapEllement* cell = WorldGrid().GetEllement(b->Col, b->Row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->TerrainType, Terrain::TempleGround);
        EXPECT_EQ(b->CanBeDestroyed(), 1) << "the destroy tool cannot pull it down";
    }
    EXPECT_EQ(named, 1);
}

}  // namespace
