// The story's figures in the demo start save, as a new player's game loads them: the panel of a
// spider or of a quest giver offers no Open for builders, wood and stone, and while the spiders'
// quest runs a spider's panel offers the Tear down its quest names, at the quest's price.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/map_access.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

namespace {
constexpr int32_t kSpiderQuest = 112;
constexpr int32_t kOpenButton = 6, kTearDownButton = 8;
constexpr float kSpiderPrice = 100.0f;

class StoryFiguresPanelTest : public StartVillageTest {
protected:
    StoryFiguresPanelTest() : StartVillageTest(u"story figures panel") {}
    static CBuilding* FirstOfKind(int32_t desc) {
        for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k)
            if (CBuilding* b = WorldBuildingReg().Buildings[k]; b && b->DescIndex == desc) return b;
        return nullptr;
    }
    // Selects the building alone, brings it before the camera and draws its panel.
    static void ShowPanelOf(CBuilding& target) {
        for (int32_t k = 0; k < WorldBuildingReg().Buildings.count; ++k)
            if (CBuilding* b = WorldBuildingReg().Buildings[k]) b->IsSelected = 0;
        g_pMap->Camera.CameraX = std::round(512.0f - CBuildingTestAccess(target).AnchorX);
        g_pMap->Camera.CameraY = std::round(520.0f - CBuildingTestAccess(target).AnchorY);
        target.IsSelected = 1;
        g_pScene->mouseX = 1000;
        g_pScene->mouseY = 20;
        e2e::DrawMapFrame(e2e::kBlackGround);
    }
};

// Opening is the builders' way with junk and treasures; the marsh folk's camp, the four spiders, the
// lost child, Old Vornak's tent and the victor's camp stay until their quest's rules or the hand take
// them away.
TEST_F(StoryFiguresPanelTest, NoSpiderOrGiverOffersOpen) {
    const struct {
        int32_t desc;
        const char* who;
    } figures[] = {{114, "the marsh folk camp"}, {115, "spider 115"},       {116, "spider 116"},
                   {117, "spider 117"},          {118, "spider 118"},       {119, "the lost child"},
                   {123, "Old Vornak's tent"},   {137, "the victor's camp"}};
    CControl* open = FindMapHud(*g_pMap)->GetHintButton(kOpenButton);
    ASSERT_NE(open, nullptr) << "the panels have no Open button";
    for (const auto& f : figures) {
        CBuilding* figure = FirstOfKind(f.desc);
        ASSERT_NE(figure, nullptr) << f.who << " is not on the map";
        ShowPanelOf(*figure);
        EXPECT_EQ(open->visible, 0) << f.who << "'s panel offers Open";
        EXPECT_FALSE(figure->HasNextLevel()) << f.who << " has a level to open it by";
    }
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// While the quest runs, a spider's panel offers Tear down, and the button takes the spider away for
// the quest's 100 mana.
TEST_F(StoryFiguresPanelTest, ASpidersPanelTearsItDownForTheQuestsPrice) {
    CMap& map = *g_pMap;
    CQuest* quest = WorldQuestLog().FindQuestById(kSpiderQuest);
    ASSERT_NE(quest, nullptr);
    CBuilding* spider = FirstOfKind(115);
    ASSERT_NE(spider, nullptr);
    const int32_t id = spider->Id;
    map.ManaBar.ManaMax = map.ManaBar.ManaMaxBase = 150.0f;
    map.ManaBar.Mana = map.ManaBar.ShownMana = 150.0f;
    quest->IsActive = 1;
    quest->SetStarted();
    ShowPanelOf(*spider);
    CControl* tearDown = FindMapHud(map)->GetHintButton(kTearDownButton);
    ASSERT_NE(tearDown, nullptr);
    ASSERT_EQ(tearDown->visible, 1) << "the spider's panel offers no Tear down while its quest runs";
    EXPECT_EQ(tearDown->enabled, 1);
    e2e::ClickAt(tearDown->x + tearDown->width / 2, tearDown->y + tearDown->height / 2);
    e2e::StepGameScreen(20);
    const CBuilding* still = map.BuildingReg.FindBuilding(id);
    EXPECT_TRUE(!still || still->PendingRemoval) << "the button left the spider standing";
    EXPECT_NEAR(map.ManaBar.Mana, 150.0f - kSpiderPrice, 1.0f) << "it did not take the quest's 100 mana";
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

}  // namespace
