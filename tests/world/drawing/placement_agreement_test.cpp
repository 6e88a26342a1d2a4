// The ground colouring shown while a building is being placed against the placement test that
// takes or refuses it: a cell shown as free ground (plain or golden) is taken, and a cell the
// test refuses is shown black or red, for every building kind on every ground.
#include <string>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_types.h"
#include "tests/world/world_fixture.h"
#include "world/drawing/cell_placement.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"

namespace {

class PlacementAgreementTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LayOutGrid(8, 12);
        for (int32_t code = 0; code < kBuildingTypeCount; ++code) AddTestBuildingKind(map_, 1, 1, 1, 1, code);
        other_ = AddTestBuildingKind(map_, 1, 1, 1, 1, Code(BuildingType::Lodge));
    }

    // What stands or grows on the cell besides its ground.
    enum class On { kNothing, kTrees, kWoodRoad, kStoneRoad, kBuilding };

    void Prepare(int32_t terrain, On on) {
        while (map_.BuildingReg.Buildings.count > 0) map_.BuildingReg.RemoveBuilding(map_.BuildingReg.Buildings[0]->Id);
        CMapEllement* cell = Cell(kCol, kRow);
        cell->TerrainType = static_cast<Terrain>(terrain);
        cell->TreeCells.Clear();
        if (on == On::kTrees) cell->TreeCells.Add(Point2i(1, 1));
        cell->RoadWood = on == On::kWoodRoad ? 1 : 0;
        cell->RoadStone = on == On::kStoneRoad ? 1 : 0;
        cell->BuildingId = -1;
        if (on == On::kBuilding) {
            auto* building = new CBuilding(other_, kCol, kRow);
            map_.BuildingReg.AddBuilding(building);
            cell->BuildingId = building->Id;
        }
    }

    static constexpr int32_t kCol = 3, kRow = 4;
    int32_t other_ = -1;
};

TEST_F(PlacementAgreementTest, EveryKindOnEveryGroundIsShownAsThePlacementTestDecides) {
    const On states[] = {On::kNothing, On::kTrees, On::kWoodRoad, On::kStoneRoad, On::kBuilding};
    const char* const names[] = {"bare", "trees", "wood road", "stone road", "a building"};
    for (int32_t code = 0; code < kBuildingTypeCount; ++code)
        for (int32_t terrain = 1; terrain < kTerrainCount; ++terrain)
            for (int32_t s = 0; s < 5; ++s) {
                // A forest clearing asks for trees under some cell of its area, not under each.
                if (code == BuildingType::ForestClearing && states[s] == On::kNothing) continue;
                Prepare(terrain, states[s]);
                const CellPlacementClass shown = ClassifyCellForPlacement(*Cell(kCol, kRow), code);
                const bool free = shown == CellPlacementClass::kPlain || shown == CellPlacementClass::kFavoured;
                const bool taken =
                    CanPlaceBuilding(map_.BuildingReg, map_.Grid, map_.Placement, code, kCol, kRow, 1, 1) == 1;
                EXPECT_EQ(free, taken) << "type code " << code << " on ground " << terrain << " with " << names[s]
                                       << ": shown as " << static_cast<int32_t>(shown);
            }
}

}  // namespace
