// Removing a building: its villagers and cells go free, and a few kinds leave something in their
// place: a junk pile on the temple ground, the damaged building under a special object, the two
// buildings that follow a zone opener without a zone.
#include "engine/core/random.h"
#include "tests/settlement/building_work_fixture.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "world/map_update.h"

namespace {
// Removes buildings through the registry and checks what is left: the state of their units, the
// claims on their cells, and any building put in their place. The fixture fills the description
// table first, because the follow-up buildings are chosen by fixed description numbers. Temple
// piles also depend on the cell's terrain, the quest's progress and the number of sites, so those
// are set before a removal. The last tests cover clearing the world, which skips these
// consequences, and a removal in the middle of the world's update pass.
constexpr int32_t kRemovalWood = 9;

// A held item that counts its deletions.
class CountedResource : public CResource {
public:
    explicit CountedResource(int32_t* deleted) : CResource(kRemovalWood, 1), deleted_(deleted) {}
    // Counts in the destructor, so the count tells how many items were really freed.
    ~CountedResource() override { ++*deleted_; }

private:
    // Not owned; the counter must outlive the item.
    int32_t* deleted_;
};
}  // namespace

// Sets up a map on which a removal gives a known result unless a test changes the terrain, the
// quest or the site count.
class BuildingRemovalTest : public BuildingWorkTest {
protected:
    void SetUp() override {
        BuildingWorkTest::SetUp();
        // The kinds a test adds lie beyond every description the removal names.
        FillKindsTo(139);
        // The temple ground's altars, its junk pile and the quest that asks for the pile.
        for (int32_t d = 47; d <= 55; ++d) SetKind(d, 17, 1);
        SetKind(110, 38, 2);
        // A pile is left only while quest 103 exists with progress 0; leaving one raises the
        // progress to 1.
        pileQuest_ = AddQuest(103);
        pileQuest_->Progress = 0;
        // Low enough that a pile is certain and needs no random draw, so only the test of the
        // bands depends on a seed.
        map_.Upkeep.Terrain15SiteCount = 5;
        // Keeps temple ground off the map except where a test puts it.
        for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->TerrainType = Terrain::Land;
    }
    CMapEllement& Cell(int32_t col, int32_t row) { return *map_.Grid.GetEllement(col, row); }
    // Null when the cell's id names no registered building.
    CBuilding* BuildingAt(int32_t col, int32_t row) { return map_.BuildingReg.FindBuilding(Cell(col, row).BuildingId); }
    // Removes a building of a description from a temple-ground cell; the pile left there, or null.
    CBuilding* RemoveFromTempleGround(int32_t desc) {
        // The terrain has to be in place before the removal, which reads it to decide about the
        // pile.
        Cell(3, 5).TerrainType = Terrain::TempleGround;
        map_.BuildingReg.RemoveBuilding(Place(desc, 3, 5)->Id);
        // The site itself is gone by now, so whatever the cell names was put there by the removal.
        return BuildingAt(3, 5);
    }
    CQuest* pileQuest_ = nullptr;
};

TEST_F(BuildingRemovalTest, ADwellingTakesItsResidentsAlongAndAWorkshopLetsItsWorkersGo) {
    CBuilding* house = Place(AddKind(1, 1, 1, 10.0f, 3), 2, 4);
    // Three different jobs, because residents go with the house whatever they are doing.
    WorkTestUnit* residents[3] = {AddWorker(house, 1, 1), AddWorker(house, 1, 0), AddWorker(house, 1, 4)};
    map_.BuildingReg.RemoveBuilding(house->Id);
    // The units can still be read here: removal marks them and does not free them at once.
    for (WorkTestUnit* u : residents) EXPECT_EQ(u->Removed, 1);
    EXPECT_EQ(Cell(2, 4).BuildingId, -1);

    CBuilding* shop = Place(AddKind(10, 2, 1, 10.0f, 3, {}, {}, 2, 2), 5, 8);
    WorkTestUnit* atWork = AddWorker(shop, 2, 0);
    WorkTestUnit* waiting = AddWorker(shop, 2, 2);
    WorkTestUnit* builder = AddWorker(nullptr, 0, 0);
    builder->WorkBuildingId = shop->Id;
    // The builder is tied in by hand on both sides, the unit's field and the building's list.
    shop->Builders.Add(builder->Id);
    shop->Workers.Add(999);  // names nobody
    // The same nonzero phase for both, to show which worker is reset and which is left alone.
    atWork->Phase = waiting->Phase = 3;
    CUnitTestAccess(*atWork).StepPending = 1;
    // The far corner of the 2 x 2 footprint; it shows that every claimed cell is released, not
    // just the anchor.
    const Point2i far = map_.Grid.OffsetCell(5, 8, 1, 1);
    ASSERT_EQ(Cell(far.x, far.y).BuildingId, shop->Id);
    // Cleared after placing, so that the 1 found below comes from the removal.
    map_.PassGrids.PassabilityDirty = 0;
    map_.BuildingReg.RemoveBuilding(shop->Id);
    for (WorkTestUnit* u : {atWork, waiting, builder}) {
        EXPECT_EQ(u->Removed, 0);
        EXPECT_EQ(u->WorkBuildingId, -1);
    }
    // At work: back to its first step, choosing anew; nothing started, so it looks around.
    EXPECT_EQ(atWork->Phase, 0);
    EXPECT_EQ(CUnitTestAccess(*atWork).StepPending, 0);
    EXPECT_EQ(atWork->replans, 1);
    EXPECT_EQ(atWork->meets, 1);
    EXPECT_EQ(builder->replans, 1);
    // A waiting worker loses its workplace but keeps its phase and makes no new choice.
    EXPECT_EQ(waiting->Phase, 3);
    EXPECT_EQ(waiting->replans, 0);
    EXPECT_EQ(Cell(5, 8).BuildingId, -1);
    EXPECT_EQ(Cell(far.x, far.y).BuildingId, -1);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
}

TEST_F(BuildingRemovalTest, ASpecialObjectLeavesTheDamagedBuildingItStoodOnWhoseRepairCostsAQuarter) {
    // Both descriptions must exist: 112 is the object removed, 12 the building it reveals.
    SetKind(112, 39, 1);
    SetKind(12, 10, 1);
    map_.BuildingReg.BuildingDescs[12]->Levels[0]->BuildCost.Add(new CResource(kRemovalWood, 8));
    map_.BuildingReg.RemoveBuilding(Place(112, 4, 6)->Id);
    CBuilding* revealed = BuildingAt(4, 6);
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(revealed->DescIndex, 12);
    EXPECT_EQ(revealed->IsBuilt(), 1);
    EXPECT_EQ(revealed->IsDamaged(), 1);
    Stock(kRemovalWood) = 5;
    AddWorker(nullptr, 0, 0);  // an idle builder for the repair
    revealed->Repair(0);
    // A quarter of the 8 wood is 2, which leaves 3 of the 5.
    EXPECT_EQ(Stock(kRemovalWood), 3);  // ceil(0.25 x 8)
    EXPECT_EQ(revealed->IsDamaged(), 0);
    EXPECT_FLOAT_EQ(revealed->Progress, 7.5f);
}

TEST_F(BuildingRemovalTest, ATempleSiteLeavesOnePileWhileTheQuestWaitsForIt) {
    CBuilding* pile = RemoveFromTempleGround(50);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->DescIndex, 110);
    EXPECT_EQ(pile->Level, 0);
    EXPECT_EQ(pile->IsBuilt(), 1);
    // Leaving the pile is what advances the quest, and that blocks the next one.
    EXPECT_EQ(pileQuest_->Progress, 1);
    // Frees the cell for the next site. With the progress at 1, that site leaves nothing.
    map_.BuildingReg.RemoveBuilding(pile->Id);
    EXPECT_EQ(RemoveFromTempleGround(50), nullptr);
    // Off the temple ground, or without the quest, nothing is left either.
    pileQuest_->Progress = 0;
    // This cell is still plain land, so the terrain alone prevents the pile.
    map_.BuildingReg.RemoveBuilding(Place(50, 6, 10)->Id);
    EXPECT_EQ(BuildingAt(6, 10), nullptr);
    // The terrain and the progress would now allow a pile; only the quest's number is wrong.
    pileQuest_->Id = 104;
    EXPECT_EQ(RemoveFromTempleGround(50), nullptr);
}

TEST_F(BuildingRemovalTest, Description55CountsButLeavesNoPileAnd47LeavesOneUncounted) {
    struct Case {
        int32_t desc;
        int32_t counted;
        bool pile;
    };
    // 47 and 55 are the two ends of the range of altars and each breaks one half of the rule; 54
    // follows both.
    for (const Case& c : {Case{55, 1, false}, Case{47, 0, true}, Case{54, 1, true}}) {
        // A pile in the previous round has raised the progress, which would suppress this one.
        pileQuest_->Progress = 0;
        Cell(3, 5).TerrainType = Terrain::TempleGround;
        CBuilding* b = Place(c.desc, 3, 5);
        // Zeroed just before the update, so the value read afterwards is this building's own
        // share.
        map_.Upkeep.Terrain15SiteCounting = 0;
        b->Update(0.0f);
        EXPECT_EQ(map_.Upkeep.Terrain15SiteCounting, c.counted) << c.desc;
        map_.BuildingReg.RemoveBuilding(b->Id);
        CBuilding* pile = BuildingAt(3, 5);
        EXPECT_EQ(pile != nullptr, c.pile) << c.desc;
        if (pile) map_.BuildingReg.RemoveBuilding(pile->Id);
    }
}

TEST_F(BuildingRemovalTest, PilesGrowRarerWithTheSitesAndDrawOnlyWhereABandUsesADraw) {
    struct Band {
        int32_t sites;
        int32_t draws;  // 0: none; 5: one chance in five; 11: one chance in eleven
        bool always;
    };
    // The values sit on the edges of the bands: certain up to 9, one in five from 10 to 16, one in
    // eleven from 17 to 27, none from 28.
    const Band bands[] = {{9, 0, true},    {10, 5, false},  {16, 5, false},
                          {17, 11, false}, {27, 11, false}, {28, 0, false}};
    for (const Band& band : bands) {
        map_.Upkeep.Terrain15SiteCount = band.sites;
        int32_t piles = 0;
        for (uint32_t k = 1; k <= 60; ++k) {
            // Seeds far apart: neighbouring seeds give neighbouring first draws.
            const auto seed = static_cast<int32_t>(k * 0x9E3779B1u);
            pileQuest_->Progress = 0;
            Cell(3, 5).TerrainType = Terrain::TempleGround;
            CBuilding* site = Place(50, 3, 5);
            // Seeded after the site is placed, so that the removal makes the first draw.
            g_randomSeed = seed;
            // A private copy of the seed, stepped beside the game's to predict its result.
            int32_t replay = seed;
            bool expected = band.always;
            // Scales a 15-bit draw to 0..4 and accepts 0: a draw of 6553 gives 32765 >> 15 = 0,
            // while 6554 gives 1.
            if (band.draws == 5) expected = (RandomStep(replay) * 5) >> 15 == 0;
            if (band.draws == 11) expected = RandomValueToInt(RandomStep(replay), 11) == 0;
            map_.BuildingReg.RemoveBuilding(site->Id);
            CBuilding* pile = BuildingAt(3, 5);
            ASSERT_EQ(pile != nullptr, expected) << band.sites << " seed " << seed;
            if (!pile) {
                // Without a pile the seeds must agree: one step in the bands that draw, none in
                // the others. An extra draw would shift every later random result in the game.
                EXPECT_EQ(g_randomSeed, replay) << band.sites;
                continue;
            }
            ++piles;
            map_.BuildingReg.RemoveBuilding(pile->Id);
        }
        // Of 60 tries about 12 or 5 should succeed, so the limits only rule out a band that never
        // or mostly leaves a pile.
        if (band.draws > 0) {
            EXPECT_GT(piles, 0) << band.sites;
            EXPECT_LT(piles, 30) << band.sites;
        }
    }
}

TEST_F(BuildingRemovalTest, AZoneOpenerWithoutAZoneIsFollowedByTwoBuildingsFinishedInOrder) {
    // The followers stand in row 52, so this test needs a grid taller than the usual one.
    LayOutGrid(10, 60, 64, 32, 3);
    SetKind(44, 54, 1);
    SetKind(121, 6, 1);  // city halls: the last one finished names the world's city hall
    SetKind(122, 6, 1);
    map_.BuildingReg.RemoveBuilding(Place(44, 2, 4)->Id);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 2);
    CBuilding* first = map_.BuildingReg.Buildings[0];
    CBuilding* second = map_.BuildingReg.Buildings[1];
    EXPECT_EQ(first->DescIndex, 121);
    EXPECT_EQ(second->DescIndex, 122);
    EXPECT_LT(first->Id, second->Id);
    // The places are fixed on the map and do not depend on where the opener stood.
    EXPECT_EQ(BuildingAt(6, 52), first);
    EXPECT_EQ(BuildingAt(8, 52), second);
    EXPECT_EQ(first->IsBuilt() + second->IsBuilt(), 2);
    EXPECT_EQ(map_.BuildingReg.CityHallId, second->Id);

    // An opener with a zone leaves nothing.
    map_.BuildingReg.BuildingDescs[44]->ZoneTag = 2;
    map_.BuildingReg.RemoveBuilding(Place(44, 2, 4)->Id);
    // Still the two followers from the first removal.
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 2);
}

TEST_F(BuildingRemovalTest, FollowersOfAMissingKindOrOffTheMapAreStillMadeAndRegistered) {
    SetKind(44, 54, 1);
    SetKind(121, 6, 1);
    delete map_.BuildingReg.BuildingDescs[122];  // 122 does not exist; the grid ends at row 15
    // The slot must read as null once its description is deleted, or lookups would follow a
    // dangling pointer.
    map_.BuildingReg.BuildingDescs[122] = nullptr;
    map_.BuildingReg.RemoveBuilding(Place(44, 2, 4)->Id);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 2);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->DescIndex, 121);
    EXPECT_EQ(map_.BuildingReg.Buildings[1]->DescIndex, 122);
    // The building exists without a description, so code that walks the registry has to expect
    // null here.
    EXPECT_EQ(map_.BuildingReg.Buildings[1]->GetDesc(), nullptr);
    EXPECT_EQ(map_.BuildingReg.FindBuilding(map_.BuildingReg.Buildings[1]->Id), map_.BuildingReg.Buildings[1]);
    // One warning, for the missing kind; being off the map adds none.
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("122"), std::string::npos);
}

TEST_F(BuildingRemovalTest, ClearingTheWorldFreesOnlyTheHeldItems) {
    SetKind(112, 39, 1);
    SetKind(12, 10, 1);
    CBuilding* house = Place(AddKind(1, 1, 1, 10.0f, 3), 2, 4);
    WorkTestUnit* resident = AddWorker(house, 1, 1);
    CBuilding* object = Place(112, 5, 8);
    // Saved now, because both buildings are gone when the cells are compared.
    const int32_t houseId = house->Id, objectId = object->Id;
    int32_t deleted = 0;
    CBuildingTestAccess(*house).HeldResources.Add(new CountedResource(&deleted));
    CBuildingTestAccess(*house).HeldResources.Add(new CountedResource(&deleted));
    // While this is set, a removal frees the building and its held items but leaves units and
    // cells alone and puts nothing in its place.
    map_.Upkeep.Clearing = 1;
    map_.BuildingReg.RemoveBuilding(house->Id);
    map_.BuildingReg.RemoveBuilding(object->Id);
    map_.Upkeep.Clearing = 0;
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(resident->Removed, 0);
    // Zero also shows that the special object did not reveal its damaged building.
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
    // The cells keep their claims: the world drops the grid itself.
    EXPECT_EQ(Cell(2, 4).BuildingId, houseId);
    EXPECT_EQ(Cell(5, 8).BuildingId, objectId);
}

TEST_F(BuildingRemovalTest, TheWorldsPassUpdatesTheNextBuildingInTheSameCallAndTheFollowersAfterIt) {
    LayOutGrid(10, 60, 64, 32, 3);
    SetKind(44, 54, 1);
    SetKind(121, 6, 1);
    SetKind(122, 6, 1);
    CBuilding* opener = Place(44, 2, 4);
    // Leaves the removal to the pass itself, so the list changes while it is being walked.
    opener->PendingRemoval = 1;
    CBuilding* next = Place(AddKind(10, 2), 5, 8);
    WorldStepMarks marks;
    WorldStepBuildings(map_, 0.2f, marks);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 3);
    // The next building slides into the opener's slot at index 0, and a pass that simply moved on
    // would skip it.
    EXPECT_EQ(map_.BuildingReg.Buildings[0], next);
    EXPECT_EQ(map_.BuildingReg.Buildings[1]->DescIndex, 121);
    EXPECT_EQ(map_.BuildingReg.Buildings[2]->DescIndex, 122);
    // A step of 0.2 moves the phase by 0.1, so this value shows one update for each building,
    // including the two followers appended during the pass.
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(CBuildingTestAccess(*map_.BuildingReg.Buildings[k]).BobPhase, 0.1f) << k;
}
