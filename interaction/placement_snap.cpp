// Where a building's footprint may stand around the pointer's cell, nearest first: the ghost of a
// building put up from the shop goes to the first anchor where the whole building fits, so that a
// ground shown as free under the pointer leads to a spot the click can take.
#include "interaction/placement_snap.h"

#include <algorithm>
#include <cstdlib>

#include "world/map_grid.h"

std::vector<Point2i> AnchorsNearCell(const MapGrid& grid, Point2i cell, int32_t w, int32_t h, int32_t margin) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    margin = std::max(margin, 0);
    // (i, j): where the pointer's cell lies in the footprint, counted from the anchor.
    struct Offset {
        int32_t away, reach, i, j;
    };
    const auto outside = [](int32_t k, int32_t size) { return k < 0 ? -k : std::max(0, k - (size - 1)); };
    std::vector<Offset> offsets;
    for (int32_t i = -margin; i < w + margin; ++i)
        for (int32_t j = -margin; j < h + margin; ++j)
            offsets.push_back({std::max(outside(i, w), outside(j, h)), std::abs(i) + std::abs(j), i, j});
    std::stable_sort(offsets.begin(), offsets.end(), [](const Offset& a, const Offset& b) {
        return a.away != b.away ? a.away < b.away : a.reach < b.reach;
    });
    std::vector<Point2i> anchors;
    anchors.reserve(offsets.size());
    for (const Offset& o : offsets) {
        const Point2i anchor = grid.OffsetCell(cell.x, cell.y, -o.i, -o.j);
        const Point2i back = grid.OffsetCell(anchor.x, anchor.y, o.i, o.j);
        if (back.x == cell.x && back.y == cell.y) anchors.push_back(anchor);
    }
    return anchors;
}
