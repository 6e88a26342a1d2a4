// The villager record: creation on a sub-cell, ids, leaving the world, carried goods, the queries
// and the saved record.
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/settlement_fixture.h"
#include "tests/support/unit_test_access.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"

// Checks the villager record without drawing: how it takes its place in the world, keeps its ids
// and goods, and survives Save and Load. Three things have to agree throughout: the villager's own
// fields, the id lists of the sub-cells and the worker lists of buildings. Villagers made with new
// are passed to the world through Register, while local ones stay unregistered and leave their
// sub-cell when they are destroyed. The id counter and the random seed are shared by all
// villagers, so tests that expect exact values set them first.
class UnitTest : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        // The counter is static and outlives a test. Without the reset, the ids would depend on
        // which tests ran before.
        CUnit::ResetIdCounter();
        LayOutGrid(8, 12, 64, 32, 3);
        // Kind 0: a man whose idle action is drawn facing 2 and 6 only.
        auto* kind = new CUnitDesc();
        kind->Profession = 3;
        kind->IsMale = 1;
        auto* idle = new CUnitActionDesc(0);
        idle->Cycles = 4;
        idle->Length = 2.5f;
        // Just two directions get a picture, so the random facing has two possible results and can
        // be predicted from one draw.
        idle->PictureId[2] = 10;
        idle->PictureId[6] = 11;
        kind->Actions.Add(idle);
        map_.UnitReg.UnitDescs.Add(kind);
    }
    // First names start at 100 and surnames at 200, so a value shows which list it came from.
    // Tests that do not call this have no names to give.
    void GiveNames() {
        for (int32_t k = 0; k < 4; ++k) map_.UnitReg.ManNames.Add(100 + k);
        for (int32_t k = 0; k < 3; ++k) map_.UnitReg.Surnames.Add(200 + k);
    }
    // Registered with the world, as the creators do.
    CUnit* Register(CUnit* u) {
        map_.UnitReg.AddUnit(u);
        return u;
    }
    const TArray<int32_t>& Standing(int32_t col, int32_t row, int32_t a, int32_t b) {
        return map_.Grid.GetEllement(col, row)->GetInnerEllement(a, b)->UnitIds;
    }
};

TEST_F(UnitTest, ANewVillagerTakesItsKindsIdleActionANameAndItsSubCell) {
    GiveNames();
    g_randomSeed = 31;
    // A second seed repeats the constructor's draws in the same order: bob phase, trail timer,
    // then direction. Reordering the draws in the constructor would break these values.
    int32_t seed = 31;
    const float bob = RandomValueToFloat(RandomStep(seed), 1.0f);
    const float trail = RandomValueToFloat(RandomStep(seed), 1.0f);
    const int32_t direction = RandomValueToInt(RandomStep(seed), 2) == 0 ? 2 : 6;
    // The arguments are the kind index, column, row, and the sub-cell's column and row.
    CUnit* u = Register(new CUnit(0, 3, 4, 2, 1));
    EXPECT_EQ(u->Id, 1);
    EXPECT_EQ(u->GetBobPhase(), bob);
    EXPECT_EQ(CUnitTestAccess(*u).TrailTimer, trail);
    EXPECT_EQ(CUnitTestAccess(*u).Direction, direction);
    // The villager starts in Leave, although its cycles and length come from the kind's idle
    // action.
    EXPECT_EQ(u->Action, UnitAction::Leave);
    EXPECT_EQ(CUnitTestAccess(*u).ActionCycles, 4);
    EXPECT_EQ(CUnitTestAccess(*u).ActionLength, 2.5f);
    // The names are random, so only the list they were taken from is checked.
    EXPECT_GE(CUnitTestAccess(*u).FirstName, 100);
    EXPECT_GE(CUnitTestAccess(*u).Surname, 200);
    EXPECT_EQ(u->Removed, 0);
    const Vector2f at = map_.Grid.InnerCellToScreen(3, 4, 2, 1);
    EXPECT_EQ(u->X, at.x);
    // The previous position starts out equal to the current one, so the first frame sees no
    // movement.
    EXPECT_EQ(CUnitTestAccess(*u).PrevY, at.y);
    ASSERT_EQ(Standing(3, 4, 2, 1).count, 1);
    EXPECT_EQ(Standing(3, 4, 2, 1)[0], u->Id);
    EXPECT_EQ(CUnitTestAccess(*u).Visibility, 1.0f);
    EXPECT_EQ(CUnitTestAccess(*u).Reserved[3], -1);
    EXPECT_EQ(CUnitTestAccess(*u).Reserved2[1], 0);

    // A sub-cell with a tree, a missing cell: Removed, standing nowhere.
    map_.Grid.GetEllement(5, 5)->GetInnerEllement(0, 0)->Tree = new CTree();
    CUnit* blocked = Register(new CUnit(0, 5, 5, 0, 0));
    // Construction does not fail on a bad place. It marks the villager Removed, and the sub-cell's
    // id list stays empty.
    EXPECT_EQ(blocked->Removed, 1);
    EXPECT_EQ(Standing(5, 5, 0, 0).count, 0);
    CUnit* lost = Register(new CUnit(0, 40, 40, 0, 0));
    EXPECT_EQ(lost->Removed, 1);

    // No names left to give (the world's picker answers -1); a kind out of range: the defaults.
    map_.UnitReg.ManNames.Clear();
    CUnit* unnamed = Register(new CUnit(0, 1, 1, 1, 1));
    EXPECT_EQ(CUnitTestAccess(*unnamed).FirstName, -1);
    // The surname list is still full, but without a first name no surname is given either. A
    // missing name does not make the villager Removed.
    EXPECT_EQ(CUnitTestAccess(*unnamed).Surname, -1);
    EXPECT_EQ(unnamed->Removed, 0);
    const int32_t before = g_randomSeed;
    int32_t draws = before;
    RandomStep(draws);
    RandomStep(draws);
    // Kind 9 does not exist, so there are no draws for a direction or a name, and the queries
    // about the kind answer -1.
    CUnit* stranger = Register(new CUnit(9, 1, 2, 0, 0));
    EXPECT_EQ(g_randomSeed, draws);  // the two phases only
    EXPECT_EQ(CUnitTestAccess(*stranger).Direction, 0);
    EXPECT_EQ(CUnitTestAccess(*stranger).ActionCycles, 1);
    EXPECT_EQ(CUnitTestAccess(*stranger).FirstName, -1);
    EXPECT_EQ(stranger->GetKind(), -1);
    EXPECT_EQ(stranger->IsMale(), -1);
    EXPECT_EQ(u->GetKind(), 3);
    EXPECT_EQ(u->IsMale(), 1);
}

TEST_F(UnitTest, IdsCountFromOneAndPastTheSavedRangeTakeTheLowestFreeId) {
    CUnit* a = Register(new CUnit());
    CUnit* b = Register(new CUnit());
    EXPECT_EQ(a->Id, 1);
    EXPECT_EQ(b->Id, 2);
    CUnit::ResetIdCounter();
    CUnit::RaiseIdCounter(57);
    // Raising the counter to a lower id has no effect: after 57 and then 12, the next id is still
    // 58.
    CUnit::RaiseIdCounter(12);
    EXPECT_EQ(CUnit::GetIdCounter(), 58);
    CUnit* c = Register(new CUnit());
    EXPECT_EQ(c->Id, 58);

    // This puts the counter past 32767, the largest signed 16-bit value. New villagers then take
    // the lowest unused id: 1, 2 and 58 are in use, so 3 comes first and then 4.
    CUnit::RaiseIdCounter(32767);
    CUnit* d = Register(new CUnit());
    EXPECT_EQ(d->Id, 3);
    CUnit* e = Register(new CUnit());
    EXPECT_EQ(e->Id, 4);
    // Removing villager 1 frees its id, and the next one made gets it. The pointer a must not be
    // used after this.
    map_.UnitReg.RemoveUnit(1);
    CUnit f;
    EXPECT_EQ(f.Id, 1);
}

TEST_F(UnitTest, LeavingTheWorldDropsEveryMentionButNotWhileTheWorldClears) {
    auto* work = new CBuilding();
    work->Id = 40;
    map_.BuildingReg.AddBuilding(work);
    CUnit* u = Register(new CUnit(0, 2, 2, 1, 1));
    // The id is entered twice, with another villager's between, to show that every mention goes
    // and the others stay.
    work->Workers.Add(u->Id);
    work->Workers.Add(77);
    work->Workers.Add(u->Id);
    work->Builders.Add(u->Id);
    u->WorkBuildingId = 40;

    // While the world clears, RemoveFromWorld returns without touching the villager or the
    // building. The flag has to be 0 again for the rest of the test, including the destructor
    // further down.
    map_.Upkeep.Clearing = 1;
    u->RemoveFromWorld();
    EXPECT_EQ(u->Removed, 0);
    EXPECT_EQ(work->Workers.count, 3);
    map_.Upkeep.Clearing = 0;

    u->RemoveFromWorld();
    EXPECT_EQ(u->Removed, 1);
    // The link is cut from both sides: the villager forgets the building, and the building's lists
    // forget the villager.
    EXPECT_EQ(u->WorkBuildingId, -1);
    ASSERT_EQ(work->Workers.count, 1);
    EXPECT_EQ(work->Workers[0], 77);
    EXPECT_EQ(work->Builders.count, 0);
    EXPECT_EQ(Standing(2, 2, 1, 1).count, 0);

    // The destructor leaves the world the same way.
    {
        // The inner block ends this villager's life at a known point, so the lists can be checked
        // right after its destructor has run.
        CUnit v(0, 4, 4, 0, 2);
        v.WorkBuildingId = 40;
        work->Builders.Add(v.Id);
        EXPECT_EQ(Standing(4, 4, 0, 2).count, 1);
    }
    EXPECT_EQ(Standing(4, 4, 0, 2).count, 0);
    EXPECT_EQ(work->Builders.count, 0);
}

TEST_F(UnitTest, CarriedGoodsStayWholeAndNeverNegative) {
    CUnit u;
    CUnitTestAccess(u).Carried.Add(nullptr);  // an absent entry is skipped
    EXPECT_EQ(u.GetCarried(9), 0.0f);
    EXPECT_EQ(u.TakeCarried(9, 1.0f), 0.0f);
    // Asking for or taking goods that are not there must not create an entry.
    EXPECT_EQ(CUnitTestAccess(u).Carried.count, 1);
    // Each result is cut to a whole number before it is stored: 2.7 becomes 2, then 2 + 1.6 = 3.6
    // becomes 3, and 3 - 0.5 = 2.5 becomes 2. Fractions are lost at every step and never add up.
    EXPECT_EQ(u.AddCarried(9, 2.7f), 2.0f);
    EXPECT_EQ(u.AddCarried(9, 1.6f), 3.0f);
    EXPECT_EQ(u.AddCarried(9, -0.5f), 2.0f);
    EXPECT_EQ(u.AddCarried(9, -10.0f), 0.0f);
    EXPECT_EQ(u.AddCarried(4, -3.0f), 0.0f);  // a new entry never starts below 0
    // The absent entry, kind 9 and kind 4. An entry stays in the list even when its amount is 0.
    EXPECT_EQ(CUnitTestAccess(u).Carried.count, 3);
    EXPECT_EQ(u.AddCarried(9, 5.0f), 5.0f);
    // The result is what remains, not what was taken: 5 - 1.5 = 3.5, cut to 3. Taking more than
    // there is leaves 0.
    EXPECT_EQ(u.TakeCarried(9, 1.5f), 3.0f);
    EXPECT_EQ(u.TakeCarried(9, 7.0f), 0.0f);
    u.AddCarried(9, 4.0f);
    CUnitTestAccess(u).Carried.Add(new CResource(9, 8));  // only the first entry of a kind counts
    EXPECT_EQ(u.GetCarried(9), 4.0f);
    u.ClearCarried(9);
    EXPECT_EQ(u.GetCarried(9), 0.0f);
    // Index 3 is the second entry of kind 9. ClearCarried emptied only the first and left this one
    // at 8.
    EXPECT_EQ(CUnitTestAccess(u).Carried[3]->Stock, 8);
}

TEST_F(UnitTest, SpeedFactorsFollowRoadsFirstThenTerrain) {
    struct Case {
        int32_t terrain, wood, stone;
        float factor;
    };
    CUnit u;
    u.Col = 2;
    u.Row = 3;
    CMapEllement* cell = map_.Grid.GetEllement(2, 3);
    // A wooden road wins even when stone is also present, giving 1.5 rather than 2.0, and either
    // road hides the terrain. Only without a road does the terrain count, as with type 4, which
    // drops to 0.5.
    for (const Case& c : {Case{4, 1, 0, 1.5f}, Case{4, 0, 1, 2.0f}, Case{14, 1, 1, 1.5f}, Case{14, 0, 0, 0.5f},
                          Case{4, 0, 0, 0.5f}, Case{9, 0, 0, 0.75f}, Case{1, 0, 0, 1.0f}}) {
        cell->TerrainType = static_cast<Terrain>(c.terrain);
        cell->RoadWood = c.wood;
        cell->RoadStone = c.stone;
        EXPECT_EQ(u.GetSpeedFactor(), c.factor) << c.terrain << " " << c.wood << c.stone;
    }
    // There is no cell at column 50, so the factor falls back to the neutral 1.0.
    u.Col = 50;
    EXPECT_EQ(u.GetSpeedFactor(), 1.0f);

    // No building works yet, and without a work building there is nothing to consume.
    auto* desc = new CBuildingDesc();
    auto* level = new CBuildingLevelDesc();
    level->Consumption.Add(new CResource(2, 3));
    desc->Levels.Add(level);
    map_.BuildingReg.BuildingDescs.Add(desc);
    auto* work = new CBuilding(map_.BuildingReg.BuildingDescs.count - 1, 6, 6);
    map_.BuildingReg.AddBuilding(work);
    u.WorkBuildingId = work->Id;
    // The building's level does list a consumption for resource 2, so the 0 comes from the
    // building not working yet.
    EXPECT_EQ(u.GetWorkConsumption(2), 0.0f);
    u.WorkBuildingId = -1;
    EXPECT_EQ(u.GetWorkConsumption(2), 0.0f);
}

// Fields get distinct values where possible, and several are -1, so a swapped field or a lost sign
// shows up after loading.
TEST_F(UnitTest, TheSavedRecordRoundTripsEveryFieldSignExtended) {
    CUnit u;
    u.Id = 57;
    CUnitTestAccess(u).FirstName = -1;
    CUnitTestAccess(u).Surname = 12;
    u.Col = 3;
    u.Row = 7;
    u.SubCol = 2;
    u.SubRow = 0;
    CUnitTestAccess(u).StatusText = 17;
    CUnitTestAccess(u).Strolling = 1;
    CUnitTestAccess(u).PartnerId = -1;
    CUnitTestAccess(u).TalkSide = 1;
    CUnitTestAccess(u).TalkBubble = 9;
    u.HomeBuildingId = 300;
    u.WorkBuildingId = -1;
    u.Job = 4;
    u.Phase = 6;
    CUnitTestAccess(u).StepPending = 1;
    u.FireBuildingId = 25;
    CUnitTestAccess(u).PlaceCol = -1;
    CUnitTestAccess(u).PlaceSubRow = 2;
    CUnitTestAccess(u).Reserved[1] = 5;
    CUnitTestAccess(u).Direction = 7;
    u.Action = UnitAction::WalkWithWater;
    CUnitTestAccess(u).ActionCycles = -1;
    u.OverlayAction = Code(UnitAction::Held);
    u.OverlayCycles = 3;
    CUnitTestAccess(u).TargetCol = 6;
    CUnitTestAccess(u).TargetSubRow = -1;
    CUnitTestAccess(u).Reserved2[1] = 1000;
    u.DescIndex = -1;
    CUnitTestAccess(u).Carried.Add(new CResource(9, 7));
    // An absent entry cannot be stored as such. It is saved as a resource of kind 0 with stock 0
    // and comes back as a real entry.
    CUnitTestAccess(u).Carried.Add(nullptr);
    CUnitTestAccess(u).BubbleAlpha = 0.5f;
    CUnitTestAccess(u).Visibility = 0.25f;
    CUnitTestAccess(u).JobTimer = 100.5f;
    CUnitTestAccess(u).WalkDelay = 0.125f;
    CUnitTestAccess(u).ActionTime = 1.5f;
    CUnitTestAccess(u).ActionLength = 2.0f;
    u.OverlayLength = 3.0f;
    u.OverlayTime = 0.75f;
    CUnitTestAccess(u).SpeedFactor = 1.5f;
    CUnitTestAccess(u).SpeedUpTime = 4.0f;
    // On its way from its sub-cell's centre.
    const Vector2f from = map_.Grid.InnerCellToScreen(3, 7, 2, 0);
    // The offset from the centre shows that a villager loaded onto a free sub-cell keeps its exact
    // position instead of being moved to the middle.
    u.X = from.x + 3.5f;
    u.Y = from.y - 2.0f;
    CUnitTestAccess(u).Path.Add(Point2i(3, 7));
    CUnitTestAccess(u).Path.Add(Point2i(4, -1));
    CUnitTestAccess(u).SubPath.Add(Point2i(1, 2));
    const std::string bytes = Written([&](int32_t h) { u.Save(h); });
    // The lists add to a fixed part of 103 bytes: two carried goods of 3 bytes each and three path
    // points of 2 bytes each.
    EXPECT_EQ(bytes.size(), 103u + 2u * 3u + 3u * 2u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);

    CUnit::ResetIdCounter();
    CUnit back;
    // The target starts with goods and a path of its own. Load must replace them, or the counts
    // below would be one too high.
    CUnitTestAccess(back).Carried.Add(new CResource(1, 1));
    CUnitTestAccess(back).Path.Add(Point2i(9, 9));
    back.Load(Open(bytes));
    EXPECT_EQ(back.Id, 57);
    EXPECT_EQ(CUnitTestAccess(back).FirstName, -1);
    EXPECT_EQ(CUnitTestAccess(back).Surname, 12);  // no kind: the saved name stays
    EXPECT_EQ(CUnitTestAccess(back).PartnerId, -1);
    EXPECT_EQ(back.HomeBuildingId, 300);
    EXPECT_EQ(back.Job, 4);
    EXPECT_EQ(CUnitTestAccess(back).PlaceCol, -1);
    EXPECT_EQ(CUnitTestAccess(back).Reserved[1], 5);
    EXPECT_EQ(CUnitTestAccess(back).ActionCycles, -1);
    EXPECT_EQ(CUnitTestAccess(back).TargetSubRow, -1);
    EXPECT_EQ(CUnitTestAccess(back).Reserved2[1], 1000);
    EXPECT_EQ(back.DescIndex, -1);
    ASSERT_EQ(CUnitTestAccess(back).Carried.count, 2);
    EXPECT_EQ(CUnitTestAccess(back).Carried[0]->Kind, 9);
    EXPECT_EQ(CUnitTestAccess(back).Carried[0]->Stock, 7);
    EXPECT_EQ(CUnitTestAccess(back).Carried[1]->Kind, 0);
    EXPECT_EQ(CUnitTestAccess(back).Carried[1]->Stock, 0);
    EXPECT_EQ(CUnitTestAccess(back).JobTimer, 100.5f);
    EXPECT_EQ(back.Y, from.y - 2.0f);
    // The previous position is set from the loaded one, so the villager does not appear to jump in
    // its first frame.
    EXPECT_EQ(CUnitTestAccess(back).PrevX, from.x + 3.5f);
    ASSERT_EQ(CUnitTestAccess(back).Path.count, 2);
    EXPECT_EQ(CUnitTestAccess(back).Path[1], Point2i(4, -1));
    ASSERT_EQ(CUnitTestAccess(back).SubPath.count, 1);
    EXPECT_EQ(Standing(3, 7, 2, 0).count, 1);
    // The null in the source is swapped for the empty resource it was saved as, and the two
    // records are then compared byte for byte.
    CUnitTestAccess(u).Carried[1] = new CResource(0, 0);
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), Written([&](int32_t h) { u.Save(h); }));
    CUnit next;
    // Loading id 57 must raise the counter that was reset above, or a new villager could receive
    // an id already in use.
    EXPECT_GE(next.Id, 58);

    back.Load(0);
    EXPECT_EQ(CUnitTestAccess(back).Path.count, 2);

    // A job outside 0..4 becomes free time, a step below 0 the first one.
    for (const auto& c : {std::pair<int32_t, int32_t>{5, -3}, {-1, 2}, {9, 0}}) {
        u.Job = c.first;
        u.Phase = c.second;
        CUnit odd;
        odd.Load(Open(Written([&](int32_t h) { u.Save(h); })));
        EXPECT_EQ(odd.Job, 1) << c.first;
        EXPECT_EQ(odd.Phase, c.second < 0 ? 0 : c.second) << c.first;
    }
}

TEST_F(UnitTest, LoadingPlacesTheVillagerAndRenamesIt) {
    GiveNames();
    CUnit saved;
    saved.Id = 5;
    saved.DescIndex = 0;
    // The saved names are 1, which neither list contains. Since kind 0 exists, Load draws new
    // ones, unlike a record without a kind, which keeps its names.
    CUnitTestAccess(saved).FirstName = 1;
    CUnitTestAccess(saved).Surname = 1;
    saved.Col = 2;
    saved.Row = 2;
    saved.SubCol = 1;
    saved.SubRow = 1;
    const std::string bytes = Written([&](int32_t h) { saved.Save(h); });
    CUnit placed;
    placed.Load(Open(bytes));
    EXPECT_GE(CUnitTestAccess(placed).FirstName, 100);
    EXPECT_GE(CUnitTestAccess(placed).Surname, 200);
    EXPECT_EQ(Standing(2, 2, 1, 1).count, 1);

    // A taken sub-cell (a tree grew there) moves the villager to the nearest free one at once; a
    // sub-cell outside the cell counts as taken. A missing cell is logged.
    map_.Grid.GetEllement(2, 2)->GetInnerEllement(1, 1)->Tree = new CTree();
    CUnit moved;
    moved.Load(Open(bytes));
    // The villager's sub-cell and position change together: it is put on the centre of its new
    // place, and the id list there gets its id.
    EXPECT_EQ(Point2i(moved.SubCol, moved.SubRow), Point2i(0, 0));
    const Vector2f centre = map_.Grid.InnerCellToScreen(2, 2, 0, 0);
    EXPECT_EQ(moved.X, centre.x);
    EXPECT_EQ(CUnitTestAccess(moved).PrevY, centre.y);
    EXPECT_EQ(Standing(2, 2, 0, 0).count, 1);
    saved.SubCol = 3;
    CUnit outside;
    outside.Load(Open(Written([&](int32_t h) { saved.Save(h); })));
    // Column 3 lies outside the sub-columns 0 to 2. Sub-cell (0, 0) is already held by the
    // villager moved above, and all of these stay alive until the test ends.
    EXPECT_EQ(Point2i(outside.SubCol, outside.SubRow), Point2i(2, 0));
    saved.Col = 60;
    // Earlier messages are dropped so that the count covers this load alone.
    warnings().clear();
    CUnit nowhere;
    nowhere.Load(Open(Written([&](int32_t h) { saved.Save(h); })));
    EXPECT_EQ(warnings().size(), 1u);

    // A record cut short stops the load, logged.
    warnings().clear();
    CUnit cut;
    // Forty bytes is less than the fixed part of 103, so the record ends among the plain fields.
    cut.Load(Open(bytes.substr(0, 40)));
    ASSERT_FALSE(warnings().empty());
    EXPECT_NE(warnings().back().find("cut short"), std::string::npos);
    // The one villager here is still the first one loaded. The cut record was not entered on the
    // sub-cell.
    EXPECT_EQ(Standing(2, 2, 1, 1).count, 1);
}
