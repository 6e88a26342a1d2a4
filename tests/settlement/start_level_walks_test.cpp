// The demo's start level with its villagers living: they walk over its roads and grounds, and the
// builders' hammering finishes the rising dwelling; the woodcutters' panels say what they do.
#include <map>
#include <set>
#include <string>

#include "settlement/buildings/building.h"
#include "settlement/units/unit.h"
#include "tests/settlement/building_work_fixture.h"
#include "tools/datagen/datagen.h"
#include "world/paths/map_passability.h"
#include "world/paths/path_finder.h"
#include "world/records/resource.h"
#include "world/records/tree_desc.h"

class StartLevelWalksTest : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        datagen::MakeBuildingKinds(map_.BuildingReg.BuildingDescs);
        datagen::MakeVillagerKinds(map_.UnitReg.UnitDescs);
        map_.TreeKinds.TreeDescs.Add(new CTreeDesc());
        for (int32_t k = 0; k <= 16; ++k) map_.Economy.Resources.Add(new CResource(k, k == 9 ? 20 : 0));
        datagen::FillStartLevel(map_);
        UpdateBlockedCells(map_);
        RebuildPassability(map_);
        g_pPathFinder->SetClock([] { return 0.0f; });
    }
    void TearDown() override {
        g_pPathFinder->Reset();
        SettlementTest::TearDown();
    }
    // The world's steps for buildings and villagers, noting the grounds the villagers stand on.
    void Step(float dt) {
        for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) map_.BuildingReg.Buildings[k]->Update(dt);
        for (int32_t k = 0; k < map_.UnitReg.Units.count;) {
            CUnit* u = map_.UnitReg.Units[k];
            u->Animate(dt);
            if (u->Removed) {
                map_.UnitReg.RemoveUnit(u->Id);
                continue;
            }
            if (const CMapEllement* cell = map_.Grid.GetEllement(u->Col, u->Row)) {
                grounds.insert("terrain " + std::to_string(static_cast<int32_t>(cell->TerrainType)));
                if (cell->RoadWood) grounds.insert("wood road");
                if (cell->RoadStone) grounds.insert("stone road");
            }
            ++k;
        }
    }
    static std::string Place(const CUnit& u) {
        return std::to_string(u.Col) + "," + std::to_string(u.Row) + "," + std::to_string(u.SubCol) + "," +
               std::to_string(u.SubRow);
    }
    std::set<std::string> grounds;
};

TEST_F(StartLevelWalksTest, ItsVillagersWalkAndTheBuildersHammeringFinishesTheDwelling) {
    CBuilding* dwelling = map_.BuildingReg.FindBuilding(map_.Grid.GetEllement(12, 20)->BuildingId);
    ASSERT_NE(dwelling, nullptr);
    // The hut west of the city hall as the tutorial's repair leaves it: its residents go home over
    // the stone ridge again, where the storm's damage sent them off to the altars.
    if (CBuilding* hut = map_.BuildingReg.FindBuilding(map_.Grid.GetEllement(2, 14)->BuildingId)) hut->SetDamageMark(0);
    const int32_t villagers = map_.UnitReg.Units.count;
    std::set<std::string> standing;
    for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k) standing.insert(Place(*map_.UnitReg.Units[k]));
    for (int32_t k = 0; k < 1200; ++k) Step(0.05f);
    EXPECT_EQ(dwelling->IsBuilt(), 1);
    EXPECT_GE(map_.UnitReg.Units.count, villagers) << "every villager has a home or a work place";
    int32_t moved = 0;
    for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k)
        moved += standing.count(Place(*map_.UnitReg.Units[k])) == 0 ? 1 : 0;
    EXPECT_GT(moved, villagers / 2);
    for (const char* g : {"wood road", "stone road", "terrain 4", "terrain 9", "terrain 14"})
        EXPECT_EQ(grounds.count(g), 1u) << g;
}

// The status line a villager's panel shows for a status number, as the demo's texts word it.
std::string StatusLine(int32_t status) {
    const std::u16string texts = datagen::PanelSectionTexts();
    const std::u16string key = u"UNIT_ACTION_" + std::u16string(1, static_cast<char16_t>(u'0' + status / 10)) +
                               std::u16string(1, static_cast<char16_t>(u'0' + status % 10)) + u"=";
    const size_t at = texts.find(key);
    if (at == std::u16string::npos) return "?";
    const size_t from = at + key.size(), to = texts.find(u'\r', from);
    return std::string(texts.begin() + static_cast<std::ptrdiff_t>(from),
                       texts.begin() + static_cast<std::ptrdiff_t>(to));
}

// What the woodcutters' panels say while they work names what they do: never a prayer or a
// stroll while they carry the wood into the store.
TEST_F(StartLevelWalksTest, AWoodcuttersPanelSaysWhatItDoes) {
    std::map<UnitAction, std::set<std::string>> seen;
    for (int32_t k = 0; k < 1600; ++k) {
        Step(0.05f);
        for (int32_t u = 0; u < map_.UnitReg.Units.count; ++u) {
            const CUnit* unit = map_.UnitReg.Units[u];
            const CBuilding* work = map_.BuildingReg.FindBuilding(unit->WorkBuildingId);
            if (unit->Job == 0 && work && work->GetType() == 8)
                seen[unit->Action].insert(StatusLine(unit->GetStatusText()));
        }
    }
    EXPECT_EQ(seen[UnitAction::Chop], std::set<std::string>{"Chopping wood"});
    EXPECT_EQ(seen[UnitAction::WorkAtPlace], std::set<std::string>{"Cutting up the tree"});
    EXPECT_EQ(seen[UnitAction::WalkCarrying].count("Taking goods to the store"), 1u);
    for (const auto& [action, lines] : seen)
        for (const char* wrong : {"Praying", "Strolling", "Going to the altar"})
            EXPECT_EQ(lines.count(wrong), 0u) << wrong << " while playing action " << static_cast<int32_t>(action);
}
