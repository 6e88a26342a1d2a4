#include "tests/interaction/map_input_fixture.h"

#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"

using map_input_test::Box, map_input_test::BoxBuilding, map_input_test::BoxUnit, map_input_test::kCentre;
using map_input_test::MapInputTest;

TEST_F(MapInputTest, ARefusedSpotKeepsTheGhostAndAnOffMapOneIsSilent) {
    ControlsOf(map_).StartPlacement(Desc(20));
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    map_.Grid.GetEllement(cell.x, cell.y)->TerrainType = Terrain::Closed;
    const int32_t effects = map_.EffectLists.ScreenEffects.count;
    map_.OnInput(1, At(500, 380));
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Placement.PlacementResult, 0);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);  // the message
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(20));
    EXPECT_EQ(GhostCount(), 1);
    map_.Placement.PlacementWidth = 30;  // reaches off the map
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.Placement.PlacementResult, -1);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(20));
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
}

TEST_F(MapInputTest, AHouseWithoutIdleBuildersGetsTheBuilderMessage) {
    ControlsOf(map_).StartPlacement(Desc(20));
    const int32_t effects = map_.EffectLists.ScreenEffects.count;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);
    EXPECT_EQ(map_.EffectLists.ScreenEffects.count, effects + 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(20));
    AddUnit(0, Box{}, 1, 1);  // an idle builder
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    ASSERT_EQ(map_.BuildingReg.Buildings.count, 1);
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->Col, cell.x);
    EXPECT_EQ(map_.BuildingReg.Buildings[0]->Row, cell.y);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    EXPECT_EQ(Count("effect_place_building"), 1);
}

TEST_F(MapInputTest, ARoadToolLaysPieceAfterPieceUntilARightPress) {
    FindMapHud(map_)->CreateInterface();
    OnRoadButton1(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 0);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));
    for (int32_t k = 0; k < 3; ++k) {
        MoveTo(400 + 64 * k, 380);
        map_.OnInput(1, At(400 + 64 * k, 380));
        EXPECT_EQ(map_.OnMouseButtonUp(1, At(400 + 64 * k, 380)), 1);
        EXPECT_EQ(map_.Placement.PlacementDesc, Desc(34));  // the next piece follows at once
    }
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 3);
    map_.OnInput(2, At(600, 380));
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.Acts.RoadTool, -1);
    OnRoadButton3(nullptr);
    EXPECT_EQ(map_.Acts.RoadTool, 2);
    EXPECT_EQ(map_.Placement.PlacementDesc, Desc(35));
}

TEST_F(MapInputTest, ACarriedRoadMovesItsFlagsOrRaisesDustOnItsOwnCell) {
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    CMapEllement* source = map_.Grid.GetEllement(cell.x, cell.y);
    source->RoadWood = 1;
    ControlsOf(map_).StartPlacement(Desc(34));
    map_.Placement.RoadStartCol = cell.x;
    map_.Placement.RoadStartRow = cell.y;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);
    EXPECT_EQ(source->RoadWood, 1);
    EXPECT_EQ(Count("effect_place_road"), 0);
    EXPECT_EQ(source->GetInnerEllement(4, 4)->Effects.count, 1);
    EXPECT_EQ(map_.Placement.PlacementDesc, -1);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 0);

    ControlsOf(map_).StartPlacement(Desc(34));
    map_.Placement.RoadStartCol = cell.x;
    map_.Placement.RoadStartRow = cell.y;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500 + 64, 380)), 1);
    const Point2i next = map_.Grid.ScreenToCell(500 + 64, 380);
    EXPECT_EQ(map_.Grid.GetEllement(next.x, next.y)->RoadWood, 1);
    EXPECT_EQ(source->RoadWood, 0);
    EXPECT_EQ(Count("effect_place_road"), 1);
}

TEST_F(MapInputTest, ACarriedBuildingMovesFree) {
    BoxBuilding* b = AddBuilding(Desc(20), Box{}, 2, 2);
    ControlsOf(map_).StartPlacement(Desc(20));
    map_.Placement.MovedBuildingId = b->Id;
    EXPECT_EQ(map_.OnMouseButtonUp(1, At(500, 380)), 1);  // no builder needed
    const Point2i cell = map_.Grid.ScreenToCell(500, 380);
    EXPECT_EQ(b->Col, cell.x);
    EXPECT_EQ(b->Row, cell.y);
    EXPECT_EQ(map_.BuildingReg.Buildings.count, 1);
    EXPECT_EQ(map_.Placement.MovedBuildingId, -1);
}
