// Placed buildings: creation on the plot, the saved record, the quest link and the queries.
#include "settlement/buildings/building.h"
#include "engine/core/random.h"
#include "engine/graphics/gr_device.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "tests/settlement/settlement_fixture.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/scenery/tree.h"

namespace {
// A quest that counts its activations.
class CountingQuest : public CQuest {
public:
    // It counts calls and leaves out the base class's work, so a test sees that the building
    // reached the quest without the quest changing anything else.
    void Activate() override { ++activations; }
    int32_t activations = 0;
};

// A villager that notes being sent to choose its next action.
class ReplanningUnit : public CUnit {
public:
    // Returning 0 without choosing anything leaves the fields the building reset untouched, so the
    // test can read them afterwards.
    int32_t NextAction() override {
        ++replans;
        return 0;
    }
    int32_t replans = 0;
};
}  // namespace

// The kinds go into the map's registry and a building refers to its kind by index, so a kind has
// to be added before the building that uses it is constructed.
class BuildingTest : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        // The id counter is static and outlives a test; without this reset the ids 0 and 1
        // expected further down would depend on which tests ran before.
        CBuilding::ResetIdCounter();
        LayOutGrid(8, 12, 64, 32, 3);
    }
    // A kind of plot w x h and type code with the given number of levels.
    int32_t AddKind(int32_t w, int32_t h, int32_t type, int32_t levels = 2) {
        auto* d = new CBuildingDesc();
        d->PlotWidth = w;
        d->PlotHeight = h;
        d->TypeCode = type;
        // The levels differ so that a query reading the wrong one is noticed: level 0 has capacity
        // 2 and work 10, level 1 has capacity 3 and work 20.
        for (int32_t k = 0; k < levels; ++k) {
            auto* l = new CBuildingLevelDesc();
            l->WorkerCapacity = 2 + k;
            l->Work = 10.0f * static_cast<float>(k + 1);
            d->Levels.Add(l);
        }
        // The registry is appended to and the index of the new last entry is returned, so indices
        // handed out earlier in a test stay valid.
        map_.BuildingReg.BuildingDescs.Add(d);
        return map_.BuildingReg.BuildingDescs.count - 1;
    }
    // Puts the tree straight into sub-cell (a, b) of the cell. The cell's tree list is separate
    // data, so it is rebuilt afterwards; otherwise TreeCells would not show the new tree.
    CTree* PlantTree(int32_t col, int32_t row, int32_t a, int32_t b, float age) {
        CMapInnerEllement* sub = map_.Grid.GetEllement(col, row)->GetInnerEllement(a, b);
        sub->Tree = new CTree();
        sub->Tree->Age = age;
        map_.Grid.GetEllement(col, row)->RebuildTreeList();
        return sub->Tree;
    }
};

TEST_F(BuildingTest, ThePlotSetsTheCentreAndTheAnchor) {
    struct Case {
        int32_t w, h, col, row;
        float dx, dy, anchorBelow;  // from the origin cell's centre
    };
    // W = 64, H = 32.
    for (const Case& c : {Case{1, 1, 2, 2, 0.0f, 0.0f, 16.0f}, Case{3, 2, 2, 4, 16.0f, 24.0f, 64.0f},
                          Case{3, 2, 2, 5, 16.0f, 24.0f, 64.0f}, Case{2, 3, 3, 3, -16.0f, 24.0f, 64.0f}}) {
        // Type 14 is neither the forest clearing nor the house used in the tree test, so plot size
        // and position are what varies here.
        const int32_t kind = AddKind(c.w, c.h, 14);
        CBuilding b(kind, c.col, c.row);
        const Vector2f origin = map_.Grid.CellToScreen(c.col, c.row);
        EXPECT_FLOAT_EQ(b.GetCenter().x, origin.x + c.dx) << c.w << "x" << c.h << " row " << c.row;
        EXPECT_FLOAT_EQ(b.GetCenter().y, origin.y + c.dy) << c.w << "x" << c.h << " row " << c.row;
        EXPECT_FLOAT_EQ(CBuildingTestAccess(b).AnchorX, b.GetCenter().x);
        // A step along the width moves (+32, +16) on the screen and one along the height (-32,
        // +16). For 3 x 2 the far cell is 2 + 1 = 3 steps down, 48 pixels, and its lower tip 16
        // more: 64 below the origin.
        EXPECT_FLOAT_EQ(CBuildingTestAccess(b).AnchorY, origin.y + c.anchorBelow);
        // The same anchor is reached a second way, from the far corner cell, because OffsetCell
        // has to handle even and odd rows; rows 4 and 5 are both among the cases.
        const Point2i far = map_.Grid.OffsetCell(c.col, c.row, c.w - 1, c.h - 1);
        EXPECT_FLOAT_EQ(CBuildingTestAccess(b).AnchorY, map_.Grid.CellToScreen(far.x, far.y).y + 16.0f);
        for (int32_t i = 0; i < c.w; ++i)
            for (int32_t j = 0; j < c.h; ++j) {
                const Point2i p = map_.Grid.OffsetCell(c.col, c.row, i, j);
                EXPECT_EQ(map_.Grid.GetEllement(p.x, p.y)->BuildingId, b.Id);
                // The cases share one grid, so the marks are taken off again. Left in place, they
                // would break the later check that no cell carries a building id.
                map_.Grid.GetEllement(p.x, p.y)->BuildingId = -1;
            }
    }

    // A missing kind: the origin's centre, no cell marked.
    CBuilding lost(77, 3, 5);
    const Vector2f origin = map_.Grid.CellToScreen(3, 5);
    EXPECT_FLOAT_EQ(lost.GetCenter().x, origin.x);
    EXPECT_FLOAT_EQ(CBuildingTestAccess(lost).AnchorY, origin.y);
    // This covers the whole grid, which also proves that the loop above cleared every mark the
    // earlier cases made.
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) EXPECT_EQ(map_.Grid.Cells[k]->BuildingId, -1);

    // Cells off the map are skipped.
    CBuilding edge(AddKind(3, 3, 14), 7, 10);
    // Column 7 and row 11 are the last ones of the 8 x 12 grid, so the 3 x 3 plot runs past the
    // map's edge; the cells still on it must carry the id.
    EXPECT_EQ(map_.Grid.GetEllement(7, 10)->BuildingId, edge.Id);
    EXPECT_EQ(map_.Grid.GetEllement(7, 11)->BuildingId, edge.Id);
}

TEST_F(BuildingTest, AForestClearingKeepsItsInnerGrownTreesAndAHouseRemovesAll) {
    // Type code 9 is the forest clearing, whose constructor spares some trees; the plot is two
    // cells wide and one high.
    const int32_t forest = AddKind(2, 1, 9);
    // Cell (2, 2) is i = 0 of the plot: sub-column 0 is on the ring, and with one row so are
    // sub-rows 0 and 2; (1, 1) is the only inner sub-cell.
    CTree* inner = PlantTree(2, 2, 1, 1, 120.0f);
    PlantTree(2, 2, 0, 1, 120.0f);                // outer ring
    CTree* young = PlantTree(2, 2, 2, 1, 50.0f);  // inside (a = N - 1 rings only i = pw - 1), too young
    auto* feller = new ReplanningUnit();
    // Phase and StepPending start away from 0 so that the reset done by the constructor can be
    // seen.
    feller->Phase = 3;
    CUnitTestAccess(*feller).StepPending = 1;
    map_.UnitReg.AddUnit(feller);
    // The same villager is the feller of a tree that stays and of one that goes, so both paths
    // have to release him.
    inner->ChopperId = feller->Id;
    young->ChopperId = feller->Id;
    CBuilding clearing(forest, 2, 2);
    CMapEllement* cell = map_.Grid.GetEllement(2, 2);
    // Of the three trees one is left: the ring tree goes for its place and the young one for its
    // age of 50, although it stands inside.
    ASSERT_EQ(cell->TreeCells.count, 1);
    EXPECT_EQ(cell->TreeCells[0].x, 1);
    EXPECT_EQ(cell->GetInnerEllement(1, 1)->Tree, inner);
    // Even the tree that stays loses its feller, so no villager goes on chopping in the new
    // clearing.
    EXPECT_EQ(inner->ChopperId, -1);
    // One call for each of the two trees that named him, which shows the release runs per tree and
    // not per villager.
    EXPECT_EQ(feller->replans, 2);
    EXPECT_EQ(feller->Phase, 0);
    EXPECT_EQ(CUnitTestAccess(*feller).StepPending, 0);

    // With a house neither place nor age saves a tree: the grown one in the middle would have
    // stayed in a clearing.
    const int32_t house = AddKind(1, 1, 1);
    PlantTree(5, 5, 1, 1, 120.0f);
    PlantTree(5, 5, 0, 2, 10.0f);
    CBuilding home(house, 5, 5);
    EXPECT_EQ(map_.Grid.GetEllement(5, 5)->TreeCells.count, 0);
    EXPECT_EQ(map_.Grid.GetEllement(5, 5)->GetInnerEllement(1, 1)->Tree, nullptr);
}

TEST_F(BuildingTest, NewBuildingsDrawTheirIdAndPhasesAndCopyTheCondition) {
    const int32_t kind = AddKind(1, 1, 40);
    map_.BuildingReg.BuildingDescs[kind]->Condition = new CConditionDesc();
    // The value 12 makes the copied condition recognisable.
    map_.BuildingReg.BuildingDescs[kind]->Condition->MinPopulation = 12;
    // The expected draws are made on a copy of the seed, in the constructor's order: first the
    // phase, then the fire spread time. Swapping the two draws in the constructor would change
    // both values.
    int32_t seed = g_randomSeed;
    const float phase = RandomValueToFloat(RandomStep(seed), 1.0f);
    const float spread = 30.0f * static_cast<float>(RandomStep(seed)) / 32768.0f;
    CBuilding b(kind, 1, 1);
    EXPECT_EQ(b.Id, 0);
    EXPECT_EQ(CBuilding::GetIdCounter(), 1);
    // Equal seeds at the end show that the constructor draws exactly as often as the test did; a
    // further draw would shift every later random result.
    EXPECT_EQ(g_randomSeed, seed);
    // One draw serves all the sign phases, so they start equal.
    for (float p : CBuildingTestAccess(b).QuestSignPhases) EXPECT_EQ(p, phase);
    EXPECT_EQ(CBuildingTestAccess(b).FireSpreadTimer, spread);
    EXPECT_FLOAT_EQ(CBuildingTestAccess(b).QuestSignOffsets[1][1], -7.0f);
    ASSERT_NE(CBuildingTestAccess(b).Condition, nullptr);
    // The building owns a separate object. Sharing the kind's condition would let one building's
    // delete take it from the kind as well.
    EXPECT_NE(CBuildingTestAccess(b).Condition, map_.BuildingReg.BuildingDescs[kind]->Condition);
    EXPECT_EQ(CBuildingTestAccess(b).Condition->MinPopulation, 12);
    EXPECT_EQ(CBuildingTestAccess(b).Connection, -1);
    EXPECT_EQ(CBuildingTestAccess(b).TooltipX, -1);
    EXPECT_EQ(CBuildingTestAccess(b).ZoneSpeed, 1.0f);
    EXPECT_EQ(b.GetAlpha(), 1.0f);
    // A building without a kind still takes the next id from the counter.
    CBuilding next;
    EXPECT_EQ(next.Id, 1);
    EXPECT_EQ(next.DescIndex, -1);
}

TEST_F(BuildingTest, SavingAndLoadingKeepEverySavedField) {
    const int32_t kind = AddKind(2, 2, 14);
    // The animation clocks run within their periods.
    map_.BuildingReg.BuildingDescs[kind]->Levels[1]->RunAnimPeriod = 4.0f;
    map_.BuildingReg.BuildingDescs[kind]->Levels[1]->WorkerAnimPeriod = 4.0f;
    CBuilding b(kind, 3, 6);
    // 300 does not fit into one byte, so a narrower id field in the record would show up here.
    b.Id = 300;
    b.Level = 1;
    b.PendingRemoval = 1;
    CBuildingTestAccess(b).Condition = new CConditionDesc();
    CBuildingTestAccess(b).Condition->TypeCode = 6;
    CBuildingTestAccess(b).ZoneOpening = 1;
    CBuildingTestAccess(b).ZoneRadius = 2.5f;
    CBuildingTestAccess(b).ZoneSpeed = 3.0f;
    b.Progress = 12.25f;
    CBuildingTestAccess(b).RunAnimTime = 1.0f;
    CBuildingTestAccess(b).WorkerAnimTime = 2.0f;
    CBuildingTestAccess(b).RunAnimAlpha = 0.5f;
    CBuildingTestAccess(b).WorkerAnimAlpha = 0.25f;
    CBuildingTestAccess(b).SpriteOffsetX = -3;
    CBuildingTestAccess(b).SpriteOffsetY = 4;
    CBuildingTestAccess(b).Damaged = 1;
    b.FireLevel = 20.0f;
    CBuildingTestAccess(b).FireCooldown = 7.0f;
    b.Workers.Add(12);
    // A negative entry checks that the sign survives, as 30000 below checks the width of the
    // builder ids.
    b.Workers.Add(-2);
    b.Builders.Add(30000);
    CBuildingTestAccess(b).HeldResources.Add(new CResource(9, 250));
    const std::string bytes = Written([&](int32_t h) { b.Save(h); });

    // With the counter back at 0, the next building takes id 0 and leaves it at 1. Loading id 300
    // then has to lift it to 301, or new buildings could later repeat a loaded id.
    CBuilding::ResetIdCounter();
    CBuilding back;
    // A worker left from before the load: the count of 2 expected below shows that Load replaces
    // the list instead of adding to it.
    back.Workers.Add(99);
    // The connection is set to a known answer, yet it must read -1 after loading, which means it
    // has to be computed again.
    CBuildingTestAccess(back).Connection = 1;
    back.Load(Open(bytes));
    EXPECT_EQ(back.DescIndex, kind);
    EXPECT_EQ(back.Id, 300);
    EXPECT_EQ(CBuilding::GetIdCounter(), 301);
    EXPECT_EQ(back.Col, 3);
    EXPECT_EQ(back.Row, 6);
    EXPECT_EQ(back.Level, 1);
    EXPECT_EQ(back.PendingRemoval, 1);
    ASSERT_NE(CBuildingTestAccess(back).Condition, nullptr);
    EXPECT_EQ(CBuildingTestAccess(back).Condition->TypeCode, 6);
    EXPECT_EQ(CBuildingTestAccess(back).ZoneRadius, 2.5f);
    EXPECT_EQ(back.Progress, 12.25f);
    EXPECT_EQ(back.GetSpriteOffset().x, -3);
    EXPECT_EQ(CBuildingTestAccess(back).AnchorY, CBuildingTestAccess(b).AnchorY);
    EXPECT_EQ(CBuildingTestAccess(back).Damaged, 1);
    EXPECT_EQ(CBuildingTestAccess(back).FireSpreadTimer, CBuildingTestAccess(b).FireSpreadTimer);
    EXPECT_EQ(CBuildingTestAccess(back).FireCooldown, 7.0f);
    EXPECT_EQ(CBuildingTestAccess(back).Connection, -1);
    ASSERT_EQ(back.Workers.count, 2);
    EXPECT_EQ(back.Workers[1], -2);
    EXPECT_EQ(back.Builders[0], 30000);
    ASSERT_EQ(CBuildingTestAccess(back).HeldResources.count, 1);
    EXPECT_EQ(CBuildingTestAccess(back).HeldResources[0]->Stock, 250);
    // Saving the loaded building again must give the same bytes, which also covers saved fields
    // not compared one by one above.
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), bytes);

    // An id below the counter leaves it; flag 0 loads no condition, whatever the kind has.
    map_.BuildingReg.BuildingDescs[kind]->Condition = new CConditionDesc();
    // The constructor copies the kind's condition, so it is deleted by hand here to get a record
    // without one.
    CBuilding plain(kind, 0, 0);
    ASSERT_NE(CBuildingTestAccess(plain).Condition, nullptr);
    delete CBuildingTestAccess(plain).Condition;
    CBuildingTestAccess(plain).Condition = nullptr;
    plain.Id = 5;
    CBuildingTestAccess(plain).HeldResources.Add(new CResource(2, -7));
    const std::string noCondition = Written([&](int32_t h) { plain.Save(h); });
    const int32_t counter = CBuilding::GetIdCounter();
    back.Load(Open(noCondition));
    // The condition left from the first load must go too, and the kind's own condition must not
    // take its place.
    EXPECT_EQ(CBuildingTestAccess(back).Condition, nullptr);
    EXPECT_EQ(back.Id, 5);
    EXPECT_EQ(CBuilding::GetIdCounter(), counter);
    ASSERT_EQ(CBuildingTestAccess(back).HeldResources.count, 2);  // held items are appended
    EXPECT_EQ(CBuildingTestAccess(back).HeldResources[1]->Stock, -7);

    // Handle 0 stands for no open file: Load returns without touching the fields, so the id of the
    // previous load stays.
    back.Load(0);
    EXPECT_EQ(back.Id, 5);
}

TEST_F(BuildingTest, QueriesAnswerTheirFallbacksWithoutKindOrLevel) {
    CBuilding lost(50, 1, 1);
    // The work of a missing level falls back to 1, so comparing progress 100 with it alone would
    // call the building finished. IsBuilt must therefore answer 0 for a missing level first.
    lost.Progress = 100.0f;
    EXPECT_EQ(lost.GetType(), -1);
    EXPECT_EQ(lost.GetName(), nullptr);
    EXPECT_EQ(lost.GetNameTextId(), -1);
    EXPECT_EQ(lost.GetPlotWidth(), 0);
    EXPECT_EQ(lost.GetWorkerKind(), 0);
    EXPECT_EQ(lost.CanBeMoved(), 0);
    EXPECT_EQ(lost.CanCatchFire(), 0);
    EXPECT_EQ(lost.GetLevelWork(), 1.0f);
    EXPECT_EQ(lost.GetWorkActionTime(), 1.0f);
    EXPECT_EQ(lost.GetWorkerCapacity(), 0);
    EXPECT_EQ(lost.GetBuilderCapacity(), 0);
    EXPECT_EQ(lost.IsBuilt(), 0);
    EXPECT_EQ(lost.HasNextLevel(), 0);
    EXPECT_EQ(lost.GetFireSpotCount(), 0);
    EXPECT_EQ(lost.IsConnected(), 1);  // not computed yet
    CBuildingTestAccess(lost).Connection = 0;
    EXPECT_EQ(lost.IsConnected(), 0);
    // Without a kind there is no spot to pick, and the caller's value stays as it was.
    Vector2f spot(4.0f, 4.0f);
    lost.RandomFireSpot(&spot, nullptr);
    EXPECT_EQ(spot.x, 4.0f);

    const int32_t kind = AddKind(1, 1, 14, 2);
    CBuilding b(kind, 1, 1);
    EXPECT_EQ(b.CanCatchFire(), 1);
    CBuildingTestAccess(b).FireCooldown = 3.0f;
    EXPECT_EQ(b.CanCatchFire(), 0);
    // Level 0 holds two workers; the 3 is the capacity of level 1.
    EXPECT_EQ(b.GetNextWorkerCapacity(), 3);
    EXPECT_EQ(b.HasNextLevel(), 1);
    EXPECT_EQ(b.IsBuilt(), 0);
    // Progress equal to the level's work of 10 already counts as finished.
    b.Progress = 10.0f;
    EXPECT_EQ(b.IsBuilt(), 1);
    // Level 1 needs 20 units, so the same progress of 10 no longer makes the building finished,
    // and there is no level after it.
    b.Level = 1;
    EXPECT_EQ(b.GetNextWorkerCapacity(), 0);
    EXPECT_EQ(b.HasNextLevel(), 0);
    EXPECT_EQ(b.IsBuilt(), 0);
    b.Level = 2;  // outside the levels
    EXPECT_EQ(b.GetWorkerCapacity(), 0);
    EXPECT_EQ(b.GetLevelWork(), 1.0f);

    // Type 40 reports no next level although it has three; it grows when its condition is met,
    // inside Update.
    CBuilding obelisk(AddKind(1, 1, 40, 3), 2, 2);
    EXPECT_EQ(obelisk.HasNextLevel(), 0);

    CBuilding school(AddKind(1, 1, 23, 1), 3, 3);
    CBuildingLevelDesc* level = school.GetLevelDesc();
    level->Production.Add(new CResource(16, 3));
    level->Production.Add(new CResource(9, 8));
    level->Production.Add(new CResource(16, 2));
    // Resource 16 is summed over its entries, 3 + 2 = 5; the 8 of resource 9 are left out.
    EXPECT_EQ(school.SchoolOutput(), 5);
    // The production list is unchanged here, so the 0 comes from the type code alone.
    map_.BuildingReg.BuildingDescs[school.DescIndex]->TypeCode = 14;
    EXPECT_EQ(school.SchoolOutput(), 0);
}

TEST_F(BuildingTest, AClickActivatesTheLinkedQuestOnce) {
    auto* quest = new CountingQuest();
    quest->Id = 42;
    map_.QuestLog.Quests.Add(quest);
    CBuilding b;
    // A new building has no link, so this call must leave the quest alone.
    b.ActivateLinkedQuest();
    EXPECT_EQ(quest->activations, 0);
    b.SetLinkedQuest(42);
    b.ActivateLinkedQuest();
    EXPECT_EQ(quest->activations, 1);
    // The link is cleared with the activation, so a second click finds nothing to activate.
    EXPECT_EQ(CBuildingTestAccess(b).LinkedQuestId, -1);
    b.SetLinkedQuest(7);  // no such quest: the link goes all the same
    b.ActivateLinkedQuest();
    EXPECT_EQ(b.IsLinkUnset(), 1);
}

TEST_F(BuildingTest, TheMapShowsEachBuildingsPictureStandingOnItsAnchor) {
    WritePicture("data/hall.png", 40, 30);
    const int32_t kind = AddKind(1, 1, 6, 1);
    // The name uses a backslash while the picture was written with a slash, so loading has to
    // treat both as the same path.
    map_.BuildingReg.BuildingDescs[kind]->Levels[0]->SpriteName = "data\\hall.png";
    map_.BuildingReg.BuildingDescs[kind]->InitTexts();
    auto* b = new CBuilding(kind, 2, 4);
    b->Progress = 10.0f;
    map_.BuildingReg.AddBuilding(b);
    // A shifted camera shows up as the -5 in the expected x, so the test also covers the step from
    // map to screen.
    map_.Camera.CameraX = -5.0f;
    grBeginFrame();
    // The log is emptied right before drawing, so the vertices counted below come from the map's
    // Draw.
    host::RecordingGfxDevice()->ClearLog();
    map_.Draw(1.0f);
    auto v = DrawnVertices();
    ASSERT_EQ(v.size(), 4u);
    // The 40 x 30 picture stands with the middle of its lower edge on the anchor: its left side is
    // 40 / 2 = 20 to the left and its top is 30 above.
    EXPECT_FLOAT_EQ(v[0].x, CBuildingTestAccess(*b).AnchorX - 5.0f - 20.0f);
    EXPECT_FLOAT_EQ(v[0].y, CBuildingTestAccess(*b).AnchorY - 30.0f);
}
