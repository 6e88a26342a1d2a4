/*
 * Drops meteors and scatters quest objects on the blank map, then reads the building list and the
 * cells to see what came of it. The meteor cases prepare the land about (7, 14) before calling
 * MeteorImpact, which leaves dust alone or dust with a finished building of kind 138. The spawn
 * tests set up the camera, closed zones, roads or blocked land, call SpawnObjectsAwayFromView and
 * collect the buildings of kind 136. Objects from repeated calls within a test add up.
 */
#include "tests/interaction/mouse_act_fixture.h"
#include "world/map_events.h"

#include <functional>
#include <ostream>
#include <set>
#include <utility>

using mouse_act_test::LevelShape;
using mouse_act_test::MouseActTest;

namespace {

class MeteorTest : public MouseActTest {
protected:
    int32_t CountOfDesc(int32_t desc) const {
        int32_t n = 0;
        for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k)
            n += map_.BuildingReg.Buildings[k]->DescIndex == desc ? 1 : 0;
        return n;
    }
};

// A cell the meteor cannot build on: only its dust rises.
struct DustOnlyCase {
    const char* name;
    std::function<void(CMap&, MouseActTest&)> setUp;
};
void PrintTo(const DustOnlyCase& c, std::ostream* os) { *os << c.name; }

// The using lines make the two helpers public here, so that the setUp lambdas in the table, which
// are not members, can call them.
class MeteorDustOnlyTest : public MeteorTest, public ::testing::WithParamInterface<DustOnlyCase> {
public:
    using MouseActTest::AddKind;
    using MouseActTest::Build;
};

TEST_P(MeteorDustOnlyTest, OnlyDustRises) {
    GetParam().setUp(map_, *this);
    // Taken after setUp, so a building that the case itself put up is not mistaken for the
    // meteor's.
    const int32_t buildings = map_.BuildingReg.Buildings.count;
    map_.MeteorImpact(7, 14);
    EXPECT_EQ(CellEffects(7, 14), 1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, buildings);
    EXPECT_EQ(CountOfDesc(138), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Cells, MeteorDustOnlyTest,
    ::testing::Values(
        DustOnlyCase{"road", [](CMap& m, MouseActTest&) { m.Grid.GetEllement(7, 14)->RoadWood = 1; }},
        DustOnlyCase{"building",
                     [](CMap&, MouseActTest& t) {
                         auto& self = static_cast<MeteorDustOnlyTest&>(t);
                         self.Build(self.AddKind(1, 1, 8, {LevelShape{}}), 7, 14, 10.0f);
                     }},
        DustOnlyCase{"water",
                     [](CMap& m, MouseActTest&) { m.Grid.GetEllement(7, 14)->TerrainType = Terrain::DeepWater; }},
        DustOnlyCase{"closed", [](CMap& m, MouseActTest&) { m.Grid.GetEllement(7, 14)->ZoneTag = 2; }},
        DustOnlyCase{"terrain 12",
                     [](CMap& m, MouseActTest&) { m.Grid.GetEllement(7, 14)->TerrainType = Terrain::Barren; }},
        // A swamp without footing: nobody could reach the stone to open it.
        DustOnlyCase{"blocked swamp",
                     [](CMap& m, MouseActTest&) {
                         m.Grid.GetEllement(7, 14)->TerrainType = Terrain::Swamp;
                         m.Grid.GetEllement(7, 14)->Blocked = 1;
                     }},
        // The stone's plot reaches a built cell: only the impact cell is free.
        DustOnlyCase{"plot on a building", [](CMap& m, MouseActTest& t) {
                         auto& self = static_cast<MeteorDustOnlyTest&>(t);
                         // With a width of 2 the stone needs (7, 14) and the neighbour at offset
                         // (1, 0), which the next lines build on.
                         m.BuildingReg.BuildingDescs[138]->PlotWidth = 2;
                         const Point2i next = m.Grid.OffsetCell(7, 14, 1, 0);
                         self.Build(self.AddKind(1, 1, 8, {LevelShape{}}), next.x, next.y, 10.0f);
                     }}));

TEST_F(MeteorTest, AMeteorOnFreeLandLeavesAFinishedStoneAndNoTrees) {
    PlantTrees(7, 14);
    // Without trees to begin with, the empty tree list checked at the end would prove nothing.
    ASSERT_GT(StandingTrees(7, 14), 0);
    map_.MeteorImpact(7, 14);
    EXPECT_EQ(CellEffects(7, 14), 1);
    ASSERT_EQ(CountOfDesc(138), 1);
    const CMapEllement* cell = map_.Grid.GetEllement(7, 14);
    // Looked up through the cell's BuildingId, so the cell itself must be linked to the stone.
    const CBuilding* stone = map_.BuildingReg.FindBuilding(cell->BuildingId);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->DescIndex, 138);
    EXPECT_EQ(stone->IsBuilt(), 1);
    EXPECT_EQ(cell->TreeCells.count, 0);
    // Off the map nothing happens at all.
    const uint32_t seed = static_cast<uint32_t>(g_randomSeed);
    // Column -1 and row 400 both lie outside the 20 x 40 grid; the unchanged seed shows that
    // neither call drew a random number.
    map_.MeteorImpact(-1, 3);
    map_.MeteorImpact(3, 400);
    EXPECT_EQ(static_cast<uint32_t>(g_randomSeed), seed);
}

class SpawnTest : public MeteorTest {
protected:
    std::vector<Point2i> Spawned() const {
        std::vector<Point2i> cells;
        for (int32_t k = 0; k < map_.BuildingReg.Buildings.count; ++k)
            if (map_.BuildingReg.Buildings[k]->DescIndex == 136)
                cells.emplace_back(map_.BuildingReg.Buildings[k]->Col, map_.BuildingReg.Buildings[k]->Row);
        return cells;
    }
    // Checks that no cell was used twice, that each lies within the margins and that it leads back
    // to a finished building. On 20 x 40 cells the margins allow columns 2 to 17 and rows 2 to 33.
    void ExpectDistinctAndInside(const std::vector<Point2i>& cells) {
        std::set<std::pair<int32_t, int32_t>> seen;
        for (const Point2i& p : cells) {
            EXPECT_TRUE(seen.insert({p.x, p.y}).second) << p.x << "," << p.y;
            EXPECT_GE(p.x, 2);
            EXPECT_LE(p.x, map_.Grid.MapWidth - 3);
            EXPECT_GE(p.y, 2);
            EXPECT_LE(p.y, map_.Grid.MapHeight - 7);
            const CBuilding* b = map_.BuildingReg.FindBuilding(map_.Grid.GetEllement(p.x, p.y)->BuildingId);
            EXPECT_TRUE(b && b->IsBuilt());
        }
    }
};

TEST_F(SpawnTest, WithTheWholeMapOnScreenTheObjectsGoOnScreenNeverNearTheEdges) {
    // 20 x 40 cells of 64 x 32 fit in the 1024 x 768 screen at the origin.
    for (uint32_t seed : {1u, 77u, 4321u}) {
        // Fixed seeds make the draws repeatable. Nothing is cleared between rounds, so later ones
        // must avoid the objects of earlier ones: 3 x 5 gives 15.
        g_randomSeed = static_cast<int32_t>(seed);
        SpawnObjectsAwayFromView(map_, 5);
    }
    const std::vector<Point2i> cells = Spawned();
    EXPECT_EQ(cells.size(), 15u);
    ExpectDistinctAndInside(cells);
}

TEST_F(SpawnTest, CellsOutOfViewComeFirst) {
    map_.Camera.CameraY = -600.0f;  // the screen shows rows 37 onwards
    SpawnObjectsAwayFromView(map_, 6);
    const std::vector<Point2i> cells = Spawned();
    ASSERT_EQ(cells.size(), 6u);
    ExpectDistinctAndInside(cells);
    // With CameraY at -600 the map point (0, 600) lies in the screen's top left corner, so its row
    // marks where the view begins.
    const Point2i corner = map_.Grid.ScreenToCell(0, 600);
    // The extra row keeps out cells that would still reach partly into view at the top edge.
    for (const Point2i& p : cells) EXPECT_LT(p.y, corner.y - 1);
}

TEST_F(SpawnTest, ClosedLandIsTakenOnlyWhenNothingElseIsLeft) {
    // No open cell is left to prefer, so the three objects have to fall back on closed land.
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) map_.Grid.Cells[k]->ZoneTag = 1;
    SpawnObjectsAwayFromView(map_, 3);
    EXPECT_EQ(Spawned().size(), 3u);
    ExpectDistinctAndInside(Spawned());
}

TEST_F(SpawnTest, FewerFreeCellsThanAskedPlaceFewer) {
    const std::set<std::pair<int32_t, int32_t>> free = {{4, 10}, {9, 20}, {15, 30}};
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
        CMapEllement* cell = map_.Grid.Cells[k];
        // A road makes a cell unfit, which leaves three cells for five objects; the call must
        // settle for those three.
        if (!free.count({cell->Col, cell->Row})) cell->RoadStone = 1;
    }
    SpawnObjectsAwayFromView(map_, 5);
    std::set<std::pair<int32_t, int32_t>> got;
    for (const Point2i& p : Spawned()) got.insert({p.x, p.y});
    EXPECT_EQ(got, free);
}

// A quest's objects stand where the builders can reach them: never on blocked land (a swamp or lava
// without footing), or the quest could never be done.
TEST_F(SpawnTest, BlockedCellsNeverTakeAnObject) {
    const std::set<std::pair<int32_t, int32_t>> reachable = {{4, 10}, {9, 20}, {15, 30}};
    for (int32_t k = 0; k < map_.Grid.Cells.count; ++k) {
        CMapEllement* cell = map_.Grid.Cells[k];
        // These three cells stay open land. Unlike closed land, the blocked rest is no fallback,
        // even though two of the five objects then stay unplaced.
        if (reachable.count({cell->Col, cell->Row})) continue;
        cell->TerrainType = Terrain::Swamp;
        cell->Blocked = 1;
    }
    SpawnObjectsAwayFromView(map_, 5);
    std::set<std::pair<int32_t, int32_t>> got;
    for (const Point2i& p : Spawned()) got.insert({p.x, p.y});
    EXPECT_EQ(got, reachable);
}

}  // namespace
