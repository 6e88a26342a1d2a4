// The shop's tab lists and new marks, the kinds a rising population unlocks, the HUD buttons the
// player earns and the highlights of map objects.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/map_build_tabs.h"
#include "world/map_ellement.h"
#include "world/map_highlights.h"
#include "world/map_hud_controls.h"
#include "world/records/achivment_desc.h"
#include "world/records/condition_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/object_count_desc.h"
#include "world/records/quest.h"
#include "world/records/science.h"

class UnlockTips : public cTips {
public:
    void ShowTip(const char* tipName, float delay) override { shown.emplace_back(tipName, delay); }
    std::vector<std::pair<std::string, float>> shown;
};

class UnlockTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        g_randomSeed = 77;
        previousTips_ = g_pTips;
        g_pTips = &tips_;
        map_.Economy.ShownPopulation = 20.0f;
        map_.Economy.Population = 20;
    }
    void TearDown() override {
        g_pTips = previousTips_;
        SceneWorldTest::TearDown();
    }
    // A kind of the type code with a science of that cost (researched) when the cost is above 0.
    int32_t Kind(int32_t type, int32_t cost = 0, int32_t threshold = 0) {
        auto* d = new CBuildingDesc();
        d->TypeCode = type;
        d->PopulationThreshold = threshold;
        if (cost > 0) {
            d->ScienceId = 100 + map_.BuildingReg.BuildingDescs.count;
            AddFixtureScience(map_, d->ScienceId, true)->PointsCost = cost;
            map_.Research.FindScience(d->ScienceId)->Progress = cost;
        }
        map_.BuildingReg.BuildingDescs.Add(d);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    std::vector<int32_t> Tab(int32_t tab) {
        TArray<int32_t> list;
        GetBuildTabList(map_, tab, &list);
        return std::vector<int32_t>(list.items, list.items + list.count);
    }
    // The HUD: 39 disabled controls 16 wide at x = 20 × index.
    void MakeHud() {
        for (int32_t k = 0; k < 39; ++k) {
            auto* c = new CControl();
            c->enabled = 0;
            c->x = 20 * k;
            c->width = 16;
            c->height = 21;
            FindMapHud(map_)->HudControls.Add(c);
        }
    }
    UnlockTips tips_;
    cTips* previousTips_ = nullptr;
    BuildingSoundLog sounds_;
};

TEST_F(UnlockTest, ATabSortsEachPartByNeighbourExchangeTheAvailableFirst) {
    const int32_t house = Kind(0);
    const int32_t storage = Kind(7, 30);
    const int32_t barracks = Kind(14, 10);
    const int32_t hall = Kind(6);
    const int32_t late = Kind(15, 0, 50);
    const int32_t sooner = Kind(16, 0, 30);
    const int32_t field = Kind(8);
    Kind(99);  // in no tab
    EXPECT_EQ(Tab(1), (std::vector<int32_t>{hall, house, barracks, storage, sooner, late}));
    const std::vector<int32_t> all = Tab(0);
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], hall);
    EXPECT_EQ(std::vector<int32_t>(all.end() - 2, all.end()), (std::vector<int32_t>{sooner, late}));
    EXPECT_NE(std::find(all.begin(), all.begin() + 5, field), all.begin() + 5);

    // The shown population decides, not the population the notice has already raised.
    map_.Economy.Population = 60;
    EXPECT_EQ(Tab(1).back(), late);
    EXPECT_TRUE(Tab(5).empty());
    GetBuildTabList(map_, 1, nullptr);
    // A finished city hall leaves its tab; a construction site does not count.
    map_.BuildingReg.BuildingDescs[hall]->PlacedCount = 1;
    EXPECT_EQ(Tab(1).front(), house);
}

// A kind that a started quest's tool waits for (its science asks for one standing) leads its tab,
// for every goal whose tool or science needs one; not before the quest starts, nor after it ends,
// nor once the science is known or such a building stands.
TEST_F(UnlockTest, AKindARunningQuestWaitsForLeadsItsTab) {
    const int32_t field = Kind(8);
    const int32_t mill = Kind(10, 5);
    const int32_t well = Kind(12, 20);
    Kind(0);  // another tab
    map_.BuildingReg.BuildingDescs[well]->Levels.Add(new CBuildingLevelDesc());
    map_.BuildingReg.BuildingDescs[well]->Levels[0]->Work = 10.0f;
    const std::vector<int32_t> shopOrder{field, mill, well}, wellFirst{well, field, mill};
    ASSERT_EQ(Tab(2), shopOrder);

    struct Case {
        int32_t goal, science;
        bool byType;  // the science asks for a building of the well's type code, not of its kind
    };
    // The irrigation tool, the wooden and stone roads' tools, and a science to research.
    for (const Case& c :
         {Case{11, 28, false}, Case{8, 15, false}, Case{9, 29, false}, Case{3, 77, false}, Case{11, 28, true}}) {
        SCOPED_TRACE(c.goal);
        CScience* science = map_.Research.FindScience(c.science);
        if (!science) science = AddFixtureScience(map_, c.science, false);
        science->Progress = 0;
        delete science->Condition;
        science->Condition = new CConditionDesc();
        (c.byType ? science->Condition->TypeCode : science->Condition->DescIndex) = c.byType ? 12 : well;
        science->Condition->MinCount = 1;
        auto* quest = new CQuest();
        quest->Id = 500 + c.goal + (c.byType ? 100 : 0);
        quest->GoalKind = c.goal;
        quest->TargetScienceId = c.goal == 3 ? c.science : -1;
        map_.QuestLog.Quests.Add(quest);
        EXPECT_EQ(Tab(2), shopOrder);  // offered, not yet taken
        quest->IsStarted = 1;
        EXPECT_EQ(Tab(2), wellFirst);
        EXPECT_TRUE(IsKindQuestNeeds(map_, well));
        EXPECT_FALSE(IsKindQuestNeeds(map_, mill));
        EXPECT_EQ(Tab(0).front(), well);
        science->Progress = science->PointsCost;  // known: the tool is there
        EXPECT_EQ(Tab(2), shopOrder);
        science->Progress = 0;
        auto* standing = new CBuilding(well, 3, 3);
        standing->Progress = standing->GetLevelWork();
        map_.BuildingReg.AddBuilding(standing);
        EXPECT_EQ(Tab(2), shopOrder);
        map_.BuildingReg.RemoveBuilding(standing->Id);
        quest->IsFinished = 1;
        EXPECT_EQ(Tab(2), shopOrder);
    }
}

TEST_F(UnlockTest, AnUnlockedRewardKindSortsAfterTheCheaperAvailableKinds) {
    while (map_.BuildingReg.BuildingDescs.count < 124) Kind(99);
    const int32_t reward = Kind(55);
    const int32_t cheap = Kind(48, 100);
    const int32_t dear = Kind(49, 3000);
    EXPECT_EQ(Tab(4), (std::vector<int32_t>{cheap, dear}));  // the reward's achievement is missing
    auto* a = new CAchivmentDesc();
    a->Id = 3;
    a->IsGranted = 1;
    map_.Records.AddAchivmentDesc(a);
    EXPECT_EQ(Tab(4), (std::vector<int32_t>{cheap, reward, dear}));
}

TEST_F(UnlockTest, NewMarksOfTheShopAndTheBuildButton) {
    const int32_t a = Kind(0), b = Kind(8), c = Kind(32), loose = Kind(99);
    for (int32_t k : {a, b}) map_.BuildingReg.BuildingDescs[k]->IsNew = map_.BuildingReg.BuildingDescs[k]->NewSeen = 1;
    map_.BuildingReg.BuildingDescs[loose]->IsNew = 1;
    EXPECT_EQ(HasNewBuildingsInTab(map_, 1), 1);
    EXPECT_EQ(HasNewBuildingsInTab(map_, 3), 0);
    EXPECT_EQ(HasNewBuildingsInTab(map_, 7), 0);
    EXPECT_EQ(HasNewBuildings(map_), 0);  // seen kinds lose both marks in one call
    for (int32_t k : {a, b})
        EXPECT_EQ(map_.BuildingReg.BuildingDescs[k]->IsNew + map_.BuildingReg.BuildingDescs[k]->NewSeen, 0);
    map_.BuildingReg.BuildingDescs[c]->IsNew = 1;
    EXPECT_EQ(HasNewBuildings(map_), 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[c]->IsNew, 1);
}

TEST_F(UnlockTest, APopulationRiseMarksTheKindsItNewlyReaches) {
    map_.Economy.Population = 20;
    const int32_t atPrevious = Kind(0, 5, 10);
    const int32_t atNow = Kind(0, 5, 20);
    const int32_t beyond = Kind(0, 5, 21);
    const int32_t road = Kind(33, 5, 20);
    const int32_t noScience = Kind(0, 0, 20);
    map_.BuildingReg.BuildingDescs[noScience]->ScienceId = 999;
    UnlockBuildingsByPopulation(map_, 10);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[atPrevious]->IsNew, 0);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[atNow]->IsNew, 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[beyond]->IsNew, 0);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[road]->IsNew, 0);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[noScience]->IsNew, 0);
}

TEST_F(UnlockTest, EarnedButtonsComeSilentlyAfterALoadAndWithFireworksInPlay) {
    MakeHud();
    map_.QuestLog.Journal.Add({0, 0});
    map_.Milestones.ScienceButtonUnlocked = 1;
    AddFixtureScience(map_, 29, true);
    map_.ManaBar.ManaMaxBase = 10.0f;
    map_.Acts.Mode = MouseMode::Move;
    map_.Acts.RoadTool = 1;
    UpdateHudUnlocks(map_, 0);
    for (int32_t k : {0, 1, 2, 3, 8, 27}) EXPECT_EQ(FindMapHud(map_)->HudControls[k]->enabled, 1) << k;
    for (int32_t k : {9, 10, 11, 28}) EXPECT_EQ(FindMapHud(map_)->HudControls[k]->enabled, 0) << k;
    EXPECT_EQ(FindMapHud(map_)->HudControls[2]->highlighted, 1);
    EXPECT_EQ(FindMapHud(map_)->HudControls[9]->highlighted, 1);
    EXPECT_EQ(FindMapHud(map_)->HudControls[38]->visible, 1);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, 0);
    EXPECT_TRUE(tips_.shown.empty());
    EXPECT_TRUE(BuildingSoundsPlayed().empty());

    // In play: the market and the wood road are earned, each with its salute, the road's tip last.
    map_.Milestones.MarketButtonUnlocked = 1;
    AddFixtureScience(map_, 15, true);
    UpdateHudUnlocks(map_, 1);
    ASSERT_EQ(map_.EffectLists.ScreenEffects.count, 2);
    auto* salute = dynamic_cast<CParticleEffect*>(map_.EffectLists.ScreenEffects[0]);
    ASSERT_NE(salute, nullptr);
    EXPECT_EQ(salute->x, 20.0f * 28 + 8.0f);
    EXPECT_EQ(salute->y, 10.0f);  // 10.5 rounds to even
    EXPECT_EQ(BuildingSoundsPlayed(), (std::vector<std::string>{"effect_salut", "effect_salut"}));
    ASSERT_EQ(tips_.shown.size(), 1u);
    EXPECT_EQ(tips_.shown[0], (std::pair<std::string, float>{"WOOD_ROAD", -1.0f}));
}

TEST_F(UnlockTest, WithAWindowOpenTheRoadToolsStayAsTheyAre) {
    MakeHud();
    AddFixtureScience(map_, 28, true);
    map_.Acts.RoadTool = 2;
    scene_->PushMenu(new CMenu());
    UpdateHudUnlocks(map_, 1);
    EXPECT_EQ(FindMapHud(map_)->HudControls[10]->enabled, 0);
    EXPECT_EQ(FindMapHud(map_)->HudControls[10]->highlighted, 0);
    EXPECT_EQ(FindMapHud(map_)->HudControls[38]->visible, 0);
}

TEST_F(UnlockTest, HighlightsSelectHoverAndSound) {
    LayOutBlankGrid(map_, 10, 20, 64, 32, 3);
    scene_->mouseX = 300;
    scene_->mouseY = 200;
    map_.Camera.CameraX = -10.4f;
    // A tree on a closed cell: nothing at all.
    map_.Grid.GetEllement(2, 2)->ZoneTag = 5;
    CHitTestDesc tree(6, 2, 2, 1, 1, nullptr);
    HighlightObject(map_, &tree);
    HoverObject(map_, &tree);
    EXPECT_EQ(map_.Records.Highlights.count, 0);
    EXPECT_TRUE(BuildingSoundsPlayed().empty());

    // The gold cell hangs its label above its centre while the source is on.
    map_.Grid.GetEllement(6, 16)->TerrainType = Terrain::GoldSource;
    CHitTestDesc gold(7, 6, 16, -1, -1, nullptr);
    HighlightObject(map_, &gold);
    ASSERT_EQ(map_.Records.Highlights.count, 1);
    EXPECT_EQ(map_.Records.Highlights[0]->anchorX, 310);
    EXPECT_EQ(map_.Records.Highlights[0]->anchorY, 200);
    EXPECT_EQ(BuildingSoundsPlayed().back(), "select_object");
    map_.GoldSource.GoldSourceOn = 1;
    delete map_.Records.Highlights[0];
    map_.Records.Highlights.Clear();
    HighlightObject(map_, &gold);
    const CMapEllement* cell = map_.Grid.GetEllement(6, 16);
    EXPECT_EQ(map_.Records.Highlights[0]->anchorX, static_cast<int32_t>(cell->X));
    EXPECT_EQ(map_.Records.Highlights[0]->anchorY, static_cast<int32_t>(cell->Y - 60.0f));
    EXPECT_EQ(BuildingSoundsPlayed().back(), "select_gold");

    // Hovering the selected one changes nothing; a hover keeps an existing label point.
    CMapHighSelObjectDesc* selected = map_.Records.Highlights[0];
    HoverObject(map_, &gold);
    EXPECT_EQ(selected->hovered, 0);
    CHitTestDesc swamp(7, 1, 1, -1, -1, nullptr);
    HoverObject(map_, &swamp);
    CMapHighSelObjectDesc* hovered = map_.Records.Highlights[1];
    EXPECT_EQ(hovered->hovered, 1);
    hovered->hovered = 0;
    scene_->mouseX = 500;
    HoverObject(map_, &swamp);
    EXPECT_EQ(hovered->hovered, 1);
    EXPECT_EQ(hovered->anchorX, 310);
    map_.Records.ClearHighlightMarks();
    EXPECT_EQ(selected->selected + hovered->hovered, 0);
}
