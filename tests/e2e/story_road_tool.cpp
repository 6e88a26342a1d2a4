// The player laying a road with a HUD road tool.
#include <gtest/gtest.h>

#include <vector>

#include "game/windows/menu.h"
#include "interaction/map_hud.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/paths/road_quest_gap.h"
#include "world/paths/world_queries.h"

namespace {
// The road kind each road tool lays, by its HUD control.
constexpr int32_t kStoneRoadControl = 8;
constexpr int32_t kStoneRoadType = 34;
int32_t RoadTypeOfTool(int32_t control) { return control == kStoneRoadControl ? kStoneRoadType : 33; }

// A road cell that already carries the link: any road for the wooden road, a stone one for stone.
bool CarriesLink(const CMapEllement& cell, int32_t type) { return cell.RoadStone || (type == 33 && cell.RoadWood); }

// The cells a player lays to link the city hall's plot to the target: the ones that glow on the
// map while the road quest runs. Empty when no way exists.
std::vector<Point2i> PlanRoad(CMap& map, int32_t type, int32_t col, int32_t row) {
    return FindRoadQuestGap(map, type == kStoneRoadType, col, row).cells;
}
}  // namespace

bool StoryPlayer::PickRoadTool(int32_t control) {
    CMap& map = *g_pMap;
    const int32_t tool = control - kStoneRoadControl;
    if (map.Acts.RoadTool == tool && map.Placement.PlacementDesc >= 0) return true;
    if (!ReadTipsAway()) return false;
    CControl* button = FindMapHud(map)->GetControl(control);
    if (!button || !button->visible || !button->enabled) return false;
    if (map.Acts.RoadTool == tool)
        Click(button->x + button->width / 2, button->y + button->height / 2);  // off, then on
    Click(button->x + button->width / 2, button->y + button->height / 2);
    return map.Acts.RoadTool == tool && map.Placement.PlacementDesc >= 0;
}

bool StoryPlayer::LayRoadFromCityHall(int32_t control, int32_t col, int32_t row, int32_t frames) {
    CMap& map = *g_pMap;
    const int32_t type = RoadTypeOfTool(control);
    const int32_t desc = map.BuildingReg.FindBuildingDescByType(type);
    std::vector<Point2i> pieces = PlanRoad(map, type, col, row), laidPieces;
    // A tree that grows on the planned way while the player waits for the stores turns the ghost
    // red there: the player plans again around it, from the pieces put down so far.
    for (int32_t replans = 0;; ++replans) {
        if (pieces.empty()) {
            ADD_FAILURE() << "no way for a road of type " << type << " from the city hall to (" << col << ", " << row
                          << ")";
            return false;
        }
        bool blocked = false;
        for (const Point2i piece : pieces) {
            // A player waits while the stores cannot pay the next piece (repairing a damaged
            // woodcutter's lodge meanwhile), and reads any window first.
            if (!PlayUntilRepairingWoodMakers(
                    [&] { return !TopMenu() && CanAffordBuildingLevel(map, desc, 0, 1.0f) != 0; }, frames)) {
                ADD_FAILURE() << "the stores never paid a road piece of type " << type << " for (" << piece.x << ", "
                              << piece.y << ")";
                return false;
            }
            if (!PickRoadTool(control)) {
                ADD_FAILURE() << "the road tool " << control << " could not be picked on the HUD: tool "
                              << map.Acts.RoadTool << ", placing " << map.Placement.PlacementDesc << ", tip '"
                              << ShownTipName() << "', window " << (TopMenu() ? TopMenu()->type : -1);
                return false;
            }
            const Vector2f at = map.Grid.CellToScreen(piece.x, piece.y);
            if (!ScrollToMapPoint(at.x, at.y)) {
                ADD_FAILURE() << "the view never came to (" << piece.x << ", " << piece.y << ")";
                return false;
            }
            const int32_t x = static_cast<int32_t>(at.x + map.Camera.CameraX),
                          y = static_cast<int32_t>(at.y + map.Camera.CameraY);
            MoveTo(x, y);
            // The ghost stands on the cell and shows green before the player clicks.
            if (map.Placement.PlacementCol != piece.x || map.Placement.PlacementRow != piece.y ||
                map.Placement.PlacementResult != 1) {
                const CMapEllement* cell = map.Grid.GetEllement(piece.x, piece.y);
                if (replans < 3 && cell && cell->TreeCells.count > 0) {
                    blocked = true;
                    break;
                }
                ADD_FAILURE() << "the road's ghost under the pointer at (" << piece.x << ", " << piece.y
                              << ") stands on (" << map.Placement.PlacementCol << ", " << map.Placement.PlacementRow
                              << ") and shows " << map.Placement.PlacementResult << "; the cell: terrain "
                              << (cell ? static_cast<int32_t>(cell->TerrainType) : -1) << ", building "
                              << (cell ? cell->BuildingId : -1) << ", trees " << (cell ? cell->TreeCells.count : -1)
                              << ", zone " << (cell ? cell->ZoneTag : -1) << " of " << map.Grid.OpenZoneLevel
                              << ", blocked " << (cell ? cell->Blocked : -1);
                return false;
            }
            Click(x, y);
            const CMapEllement* cell = map.Grid.GetEllement(piece.x, piece.y);
            const CBuilding* laid = cell ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
            if (!(laid && laid->GetType() == type) && !(cell && CarriesLink(*cell, type))) {
                ADD_FAILURE() << "a click put no road piece on (" << piece.x << ", " << piece.y << ")";
                return false;
            }
            laidPieces.push_back(piece);
        }
        if (!blocked) break;
        pieces = PlanRoad(map, type, col, row);
    }
    // The tool goes off with a right click where the pointer stands, and the player watches the
    // builders lay the pieces into the ground.
    PostRightClick();
    Frame();
    const auto unlaid = [&]() -> const Point2i* {
        for (const Point2i& piece : laidPieces)
            if (const CMapEllement* cell = map.Grid.GetEllement(piece.x, piece.y); !cell || !CarriesLink(*cell, type))
                return &piece;
        return nullptr;
    };
    if (!PlayUntil([&] { return unlaid() == nullptr; }, frames)) {
        const Point2i* piece = unlaid();
        const CMapEllement* cell = map.Grid.GetEllement(piece->x, piece->y);
        const CBuilding* site = cell ? map.BuildingReg.FindBuilding(cell->BuildingId) : nullptr;
        ADD_FAILURE() << "the road piece on (" << piece->x << ", " << piece->y << ") was never laid"
                      << (site ? ": its site has " : "") << (site ? site->Builders.count : 0)
                      << (site ? " builders" : "");
        return false;
    }
    return true;
}
