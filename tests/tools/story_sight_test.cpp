// The story check's faults of what the player sees of a quest, on a small world laid out in code:
// a giver out of reach, under the cloud over the closed zones, without its mark or none at all; a
// cell the quest asks for under the cloud; a tool whose science and building the quest's window
// leaves unnamed, a research goal's locking sciences unnamed, a tool's tip that does not send it
// to the quest's place, a hand-in, store or science beyond the stores whose window does not name
// what holds more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "tests/tools/story_fixture.h"
#include "tests/world/world_fixture.h"
#include "tools/story/story_sight.h"
#include "tools/story/story_table.h"
#include "world/map_ellement.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/swamp_quest.h"

namespace {

constexpr int32_t kGiverType = 10, kWoodRoadQuest = 104, kWoodRoadScience = 15;

class StorySightTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        CBuilding::ResetIdCounter();
        LayOutGrid(24, 16, 44, 22);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Land;
        hallKind_ = AddTestBuildingKind(map_, 2, 2, 2, 2, Code(BuildingType::CityHall));
        AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::WoodRoad));
        giverKind_ = AddTestBuildingKind(map_, 1, 1, 1, 1, kGiverType);
        wellKind_ = AddTestBuildingKind(map_, 1, 1, 1, 1, 16);
        map_.BuildingReg.BuildingDescs[wellKind_]->NameKey = "BUILDING_WELL";
        Place(hallKind_, 3, 4);
        for (int32_t kind = 0; kind <= kResourceScience; ++kind) map_.Economy.Resources.Add(new CResource(kind, 0));
        map_.Economy.Resources[kResourceWood]->Stock = 80;
        map_.Economy.Resources[kResourceWood]->ShownStock = 80.0f;
    }
    // Rows from `from` on belong to a zone not open yet.
    void CloseFromRow(int32_t from) {
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k)
            map_.Grid.Cells[k]->ZoneTag = map_.Grid.Cells[k]->Row >= from ? 1 : 0;
    }
    std::vector<std::string> FaultsOf(int32_t id, const story::StorySight& sight = {}) {
        return story::StoryFaults(map_, {id}, id, {}, sight);
    }

    int32_t hallKind_ = -1, giverKind_ = -1, wellKind_ = -1;
};

// The quest waits at a building of its giver type: one that stands built and whole in the open,
// out of the cloud, under a mark that has its picture.
TEST_F(StorySightTest, AQuestsGiverMustStandMarkedInReachAndOutOfTheCloud) {
    struct Case {
        const char* name;
        int32_t giverRow;    // -1: no giver stands
        int32_t closedFrom;  // the first closed row
        bool damaged, picture;
        const char* fault;  // nullptr: none about the giver
    } cases[] = {
        {"a giver in the open", 4, 14, false, true, nullptr},
        {"a giver three rows from the cloud", 9, 12, false, true, nullptr},
        {"a giver two rows from the cloud", 10, 12, false, true, "stands under the cloud"},
        {"a giver beside the cloud", 11, 12, false, true, "stands under the cloud"},
        {"a giver in a closed zone", 13, 12, false, true, "out of reach"},
        {"a damaged giver", 4, 14, true, true, "cannot carry the quest's mark"},
        {"no giver", -1, 14, false, true, "no giver stands"},
        {"a giver whose mark has no picture", 4, 14, false, false, "the mark over its giver has no picture"},
    };
    int32_t id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t k = map_.BuildingReg.Buildings.count - 1; k >= 0; --k)
            if (map_.BuildingReg.Buildings[k]->DescIndex == giverKind_)
                map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[k]->Id);
        if (c.giverRow >= 0) Place(giverKind_, 12, c.giverRow)->SetDamageMark(c.damaged ? 1 : 0);
        CloseFromRow(c.closedFrom);
        CQuest* quest = AddQuest(++id, 13);
        quest->OfferMode = 2;
        quest->GiverTypeCode = kGiverType;
        story::StorySight sight;
        sight.giverMarkPicture = c.picture;
        const std::vector<std::string> faults = FaultsOf(id, sight);
        if (c.fault)
            EXPECT_TRUE(Holds(faults, c.fault)) << "no fault says \"" << c.fault << "\"";
        else
            EXPECT_FALSE(Holds(faults, "giver") || Holds(faults, "mark")) << "a fault names the giver or its mark";
    }
}

// The wooden road's end (20, 11) is a cell the player must see to lay the road to it.
TEST_F(StorySightTest, ACellTheQuestAsksForMustLieOutOfTheCloud) {
    AddFixtureScience(map_, kWoodRoadScience, true);
    const std::string hidden = "of the cells it asks the player to act on lie under the cloud ((20, 11))";
    int32_t id = kWoodRoadQuest;
    // The cloud over a closed row reaches two rows above it.
    for (const auto& [closedFrom, fault] : {std::pair{16, false}, {14, false}, {13, true}, {12, true}, {11, true}}) {
        SCOPED_TRACE(closedFrom);
        CloseFromRow(closedFrom);
        AddQuest(++id, 8);
        EXPECT_EQ(Holds(FaultsOf(id), hidden), fault);
    }
}

// The tool's science, not known at the start, and the building it waits for, standing nowhere,
// must each be named in the quest's window; a known science asks no naming.
TEST_F(StorySightTest, TheScienceAndBuildingTheToolWaitsForMustBeNamedInTheWindow) {
    CScience* science = AddFixtureScience(map_, kWoodRoadScience, false);
    science->TitleKey = "SCIENCE_ROADS";
    auto* needs = new CConditionDesc();
    needs->DescIndex = wellKind_;
    needs->MinCount = 1;
    science->Condition = needs;
    AddQuest(kWoodRoadQuest, 8);
    const std::string science_ = "waits for the science \"Roads\"", well = "waits for a building \"Deep well\"",
                      tab = "in which shop tab the building \"Deep well\" is sold: \"Houses and the town\"";
    struct Case {
        const char* name;
        const char* window;
        bool known, wellStands;
        bool scienceFault, wellFault, tabFault;
    } cases[] = {
        {"a window that names neither", "The field lies far away.", false, false, true, true, false},
        {"a window that names the science only", "Research roads to reach the field.", false, false, false, true,
         false},
        {"a window that names both but not the well's tab", "Build a Deep well, then research Roads.", false, false,
         false, false, true},
        {"a window that names both and the well's tab",
         "Build a Deep well (shop tab Houses and the town), then research Roads.", false, false, false, false, false},
        {"a well that stands already", "Research Roads.", false, true, false, false, false},
        {"a science known at the start", "The field lies far away.", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        science->Progress = c.known ? science->PointsCost : 0;
        for (int32_t k = map_.BuildingReg.Buildings.count - 1; k >= 0; --k)
            if (map_.BuildingReg.Buildings[k]->DescIndex == wellKind_)
                map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[k]->Id);
        if (c.wellStands) Place(wellKind_, 16, 2);
        story::StorySight sight;
        sight.texts = {{"QUEST_104", c.window},
                       {"SCIENCE_ROADS", "Roads"},
                       {"BUILDING_WELL", "Deep well"},
                       {"SHOP_MENU_TAB_HINT_2", "Houses and the town"}};
        const std::vector<std::string> faults = FaultsOf(kWoodRoadQuest, sight);
        EXPECT_EQ(Holds(faults, science_), c.scienceFault);
        EXPECT_EQ(Holds(faults, well), c.wellFault);
        EXPECT_EQ(Holds(faults, tab), c.tabFault);
    }
}

// A hand-in or a store of goods beyond what the stores hold when the quest comes (the start's: 50
// of their own and 50 of a full store; 90 science points of a school at its top level) asks the
// player for room: the window names the building that holds more; within the room it asks nothing.
TEST_F(StorySightTest, AHandInOrStoreBeyondTheStoresMustNameWhatHoldsMore) {
    const int32_t store = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::Hangar));
    const int32_t school = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::School));
    map_.BuildingReg.BuildingDescs[store]->NameKey = "BUILDING_STORE";
    map_.BuildingReg.BuildingDescs[school]->NameKey = "BUILDING_SCHOOL";
    for (const int32_t kind : {store, school})
        for (int32_t level = 1; level <= 2; ++level)
            map_.BuildingReg.BuildingDescs[kind]->Levels.Add(new CBuildingLevelDesc());
    Place(store, 20, 2)->Level = 2;
    Place(school, 20, 6)->Level = 2;
    const std::string storeFault = "does not name the \"Storehouse\" that holds more",
                      schoolFault = "names no \"School\" that holds more";
    struct Case {
        const char* name;
        int32_t goal, kind, amount;
        const char* window;
        const char* fault;  // nullptr: none about the room
    } cases[] = {
        {"a store beyond the stores, the store unnamed", 6, kResourceWood, 140, "The farmers fear a lean winter.",
         "Storehouse"},
        {"a store beyond the stores, the store named", 6, kResourceWood, 140,
         "If the stores hold too little, build a Storehouse.", nullptr},
        {"a store as large as the stores", 6, kResourceWood, 100, "The farmers fear a lean winter.", nullptr},
        {"a hand-in beyond the stores, the store unnamed", 0, kResourceWood, 101, "The tribe needs roofs.",
         "Storehouse"},
        {"a hand-in beyond the stores, the store named", 0, kResourceWood, 101,
         "The tribe needs roofs: a Storehouse holds the wood.", nullptr},
        {"a hand-in as large as the stores", 0, kResourceWood, 100, "The tribe needs roofs.", nullptr},
        {"a caravan's goods beyond the stores", 14, kResourceWood, 120, "The camels are ready.", "Storehouse"},
        {"science points beyond the schools, none named", 0, kResourceScience, 91, "The elders want lessons.",
         "School"},
        {"science points beyond the schools, the school named", 0, kResourceScience, 91,
         "The elders want lessons: one more School holds them.", nullptr},
        {"science points the schools hold", 0, kResourceScience, 90, "The elders want lessons.", nullptr},
    };
    int32_t id = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuest* quest = AddQuest(++id, c.goal);
        quest->RequiredResources.Add(new CResource(c.kind, c.amount));
        story::StorySight sight;
        sight.texts = {{quest->TextKey, c.window}, {"BUILDING_STORE", "Storehouse"}, {"BUILDING_SCHOOL", "School"}};
        const std::vector<std::string> faults = FaultsOf(id, sight);
        const bool store = c.fault && std::string(c.fault) == "Storehouse", schooled = c.fault && !store;
        EXPECT_EQ(Holds(faults, storeFault), store);
        EXPECT_EQ(Holds(faults, schoolFault), schooled);
    }
}

// A science the quest has the player research costs points the stock must hold at once: one that
// costs more than the schools standing when the quest comes hold (90 of a school at its top
// level), the research quest's own or one it waits for, makes the window name a School or Academy.
TEST_F(StorySightTest, AScienceBeyondTheScienceStoresMustNameTheSchool) {
    constexpr int32_t kWisdom = 45, kArchitecture = 16, kResearchQuest = 125;
    const int32_t school = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::School));
    const int32_t academy = AddTestBuildingKind(map_, 2, 2, 2, 2, Code(BuildingType::Academy));
    map_.BuildingReg.BuildingDescs[school]->NameKey = "BUILDING_SCHOOL";
    map_.BuildingReg.BuildingDescs[academy]->NameKey = "BUILDING_ACADEMY";
    for (int32_t level = 1; level <= 2; ++level)
        map_.BuildingReg.BuildingDescs[school]->Levels.Add(new CBuildingLevelDesc());
    Place(school, 20, 6)->Level = 2;
    CScience* wisdom = AddFixtureScience(map_, kWisdom, false);
    CScience* architecture = AddFixtureScience(map_, kArchitecture, false);
    wisdom->TitleKey = "SCIENCE_WISDOM";
    architecture->TitleKey = "SCIENCE_ARCHITECTURE";
    wisdom->Prerequisites.Add(kArchitecture);
    CQuest* quest = AddQuest(kResearchQuest, 3);
    quest->TargetScienceId = kWisdom;
    const std::string wisdomFault = "research \"Wisdom of the ancients\" (150 science points)",
                      architectureFault = "research \"Architecture\" (150 science points)";
    struct Case {
        const char* name;
        int32_t wisdomCost, architectureCost;
        bool architectureKnown;
        const char* window;
        bool wisdomFault, architectureFault;
    } cases[] = {
        {"sciences the schools hold", 90, 80, false, "Research Architecture, then Wisdom.", false, false},
        {"the last science beyond the schools", 150, 80, false, "Research Architecture, then Wisdom.", true, false},
        {"the last science beyond the schools, a School named", 150, 80, false,
         "Research Architecture, then Wisdom: raise a School to hold the points.", false, false},
        {"the last science beyond the schools, an Academy named", 150, 80, false,
         "Research Architecture, then Wisdom: an Academy holds the points.", false, false},
        {"a science it waits for beyond the schools", 90, 150, false, "Research Architecture, then Wisdom.", false,
         true},
        {"a science beyond the schools learnt already", 90, 150, true, "Research Architecture, then Wisdom.", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wisdom->PointsCost = c.wisdomCost;
        architecture->PointsCost = c.architectureCost;
        architecture->Progress = c.architectureKnown ? c.architectureCost : 0;
        story::StorySight sight;
        sight.texts = {{quest->TextKey, c.window},
                       {"SCIENCE_WISDOM", "Wisdom of the ancients"},
                       {"SCIENCE_ARCHITECTURE", "Architecture"},
                       {"BUILDING_SCHOOL", "School"},
                       {"BUILDING_ACADEMY", "Academy"}};
        const std::vector<std::string> faults = FaultsOf(kResearchQuest, sight);
        EXPECT_EQ(Holds(faults, wisdomFault), c.wisdomFault);
        EXPECT_EQ(Holds(faults, architectureFault), c.architectureFault);
    }
}

// A research quest's science that waits for sciences still to learn (and they for others) names
// each of them in its window; one learnt already asks no naming.
TEST_F(StorySightTest, TheSciencesAResearchGoalWaitsForMustBeNamedInTheWindow) {
    constexpr int32_t kWisdom = 45, kArchitecture = 44, kCraft = 43, kResearchQuest = 125;
    CScience* wisdom = AddFixtureScience(map_, kWisdom, false);
    CScience* architecture = AddFixtureScience(map_, kArchitecture, false);
    CScience* craft = AddFixtureScience(map_, kCraft, false);
    wisdom->TitleKey = "SCIENCE_WISDOM";
    architecture->TitleKey = "SCIENCE_ARCHITECTURE";
    craft->TitleKey = "SCIENCE_CRAFT";
    wisdom->Prerequisites.Add(kArchitecture);
    architecture->Prerequisites.Add(kCraft);
    CQuest* quest = AddQuest(kResearchQuest, 3);
    quest->TargetScienceId = kWisdom;
    const std::string architectureFault = "waits for the science \"Architecture\"",
                      craftFault = "waits for the science \"Building craft\"";
    struct Case {
        const char* name;
        const char* window;
        bool craftKnown;
        bool architectureFault, craftFault;
    } cases[] = {
        {"a window that names neither", "The elders long for the last secret of the tribe.", false, true, true},
        {"a window that names the nearer only", "Research Architecture, then Wisdom.", false, false, true},
        {"a window that names both", "Research Building craft, then Architecture, then Wisdom.", false, false, false},
        {"a first science learnt already", "Research Architecture, then Wisdom.", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        craft->Progress = c.craftKnown ? craft->PointsCost : 0;
        story::StorySight sight;
        sight.texts = {{quest->TextKey, c.window},
                       {"SCIENCE_WISDOM", "Wisdom of the ancients"},
                       {"SCIENCE_ARCHITECTURE", "Architecture"},
                       {"SCIENCE_CRAFT", "Building craft"}};
        const std::vector<std::string> faults = story::StoryToolNameFaults(map_, *quest, kWisdom, sight);
        EXPECT_EQ(Holds(faults, architectureFault), c.architectureFault);
        EXPECT_EQ(Holds(faults, craftFault), c.craftFault);
    }
}

// The tip shown when the swamp quest's tool comes with its science sends the tool to the swamp.
TEST_F(StorySightTest, TheTipOfTheSwampQuestsToolMustSendItToTheSwamp) {
    constexpr int32_t kIrrigation = 28, kSwampQuest = 110;
    AddFixtureScience(map_, kIrrigation, false)->TitleKey = "SCIENCE_IRRIGATION";
    const CQuest* quest = AddQuest(kSwampQuest, 11);
    const std::string fault = "does not send the tool to the swamp";
    for (const auto& [tip, faulty] : {std::pair<const char*, bool>{nullptr, true},
                                      {"Irrigation is known: water the dry fields.", true},
                                      {"Irrigation is known: lay reed channels on the black swamp.", false}}) {
        SCOPED_TRACE(tip ? tip : "no tip");
        story::StorySight sight;
        sight.texts = {{quest->TextKey, "Research Irrigation."}, {"SCIENCE_IRRIGATION", "Irrigation"}};
        if (tip) sight.texts["IRRIGATION"] = tip;
        EXPECT_EQ(Holds(story::StoryToolNameFaults(map_, *quest, kIrrigation, sight), fault), faulty);
    }
}

// A swamp with wet cells that share no side with dry ground takes its channels from the edge
// inward: the swamp quest's window says so. A swamp of single wet cells in dry ground asks nothing.
TEST_F(StorySightTest, ASwampWithInnerWetCellsMustSayTheChannelsStartAtTheEdge) {
    constexpr int32_t kSwampQuest = 110;
    LayOutGrid(12, 54, 44, 22);
    const std::string fault = "does not say the channels start at the swamp's edge";
    struct Case {
        const char* name;
        bool wholeArea;  // every cell of the swamp's area wet, or one wet cell amid dry ground
        const char* window;
        bool fault;
    } cases[] = {
        {"a wide swamp, the edge unsaid", true, "Research Irrigation to dig reed channels.", true},
        {"a wide swamp, the edge said", true, "Research Irrigation to dig reed channels from the swamp's edge inward.",
         false},
        {"a lone wet cell", false, "Research Irrigation to dig reed channels.", false},
    };
    int32_t id = kSwampQuest;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
            CMapEllement* cell = map_.Grid.Cells[k];
            const bool wet = c.wholeArea ? InSwampQuestArea(cell->Col, cell->Row)
                                         : cell->Col == kSwampFirstCol + 2 && cell->Row == kSwampFirstRow + 4;
            cell->TerrainType = wet ? Terrain::Swamp : Terrain::Land;
        }
        const CQuest* quest = AddQuest(++id, 11);
        story::StorySight sight;
        sight.texts = {{quest->TextKey, c.window}};
        EXPECT_EQ(Holds(story::StorySwampEdgeFaults(map_, *quest, sight), fault), c.fault);
    }
}

// A goal done with a button names the button as the screen labels it, and what it costs: the
// mana of tearing the spiders or the temple's marked kind down, the builders and goods of freeing
// a soldier or clearing the temple's pile.
TEST_F(StorySightTest, TheButtonAGoalIsDoneWithMustBeNamedWithItsPriceInTheWindow) {
    constexpr int32_t kSpider = 115, kSoldier = 136, kPile = 110, kStone = 11;
    const auto kindAt = [&](int32_t index, int32_t type, int32_t levels) {
        while (map_.BuildingReg.BuildingDescs.count < index) map_.BuildingReg.BuildingDescs.Add(nullptr);
        CBuildingDesc* kind = map_.BuildingReg.BuildingDescs[AddTestBuildingKind(map_, 1, 1, 1, 1, type)];
        for (int32_t l = 1; l < levels; ++l) {
            auto* level = new CBuildingLevelDesc();
            level->BuilderCapacity = 2;
            level->BuildCost.Add(new CResource(kResourceWood, 18));
            level->BuildCost.Add(new CResource(kStone, 5));
            kind->Levels.Add(level);
        }
    };
    const int32_t altar = AddTestBuildingKind(map_, 1, 1, 1, 1, 25);
    kindAt(kPile, Code(BuildingType::Junk), 2);
    kindAt(kSpider, Code(BuildingType::SpecialObject), 2);
    kindAt(kSoldier, Code(BuildingType::SpecialObject), 2);
    map_.Economy.Resources[kResourceWood]->NameKey = "RES_WOOD";
    map_.Economy.Resources[kStone]->NameKey = "RES_STONE";
    map_.Economy.Resources[kResourceMana]->NameKey = "RES_MANA";
    struct Case {
        const char* name;
        int32_t goal;
        const char* window;
        const char* fault;  // nullptr: none about a button
    } cases[] = {
        {"spiders with the old tool's name", 12, "Pull down the spiders with the destroy tool.",
         "button \"Tear down\""},
        {"spiders without the price", 12, "Tear down the spiders.", "costs: \"100 mana\""},
        {"spiders with the label and the price", 12, "Press Tear down, then a spider: 100 mana each.", nullptr},
        {"soldiers under another label", 16, "Take each soldier: 2 builders, 18 wood and 5 stone.",
         "button \"Release\""},
        {"soldiers without the stone", 16, "Press Release: 2 builders and 18 wood.", "costs: \"5 stone\""},
        {"soldiers with the label and the price", 16, "Press Release: 2 builders, 18 wood and 5 stone each.", nullptr},
        {"the altar without its pile's button", 10, "Tear down the altar (2 mana).", "button \"Clear away\""},
        {"the altar and its pile", 10,
         "Tear down the altar (2 mana), then Clear away its pile (2 builders, 18 wood, 5 stone).", nullptr},
    };
    int32_t id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQuest* quest = AddQuest(++id, c.goal);
        quest->TargetDescIndex = c.goal == 10 ? altar : -1;
        story::StorySight sight;
        sight.texts = {{quest->TextKey, c.window},
                       {"QUEST_START_MENU_QUEST_27", "Free the five soldiers"},
                       {"BUTTON_04", "Tear down"},
                       {"UPGRADE_BUTTON_JUNK_HINT_TEXT", "Clear away"},
                       {"UPGRADE_BUTTON_TAPOK_HINT_TEXT", "Release"},
                       {"RES_WOOD", "Wood"},
                       {"RES_STONE", "Stone"},
                       {"RES_MANA", "Mana"}};
        const std::vector<std::string> faults = story::StoryButtonFaults(map_, *quest, sight);
        if (c.fault)
            EXPECT_TRUE(Holds(faults, c.fault)) << "no fault says " << c.fault;
        else
            EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

}  // namespace
