// The start level's roads, read back with the game's readers: a road link steps only between cells
// that share an edge, so every road the level lays is a chain of such cells. A piece that meets
// other road only at its corners looks joined on the screen and links nothing; a player extending
// it would wait for a link that never comes.
#include <array>
#include <string>
#include <utility>

#include "tools/datagen/datagen.h"
#include "world/map.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace datagen {

namespace {
bool RoadsAnyRoad(const CMapEllement& cell) { return cell.RoadWood != 0 || cell.RoadStone != 0; }
// A stone road link runs over stone pieces only.
bool RoadsStoneRoad(const CMapEllement& cell) { return cell.RoadStone != 0; }

// Whether any of the cells carries the road.
bool RoadsAnyCarries(const MapGrid& grid, const std::array<Point2i, 4>& cells, bool (*carries)(const CMapEllement&)) {
    for (const Point2i p : cells)
        if (const CMapEllement* cell = grid.GetEllement(p.x, p.y); cell && carries(*cell)) return true;
    return false;
}

// The fault of a road cell, "" for none: some corner neighbour carries road and no edge neighbour
// does; or, for a stone piece joined to other road, the same for stone road alone.
std::string RoadsCellFault(const MapGrid& grid, const CMapEllement& cell, int32_t col, int32_t row) {
    const std::array<Point2i, 4> edges = {grid.NeighbourCell(col, row, 1, 0), grid.NeighbourCell(col, row, 0, 1),
                                          grid.NeighbourCell(col, row, -1, 0), grid.NeighbourCell(col, row, 0, -1)};
    const std::array<Point2i, 4> corners = {grid.NeighbourCell(col, row, 1, 1), grid.NeighbourCell(col, row, 1, -1),
                                            grid.NeighbourCell(col, row, -1, -1), grid.NeighbourCell(col, row, -1, 1)};
    const char* what = nullptr;
    if (RoadsAnyCarries(grid, corners, RoadsAnyRoad) && !RoadsAnyCarries(grid, edges, RoadsAnyRoad))
        what = "road";
    else if (RoadsStoneRoad(cell) && RoadsAnyCarries(grid, corners, RoadsStoneRoad) &&
             !RoadsAnyCarries(grid, edges, RoadsStoneRoad))
        what = "stone road";
    if (!what) return "";
    return "cell (" + std::to_string(col) + ", " + std::to_string(row) + "): its " + what + " meets other " + what +
           " only at its corners, so no link runs across";
}
}  // namespace

std::vector<std::string> CornerOnlyRoadFaults(const MapGrid& grid) {
    std::vector<std::string> faults;
    for (int32_t row = 0; row < grid.MapHeight; ++row)
        for (int32_t col = 0; col < grid.MapWidth; ++col) {
            const CMapEllement* cell = grid.GetEllement(col, row);
            if (!cell || !RoadsAnyRoad(*cell)) continue;
            if (std::string fault = RoadsCellFault(grid, *cell, col, row); !fault.empty())
                faults.push_back(std::move(fault));
        }
    return faults;
}

bool CheckStartRoads(const Context& ctx) {
    return CheckStartSave(ctx, [](CMap& map) { return CornerOnlyRoadFaults(map.Grid); });
}

}  // namespace datagen
