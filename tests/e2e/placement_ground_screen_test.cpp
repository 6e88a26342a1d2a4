// The ground colouring while a building is being placed, on the screen: a cell the building cannot
// stand on reads clearly darker than it does otherwise, whatever its ground's own look, and a free
// cell keeps its look; the demo map's wonder ground (bright green, a kind of its own) reads darker
// than the free grass beside it while a Deep well is being placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "tests/e2e/e2e_support.h"
#include "tests/engine/graphics/back_buffer.h"
#include "tests/support/e2e_frames.h"
#include "world/drawing/cell_placement.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/scenery/cloud.h"

namespace {

class PlacementGroundScreenTest : public DemoLevelTest {
protected:
    PlacementGroundScreenTest() : DemoLevelTest(u"placement ground") {}

    static int32_t DescOfType(const CMap& map, int32_t typeCode) {
        for (int32_t k = 0; k < map.BuildingReg.BuildingDescs.count; ++k)
            if (map.BuildingReg.BuildingDescs[k] && map.BuildingReg.BuildingDescs[k]->TypeCode == typeCode) return k;
        return -1;
    }
    // Every zone open, and nothing on the map but its ground: no building, villager, tree or road
    // stands on a looked-at cell or in front of it.
    static void BareTheMap(CMap& map) {
        map.Grid.OpenZoneLevel = 100;
        while (map.UnitReg.Units.count > 0) map.UnitReg.RemoveUnit(map.UnitReg.Units[0]->Id);
        while (map.BuildingReg.Buildings.count > 0) map.BuildingReg.RemoveBuilding(map.BuildingReg.Buildings[0]->Id);
        for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
            CMapEllement* cell = map.Grid.Cells[k];
            cell->BuildingId = -1;
            cell->TreeCells.Clear();
            cell->RoadWood = cell->RoadStone = 0;
            cell->Blocked = 0;
        }
    }
    // Looks at the cell: the camera within the map's limits with the cell as near the middle of
    // the screen as they allow; false when the cell then lies near the screen's edges or under the
    // HUD.
    static bool LookAt(CMap& map, const CMapEllement& cell) {
        map.Camera.CameraX = std::clamp(std::round(512.0f - cell.X), map.Camera.CameraMinX, 0.0f);
        map.Camera.CameraY = std::clamp(std::round(330.0f - cell.Y), map.Camera.CameraMinY, 0.0f);
        const float x = cell.X + map.Camera.CameraX, y = cell.Y + map.Camera.CameraY;
        return x >= 130.0f && x <= 900.0f && y <= 560.0f && (y >= 95.0f || (y >= 40.0f && x <= 390.0f));
    }
    // A cell of the ground that can be looked at, the first one in the map's order; null when none.
    static const CMapEllement* CellOf(CMap& map, Terrain terrain) {
        for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
            const CMapEllement* cell = map.Grid.Cells[k];
            if (cell && cell->TerrainType == terrain && LookAt(map, *cell)) return cell;
        }
        return nullptr;
    }
    // The median brightness (the sum of the three channels) of the middle of the cell on a frame
    // drawn looking at it; the clouds are left out so that only the ground and its colouring count.
    static int32_t Brightness(CMap& map, const CMapEllement& cell) {
        EXPECT_TRUE(LookAt(map, cell));
        CCloud* clouds = map.Scenery.CloudLayer;
        map.Scenery.CloudLayer = nullptr;
        g_pScene->undrawnTime = 0.0f;
        e2e::DrawMapFrame(e2e::kBlackGround);
        map.Scenery.CloudLayer = clouds;
        const golden::Image frame = golden::BackBuffer();
        const auto cx = static_cast<int32_t>(cell.X + map.Camera.CameraX);
        const auto cy = static_cast<int32_t>(cell.Y + map.Camera.CameraY);
        std::vector<int32_t> sums;
        for (int32_t dy = -5; dy <= 5; ++dy)
            for (int32_t dx = -14; dx <= 14; ++dx) {
                const size_t at = (static_cast<size_t>(cy + dy) * frame.width + static_cast<size_t>(cx + dx)) * 3;
                sums.push_back(frame.rgb[at] + frame.rgb[at + 1] + frame.rgb[at + 2]);
            }
        std::nth_element(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(sums.size() / 2), sums.end());
        return sums[sums.size() / 2];
    }
};

// Every ground of the map on its own, with a Deep well in hand: a ground the well cannot stand on
// loses at least a third of its brightness, a free one keeps it.
TEST_F(PlacementGroundScreenTest, AGroundTheBuildingCannotTakeReadsDarkerOnEveryKindAndAFreeOneKeepsItsLook) {
    CMap& map = *g_pMap;
    BareTheMap(map);
    const int32_t well = DescOfType(map, Code(BuildingType::DeepWell));
    ASSERT_GE(well, 0);
    g_pScene->mouseX = 20;  // the ghost far from the looked-at cell, over the quests' column
    g_pScene->mouseY = 700;
    int32_t unusable = 0;
    for (int32_t t = 1; t < kTerrainCount; ++t) {
        const CMapEllement* cell = CellOf(map, static_cast<Terrain>(t));
        if (!cell) continue;
        SCOPED_TRACE("ground " + std::to_string(t) + " at " + std::to_string(cell->Col) + ", " +
                     std::to_string(cell->Row));
        map.Placement.PlacementDesc = -1;
        const int32_t before = Brightness(map, *cell);
        map.Placement.PlacementDesc = well;
        const int32_t placing = Brightness(map, *cell);
        map.Placement.PlacementDesc = -1;
        const CellPlacementClass kind = ClassifyCellForPlacement(*cell, Code(BuildingType::DeepWell));
        if (kind == CellPlacementClass::kUnusable) {
            ++unusable;
            EXPECT_LE(placing * 3, before * 2) << "unusable, brightness " << before << " then " << placing;
        } else if (kind == CellPlacementClass::kPlain) {
            EXPECT_NEAR(placing, before, 6) << "free";
        }
    }
    EXPECT_GE(unusable, 12) << "too few grounds of the map were looked at";
}

// The spot a new player took for the one free cell: the wonder ground at (21, 30) while a Deep
// well is being placed reads clearly darker than the free grass beside it.
TEST_F(PlacementGroundScreenTest, TheWonderGroundReadsDarkerThanTheFreeGrassBesideIt) {
    CMap& map = *g_pMap;
    BareTheMap(map);
    const int32_t well = DescOfType(map, Code(BuildingType::DeepWell));
    ASSERT_GE(well, 0);
    const CMapEllement* wonder = map.Grid.GetEllement(21, 30);
    ASSERT_NE(wonder, nullptr);
    ASSERT_EQ(wonder->TerrainType, Terrain::WonderGround);
    ASSERT_EQ(ClassifyCellForPlacement(*wonder, Code(BuildingType::DeepWell)), CellPlacementClass::kUnusable);
    // The nearest free grass cell.
    const CMapEllement* grass = nullptr;
    for (int32_t k = 0; k < map.Grid.Cells.count; ++k) {
        const CMapEllement* cell = map.Grid.Cells[k];
        if (!cell || cell->TerrainType != Terrain::Land || cell->Blocked || cell->BuildingId >= 0 ||
            ClassifyCellForPlacement(*cell, Code(BuildingType::DeepWell)) != CellPlacementClass::kPlain)
            continue;
        const auto away = [&](const CMapEllement* c) { return std::hypot(c->X - wonder->X, c->Y - wonder->Y); };
        if (!grass || away(cell) < away(grass)) grass = cell;
    }
    ASSERT_NE(grass, nullptr);
    g_pScene->mouseX = 20;
    g_pScene->mouseY = 700;
    map.Placement.PlacementDesc = well;
    const int32_t wonderLook = Brightness(map, *wonder), grassLook = Brightness(map, *grass);
    map.Placement.PlacementDesc = -1;
    EXPECT_LE(wonderLook * 4, grassLook * 3)
        << "wonder ground " << wonderLook << ", free grass at " << grass->Col << ", " << grass->Row << " " << grassLook;
}

}  // namespace
