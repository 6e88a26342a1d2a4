// Construction completed by kind, upgrade and repair, and the world's finish-everything rule.
#include "game/effects/particle_effect.h"
#include "game/scene/well_known_resources.h"
#include "tests/settlement/building_sound_log.h"
#include "tests/settlement/building_work_fixture.h"
#include "tests/support/building_test_access.h"
#include "world/map_ellement.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {
// The resource that all costs, rewards and stocks in these tests are counted in.
constexpr int32_t kConstructionWood = 9;
}  // namespace

class BuildingConstructionTest : public BuildingWorkTest {
protected:
    // Ten points complete a science, so a progress of 10 means researched and 0 not begun.
    void AddScience(int32_t id, bool researched) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = 10;
        s->Progress = researched ? 10 : 0;
        map_.Research.AddScience(s);
    }
};

TEST_F(BuildingConstructionTest, WhoMayUpgrade) {
    const int32_t plain = AddKind(8, 2, 3);
    const int32_t junk = AddKind(38, 6, 2);
    const int32_t obelisk = AddKind(40, 6, 2);
    const int32_t single = AddKind(8, 2, 1);
    // One building state and the answer expected from CanUpgrade.
    struct Case {
        const char* what;
        int32_t kind, level;
        bool sci7, sci16, fire, damaged;
        int32_t expected;
    };
    // Each refused row has a single obstacle. Level 0 needs science 7 and level 1 needs 16 as
    // well, while junk upgrades with neither.
    const Case cases[] = {
        {"ready", plain, 0, true, false, false, false, 1},
        {"burning", plain, 0, true, true, true, false, 0},
        {"damaged", plain, 0, true, true, false, true, 0},
        {"no science 7", plain, 0, false, true, false, false, 0},
        {"level 1 needs 16", plain, 1, true, false, false, false, 0},
        {"level 1 with 16", plain, 1, true, true, false, false, 1},
        {"junk skips sciences", junk, 0, false, false, false, false, 1},
        {"obelisk never", obelisk, 0, true, true, false, false, 0},
        {"last level", single, 0, true, true, false, false, 0},
        {"no kind", 99, 0, true, true, false, false, 0},
    };
    // Added once and unresearched; the loop then sets their progress anew for each row, so no row
    // inherits from the one before.
    AddScience(7, false);
    AddScience(16, false);
    for (const Case& c : cases) {
        map_.Research.FindScience(7)->Progress = c.sci7 ? 10 : 0;
        map_.Research.FindScience(16)->Progress = c.sci16 ? 10 : 0;
        // A bare building that is never placed on the map: the kind, level, fire and damage set
        // here are all that a row varies on it.
        CBuilding b;
        b.DescIndex = c.kind;
        b.Level = c.level;
        b.FireLevel = c.fire ? 5.0f : 0.0f;
        CBuildingTestAccess(b).Damaged = c.damaged ? 1 : 0;
        EXPECT_EQ(b.CanUpgrade(), c.expected) << c.what;
    }
    // Sciences that do not exist do not block.
    map_.Research.FindScience(16)->Id = 1016;
    // With both ids changed, looking up 7 and 16 finds nothing. Level 1 would otherwise need both
    // sciences.
    map_.Research.FindScience(7)->Id = 1007;
    CBuilding b;
    b.DescIndex = plain;
    b.Level = 1;
    EXPECT_EQ(b.CanUpgrade(), 1);
}

// The full cost is 3 wood and the build time 20. A quarter of 3 is 0.75, charged as 1 whole wood,
// and three quarters of 20 put the progress back to 15.
TEST_F(BuildingConstructionTest, ARepairPaysAQuarterAndRestartsAtThreeQuarters) {
    const int32_t kind = AddKind(8, 2, 1, 20.0f);
    Fill(map_.BuildingReg.BuildingDescs[kind]->Levels[0]->BuildCost, {{kConstructionWood, 3}});
    CBuilding* b = Place(kind, 2, 2);
    b->Repair(0);  // not damaged: nothing
    // Even a free repair does nothing to an undamaged building: progress stays full and no repair
    // is counted.
    b->Repair(1);
    EXPECT_FLOAT_EQ(b->Progress, 20.0f);
    EXPECT_EQ(map_.Stats.RepairedCount, 0);

    AddWorker(nullptr, 0);  // an idle builder to send
    CBuildingTestAccess(*b).Damaged = 1;
    b->Repair(0);  // no wood
    // An empty stock refuses the repair and the damage stays.
    EXPECT_EQ(b->IsDamaged(), 1);
    Stock(kConstructionWood) = 5;
    b->Repair(0);
    EXPECT_EQ(Stock(kConstructionWood), 4);
    // The damage flag clears when the repair starts, not when the work is finished.
    EXPECT_EQ(b->IsDamaged(), 0);
    EXPECT_FLOAT_EQ(b->Progress, 15.0f);
    // The starting point is stored too, so the work still to do can be told from the
    // quarter-finished state it began in.
    EXPECT_FLOAT_EQ(b->GetProgressStart(), 15.0f);
    EXPECT_EQ(map_.Stats.RepairedCount, 1);

    b->Progress = 20.0f;
    CBuildingTestAccess(*b).Damaged = 1;
    // Called directly, this clears the damage and counts the repair but leaves the progress alone.
    b->Repaired();
    EXPECT_EQ(b->IsDamaged(), 0);
    EXPECT_FLOAT_EQ(b->Progress, 20.0f);
    EXPECT_EQ(map_.Stats.RepairedCount, 2);
}

// An upgrade that costs 10 wood is tried with only 3 in stock. It is refused until the matching
// tip is active, then goes through on what there is.
TEST_F(BuildingConstructionTest, ATutorialTipForcesAnUpgradeTheStocksCannotPay) {
    AddScience(7, false);
    const int32_t kind = AddKind(8, 2, 2, 10.0f);
    Fill(map_.BuildingReg.BuildingDescs[kind]->Levels[1]->BuildCost, {{kConstructionWood, 10}});
    CBuilding* b = Place(kind, 2, 2);
    Stock(kConstructionWood) = 3;
    BuildingTipLog tips;
    tips.SetActive("UPGRADE_20");  // names compare exactly
    b->Upgrade(0);
    EXPECT_EQ(b->Level, 0);
    tips.SetActive("UPGRADE_2");
    b->Upgrade(0);
    EXPECT_EQ(b->Level, 1);
    // The stock is taken down to zero, not to 3 - 10 = -7.
    EXPECT_EQ(Stock(kConstructionWood), 0);
    EXPECT_EQ(b->Progress, 0.0f);
    b->Upgrade(0);  // no third level
    EXPECT_EQ(b->Level, 1);

    CBuilding* free = Place(kind, 5, 5);
    // Passing 1 upgrades without payment, here with the stock at zero. The new level starts
    // unbuilt, so a building that was finished no longer counts as built.
    free->Upgrade(1);
    EXPECT_EQ(free->Level, 1);
    EXPECT_EQ(free->IsBuilt(), 0);
}

TEST_F(BuildingConstructionTest, ADwellingTakesTheHomelessThenMakesTheRest) {
    // The last argument gives three places to fill: two go to the homeless units of profession 5
    // and the third to a newly made one.
    const int32_t kind = AddKind(1, 5, 1, 10.0f, 3);
    CUnit* a = AddWorker(nullptr, 5);
    CUnit* b2 = AddWorker(nullptr, 5);
    AddWorker(nullptr, 2);  // another profession
    CBuilding* home = Place(kind, 4, 6);
    CUnit* builder = AddWorker(nullptr, 0);
    // Builder and building refer to each other, and finishing has to clear both sides.
    builder->WorkBuildingId = home->Id;
    home->Builders.Add(builder->Id);
    home->OnConstructionDone();
    EXPECT_EQ(builder->WorkBuildingId, -1);
    EXPECT_EQ(home->Builders.count, 0);
    ASSERT_EQ(home->Workers.count, 3);
    // The units already there move in first and in the order they were added; the new one comes
    // last.
    EXPECT_EQ(home->Workers[0], a->Id);
    EXPECT_EQ(home->Workers[1], b2->Id);
    CUnit* made = map_.UnitReg.FindUnit(home->Workers[2]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->HomeBuildingId, home->Id);
    EXPECT_EQ(made->GetKind(), 5);
    // The two homeless, the one of another profession, the builder and the single new unit make
    // five.
    EXPECT_EQ(map_.UnitReg.Units.count, 5);

    CBuildingTestAccess(*home).Damaged = 1;
    // A repair ends in the same completion call as the first construction. The places are already
    // taken, so it must not create more villagers.
    home->Repair(1);
    home->Progress = 10.0f;
    home->OnConstructionDone();
    EXPECT_EQ(home->Workers.count, 3);
    EXPECT_EQ(map_.UnitReg.Units.count, 5);
}

TEST_F(BuildingConstructionTest, AVillagerWithoutAFreePlaceIsNotListed) {
    // The one work place is the core's middle sub-cell, where nobody can stand.
    const int32_t kind = AddKind(1, 5, 1, 10.0f, 2);
    map_.BuildingReg.BuildingDescs[kind]->Levels[0]->WorkCells.Add(Point2i(0, 0));
    // The building has room for two villagers, but this blocked spot is the only place to put
    // them.
    map_.BuildingReg.BuildingDescs[kind]->Levels[0]->WorkSubCells.Add(Point2i(1, 1));
    CBuilding* home = Place(kind, 4, 6);
    home->OnConstructionDone();
    EXPECT_EQ(home->Workers.count, 0);
    // A villager that cannot be placed does not stay behind in the registry either.
    EXPECT_EQ(map_.UnitReg.Units.count, 0);
}

TEST_F(BuildingConstructionTest, AFinishedWorkshopGetsNewWorkersWithAWorkPeriod) {
    const int32_t kind = AddKind(8, 2, 1, 10.0f, 2);
    CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->Levels[0];
    // Two work places in the same cell, told apart by their sub-cells (0, 0) and (2, 1).
    level->WorkCells.Add(Point2i(0, 0));
    level->WorkSubCells.Add(Point2i(0, 0));
    level->WorkCells.Add(Point2i(0, 0));
    level->WorkSubCells.Add(Point2i(2, 1));
    // The length of the work period is random, so the range is checked for several seeds.
    for (int32_t seed : {1, 77, 4242}) {
        g_randomSeed = seed;
        // The column grows by three with each building already placed, which keeps the workshops
        // apart.
        CBuilding* b = Place(kind, 1 + map_.BuildingReg.Buildings.count * 3, 4);
        // Ties every existing unit to some other building, so the workshop finds nobody free and
        // has to make its own workers.
        for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k) map_.UnitReg.Units[k]->WorkBuildingId = 1000;
        b->OnConstructionDone();
        for (int32_t k = 0; k < b->Workers.count; ++k) {
            const CUnit* u = map_.UnitReg.FindUnit(b->Workers[k]);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->WorkBuildingId, b->Id);
            // The period runs from 252 to 360, that is from 70 percent of the longest one upwards.
            EXPECT_GE(u->GetShiftTimeLeft(), 252.0f);
            EXPECT_LE(u->GetShiftTimeLeft(), 360.0f);
        }
        EXPECT_EQ(b->Workers.count, 2);
    }
    // The same call with another second argument: a building of this sort gets no workers,
    // although it has two places.
    const int32_t none = AddKind(8, 6, 1, 10.0f, 2);
    const int32_t units = map_.UnitReg.Units.count;
    Place(none, 8, 12)->OnConstructionDone();
    EXPECT_EQ(map_.UnitReg.Units.count, units);
}

// Finishing level 0 only places an object; finishing level 1 clears or opens it, pays its cost
// list out as a reward and moves its quest on.
TEST_F(BuildingConstructionTest, JunkAndObjectsPayAndCountTheirQuests) {
    BuildingSoundLog sounds;
    const int32_t pile = SetKind(110, 38, 2, {{kConstructionWood, 10}});
    const int32_t junk = SetKind(40, 38, 2, {{kConstructionWood, 1}});
    const int32_t soldier = SetKind(136, 39, 2);
    CQuest* q103 = AddQuest(103);
    CQuest* q131 = AddQuest(131);

    CBuilding* p = Place(pile, 2, 2);
    CBuildingTestAccess(*p).AnchorX = 512.0f;  // its picture centre in the middle of the screen
    CBuildingTestAccess(*p).AnchorY = 384.0f;
    p->OnConstructionDone();  // placed: nothing paid
    EXPECT_EQ(Stock(kConstructionWood), 0);
    EXPECT_EQ(p->PendingRemoval, 0);
    // Setting the level by hand stands for an upgrade, so the next completion is the clearing.
    p->Level = 1;
    p->OnConstructionDone();
    EXPECT_EQ(Stock(kConstructionWood), 10);
    EXPECT_EQ(q103->Progress, 2);
    // This pile moves its quest but is left out of the junk count, unlike the ordinary junk below.
    // The milestone is set all the same.
    EXPECT_EQ(map_.Stats.JunkClearedCount, 0);
    EXPECT_EQ(map_.Milestones.JunkClearedOnce, 1);
    // The building is only marked here; it is still there to be read after the call.
    EXPECT_EQ(p->PendingRemoval, 1);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"effect_resource_junk"});

    CBuilding* j = Place(junk, 4, 2);
    j->Level = 1;
    j->OnConstructionDone();
    EXPECT_EQ(map_.Stats.JunkClearedCount, 1);

    CBuilding* soldiers[3];
    for (int32_t k = 0; k < 3; ++k) soldiers[k] = Place(soldier, 2 + 2 * k, 8);
    soldiers[0]->Level = 1;
    soldiers[0]->OnConstructionDone();  // the third of five: two others still stand
    // Progress is derived from what remains: five in all less the two still standing gives 3,
    // although only one was opened in this test.
    EXPECT_EQ(q131->Progress, 3);
    EXPECT_EQ(map_.Stats.ObjectsOpenedCount, 0);
    ASSERT_NE(map_.Records.FindObject("SOLDIER"), nullptr);
}

TEST_F(BuildingConstructionTest, TheCrystalReplacesTheRewardWhileItsQuestRuns) {
    const int32_t crystal = SetKind(138, 38, 2, {{kConstructionWood, 10}});
    AddQuest(132);
    CBuilding* b = Place(crystal, 2, 2);
    b->Level = 1;
    b->OnConstructionDone();
    // The 10 wood are not paid while quest 132 is present: the crystal object is recorded instead.
    // The clearing still counts as junk.
    EXPECT_EQ(Stock(kConstructionWood), 0);
    ASSERT_NE(map_.Records.FindObject("CRYSTALL"), nullptr);
    EXPECT_EQ(map_.Stats.JunkClearedCount, 1);
}

TEST_F(BuildingConstructionTest, RoadsZoneOpenersAndButtonsTakeEffect) {
    BuildingTipLog tips;
    const int32_t stone = AddKind(34, 6, 1, 10.0f, 1, {}, {}, 2, 1);
    // The cell begins with a wooden road, and the stone one must replace it rather than lie beside
    // it.
    map_.Grid.GetEllement(2, 2)->RoadWood = 1;
    CBuilding* road = Place(stone, 2, 2);
    road->OnConstructionDone();
    EXPECT_EQ(map_.Grid.GetEllement(2, 2)->RoadStone, 1);
    EXPECT_EQ(map_.Grid.GetEllement(2, 2)->RoadWood, 0);
    // A finished road lives on in the grid cell, so its building is no longer needed.
    EXPECT_EQ(road->PendingRemoval, 1);
    EXPECT_EQ(road->GetDoneEffects().count, 0);  // roads raise no dust

    CBuilding* opener = Place(AddKind(54, 6), 6, 6);
    opener->OnConstructionDone();
    EXPECT_EQ(opener->PendingRemoval, 1);
    // The opener has finished its work by the time the completion call returns.
    EXPECT_FALSE(opener->IsOpeningZone());

    Place(AddKind(23, 4), 1, 10)->OnConstructionDone();
    Place(AddKind(24, 4), 3, 10)->OnConstructionDone();
    Place(AddKind(19, 3), 5, 10)->OnConstructionDone();
    EXPECT_EQ(map_.Milestones.ScienceButtonUnlocked, 1);
    EXPECT_EQ(map_.Milestones.MarketButtonUnlocked, 1);
    // Three buildings were finished but only two tips appear, in the order checked below.
    ASSERT_EQ(tips.shown.size(), 2u);
    EXPECT_EQ(tips.shown[0].first, "MENU_SCIENCE_BUTTON");
    EXPECT_EQ(tips.shown[0].second, -1.0f);
    EXPECT_EQ(tips.shown[1].first, "MENU_MARKET_BUTTON");
}

TEST_F(BuildingConstructionTest, TheFinishingDustRisesOverEveryPlotCell) {
    // Gives every slot a different value, so the effect's index shows which slot it was made from.
    for (int32_t k = 0; k < kPyroSlotCount; ++k) g_particleSlots[k] = 100 + k;
    BuildingSoundLog sounds;
    const int32_t kind = AddKind(8, 6, 1, 10.0f, 1, {}, {}, 2, 1);
    CBuilding* b = Place(kind, 4, 6);
    // Moves the camera so that cell (4, 6) lies at 512, 384, the middle of the screen.
    map_.Camera.CameraX = 512.0f - map_.Grid.CellToScreen(4, 6).x;
    map_.Camera.CameraY = 384.0f - map_.Grid.CellToScreen(4, 6).y;
    g_randomSeed = 99;
    // A second copy of the seed lets the test repeat the first random step without disturbing the
    // global one. The global seed is set right before the completion call, because an extra draw
    // in between would change the expected duration.
    int32_t seed = 99;
    const float emit = 1.5f + static_cast<float>(RandomStep(seed)) / 32768.0f;
    b->OnConstructionDone();
    // The plot is 2 by 1 cells and each cell raises its own dust, with one sound apiece.
    ASSERT_EQ(b->GetDoneEffects().count, 2);
    EXPECT_EQ(dynamic_cast<CParticleEffect*>(b->GetDoneEffects()[0])->emitDuration, emit);
    EXPECT_EQ(dynamic_cast<CParticleEffect*>(b->GetDoneEffects()[0])->descIndex, 100 + kPyroConstructionComplete);
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"effect_build_done", "effect_build_done"}));
}

TEST_F(BuildingConstructionTest, EveryConstructionFinishesAtOnce) {
    const int32_t kind = AddKind(8, 6);
    // The last argument places this one unfinished; the other two stand complete, one damaged and
    // one on fire.
    CBuilding* site = Place(kind, 2, 2, false);
    CBuilding* damaged = Place(kind, 4, 4);
    CBuildingTestAccess(*damaged).Damaged = 1;
    CBuilding* burning = Place(kind, 6, 6);
    burning->FireLevel = 20.0f;
    map_.BuildingReg.AdvanceAllConstructions();
    EXPECT_EQ(site->IsBuilt(), 1);
    EXPECT_EQ(damaged->IsDamaged(), 0);
    // Only the damaged building counts as a repair, not the new site or the one whose fire went
    // out.
    EXPECT_EQ(map_.Stats.RepairedCount, 1);
    EXPECT_EQ(burning->IsOnFire(), 0);
}
