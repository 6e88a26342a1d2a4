/*
 * Tests datagen::StartUnlockFaults on a tiny level built in code. The fixture lays out a level
 * without faults and installs it as the global map; the test first confirms that it yields none.
 * It then rebuilds the level for each table entry, applies that entry's single change and compares
 * the faults with the expected texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settlement/buildings/building.h"
#include "tests/world/world_fixture.h"
#include "tools/datagen/datagen.h"
#include "world/records/condition_desc.h"
#include "world/records/resource.h"

namespace {

// A start level that opens what it holds: a school with its teacher and a market, both with their
// HUD buttons unlocked, sciences 7 and 16 waiting only for their researched prerequisite 4, and a
// price for every kind. Each case breaks one thing and expects the check to name it.
class StartUnlocksCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old pointer is saved here and put back in TearDown, so the two must alternate: a
        // second SetUp without a TearDown would save the fixture's own map as the previous one.
        previous_ = g_pMap;
        g_pMap = &map_;
        LayOutBlankGrid(map_, 8, 8, 10, 10, 5);
        for (int32_t k = 0; k < 17; ++k) {
            auto* r = new CResource(k, 0);
            r->SalePrice = 2;
            map_.Economy.Resources.Add(r);
        }
        school_ = Place(AddTestBuildingKind(map_, 1, 1, 1, 1, 23), 1, 1);
        school_->Workers.Add(0);
        Place(AddTestBuildingKind(map_, 1, 1, 1, 1, 19), 4, 4);
        map_.Milestones.ScienceButtonUnlocked = map_.Milestones.MarketButtonUnlocked = 1;
        map_.Economy.ScienceCapacity = 50;
        map_.Economy.ShownPopulation = 5.0f;
        AddFixtureScience(map_, 4, true);
        // The sciences form a chain: 4 is known, 7 needs 4, and 16 needs 7. So only 7 can be
        // researched at once, and blocking it also blocks 16, which is why the cases that block 7
        // expect a second fault saying that no science can be researched.
        AddFixtureScience(map_, 7, false)->Prerequisites.Add(4);
        AddFixtureScience(map_, 16, false)->Prerequisites.Add(7);
    }
    void TearDown() override {
        map_.Reset();
        map_.Clear();
        g_pMap = previous_;
    }
    // Registers a new building of the given kind with its Progress set to 10 and returns it, so
    // that SetUp can keep the school and give it a worker.
    CBuilding* Place(int32_t kind, int32_t col, int32_t row) {
        auto* b = new CBuilding(kind, col, row);
        b->Progress = 10.0f;
        map_.BuildingReg.Buildings.Add(b);
        return b;
    }

    CMap map_;
    CMap* previous_ = nullptr;
    CBuilding* school_ = nullptr;
};

TEST_F(StartUnlocksCheckTest, EachFaultOfTheStartLevelIsNamed) {
    EXPECT_EQ(datagen::StartUnlockFaults(map_), std::vector<std::string>{});

    struct Case {
        const char* what;
        std::function<void(CMap&, CBuilding&)> breakIt;
        std::vector<const char*> expected;
    };
    // The numbers are chosen against SetUp: a cost of 60 exceeds the capacity of 50, and a
    // population of 50 exceeds the 5 shown. The circle case makes 7 need 16 while 16 already needs
    // 7.
    const Case cases[] = {
        {"science button",
         [](CMap& m, CBuilding&) { m.Milestones.ScienceButtonUnlocked = 0; },
         {"the school at (1, 1) stands but the science button is locked"}},
        {"market button",
         [](CMap& m, CBuilding&) { m.Milestones.MarketButtonUnlocked = 0; },
         {"the market at (4, 4) stands but the market button is locked"}},
        {"no teacher", [](CMap&, CBuilding& s) { s.Workers.Clear(); }, {"the school at (1, 1) has no teacher"}},
        {"dear science",
         [](CMap& m, CBuilding&) { m.Research.FindScience(16)->PointsCost = 60; },
         {"science 16 costs 60 points but the schools hold 50"}},
        {"fire condition",
         [](CMap& m, CBuilding&) {
             auto* fire = new CConditionDesc();
             fire->StateName = "IS_FIRE";
             m.Research.FindScience(7)->Condition = fire;
         },
         {"science 7 waits for a condition", "no science can be researched at the start"}},
        {"population",
         [](CMap& m, CBuilding&) { m.Research.FindScience(16)->MinPopulation = 50; },
         {"science 16 waits for a population of 50"}},
        {"circle",
         [](CMap& m, CBuilding&) { m.Research.FindScience(7)->Prerequisites.Add(16); },
         {"science 7 waits for itself", "no science can be researched at the start"}},
        {"free goods",
         [](CMap& m, CBuilding&) { m.Economy.GetResource(10)->SalePrice = 0; },
         {"resource kind 10 fetches no gold at the market"}},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once, so each round clears that level first to keep
        // one case's damage out of the next. The last level built is left for the framework's own
        // TearDown.
        TearDown();
        SetUp();
        c.breakIt(map_, *school_);
        const std::vector<std::string> faults = datagen::StartUnlockFaults(map_);
        std::string all;
        for (const std::string& f : faults) all += f + "; ";
        // The count catches extra faults, while the search below accepts the expected texts in
        // whatever order they come.
        EXPECT_EQ(faults.size(), c.expected.size()) << c.what << ": " << all;
        for (const char* e : c.expected) EXPECT_NE(all.find(e), std::string::npos) << c.what << ": " << all;
    }
}

}  // namespace
