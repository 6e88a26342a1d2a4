/*
 * Plays the demo start level with mouse input: lays a road, drops a villager on water, gathers
 * stone, carries a burning building and tries to destroy the last builders' house. The tests scan
 * the map for a cell or building that fits instead of using fixed coordinates, then act on it and
 * compare the map's state before and after. Grid and hit test work in map points, while input
 * takes screen points, which are map points plus the camera offset. A screen point therefore holds
 * only for the camera it was computed under, so the camera has to be set first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/control.h"
#include "game/effects/text_effects.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "interaction/hud_actions.h"
#include "interaction/map_controls.h"
#include "interaction/map_hud.h"
#include "menus/frontend/ui_app_root.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/building_test_access.h"
#include "tests/support/e2e_frames.h"
#include "tests/support/e2e_input.h"
#include "world/level_costs.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_placement.h"
#include "world/map_world_ops.h"
#include "world/records/resource.h"

namespace {

// The demo start level under the real root, handled with the mouse as a player would.
class WorldInputDemoTest : public DemoLevelTest {
protected:
    WorldInputDemoTest() : DemoLevelTest(u"world input") {}
    // A screen point inside the cell under the current camera: the first of a few candidates
    // around its drawn box that the grid maps back to it.
    static Point2i CellCentreOnScreen(const CMap& map, int32_t col, int32_t row) {
        // CellToScreen gives a point without the camera offset, and ScreenToCell takes one the
        // same way. The camera is added only to the result: with CameraX at -388, a point at 900
        // is returned as 512.
        const Vector2f at = map.Grid.CellToScreen(col, row);
        const float w = static_cast<float>(map.Grid.CellWidth), h = static_cast<float>(map.Grid.CellHeight);
        // The candidates are tried in order: middle of the top edge, middle of the box, top left
        // corner. For a 64 by 32 cell drawn at 100;50 they are 132;50, 132;66 and 100;50.
        for (const Vector2f& d : {Vector2f(w * 0.5f, 0.0f), Vector2f(w * 0.5f, h * 0.5f), Vector2f(0.0f, 0.0f)}) {
            const Point2i p(static_cast<int32_t>(at.x + d.x), static_cast<int32_t>(at.y + d.y));
            // Cells need not fill their drawn box, and the cast to whole pixels can shift a point,
            // so a candidate counts only if the grid gives back the very same column and row.
            const Point2i back = map.Grid.ScreenToCell(p.x, p.y);
            if (back.x == col && back.y == row)
                return Point2i(p.x + static_cast<int32_t>(map.Camera.CameraX),
                               p.y + static_cast<int32_t>(map.Camera.CameraY));
        }
        // No candidate mapped back. OnOpenScreen turns this value down too, so callers that filter
        // with it need no separate check.
        return Point2i(-1, -1);
    }
    // A screen point on the building's drawn body, as the last frame registered it.
    static Point2i BodyOnScreen(CMap& map, const CBuilding& b) {
        // Tries a square of 60 pixels to each side of the building's centre in steps of 4, 31 by
        // 31 points, and takes the first where the hit test names this building. Probing is needed
        // because the centre itself may be covered by something else or lie off the drawn body.
        for (int32_t dy = -60; dy <= 60; dy += 4)
            for (int32_t dx = -60; dx <= 60; dx += 4) {
                const int32_t mx = static_cast<int32_t>(b.GetCenter().x) + dx,
                              my = static_cast<int32_t>(b.GetCenter().y) + dy;
                // A fresh descriptor for each probe, so that nothing from an earlier hit can be
                // mistaken for this one.
                CHitTestDesc hit;
                if (HitTest(map, mx, my, &hit) && hit.kind == 1 && hit.id == b.Id)
                    return Point2i(mx + static_cast<int32_t>(map.Camera.CameraX),
                                   my + static_cast<int32_t>(map.Camera.CameraY));
            }
        return Point2i(-1, -1);
    }
    // The bounds are exclusive: x from 151 to 869 and y from 151 to 559 pass.
    static bool OnOpenScreen(const Point2i& p) { return p.x > 150 && p.x < 870 && p.y > 150 && p.y < 560; }
    // Bare open land: no building, road or tree.
    static bool BareLand(CMap& map, const Point2i& cell) {
        // A null element counts as not bare, and so does a cell that already holds a building,
        // whose BuildingId is 0 or more.
        CMapEllement* e = map.Grid.GetEllement(cell.x, cell.y);
        return e && e->TerrainType == Terrain::Land && e->BuildingId < 0 && !e->RoadWood && !e->RoadStone &&
               e->TreeCells.count == 0 && map.Grid.IsCellOpen(cell.x, cell.y);
    }
};

TEST_F(WorldInputDemoTest, AWoodRoadIsLaidInThreePiecesEachPaidFor) {
    CMap& map = *g_pMap;
    // Stocks are filled before the cost is looked up, so that three pieces can be paid for
    // whatever the save held. The check further down confirms that it is enough.
    for (int32_t k = 0; k < map.Economy.Resources.count; ++k)
        if (map.Economy.Resources[k]) map.Economy.Resources[k]->Stock = 500;
    e2e::StepGameScreen(2);

    // Three bare cells in a row along one diagonal, all on the open screen.
    std::vector<Point2i> cells;
    // Both loops stop as soon as a run is found, so the first match in row order is used. A run
    // that breaks off after one or two cells is thrown away.
    for (int32_t row = 0; row < map.Grid.MapHeight && cells.empty(); ++row)
        for (int32_t col = 0; col < map.Grid.MapWidth && cells.empty(); ++col) {
            std::vector<Point2i> run;
            for (int32_t k = 0; k < 3; ++k) {
                const Point2i cell = map.Grid.OffsetCell(col, row, k, 0);
                if (!BareLand(map, cell) || !OnOpenScreen(CellCentreOnScreen(map, cell.x, cell.y))) break;
                run.push_back(cell);
            }
            if (run.size() == 3) cells = run;
        }
    ASSERT_EQ(cells.size(), 3u) << "no three bare cells in a row on screen";

    // The wood road is known from the start: its HUD button is alive.
    ASSERT_NE(FindMapHud(map)->GetControl(9), nullptr);
    EXPECT_EQ(FindMapHud(map)->GetControl(9)->enabled, 1);
    OnRoadButton2(nullptr);
    // The road button has started a placement, so PlacementDesc now holds the index of the piece
    // to lay. It is kept to recognise both the continuing chain and the finished sites.
    const int32_t roadKind = map.Placement.PlacementDesc;
    ASSERT_GE(roadKind, 0);
    ASSERT_EQ(map.BuildingReg.BuildingDescs[roadKind]->TypeCode, 33);
    TArray<CResource*> cost;
    int32_t builders = -1;
    GetLevelCost(map, roadKind, 0, &builders, &cost, 1.0f);
    ASSERT_GT(cost.count, 0) << "a wood road costs nothing";
    std::vector<int32_t> before;
    // Stock is noted per cost entry, so before[k] belongs to cost[k] in the comparison after the
    // clicks. At a cost of 10 a piece, at least 30 must be there, and 500 must become 470.
    for (int32_t k = 0; k < cost.count; ++k) {
        const CResource* stock = map.Economy.GetResource(cost[k]->Kind);
        ASSERT_NE(stock, nullptr);
        ASSERT_GE(stock->Stock, 3 * cost[k]->Stock) << "kind " << cost[k]->Kind;
        before.push_back(stock->Stock);
    }
    const int32_t buildings = map.BuildingReg.Buildings.count;
    for (const Point2i& cell : cells) {
        const Point2i at = CellCentreOnScreen(map, cell.x, cell.y);
        e2e::ClickAt(at.x, at.y);
        EXPECT_EQ(map.Placement.PlacementDesc, roadKind) << "the next piece follows at once";
    }
    EXPECT_EQ(map.BuildingReg.Buildings.count, buildings + 3);
    // Each piece was paid for when it was laid.
    for (int32_t k = 0; k < cost.count; ++k) {
        EXPECT_EQ(map.Economy.GetResource(cost[k]->Kind)->Stock, before[k] - 3 * cost[k]->Stock)
            << "kind " << cost[k]->Kind;
    }
    // The cost entries belong to the test, which deletes them after their last use in the stock
    // comparison.
    for (int32_t k = 0; k < cost.count; ++k) delete cost[k];
    // A right press ends the chain.
    GetAppRoot()->OnKeyDown(2, e2e::Packed(500, 300));
    EXPECT_EQ(map.Placement.PlacementDesc, -1);
    EXPECT_EQ(map.Acts.RoadTool, -1);

    // Each cell holds a wood-road site of its own, in the order laid.
    for (int32_t k = 0; k < 3; ++k) {
        // New sites are expected at the end of the list, so the count taken before the clicks is
        // the index of the first piece.
        const CBuilding* site = map.BuildingReg.Buildings[buildings + k];
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->DescIndex, roadKind);
        EXPECT_EQ(site->Col, cells[k].x);
        EXPECT_EQ(site->Row, cells[k].y);
    }
    // Further frames run with the new sites in place, so that trouble in updating or drawing them
    // also reaches Problems, where each line becomes a failure.
    e2e::StepGameScreen(20);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

TEST_F(WorldInputDemoTest, AVillagerDroppedOnWaterLandsAshore) {
    CMap& map = *g_pMap;
    e2e::StepGameScreen(2);
    ASSERT_GT(map.UnitReg.Units.count, 0) << "the start save has no villagers";
    CUnit* villager = map.UnitReg.Units[0];
    ASSERT_NE(villager, nullptr);

    // A water cell brought to the middle of the screen.
    Point2i water(-1, -1);
    for (int32_t k = 0; k < map.Grid.Cells.count && water.x < 0; ++k) {
        const CMapEllement* e = map.Grid.Cells[k];
        if (e && e->TerrainType == Terrain::Water && e->Row > 2 && map.Grid.IsCellOpen(e->Col, e->Row))
            water = Point2i(e->Col, e->Row);
    }
    ASSERT_GE(water.x, 0) << "no open water in the demo map";
    const Vector2f mapAt = map.Grid.CellToScreen(water.x, water.y);
    // The offset that would bring the cell to x 512 is held between CameraMinX and 0, so the view
    // stays within the camera's limits. A cell at 900 gives -388; one at 300 would give 212, is
    // held at 0 and stays at 300. Near an edge the cell is thus not in the middle, which is why
    // the point is checked against the open screen below.
    map.Camera.CameraX = std::fmax(std::fmin(512.0f - mapAt.x, 0.0f), map.Camera.CameraMinX);
    map.Camera.CameraY = std::fmax(std::fmin(384.0f - mapAt.y, 0.0f), map.Camera.CameraMinY);
    const Point2i at = CellCentreOnScreen(map, water.x, water.y);
    ASSERT_TRUE(OnOpenScreen(at)) << at.x << ";" << at.y;

    // The villager is put in the hand directly, without a press on its body. The pointer then
    // moves over the water, and the button release makes the drop.
    SetDraggedUnit(map, villager->Id);
    e2e::PointAt(at.x, at.y);
    GetAppRoot()->OnKeyUp(e2e::kLeftButton, e2e::Packed(at.x, at.y));
    EXPECT_EQ(map.Acts.DraggedUnitId, -1);
    // The villager's own column and row tell where it came down. The cell must be walkable and
    // must differ from the water cell pointed at.
    const CMapEllement* landed = map.Grid.GetEllement(villager->Col, villager->Row);
    ASSERT_NE(landed, nullptr);
    EXPECT_TRUE(landed->IsWalkableTerrain()) << villager->Col << ";" << villager->Row;
    EXPECT_FALSE(villager->Col == water.x && villager->Row == water.y);
    e2e::StepGameScreen(10);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

TEST_F(WorldInputDemoTest, AClickOnTheQuarryGathersItsStoneForMana) {
    CMap& map = *g_pMap;
    e2e::StepGameScreen(2);
    ASSERT_GT(map.ManaBar.ManaMaxBase, 0.0f) << "the start save has no mana";
    // A bare stone cell of the quarry, brought to the middle of the screen.
    Point2i quarry(-1, -1);
    for (int32_t k = 0; k < map.Grid.Cells.count && quarry.x < 0; ++k) {
        const CMapEllement* e = map.Grid.Cells[k];
        if (e && e->TerrainType == Terrain::Stone && e->BuildingId < 0 && e->TreeCells.count == 0 &&
            map.Grid.IsCellOpen(e->Col, e->Row))
            quarry = Point2i(e->Col, e->Row);
    }
    ASSERT_GE(quarry.x, 0) << "no open quarry in the start level";
    const Vector2f at = map.Grid.CellToScreen(quarry.x, quarry.y);
    map.Camera.CameraX = std::fmax(std::fmin(512.0f - at.x, 0.0f), map.Camera.CameraMinX);
    map.Camera.CameraY = std::fmax(std::fmin(384.0f - at.y, 0.0f), map.Camera.CameraMinY);
    // Casting to whole pixels can move the point over a cell's edge, so it is mapped back through
    // the grid and its column compared before it is used.
    const int32_t x = static_cast<int32_t>(at.x + map.Camera.CameraX),
                  y = static_cast<int32_t>(at.y + map.Camera.CameraY);
    ASSERT_EQ(map.Grid
                  .ScreenToCell(static_cast<int32_t>(static_cast<float>(x) - map.Camera.CameraX),
                                static_cast<int32_t>(static_cast<float>(y) - map.Camera.CameraY))
                  .x,
              quarry.x);

    // A known amount lets the check after the click be exact: a cost of 30 must leave 170.
    map.ManaBar.Mana = map.ManaBar.ShownMana = map.ManaBar.PreviousMana = map.ManaBar.ManaMax = 200.0f;
    map.Acts.Mode = MouseMode::HandOfGod;  // as the hand's HUD button sets it
    e2e::PointAt(x, y);
    e2e::StepGameScreen(1);
    ASSERT_EQ(map.Acts.HandOfGodAction, 5);
    TArray<CResource*> gains;
    // Cost and gains are read while the pointer rests on the stone and before the press, since
    // they describe the act about to happen. The entries in gains are deleted by the test in its
    // last loop.
    const int32_t cost = ControlsOf(map).GetActionCost(&gains);
    ASSERT_GT(cost, 0);
    ASSERT_GT(gains.count, 0);
    std::vector<int32_t> before;
    for (int32_t k = 0; k < gains.count; ++k) before.push_back(map.Economy.GetResourceStock(gains[k]->Kind));
    const int32_t acts = map.Stats.HandGatherCount;

    // Press and release at one point make a single click, which must count as exactly one
    // gathering, not one for each event.
    GetAppRoot()->OnKeyDown(e2e::kLeftButton, e2e::Packed(x, y));
    GetAppRoot()->OnKeyUp(e2e::kLeftButton, e2e::Packed(x, y));
    EXPECT_EQ(map.Stats.HandGatherCount, acts + 1);
    EXPECT_FLOAT_EQ(map.ManaBar.Mana, 200.0f - static_cast<float>(cost));
    for (int32_t k = 0; k < gains.count; ++k) {
        EXPECT_GT(map.Economy.GetResourceStock(gains[k]->Kind), before[k]) << "kind " << gains[k]->Kind;
        delete gains[k];
    }
    e2e::StepGameScreen(20);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

TEST_F(WorldInputDemoTest, ABurningBuildingCarriedElsewhereKeepsItsFireAndWorkers) {
    CMap& map = *g_pMap;
    e2e::StepGameScreen(2);
    CBuilding* b = nullptr;
    // Takes the first building that is both on fire and movable.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count && !b; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsOnFire() &&
            map.BuildingReg.Buildings[k]->CanBeMoved())
            b = map.BuildingReg.Buildings[k];
    ASSERT_NE(b, nullptr) << "no movable burning building in the start level";
    map.Acts.Mode = MouseMode::Move;  // as the move button sets it
    map.ManaBar.Mana = map.ManaBar.ShownMana = map.ManaBar.PreviousMana = map.ManaBar.ManaMaxBase =
        map.ManaBar.ManaMax = 200.0f;
    // Brought to the middle of the screen, pointed at and clicked: it is taken up.
    map.Camera.CameraX = std::fmax(std::fmin(512.0f - b->GetCenter().x, 0.0f), map.Camera.CameraMinX);
    map.Camera.CameraY = std::fmax(std::fmin(384.0f - b->GetCenter().y, 0.0f), map.Camera.CameraMinY);
    // Hit areas come from the last drawn frame, so a frame must be drawn after the camera moves
    // and before BodyOnScreen probes for the building.
    e2e::DrawMapFrame();
    const Point2i body = BodyOnScreen(map, *b);
    ASSERT_GE(body.x, 0);
    e2e::ClickAt(body.x, body.y);
    ASSERT_EQ(map.Placement.MovedBuildingId, b->Id);
    // Put down on free land elsewhere on the screen.
    Point2i spot(-1, -1);
    for (int32_t k = 0; k < map.Grid.Cells.count && spot.x < 0; ++k) {
        const CMapEllement* e = map.Grid.Cells[k];
        // BareLand looks at one cell only; CanPlaceBuilding then judges the whole plot by its
        // width and height, and must return 1. The search runs after the building is taken up, so
        // the placement state it is given is that of the move.
        if (!e || !BareLand(map, Point2i(e->Col, e->Row))) continue;
        if (CanPlaceBuilding(map.BuildingReg, map.Grid, map.Placement, b->DescIndex, e->Col, e->Row, b->GetPlotWidth(),
                             b->GetPlotHeight()) != 1)
            continue;
        if (OnOpenScreen(CellCentreOnScreen(map, e->Col, e->Row))) spot = Point2i(e->Col, e->Row);
    }
    ASSERT_GE(spot.x, 0) << "no free land on the screen";
    const Point2i p = CellCentreOnScreen(map, spot.x, spot.y);
    // Fire and workers are noted while the building is still being carried, so the later checks
    // cover both the putting down and the frames after it.
    const float fire = b->FireLevel;
    const int32_t workers = b->Workers.count;
    e2e::PointAt(p.x, p.y);
    e2e::ClickAt(p.x, p.y);
    EXPECT_EQ(map.Placement.MovedBuildingId, -1);
    EXPECT_EQ(b->Col, spot.x);
    EXPECT_EQ(b->Row, spot.y);
    e2e::StepGameScreen(40);
    // The fire may grow during the 40 frames but must not sink below its level in the hand, and it
    // must still have sprites to show.
    EXPECT_GE(b->FireLevel, fire);
    EXPECT_GT(CBuildingTestAccess(*b).FireSprites.count, 0);
    EXPECT_EQ(b->Workers.count, workers);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}

// In destroy mode, a click on the start level's one builders' house leaves it standing and says
// why in the generator's words.
TEST_F(WorldInputDemoTest, ADestroyClickOnTheLastBuildersHouseSaysWhy) {
    CMap& map = *g_pMap;
    e2e::StepGameScreen(2);
    CBuilding* house = nullptr;
    // Unlike the other searches this one does not stop at a match, so the last one found would be
    // used.
    for (int32_t k = 0; k < map.BuildingReg.Buildings.count; ++k)
        if (map.BuildingReg.Buildings[k] && map.BuildingReg.Buildings[k]->IsLastBuilderHouse())
            house = map.BuildingReg.Buildings[k];
    ASSERT_NE(house, nullptr) << "the start level has no lone builders' house";
    map.Acts.Mode = MouseMode::Destroy;  // as the destroy button sets it
    map.ManaBar.Mana = map.ManaBar.ShownMana = map.ManaBar.PreviousMana = map.ManaBar.ManaMaxBase =
        map.ManaBar.ManaMax = 200.0f;
    map.Camera.CameraX = std::fmax(std::fmin(512.0f - house->GetCenter().x, 0.0f), map.Camera.CameraMinX);
    map.Camera.CameraY = std::fmax(std::fmin(384.0f - house->GetCenter().y, 0.0f), map.Camera.CameraMinY);
    e2e::DrawMapFrame();
    const Point2i body = BodyOnScreen(map, *house);
    ASSERT_GE(body.x, 0);
    // The count before the click is also the index at which the refusal's text must appear, and
    // exactly one effect may be added.
    const int32_t said = map.EffectLists.ScreenEffects.count;
    e2e::ClickAt(body.x, body.y);
    ASSERT_EQ(map.EffectLists.ScreenEffects.count, said + 1);
    // The cast gives null for an effect of another class, so the next check also proves that the
    // refusal is a text.
    const auto* text = dynamic_cast<const CTextEffect*>(map.EffectLists.ScreenEffects[said]);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->Text(), nullptr) << "the refusal has no words in the demo texts";
    EXPECT_EQ(std::u16string(text->Text()), u"The last builders' house stays");
    EXPECT_FLOAT_EQ(map.ManaBar.Mana, 200.0f);
    // The frames give a removal time to show itself before PendingRemoval is read.
    e2e::StepGameScreen(10);
    EXPECT_EQ(house->PendingRemoval, 0);
    for (const std::string& line : Problems()) ADD_FAILURE() << line;
}
}  // namespace
