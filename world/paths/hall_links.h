#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/value_types.h"

struct MapBuildings;
struct MapGrid;

// The road cells whose network reaches the city hall's plot: the roads a road quest counts as
// linked to the hall. One kind of road (any road, or stone road only), labelled from the cost grid
// the road quests search, so a piece still under construction does not count. Labelled again only
// when the grids were rebuilt or another hall stands since the last labelling.
class HallRoadReach {
public:
    // Labels the roads when the labels are out of date: roads is the kind's cost grid of the
    // grid's size (null before the first rebuild), rebuilds the count of rebuilds it comes from.
    void Refresh(const MapGrid& grid, const uint8_t* roads, uint32_t rebuilds, MapBuildings& buildings);
    // 1 when the cell carries a road of the kind that reaches the hall.
    bool Joined(int32_t col, int32_t row) const;
    // How often the roads were labelled, for the cost's tests.
    int32_t Labellings() const { return labellings_; }

private:
    // What the labels were made from.
    bool labelled_ = false;
    uint32_t rebuilds_ = 0;
    int32_t hallId_ = -1, width_ = 0, height_ = 0;
    int32_t labellings_ = 0;
    // 1 for each cell (column + row x width) of a road that reaches the hall.
    std::vector<uint8_t> joined_;
};

// Whether a city hall put down on a spot keeps the road links the village has now. A building
// whose level needs a link measures it to the city hall (a road, or a stone road, from its plot to
// the hall's plot), so a new hall takes over those links only where its plot reaches, for each
// such building linked now, a road of that building's kind that reaches the building's plot (or
// the building's plot itself). Built once from the grid's road flags; a later road or building is
// not seen.
class HallLinkTest {
public:
    HallLinkTest(const MapGrid& grid, MapBuildings& buildings);

    // 1 when a hall whose plot starts at (col, row) with the size w x h keeps every link.
    bool KeepsLinks(int32_t col, int32_t row, int32_t w, int32_t h) const;
    // The number of buildings whose link a new hall must keep.
    int32_t LinkedCount() const { return static_cast<int32_t>(needs_.size()); }

private:
    // A building linked now: the road networks (of its kind) that reach its plot, and its cells.
    struct Need {
        bool stone = false;
        std::vector<int32_t> networks;
        std::vector<Point2i> plot;
    };
    // The networks of the road cells (any road, stone road only) that reach the plot, each once.
    std::vector<int32_t> NetworksAt(const std::vector<Point2i>& plot, bool stone) const;
    std::vector<Point2i> PlotCells(int32_t col, int32_t row, int32_t w, int32_t h) const;
    bool Touches(const std::vector<Point2i>& a, const std::vector<Point2i>& b) const;
    bool Links(const Need& need, const std::vector<Point2i>& hallPlot) const;

    const MapGrid& grid_;
    // The network of each road cell (-1 for a cell without one), for any road and for stone road.
    std::vector<int32_t> roadNet_, stoneNet_;
    std::vector<Need> needs_;
};
