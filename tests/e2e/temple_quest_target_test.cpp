// The temple quest's target in the demo start save, as a new player's game loads it: one building
// stands on the temple ground under the name the quest's goal line gives it, of a kind whose
// removal from there leaves the quest's pile, and no such pile lies anywhere before it is pulled down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/controls/control.h"
#include "game/effects/lightning_effect.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/interface_entries.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_ellement.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/records/quest.h"

namespace {
// The first number is a quest id, looked up with FindQuestById; the other three are building
// description indexes, compared with TargetDescIndex and DescIndex. The kind range includes both
// its ends.
constexpr int32_t kTargetQuest = 103, kTargetKindFirst = 47, kTargetKindLast = 54, kTargetPile = 110;
constexpr int32_t kTearDownButton = 8;

// Each test starts from the save loaded on top of the demo level, and the text helpers turn ids
// from the game's tables into strings that can be compared.
class TempleQuestTargetTest : public DemoLevelTest {
protected:
    TempleQuestTargetTest() : DemoLevelTest(u"temple quest target") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be tested here before the scene is used.
        if (IsSkipped() || HasFatalFailure()) return;
        g_pScene->LoadGameSave("", 1);
        FindMapHud(*g_pMap)->PreloadInterface();
    }
    void TearDown() override {
        // Tear-down also runs after a set-up that stopped early, when there may be no scene to
        // clear.
        if (g_pScene) g_pScene->Clear();
        DemoLevelTest::TearDown();
    }
    // A negative id or a missing text gives an empty string, so callers must rule out empty before
    // they search with the result.
    static std::u16string Text(int32_t id) {
        const char16_t* t = id >= 0 ? g_pScene->GetText(id) : nullptr;
        return t ? std::u16string(t) : std::u16string();
    }
    // The number the table holds for this entry is used as a text id here, although the getter
    // speaks of a sprite.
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
    // An empty name would be found at position 0 of any goal line, and the check below would pass
    // without proving anything.
    ASSERT_FALSE(name.empty());
    EXPECT_NE(EntryText(InterfaceEntry::QuestKind10Goal).find(name), std::u16string::npos)
        << "the goal line does not name the building to pull down";
    int32_t named = 0;
    for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k) {
        const CBuilding* b = WorldBuildingReg().Buildings[k];
        EXPECT_NE(b->DescIndex, kTargetPile)
            << "a pile of the temple quest lies at (" << b->Col << ", " << b->Row << ") before anything is pulled down";
        // Buildings are matched by the name a player reads, not by index, so a second kind sharing
        // that name is counted too and fails the index check below.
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

// The marked building's panel offers Tear down while the quest runs, and not before; the button
// pulls it down for its price in mana, and the quest's pile lies where it stood.
TEST_F(TempleQuestTargetTest, TheMarkedBuildingsPanelTearsItDownAndLeavesThePile) {
    CMap& map = *g_pMap;
    e2e::LeaveActiveTip();
    CQuest* quest = WorldQuestLog().FindQuestById(kTargetQuest);
    ASSERT_NE(quest, nullptr);
    CBuilding* target = nullptr;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !target; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->DescIndex == quest->TargetDescIndex)
            target = map.BuildingReg.Buildings[k];
    ASSERT_NE(target, nullptr);
    // Copied now because the click may remove the building; afterwards it is looked up by id and
    // its cell is compared with the pile's.
    const int32_t id = target->Id, col = target->Col, row = target->Row;
    // A screen position is the map position plus the camera, so this puts the anchor at about
    // (512, 520): an anchor X of 900 gives a CameraX of -388.
    map.Camera.CameraX = std::round(512.0f - CBuildingTestAccess(*target).AnchorX);
    map.Camera.CameraY = std::round(520.0f - CBuildingTestAccess(*target).AnchorY);
    map.ManaBar.Mana = map.ManaBar.ShownMana = 50.0f;
    CControl* button = FindMapHud(map)->GetHintButton(kTearDownButton);
    ASSERT_NE(button, nullptr) << "the panels have no tear-down button";
    target->IsSelected = 1;
    g_pScene->mouseX = 1000;
    g_pScene->mouseY = 20;
    e2e::DrawMapFrame(e2e::kBlackGround);
    EXPECT_EQ(button->visible, 0) << "Tear down is offered before the quest asks for it";

    quest->IsActive = 1;
    quest->SetStarted();
    // The button's state is read only after a new frame is drawn, so the quest's start has a
    // chance to reach the panel.
    e2e::DrawMapFrame(e2e::kBlackGround);
    ASSERT_EQ(button->visible, 1) << "the marked building's panel offers no Tear down";
    EXPECT_EQ(button->enabled, 1);
    float centreX = 0.0f, centreY = 0.0f;
    target->GetSpriteCentre(&centreX, &centreY);
    // The count before the click is also the index of the new strike: with 0 before, the count
    // becomes 1 and the strike is item 0.
    const int32_t strikes = map.EffectLists.Lightnings.count;
    e2e::ClickAt(button->x + button->width / 2, button->y + button->height / 2);
    // The lightning strikes the building's picture, not the button over it.
    ASSERT_EQ(map.EffectLists.Lightnings.count, strikes + 1);
    const CLightningEffect* strike = map.EffectLists.Lightnings[strikes];
    EXPECT_NEAR(strike->x, centreX, 1.0f);
    EXPECT_NEAR(strike->y, centreY, 1.0f);
    e2e::StepGameScreen(20);
    const CBuilding* still = map.BuildingReg.FindBuilding(id);
    // Removal may be complete, with the id no longer found, or still pending on a listed building;
    // both count as pulled down.
    EXPECT_TRUE(!still || still->PendingRemoval) << "the button left the building standing";
    // The 50 mana set above less the price of 2 leaves 48.
    EXPECT_FLOAT_EQ(map.ManaBar.Mana, 48.0f) << "it did not take the hand's price of 2 mana";
    bool pile = false;
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map.BuildingReg.Buildings[k];
        pile = pile || (b && b->DescIndex == kTargetPile && b->Col == col && b->Row == row);
    }
    EXPECT_TRUE(pile) << "no pile lies where the building stood";
    EXPECT_EQ(quest->Progress, 1);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
