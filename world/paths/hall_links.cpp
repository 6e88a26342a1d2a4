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

bool InGrid(const MapGrid& grid, Point2i p) {
    return p.x >= 0 && p.y >= 0 && p.x < grid.MapWidth && p.y < grid.MapHeight;
}

// Labels every cell of the grid for which road(cell) holds with the number of its network (cells joined
// across their edges); -1 elsewhere.
template <typename Road>
std::vector<int32_t> LabelNetworks(const MapGrid& grid, Road road) {
    const int32_t w = grid.MapWidth, h = grid.MapHeight;
    std::vector<int32_t> label(static_cast<size_t>(std::max(w, 0) * std::max(h, 0)), -1);
    const auto carries = [&](Point2i p) { return InGrid(grid, p) && road(p); };
    int32_t next = 0;
    std::vector<Point2i> open;
    for (int32_t row = 0; row < h; ++row)
        for (int32_t col = 0; col < w; ++col) {
            if (label[static_cast<size_t>(col + row * w)] >= 0 || !carries(Point2i(col, row))) continue;
            label[static_cast<size_t>(col + row * w)] = next;
            open.assign(1, Point2i(col, row));
            while (!open.empty()) {
                const Point2i at = open.back();
                open.pop_back();
                for (const Point2i n : grid.EdgeNeighbours(at.x, at.y)) {
                    if (!carries(n) || label[static_cast<size_t>(n.x + n.y * w)] >= 0) continue;
                    label[static_cast<size_t>(n.x + n.y * w)] = next;
                    open.push_back(n);
                }
            }
            ++next;
        }
    return label;
}

// The networks of the roads the cells' flags carry.
std::vector<int32_t> LabelRoadFlags(const MapGrid& grid, bool (*carries)(const CMapEllement&)) {
    return LabelNetworks(grid, [&](Point2i p) {
        const CMapEllement* cell = grid.GetEllement(p.x, p.y);
        return cell && carries(*cell);
    });
}

// The cells of a plot whose origin is (col, row) with the size w x h that lie in the grid.
std::vector<Point2i> PlotCellsOf(const MapGrid& grid, int32_t col, int32_t row, int32_t w, int32_t h) {
    std::vector<Point2i> cells;
    for (int32_t i = 0; i < w; ++i)
        for (int32_t j = 0; j < h; ++j)
            if (const Point2i at = grid.OffsetCell(col, row, i, j); InGrid(grid, at)) cells.push_back(at);
    return cells;
}

// The networks that reach the plot: those on its cells or on a cell sharing an edge with one; each once.
std::vector<int32_t> NetworksAround(const MapGrid& grid, const std::vector<int32_t>& label,
                                    const std::vector<Point2i>& plot) {
    std::vector<int32_t> found;
    const auto add = [&](Point2i p) {
        if (!InGrid(grid, p)) return;
        const int32_t net = label[static_cast<size_t>(p.x + p.y * grid.MapWidth)];
        if (net >= 0 && std::find(found.begin(), found.end(), net) == found.end()) found.push_back(net);
    };
    for (const Point2i cell : plot) {
        add(cell);
        for (const Point2i n : grid.EdgeNeighbours(cell.x, cell.y)) add(n);
    }
    return found;
}

bool AnyRoad(const CMapEllement& cell) { return cell.RoadWood != 0 || cell.RoadStone != 0; }
bool StoneRoad(const CMapEllement& cell) { return cell.RoadStone != 0; }

}  // namespace

HallLinkTest::HallLinkTest(const MapGrid& grid, MapBuildings& buildings)
    : grid_(grid), roadNet_(LabelRoadFlags(grid, AnyRoad)), stoneNet_(LabelRoadFlags(grid, StoneRoad)) {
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
    return PlotCellsOf(grid_, col, row, w, h);
}

std::vector<int32_t> HallLinkTest::NetworksAt(const std::vector<Point2i>& plot, bool stone) const {
    return NetworksAround(grid_, stone ? stoneNet_ : roadNet_, plot);
}

bool HallLinkTest::Touches(const std::vector<Point2i>& a, const std::vector<Point2i>& b) const {
    for (const Point2i p : a)
        for (const Point2i q : b) {
            if (p.x == q.x && p.y == q.y) return true;
            for (const Point2i n : grid_.EdgeNeighbours(p.x, p.y))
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

void HallRoadReach::Refresh(const MapGrid& grid, const uint8_t* roads, uint32_t rebuilds, MapBuildings& buildings) {
    const int32_t w = std::max(grid.MapWidth, 0), h = std::max(grid.MapHeight, 0);
    if (labelled_ && rebuilds == rebuilds_ && buildings.CityHallId == hallId_ && w == width_ && h == height_) return;
    labelled_ = true;
    rebuilds_ = rebuilds;
    hallId_ = buildings.CityHallId;
    width_ = w;
    height_ = h;
    ++labellings_;
    joined_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    const CBuilding* hall = buildings.FindBuilding(buildings.CityHallId);
    if (!hall || !roads) return;
    const std::vector<Point2i> plot =
        PlotCellsOf(grid, hall->Col, hall->Row, hall->GetPlotWidth(), hall->GetPlotHeight());
    const std::vector<int32_t> label =
        LabelNetworks(grid, [&](Point2i p) { return roads[static_cast<size_t>(p.x + p.y * w)] != kCellCostBlocked; });
    const std::vector<int32_t> nets = NetworksAround(grid, label, plot);
    for (size_t k = 0; k < label.size(); ++k) {
        if (label[k] < 0 || std::find(nets.begin(), nets.end(), label[k]) == nets.end()) continue;
        joined_[k] = 1;
    }
}

bool HallRoadReach::Joined(int32_t col, int32_t row) const {
    if (col < 0 || row < 0 || col >= width_ || row >= height_) return false;
    return joined_[static_cast<size_t>(col + row * width_)] != 0;
}
