// The demo's start level at work: its rising dwelling and forest clearing are finished by their
// builders, and its toolmaker is supplied and paid through the cycle.
#include "settlement/buildings/building_types.h"
#include "tests/settlement/building_work_fixture.h"
#include "tools/datagen/datagen.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/tree_desc.h"
#include "world/scenery/tree.h"

class StartLevelWorkTest : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        datagen::MakeBuildingKinds(map_.BuildingDescs);
        datagen::MakeVillagerKinds(map_.UnitDescs);
        map_.TreeDescs.Add(new CTreeDesc());  // trees need a kind to stand
        for (int32_t k = 0; k <= 16; ++k) map_.Resources.Add(new CResource(k, k == 9 ? 20 : 0));
        datagen::FillStartLevel(map_);
    }
    CBuilding* At(int32_t col, int32_t row) { return map_.FindBuilding(map_.GetEllement(col, row)->BuildingId); }
    // The world's step for the buildings: the cycle, then every building by position.
    void Step(float dt) {
        map_.CycleTimer += dt;
        if (map_.CycleTimer >= 35.0f) {
            map_.CycleTimer = 0.0f;
            map_.CollectAllIncome();
            map_.ProduceAll();
        }
        for (int32_t k = 0; k < map_.Buildings.count; ++k) map_.Buildings[k]->Update(dt);
    }
};

TEST_F(StartLevelWorkTest, ItsSitesAreFinishedAndItsToolmakerPays) {
    CBuilding* dwelling = At(12, 20);
    CBuilding* clearing = At(20, 24);
    CBuilding* toolmaker = At(14, 10);
    ASSERT_NE(dwelling, nullptr);
    ASSERT_NE(clearing, nullptr);
    ASSERT_NE(toolmaker, nullptr);
    EXPECT_EQ(dwelling->GetType(), 1);
    EXPECT_EQ(clearing->GetType(), kBuildingTypeForestClearing);
    EXPECT_EQ(toolmaker->GetType(), 8);
    EXPECT_EQ(dwelling->Builders.count, 1);
    EXPECT_EQ(clearing->Builders.count, 1);
    EXPECT_EQ(toolmaker->Workers.count, 1);
    EXPECT_FLOAT_EQ(dwelling->GetLevelWork() - dwelling->Progress, 4.0f);
    int32_t trees = 0;
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i p = map_.OffsetCell(20, 24, i, j);
            trees += map_.GetEllement(p.x, p.y)->TreeCells.count;
        }
    EXPECT_GT(trees, 0);

    const int32_t units = map_.Units.count;
    Step(0.05f);  // the toolmaker's worker is handed two wood
    EXPECT_EQ(map_.Resources[9]->Stock, 18);
    for (int32_t k = 0; k < 100; ++k) Step(0.05f);
    EXPECT_EQ(dwelling->IsBuilt(), 1);
    EXPECT_EQ(dwelling->Builders.count, 0);
    // The homeless of its profession move in, the rest are made on its free work places.
    ASSERT_EQ(dwelling->Workers.count, dwelling->GetWorkerCapacity());
    for (int32_t k = 0; k < dwelling->Workers.count; ++k)
        EXPECT_EQ(map_.FindUnit(dwelling->Workers[k])->HomeBuildingId, dwelling->Id);
    EXPECT_GT(map_.Units.count, units);
    for (int32_t k = 0; k < 120; ++k) Step(0.05f);
    EXPECT_EQ(clearing->PendingRemoval, 1);
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i p = map_.OffsetCell(20, 24, i, j);
            EXPECT_EQ(map_.GetEllement(p.x, p.y)->TreeCells.count, 0);
        }
    for (int32_t k = 0; k < 700; ++k) Step(0.05f);
    EXPECT_EQ(map_.Resources[5]->Stock, 1);  // one tool for the one worker
    EXPECT_EQ(map_.Resources[9]->Stock, 16);
}

TEST_F(StartLevelWorkTest, ItsSavedStateReadsBackAsWritten) {
    const std::string first = Written([&](int32_t h) { map_.SaveState(h); });
    const int32_t h = Open(first);
    map_.LoadState(h);
    scene_->CloseFile(h);
    const std::string again = Written([&](int32_t h2) { map_.SaveState(h2); });
    ASSERT_EQ(first.size(), again.size());
    size_t at = 0;
    while (at < first.size() && first[at] == again[at]) ++at;
    EXPECT_EQ(at, first.size());
}

TEST_F(StartLevelWorkTest, NoTwoBuildingsShareACell) {
    for (int32_t k = 0; k < map_.Buildings.count; ++k) {
        const CBuilding* b = map_.Buildings[k];
        for (int32_t i = 0; i < b->GetPlotWidth(); ++i)
            for (int32_t j = 0; j < b->GetPlotHeight(); ++j) {
                const Point2i p = map_.OffsetCell(b->Col, b->Row, i, j);
                const CMapEllement* cell = map_.GetEllement(p.x, p.y);
                if (!cell) continue;
                EXPECT_EQ(cell->BuildingId, b->Id) << "kind " << b->DescIndex << " at " << b->Col << "," << b->Row;
            }
    }
}

TEST_F(StartLevelWorkTest, ItsFireNearsFullItsDamageWaitsAndItsKindsLeaveTheirFollowUps) {
    CBuilding* burning = nullptr;
    int32_t damaged = 0;
    for (int32_t k = 0; k < map_.Buildings.count; ++k) {
        if (map_.Buildings[k]->IsOnFire()) burning = map_.Buildings[k];
        damaged += map_.Buildings[k]->IsDamaged();
    }
    ASSERT_NE(burning, nullptr);
    EXPECT_EQ(damaged, 1);
    EXPECT_GE(burning->FireLevel, 40.0f);
    for (int32_t k = 0; k < 200; ++k) burning->Update(0.05f);
    EXPECT_EQ(burning->FireLevel, 50.0f);
    EXPECT_GT(burning->FireSprites.count, 0);

    // Kinds: the special objects cover the plots they reveal; one burnable level has no fire spots.
    const int32_t revealed[3] = {3, 12, 5};
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(map_.BuildingDescs[111 + k]->PlotWidth, map_.BuildingDescs[revealed[k]]->PlotWidth) << k;
        EXPECT_EQ(map_.BuildingDescs[111 + k]->PlotHeight, map_.BuildingDescs[revealed[k]]->PlotHeight) << k;
    }
    EXPECT_EQ(map_.BuildingDescs[46]->CanBurn, 1);
    EXPECT_EQ(map_.BuildingDescs[46]->Levels[0]->FireSpots.count, 0);
    EXPECT_GT(map_.BuildingDescs[46]->Levels[1]->FireSpots.count, 0);
    EXPECT_EQ(map_.BuildingDescs[110]->Levels.count, 2);

    // An altar torn down on the temple ground leaves the pile quest 103 asks for.
    auto* pileQuest = new CQuest();
    pileQuest->Id = 103;
    map_.Quests.Add(pileQuest);
    Point2i site(-1, -1);
    for (int32_t row = 14; row <= 19 && site.x < 0; ++row)
        for (int32_t col = 16; col <= 20 && site.x < 0; ++col)
            if (map_.GetEllement(col, row)->TerrainType == 15 && map_.CanPlaceBuilding(50, col, row, 2, 2))
                site = Point2i(col, row);
    ASSERT_GE(site.x, 0);
    auto* altar = new CBuilding(50, site.x, site.y);
    altar->Progress = altar->GetLevelWork();
    map_.AddBuilding(altar);
    map_.RemoveBuilding(altar->Id);
    const CBuilding* pile = At(site.x, site.y);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->DescIndex, 110);
    EXPECT_EQ(pileQuest->Progress, 1);

    // The zone opener without a zone goes once built, and 121 and 122 take their fixed cells.
    EXPECT_EQ(map_.BuildingDescs[109]->TypeCode, kBuildingTypeZoneOpener);
    EXPECT_EQ(map_.BuildingDescs[109]->ZoneTag, 0);
    auto* opener = new CBuilding(109, 3, 40);
    map_.AddBuilding(opener);
    opener->Progress = opener->GetLevelWork();
    opener->OnConstructionDone();
    ASSERT_EQ(opener->PendingRemoval, 1);
    map_.RemoveBuilding(opener->Id);
    ASSERT_NE(At(6, 52), nullptr);
    ASSERT_NE(At(8, 52), nullptr);
    EXPECT_EQ(At(6, 52)->DescIndex, 121);
    EXPECT_EQ(At(8, 52)->DescIndex, 122);
    EXPECT_EQ(At(6, 52)->IsBuilt() + At(8, 52)->IsBuilt(), 2);
}
