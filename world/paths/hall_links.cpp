// Where a new city hall keeps the village's road links: the road cells are split into networks
// (cells joined across their edges, the steps a link search takes), and a link between two plots
// holds when the plots meet or one network reaches both.
#include "world/paths/hall_links.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {

// The four cells that share an edge with a cell of the staggered grid.
std::array<Point2i, 4> EdgeNeighbours(const MapGrid& grid, Point2i p) {
    return {grid.NeighbourCell(p.x, p.y, 1, 0), grid.NeighbourCell(p.x, p.y, 0, 1), grid.NeighbourCell(p.x, p.y, -1, 0),
            grid.NeighbourCell(p.x, p.y, 0, -1)};
}

bool InGrid(const MapGrid& grid, Point2i p) {
    return p.x >= 0 && p.y >= 0 && p.x < grid.MapWidth && p.y < grid.MapHeight;
}

// Labels every cell that carries the road with the number of its network; -1 elsewhere.
std::vector<int32_t> LabelNetworks(const MapGrid& grid, bool (*carries)(const CMapEllement&)) {
    const int32_t w = grid.MapWidth, h = grid.MapHeight;
    std::vector<int32_t> label(static_cast<size_t>(std::max(w, 0) * std::max(h, 0)), -1);
    const auto road = [&](Point2i p) {
        const CMapEllement* cell = InGrid(grid, p) ? grid.GetEllement(p.x, p.y) : nullptr;
        return cell && carries(*cell);
    };
    int32_t next = 0;
    std::vector<Point2i> open;
    for (int32_t row = 0; row < h; ++row)
        for (int32_t col = 0; col < w; ++col) {
            if (label[static_cast<size_t>(col + row * w)] >= 0 || !road(Point2i(col, row))) continue;
            label[static_cast<size_t>(col + row * w)] = next;
            open.assign(1, Point2i(col, row));
            while (!open.empty()) {
                const Point2i at = open.back();
                open.pop_back();
                for (const Point2i n : EdgeNeighbours(grid, at)) {
                    if (!road(n) || label[static_cast<size_t>(n.x + n.y * w)] >= 0) continue;
                    label[static_cast<size_t>(n.x + n.y * w)] = next;
                    open.push_back(n);
                }
            }
            ++next;
        }
    return label;
}

bool AnyRoad(const CMapEllement& cell) { return cell.RoadWood != 0 || cell.RoadStone != 0; }
bool StoneRoad(const CMapEllement& cell) { return cell.RoadStone != 0; }

}  // namespace

HallLinkTest::HallLinkTest(const MapGrid& grid, MapBuildings& buildings)
    : grid_(grid), roadNet_(LabelNetworks(grid, AnyRoad)), stoneNet_(LabelNetworks(grid, StoneRoad)) {
    CBuilding* hall = buildings.FindBuilding(buildings.CityHallId);
    std::vector<Point2i> hallPlot;
    if (hall) hallPlot = PlotCells(hall->Col, hall->Row, hall->GetPlotWidth(), hall->GetPlotHeight());
    for (int32_t k = 0; k < buildings.Buildings.count; ++k) {
        const CBuilding* b = buildings.Buildings[k];
        const CBuildingLevelDesc* level = b ? b->GetLevelDesc() : nullptr;
        if (!level || b == hall || b->PendingRemoval || (level->AccessType != 1 && level->AccessType != 2)) continue;
        Need need;
        need.stone = level->AccessType == 2;
        need.plot = PlotCells(b->Col, b->Row, b->GetPlotWidth(), b->GetPlotHeight());
        need.networks = NetworksAt(need.plot, need.stone);
        // Without a city hall every building counts as linked, and the first hall must reach it.
        if (!hall || Links(need, hallPlot)) needs_.push_back(std::move(need));
    }
}

std::vector<Point2i> HallLinkTest::PlotCells(int32_t col, int32_t row, int32_t w, int32_t h) const {
    std::vector<Point2i> cells;
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j)
            if (const Point2i at = grid_.OffsetCell(col, row, i, j); InGrid(grid_, at)) cells.push_back(at);
    return cells;
}

std::vector<int32_t> HallLinkTest::NetworksAt(const std::vector<Point2i>& plot, bool stone) const {
    const std::vector<int32_t>& label = stone ? stoneNet_ : roadNet_;
    std::vector<int32_t> found;
    const auto add = [&](Point2i p) {
        if (!InGrid(grid_, p)) return;
        const int32_t net = label[static_cast<size_t>(p.x + p.y * grid_.MapWidth)];
        if (net >= 0 && std::find(found.begin(), found.end(), net) == found.end()) found.push_back(net);
    };
    for (const Point2i cell : plot) {
        add(cell);
        for (const Point2i n : EdgeNeighbours(grid_, cell)) add(n);
    }
    return found;
}

bool HallLinkTest::Touches(const std::vector<Point2i>& a, const std::vector<Point2i>& b) const {
    for (const Point2i p : a)
        for (const Point2i q : b) {
            if (p.x == q.x && p.y == q.y) return true;
            for (const Point2i n : EdgeNeighbours(grid_, p))
                if (n.x == q.x && n.y == q.y) return true;
        }
    return false;
}

bool HallLinkTest::Links(const Need& need, const std::vector<Point2i>& hallPlot) const {
    if (Touches(need.plot, hallPlot)) return true;
    for (const int32_t net : NetworksAt(hallPlot, need.stone))
        if (std::find(need.networks.begin(), need.networks.end(), net) != need.networks.end()) return true;
    return false;
}

bool HallLinkTest::KeepsLinks(int32_t col, int32_t row, int32_t w, int32_t h) const {
    const std::vector<Point2i> plot = PlotCells(col, row, w, h);
    for (const Need& need : needs_)
        if (!Links(need, plot)) return false;
    return true;
}
