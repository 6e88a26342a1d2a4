// The demo's start level at work: its rising dwelling and forest clearing are finished by their
// builders, and its woodcutters and toolmaker are supplied and paid through the cycle.
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "tests/settlement/building_work_fixture.h"
#include "tests/support/building_test_access.h"
#include "tests/support/unit_test_access.h"
#include "tools/datagen/datagen.h"
#include "tools/save_dump/save_layout.h"
#include "world/map_ellement.h"
#include "world/paths/cell_searches.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/tree_desc.h"
#include "world/scenery/tree.h"

class StartLevelWorkTest : public SettlementTest {
protected:
    void SetUp() override {
        SettlementTest::SetUp();
        datagen::MakeBuildingKinds(map_.BuildingReg.BuildingDescs);
        datagen::MakeVillagerKinds(map_.UnitReg.UnitDescs);
        map_.TreeKinds.TreeDescs.Add(new CTreeDesc());  // trees need a kind to stand
        for (int32_t k = 0; k <= 16; ++k) map_.Economy.Resources.Add(new CResource(k, k == 9 ? 20 : 0));
        datagen::FillStartLevel(map_);
    }
    CBuilding* At(int32_t col, int32_t row) {
        return map_.BuildingReg.FindBuilding(map_.Grid.GetEllement(col, row)->BuildingId);
    }
    // The world's step for the buildings: the cycle, then every building by position.
    void Step(float dt) {
        map_.Economy.CycleTimer += dt;
        if (map_.Economy.CycleTimer >= 35.0f) {
            map_.Economy.CycleTimer = 0.0f;
            map_.BuildingReg.CollectAllIncome();
            map_.BuildingReg.ProduceAll();
        }
        for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) map_.BuildingReg.Buildings[k]->Update(dt);
    }
};

TEST_F(StartLevelWorkTest, ItsSitesAreFinishedAndItsWoodcuttersAndToolmakerPay) {
    CBuilding* dwelling = At(12, 20);
    CBuilding* clearing = At(20, 22);
    CBuilding* woodcutter = At(17, 8);
    ASSERT_NE(dwelling, nullptr);
    ASSERT_NE(clearing, nullptr);
    ASSERT_NE(woodcutter, nullptr);
    EXPECT_EQ(dwelling->GetType(), 1);
    EXPECT_EQ(clearing->GetType(), Code(BuildingType::ForestClearing));
    EXPECT_EQ(woodcutter->GetType(), 8);
    EXPECT_EQ(dwelling->Builders.count, 1);
    EXPECT_EQ(clearing->Builders.count, 1);
    EXPECT_EQ(woodcutter->Workers.count, 1);
    const CBuilding* toolmaker = nullptr;
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count && !toolmaker; ++k)
        if (map_.BuildingReg.Buildings[k]->GetType() == 10) toolmaker = map_.BuildingReg.Buildings[k];
    ASSERT_NE(toolmaker, nullptr);
    EXPECT_EQ(toolmaker->Workers.count, 1);
    EXPECT_FLOAT_EQ(dwelling->GetLevelWork() - dwelling->Progress, 4.0f);
    int32_t trees = 0;
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i p = map_.Grid.OffsetCell(20, 22, i, j);
            trees += map_.Grid.GetEllement(p.x, p.y)->TreeCells.count;
        }
    EXPECT_GT(trees, 0);

    const int32_t units = map_.UnitReg.Units.count, toolsAtStart = map_.Economy.Resources[5]->Stock;
    Step(0.05f);  // the toolmaker's worker is handed a wood
    EXPECT_EQ(map_.Economy.Resources[9]->Stock, 79);
    for (int32_t k = 0; k < 100; ++k) Step(0.05f);
    EXPECT_EQ(dwelling->IsBuilt(), 1);
    EXPECT_EQ(dwelling->Builders.count, 0);
    // The homeless of its profession move in, the rest are made on its free work places.
    ASSERT_EQ(dwelling->Workers.count, dwelling->GetWorkerCapacity());
    for (int32_t k = 0; k < dwelling->Workers.count; ++k)
        EXPECT_EQ(map_.UnitReg.FindUnit(dwelling->Workers[k])->HomeBuildingId, dwelling->Id);
    EXPECT_GT(map_.UnitReg.Units.count, units);
    for (int32_t k = 0; k < 120; ++k) Step(0.05f);
    EXPECT_EQ(clearing->PendingRemoval, 1);
    for (int32_t i = 0; i < 2; ++i)
        for (int32_t j = 0; j < 2; ++j) {
            const Point2i p = map_.Grid.OffsetCell(20, 22, i, j);
            EXPECT_EQ(map_.Grid.GetEllement(p.x, p.y)->TreeCells.count, 0);
        }
    for (int32_t k = 0; k < 700; ++k) Step(0.05f);
    // One tool from the toolmaker's worker, and one the academy's teacher used up in the cycle:
    // the tools in the stock or handed on to the teacher are as many as at the start.
    int32_t handedOn = 0;
    for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k)
        for (int32_t c = 0; c < CUnitTestAccess(*map_.UnitReg.Units[k]).Carried.count; ++c)
            if (CUnitTestAccess(*map_.UnitReg.Units[k]).Carried[c]->Kind == 5 &&
                map_.UnitReg.Units[k]->WorkBuildingId != toolmaker->Id)
                handedOn += CUnitTestAccess(*map_.UnitReg.Units[k]).Carried[c]->Stock;
    EXPECT_EQ(map_.Economy.Resources[5]->Stock + handedOn, toolsAtStart + 1 - 1);
    // Three wood from the woodcutter's worker, one more taken by the toolmaker's; the village's
    // other woodcutter has no road to the city hall, which its level needs, and pays nothing.
    EXPECT_EQ(map_.Economy.Resources[9]->Stock, 79 + 3 - 1);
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
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) {
        const CBuilding* b = map_.BuildingReg.Buildings[k];
        for (int32_t i = 0; i < b->GetPlotWidth(); ++i)
            for (int32_t j = 0; j < b->GetPlotHeight(); ++j) {
                const Point2i p = map_.Grid.OffsetCell(b->Col, b->Row, i, j);
                const CMapEllement* cell = map_.Grid.GetEllement(p.x, p.y);
                if (!cell) continue;
                EXPECT_EQ(cell->BuildingId, b->Id) << "kind " << b->DescIndex << " at " << b->Col << "," << b->Row;
            }
    }
}

// The level's fire has just broken out: it grows for a minute and a half before it could spread,
// time for the villagers to reach it.
TEST_F(StartLevelWorkTest, ItsFireIsYoungItsDamageWaitsAndItsKindsLeaveTheirFollowUps) {
    CBuilding* burning = nullptr;
    std::vector<int32_t> damagedTypes;
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) {
        if (map_.BuildingReg.Buildings[k]->IsOnFire()) burning = map_.BuildingReg.Buildings[k];
        if (map_.BuildingReg.Buildings[k]->IsDamaged())
            damagedTypes.push_back(map_.BuildingReg.Buildings[k]->GetType());
    }
    ASSERT_NE(burning, nullptr);
    // The dwelling first, which the tutorial repairs, then the fishery and the lodge the repair
    // quest asks for.
    EXPECT_EQ(damagedTypes, (std::vector<int32_t>{1, 11, 14}));
    EXPECT_LE(burning->FireLevel, 5.0f);
    for (int32_t k = 0; k < 1600; ++k) burning->Update(0.05f);
    EXPECT_LT(burning->FireLevel, 50.0f);
    for (int32_t k = 0; k < 400; ++k) burning->Update(0.05f);
    EXPECT_EQ(burning->FireLevel, 50.0f);
    EXPECT_GT(CBuildingTestAccess(*burning).FireSprites.count, 0);

    // Kinds: the special objects cover the plots they reveal; one burnable level has no fire spots.
    const int32_t revealed[3] = {3, 12, 5};
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(map_.BuildingReg.BuildingDescs[111 + k]->PlotWidth,
                  map_.BuildingReg.BuildingDescs[revealed[k]]->PlotWidth)
            << k;
        EXPECT_EQ(map_.BuildingReg.BuildingDescs[111 + k]->PlotHeight,
                  map_.BuildingReg.BuildingDescs[revealed[k]]->PlotHeight)
            << k;
    }
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[46]->CanBurn, 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[46]->Levels[0]->FireSpots.count, 0);
    EXPECT_GT(map_.BuildingReg.BuildingDescs[46]->Levels[1]->FireSpots.count, 0);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[110]->Levels.count, 2);

    // The level's own altar on the temple ground, torn down, leaves the pile quest 103 asks for.
    auto* pileQuest = new CQuest();
    pileQuest->Id = 103;
    map_.QuestLog.Quests.Add(pileQuest);
    Point2i site(-1, -1);
    for (int32_t k = 0; k < map_.BuildingReg.Buildings.count && site.x < 0; ++k) {
        const CBuilding* b = map_.BuildingReg.Buildings[k];
        if (b->GetType() == 17 && map_.Grid.GetEllement(b->Col, b->Row)->TerrainType == Terrain::TempleGround)
            site = Point2i(b->Col, b->Row);
    }
    ASSERT_GE(site.x, 0);
    EXPECT_GE(At(site.x, site.y)->DescIndex, 47);
    EXPECT_LE(At(site.x, site.y)->DescIndex, 54);
    map_.BuildingReg.RemoveBuilding(At(site.x, site.y)->Id);
    const CBuilding* pile = At(site.x, site.y);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->DescIndex, 110);
    EXPECT_EQ(pileQuest->Progress, 1);
    // A second altar torn down there leaves nothing more: the quest has its pile.
    map_.BuildingReg.RemoveBuilding(pile->Id);
    auto* altar = new CBuilding(50, site.x, site.y);
    altar->Progress = altar->GetLevelWork();
    map_.BuildingReg.AddBuilding(altar);
    map_.BuildingReg.RemoveBuilding(altar->Id);
    EXPECT_EQ(At(site.x, site.y), nullptr);

    // The zone opener without a zone goes once built, and 121 and 122 take their fixed cells.
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[109]->TypeCode, Code(BuildingType::ZoneOpener));
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[109]->ZoneTag, 0);
    auto* opener = new CBuilding(109, 3, 40);
    map_.BuildingReg.AddBuilding(opener);
    opener->Progress = opener->GetLevelWork();
    opener->OnConstructionDone();
    ASSERT_EQ(opener->PendingRemoval, 1);
    map_.BuildingReg.RemoveBuilding(opener->Id);
    ASSERT_NE(At(6, 52), nullptr);
    ASSERT_NE(At(8, 52), nullptr);
    EXPECT_EQ(At(6, 52)->DescIndex, 121);
    EXPECT_EQ(At(8, 52)->DescIndex, 122);
    EXPECT_EQ(At(6, 52)->IsBuilt() + At(8, 52)->IsBuilt(), 2);
}

// Every work place a villager profession goes to stands finished in the open zone: each type code
// of the professions' table, the storages, altars on the temple ground, a well beside water and
// trees in reach of the woodcutter; the villagers are in jobs 0 and 1 with periods that end apart.
TEST_F(StartLevelWorkTest, ItHasAWorkPlaceOfEveryKindAndStaggeredVillagers) {
    const auto findType = [&](int32_t type, auto&& also) -> const CBuilding* {
        for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k) {
            const CBuilding* b = map_.BuildingReg.Buildings[k];
            if (b->GetType() == type && b->IsBuilt() && !b->IsDamaged() && b->FireLevel <= 0.0f &&
                map_.Grid.GetEllement(b->Col, b->Row)->ZoneTag <= map_.Grid.OpenZoneLevel && also(*b))
                return b;
        }
        return nullptr;
    };
    const auto any = [](const CBuilding&) { return true; };
    for (const int32_t type :
         {6, 7, 8, 10, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 36, 46, 47})
        EXPECT_NE(findType(type, any), nullptr) << "type " << type;
    const auto onTemple = [&](const CBuilding& b) {
        return map_.Grid.GetEllement(b.Col, b.Row)->TerrainType == Terrain::TempleGround;
    };
    EXPECT_NE(findType(17, onTemple), nullptr);
    const auto besideWater = [&](const CBuilding& b) {
        for (int32_t i = -1; i <= 1; ++i)
            for (int32_t j = -1; j <= 1; ++j) {
                const Point2i p = map_.Grid.OffsetCell(b.Col, b.Row, i, j);
                const CMapEllement* cell = map_.Grid.GetEllement(p.x, p.y);
                if (cell && (cell->TerrainType == Terrain::DeepWater || cell->TerrainType == Terrain::Water))
                    return true;
            }
        return false;
    };
    EXPECT_NE(findType(15, besideWater), nullptr);
    const CBuilding* woodcutter = At(17, 8);
    Point2i stand, standSub, tree, treeSub;
    ASSERT_NE(woodcutter, nullptr);
    EXPECT_EQ(
        FindTreeCellNear(map_.Grid, woodcutter->Col + 1, woodcutter->Row + 1, 0, &stand, &standSub, &tree, &treeSub),
        1);
    EXPECT_LE(std::abs(map_.Grid.GetCellDelta(tree.x, tree.y, woodcutter->Col, woodcutter->Row).x), 4);

    std::set<float> timers;
    for (int32_t k = 0; k < map_.UnitReg.Units.count; ++k) {
        const CUnit* u = map_.UnitReg.Units[k];
        EXPECT_TRUE(u->Job == 0 || u->Job == 1) << "villager " << u->Id;
        EXPECT_GT(u->GetShiftTimeLeft(), 0.0f);
        timers.insert(u->GetShiftTimeLeft());
    }
    EXPECT_EQ(static_cast<int32_t>(timers.size()), map_.UnitReg.Units.count);
}

// The developer's save reader knows the file the world writes: it reads the start level to its
// last byte, names a changed villager field with its record, and counts what else moved; a file
// cut anywhere gives the fields before the cut and says where it ends.
TEST_F(StartLevelWorkTest, ItsSaveReadsFieldByFieldAndTwoSavesAreCompared) {
    const std::string first = Written([&](int32_t h) { map_.SaveState(h); });
    const std::vector<uint8_t> bytes(first.begin(), first.end());
    const savedump::SaveReadResult read = savedump::ReadSaveFields(bytes, {});
    ASSERT_TRUE(read.complete) << read.error;
    EXPECT_EQ(savedump::CompareSaveFields(read.fields, read.fields).count, 0);

    CUnit* villager = map_.UnitReg.Units[3];
    const int32_t phase = villager->Phase;
    villager->Phase = phase + 1;
    map_.Economy.CycleTimer += 1.5f;
    const std::string second = Written([&](int32_t h) { map_.SaveState(h); });
    const savedump::SaveReadResult changed = savedump::ReadSaveFields({second.begin(), second.end()}, {});
    ASSERT_TRUE(changed.complete) << changed.error;
    savedump::SaveDifference d = savedump::CompareSaveFields(read.fields, changed.fields);
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.first.rfind("header 27 cycle timer ", 0), 0u) << d.first;
    map_.Economy.CycleTimer -= 1.5f;
    const std::string third = Written([&](int32_t h) { map_.SaveState(h); });
    d = savedump::CompareSaveFields(read.fields, savedump::ReadSaveFields({third.begin(), third.end()}, {}).fields);
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.first, "villagers[3] (Id " + std::to_string(villager->Id) + ") Phase " + std::to_string(phase) +
                           " -> " + std::to_string(phase + 1));
    EXPECT_NE(
        savedump::DumpSaveFields(read.fields).find("villagers[3] (Id " + std::to_string(villager->Id) + ") Job = "),
        std::string::npos);

    for (size_t cut = 0; cut < bytes.size(); cut += 97) {
        const savedump::SaveReadResult part = savedump::ReadSaveFields(
            std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)), {});
        EXPECT_FALSE(part.complete);
        EXPECT_EQ(part.error.rfind("the file ends inside ", 0), 0u) << part.error;
        EXPECT_LE(part.fields.size(), read.fields.size());
    }
}

// What a new player begins with: the stocks buy a dwelling, a workshop and a few road pieces of
// the kinds open at the start population; the view opens on the city hall; the start zone is open
// and the obelisk's zone and the far zone beyond it are closed.
TEST_F(StartLevelWorkTest, ItsStocksBuyTheFirstBuildingsAndItsViewOpensOnTheVillage) {
    const auto firstOpenKind = [&](int32_t type) {
        for (int32_t k = 0; k < map_.BuildingReg.BuildingDescs.count; ++k) {
            const CBuildingDesc* d = map_.BuildingReg.BuildingDescs[k];
            if (d->TypeCode == type && static_cast<float>(d->PopulationThreshold) <= map_.Economy.ShownPopulation)
                return k;
        }
        return -1;
    };
    std::map<int32_t, int32_t> needed;
    for (const auto& [type, count] : {std::pair(1, 1), std::pair(10, 1), std::pair(33, 6)}) {
        const int32_t kind = firstOpenKind(type);
        ASSERT_GE(kind, 0) << "type " << type;
        const CBuildingLevelDesc* level = map_.BuildingReg.BuildingDescs[kind]->GetLevelDesc(0);
        ASSERT_NE(level, nullptr);
        for (int32_t k = 0; k < level->BuildCost.count; ++k)
            needed[level->BuildCost[k]->Kind] += count * level->BuildCost[k]->Stock;
    }
    for (const auto& [kind, amount] : needed) EXPECT_GE(map_.Economy.Resources[kind]->Stock, amount) << "kind " << kind;

    const CBuilding* hall = At(map_.BuildingReg.CityHallCol, map_.BuildingReg.CityHallRow);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->GetType(), 6);
    EXPECT_EQ(At(6, 15), hall);
    const Vector2f at = map_.Grid.CellToScreen(6, 15);
    EXPECT_GT(at.x + map_.Camera.CameraX, 0.0f);
    EXPECT_LT(at.x + map_.Camera.CameraX, 1024.0f);
    EXPECT_GT(at.y + map_.Camera.CameraY, 0.0f);
    EXPECT_LT(at.y + map_.Camera.CameraY, 768.0f);

    EXPECT_EQ(map_.Grid.OpenZoneLevel, 0);
    EXPECT_EQ(map_.Grid.GetEllement(9, 22)->ZoneTag, 0);
    EXPECT_EQ(map_.Grid.GetEllement(12, 37)->ZoneTag, 1);
    EXPECT_EQ(map_.Grid.GetEllement(7, 60)->ZoneTag, 2);
    EXPECT_EQ(map_.Grid.GetEllement(10, 45)->TerrainType,
              Terrain::OpenerSite);  // the zone opener's site, in the obelisk's zone
}
