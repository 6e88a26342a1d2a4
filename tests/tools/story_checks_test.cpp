// The story check's road-link and needs-an-action faults on a small world laid out in code: a road
// quest whose end the city hall can reach over free cells, or not, or reaches already; a sleeping
// stone that wakes by itself, with its quest, or only once its quest is taken and its rubble gone;
// every other goal kind met, or not, by what the start holds or by the tutorial's own steps; the
// temple quest's marked building.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "tests/support/building_test_access.h"
#include "tests/tools/story_fixture.h"
#include "tests/world/world_fixture.h"
#include "tools/story/story_table.h"
#include "world/map_ellement.h"
#include "world/map_records.h"
#include "world/records/condition_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {

// The end the rules give the wooden road's quest.
constexpr int32_t kRoadEndCol = 20, kRoadEndRow = 11;
constexpr int32_t kRoadQuest = 104, kStoneQuest = 160;
constexpr int32_t kStartWood = 80;

class StoryChecksTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        CBuilding::ResetIdCounter();
        LayOutGrid(24, 16);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Land;
        hallKind_ = AddTestBuildingKind(map_, 2, 2, 2, 2, Code(BuildingType::CityHall));
        AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::WoodRoad));
        wallKind_ = AddTestBuildingKind(map_, 1, 1, 1, 1, 10);
        junkKind_ = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::Junk));
        stoneKind_ = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::Obelisk));
        map_.BuildingReg.BuildingDescs[stoneKind_]->Levels.Add(new CBuildingLevelDesc());
        AddFixtureScience(map_, 15, true);  // the wooden road is known
        Place(hallKind_, 3, 8);
        // The start's stocks: 80 wood in stores that hold 100 (50 of their own, 50 of a full store).
        for (int32_t kind = 0; kind <= kResourceScience; ++kind) map_.Economy.Resources.Add(new CResource(kind, 0));
        map_.Economy.Resources[kResourceWood]->Stock = kStartWood;
        map_.Economy.Resources[kResourceWood]->ShownStock = static_cast<float>(kStartWood);
        const int32_t store = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::Hangar));
        for (int32_t level = 1; level <= 2; ++level) {
            auto* next = new CBuildingLevelDesc();
            next->Work = 10.0f;
            map_.BuildingReg.BuildingDescs[store]->Levels.Add(next);
        }
        Place(store, 20, 2)->Level = 2;
    }
    // The faults of a path that holds only the quest.
    std::vector<std::string> FaultsOf(int32_t id) { return story::StoryFaults(map_, {id}, id); }

    int32_t hallKind_ = -1, wallKind_ = -1, junkKind_ = -1, stoneKind_ = -1;
};

// Open land leaves the end to be linked; roads on every free cell link it already; a wall of
// buildings across the map leaves no way that does not pull one down.
TEST_F(StoryChecksTest, ARoadQuestsEndMustBeReachableOverFreeCellsAndNotLinkedYet) {
    AddQuest(kRoadQuest, 8);
    const auto faults = [&] { return FaultsOf(kRoadQuest); };
    const std::string unreachable = "no road can link the city hall to (20, 11)",
                      linked = "link its road's end to the city hall already";
    EXPECT_FALSE(Holds(faults(), unreachable));
    EXPECT_FALSE(Holds(faults(), linked));

    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k)
        if (map_.Grid.Cells[k]->BuildingId < 0) map_.Grid.Cells[k]->RoadWood = 1;
    EXPECT_FALSE(Holds(faults(), unreachable));
    EXPECT_TRUE(Holds(faults(), linked));
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->RoadWood = 0;

    // Column 12 holds a building on every row: nothing passes from the hall in the west to the east.
    for (int32_t row = 0; row < map_.Grid.MapHeight; ++row) Place(wallKind_, 12, row);
    EXPECT_TRUE(Holds(faults(), unreachable));
    EXPECT_FALSE(Holds(faults(), linked));
}

// A stone that wakes by itself makes its quest met before it comes; one that waits for its quest
// and nothing more wakes the moment the quest is taken; one that also waits for its rubble to go
// leaves the player a step.
TEST_F(StoryChecksTest, ASleepingStonesQuestMustLeaveThePlayerAStep) {
    CQuest* quest = AddQuest(kStoneQuest, 2);
    quest->TargetDescIndex = stoneKind_;
    quest->TargetMinLevel = 1;
    quest->TargetCount = 1;
    quest->IsActive = 1;
    quest->IsOffered = 1;
    Place(junkKind_, 9, 3);
    CBuilding* stone = Place(stoneKind_, 8, 12);
    struct Case {
        const char* name;
        bool byGrowth, gate;
        int32_t rubbleCol;  // -1 no rubble test
        bool early, atOnce;
    } cases[] = {
        {"the village's growth alone", true, false, -1, true, false},
        {"its quest taken and nothing more", false, true, -1, false, true},
        {"its quest taken and a cell without rubble", false, true, 5, false, true},
        {"its quest taken and the rubble cleared", false, true, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* all = new CConditionDesc();
        all->NodeType = 3;
        if (c.byGrowth) {
            auto* grown = new CConditionDesc();
            grown->MinPopulation = 30;
            all->Children.Add(grown);
        }
        if (c.gate) {
            auto* taken = new CConditionDesc();
            taken->QuestId = kStoneQuest;
            taken->QuestState = 1;
            all->Children.Add(taken);
        }
        if (c.rubbleCol >= 0) {
            auto* cleared = new CConditionDesc();
            cleared->StateName = "NO_JUNK_AT";
            cleared->Col = c.rubbleCol;
            cleared->Row = 3;
            all->Children.Add(cleared);
        }
        CConditionDesc*& condition = CBuildingTestAccess(*stone).Condition;
        delete condition;
        condition = all;
        const std::vector<std::string> faults = FaultsOf(kStoneQuest);
        EXPECT_EQ(Holds(faults, "may wake before the quest is offered"), c.early);
        EXPECT_EQ(Holds(faults, "wakes the moment the quest is taken"), c.atOnce);
        EXPECT_TRUE(quest->IsOffered && !quest->IsStarted) << "the check left the quest taken";
    }
}

// Every goal kind asks the player to act: met by what the start holds, it is a fault. A quest the
// start holds offered is its own moment; a later one meets what the village has kept since.
TEST_F(StoryChecksTest, AQuestMetByWhatTheStartHoldsIsAFault) {
    AddFixtureScience(map_, 16, false);
    CBuilding* damaged = nullptr;
    struct Case {
        const char* name;
        int32_t goal;
        bool offeredAtStart;
        std::function<void(CQuest&)> ask;
        const char* fault;  // nullptr: the player must act
    } cases[] = {
        // The farmers' first winter store: 21 wood, with 80 in the stores from the start.
        {"a store of less wood than the start holds", 6, false,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 21)); }, "asks no more than the start"},
        {"a store of as much wood as the start holds, offered at the start", 6, true,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, kStartWood)); },
         "held in the start save already"},
        // A later store meets stores the makers have filled meanwhile: the farmers' 90 wood, more
        // than the start holds, fits the start's room (100) and is met when it comes.
        {"a later store of more wood than the start holds, within the start's room", 6, false,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 90)); }, "the start's stores hold 100"},
        {"a later store of as much wood as the start's room", 6, false,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 100)); }, "asks no more than the start"},
        {"a later store of more wood than the start's room", 6, false,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 101)); }, nullptr},
        {"a store of more wood than the start holds, offered at the start", 6, true,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 90)); }, nullptr},
        {"a later store of wood within the room and of stone beyond it", 6, false,
         [](CQuest& q) {
             q.RequiredResources.Add(new CResource(kResourceWood, 21));
             q.RequiredResources.Add(new CResource(11, 120));
         },
         nullptr},
        // The first quest's old hand-in: 10 wood, with 80 in the stores from the start.
        {"wood handed over from what the start holds", 0, true,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 10)); },
         "held in the start save already"},
        {"more wood handed over than the start holds", 0, true,
         [](CQuest& q) { q.RequiredResources.Add(new CResource(kResourceWood, 90)); }, nullptr},
        {"as many walls as stand", 2, false,
         [](CQuest& q) {
             q.TargetTypeCode = 10;
             q.TargetCount = 1;
         },
         "stands 1 of the buildings it asks for already"},
        {"more walls than stand", 2, false,
         [](CQuest& q) {
             q.TargetTypeCode = 10;
             q.TargetCount = 2;
         },
         nullptr},
        {"a science the start knows", 3, false, [](CQuest& q) { q.TargetScienceId = 15; }, "met in the start save"},
        {"a science still to learn", 3, false, [](CQuest& q) { q.TargetScienceId = 16; }, nullptr},
        {"crystals the start has found", 17, false,
         [&](CQuest&) { map_.Records.GetOrAddObject("CRYSTALL", "crystal.png")->Count = 5; },
         "found its 5 crystals already"},
        {"repairs with nothing damaged, offered at the start", 4, true, [](CQuest&) {}, "met in the start save"},
        {"repairs with nothing damaged, later", 4, false, [](CQuest&) {}, nullptr},
        {"repairs with a damaged building, offered at the start", 4, true, [&](CQuest&) { damaged->SetDamageMark(1); },
         nullptr},
    };
    Place(wallKind_, 15, 4);
    damaged = Place(AddTestBuildingKind(map_, 1, 1, 1, 1, 11), 15, 6);
    int32_t id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuest* quest = AddQuest(++id, c.goal);
        quest->IsActive = quest->IsOffered = c.offeredAtStart ? 1 : 0;
        c.ask(*quest);
        const std::vector<std::string> faults = FaultsOf(id);
        if (c.fault)
            EXPECT_TRUE(Holds(faults, c.fault)) << "no fault says \"" << c.fault << "\"";
        else
            EXPECT_FALSE(Holds(faults, "already")) << "a fault says the goal is met";
    }
}

// The quests offered after the tutorial meet the world its steps leave: the first damaged building
// repaired, the first fire put out. The repair quest, which a damaged building of the start wakes,
// and a waiting fire quest must each be left something to mend; the world is as before afterwards.
TEST_F(StoryChecksTest, AQuestTheTutorialsOwnStepsMeetIsAFault) {
    const int32_t fishery = AddTestBuildingKind(map_, 1, 1, 1, 1, 11);
    CBuilding* first = Place(fishery, 15, 4);
    CBuilding* second = Place(fishery, 15, 8);
    AddQuest(story::kStoryRepairQuest, 4);  // asleep: a damaged building wakes it
    AddQuest(141, 5)->IsActive = 1;         // waiting for its offer
    const std::vector<std::string> tutorial = {"DAMAGE_1", "DAMAGE_2", "FIRE_1", "FIRE_2"};
    const std::vector<std::string> onlyPointing = {"DAMAGE_1", "FIRE_1"};
    struct Case {
        const char* name;
        int32_t damaged;  // of the two, in list order
        bool burning;     // the second burns
        const std::vector<std::string>& tips;
        bool repairsMet, firesMet;
    } cases[] = {
        {"one damaged building, which the tutorial repairs", 1, false, tutorial, true, false},
        {"two damaged buildings: one is left for the quest", 2, false, tutorial, false, false},
        {"one damaged building and a tutorial that only points at it", 1, false, onlyPointing, false, false},
        {"the only fire, which the tutorial has put out", 1, true, tutorial, true, true},
        {"nothing damaged: the repair quest sleeps", 0, false, tutorial, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first->SetDamageMark(c.damaged >= 1 ? 1 : 0);
        second->SetDamageMark(c.damaged >= 2 ? 1 : 0);
        second->FireLevel = c.burning ? 5.0f : 0.0f;
        const std::vector<std::string> faults = story::StoryFaults(map_, {}, -1, c.tips);
        EXPECT_EQ(Holds(faults, "quest 79: the tutorial's own steps meet its goal"), c.repairsMet);
        EXPECT_EQ(Holds(faults, "quest 141: the tutorial's own steps meet its goal"), c.firesMet);
        EXPECT_EQ(first->IsDamaged() + second->IsDamaged(), c.damaged) << "the check left a building repaired";
        EXPECT_EQ(second->FireLevel, c.burning ? 5.0f : 0.0f) << "the check left the fire put out";
    }
}

// The store asked for must fit the stores the village starts with and one more the player builds
// for it: a level-2 store and the 50 of the stores' own make room for 100, a new store at its top
// level for 50 more.
TEST_F(StoryChecksTest, AStoreAskedForMustFitTheStartsStoresAndOneMore) {
    for (const int32_t amount : {150, 151}) {
        SCOPED_TRACE(amount);
        CQuest* quest = AddQuest(300 + amount, 6);
        quest->RequiredResources.Add(new CResource(kResourceWood, amount));
        EXPECT_EQ(Holds(FaultsOf(quest->Id), "more than the start's stores and one more full store hold (150)"),
                  amount > 150);
    }
}

// The temple quest marks the building to pull down: it must be of the kinds whose removal from
// temple ground leaves the pile, stand on open temple ground when the quest comes, and the temple
// ground must hold too few altar plots for the pile to become uncertain. An altar of the shop no
// longer stands in for it.
TEST_F(StoryChecksTest, TheTempleQuestsMarkedBuildingMustStandOnOpenTempleGround) {
    constexpr int32_t kOldAltar = 49, kTempleQuest = 103;
    while (map_.BuildingReg.BuildingDescs.count < 47) AddTestBuildingKind(map_, 1, 1, 1, 1, 10);
    for (int32_t d = 47; d <= 55; ++d) {
        const int32_t kind = d == kOldAltar ? AddTestBuildingKind(map_, 1, 1, 1, 1, 25)
                                            : AddTestBuildingKind(map_, 2, 2, 2, 2, d % 2 == 1 ? 17 : 18);
        map_.BuildingReg.BuildingDescs[kind]->CanBeDestroyed = 1;
    }
    const auto templeGround = [&](int32_t rows) {
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
            CMapEllement* cell = map_.Grid.Cells[k];
            cell->TerrainType = cell->Col >= 16 && cell->Col <= 20 && cell->Row >= 2 && cell->Row < 2 + rows
                                    ? Terrain::TempleGround
                                    : Terrain::Land;
        }
    };
    struct Case {
        const char* name;
        int32_t target;
        int32_t altarCol;  // -1: no old altar stands
        int32_t rows;      // of temple ground, five cells wide
        int32_t altars;    // working altars standing on it
        const char* fault;
    } cases[] = {
        {"the old altar on the temple ground", kOldAltar, 17, 6, 1, nullptr},
        {"no old altar, though an altar of the shop stands", kOldAltar, -1, 6, 1,
         "(kind 49) does not stand on open temple ground"},
        {"the old altar off the temple ground", kOldAltar, 2, 6, 1, "(kind 49) does not stand on open temple ground"},
        {"a marked kind whose removal leaves no pile", 60, 17, 6, 1, "is not of kinds 47-54"},
        {"temple ground with room for ten altars", kOldAltar, 17, 8, 1, "room for more than 9 temple sites"},
    };
    int32_t id = kTempleQuest;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t k = map_.BuildingReg.Buildings.count - 1; k >= 0; --k)
            if (map_.BuildingReg.Buildings[k]->DescIndex >= 47)
                map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[k]->Id);
        templeGround(c.rows);
        if (c.altarCol >= 0) Place(kOldAltar, c.altarCol, 7);
        for (int32_t n = 0; n < c.altars; ++n) Place(47, 18, 2);
        CQuest* quest = AddQuest(++id, 10);
        quest->TargetDescIndex = c.target;
        const std::vector<std::string> faults = FaultsOf(id);
        if (c.fault) {
            EXPECT_TRUE(Holds(faults, c.fault)) << "no fault says \"" << c.fault << "\"";
        } else {
            EXPECT_FALSE(Holds(faults, "temple")) << "a fault names the temple ground";
            EXPECT_FALSE(Holds(faults, "marks")) << "a fault names the marked building";
        }
    }
}

}  // namespace
