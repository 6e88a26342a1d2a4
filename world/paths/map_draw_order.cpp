// This frame's painter's order of the visible cells: each footprint is placed once every visible
// cell along its back edges is.
#include "world/paths/map_draw_order.h"

#include <cstdint>

#include "settlement/buildings/building.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_placement_state.h"

// Orders the window's cells from back to front. It first wipes last frame's marks, then visits the
// window row by row and finds the anchor of the footprint each cell belongs to. That anchor is
// queued behind the visible back-edge cells not yet emitted, with one count in DrawPending per
// queue entry, and is then offered to PlaceInDrawOrder. The wipe must come first, because the
// visit reads DrawEmitted as it goes.
void CollectVisibleCells(MapGrid& grid, MapBuildings& buildings, const MapPlacement& placement, int32_t col0,
                         int32_t row0, int32_t col1, int32_t row1) {
    grid.VisibleCells.Clear();
    // The wipe covers the whole grid because an anchor can lie outside the window when only part
    // of its plot is visible.
    for (int32_t k = 0; k < grid.Cells.count; ++k) {
        CMapEllement* cell = grid.Cells[k];
        if (!cell) continue;
        cell->DrawPending = 0;
        cell->DrawDependants.Clear();
        cell->DrawEmitted = 0;
        cell->BlockedAreaFlag = 0;
    }
    auto inWindow = [&](const Point2i& at) { return at.x >= col0 && at.x <= col1 && at.y >= row0 && at.y <= row1; };
    for (int32_t row = row0; row <= row1; ++row)
        for (int32_t col = col0; col <= col1; ++col) {
            CMapEllement* cell = grid.GetEllement(col, row);
            if (!cell) continue;
            // The footprint the position belongs to: the ghost, a building's plot, or the cell.
            Point2i anchorAt(col, row);
            int32_t w = 1, h = 1;
            const CBuilding* building = buildings.FindBuilding(cell->BuildingId);
            // The ghost wins over a building on the same cell. A building still under placement,
            // on a cell without the ghost mark, counts as a single cell.
            if (cell->GhostFlag) {
                anchorAt = Point2i(placement.PlacementCol, placement.PlacementRow);
                w = placement.PlacementWidth;
                h = placement.PlacementHeight;
            } else if (building && !building->IsUnderPlacement()) {
                anchorAt = Point2i(building->Col, building->Row);
                w = building->GetPlotWidth();
                h = building->GetPlotHeight();
            }
            CMapEllement* anchor = grid.GetEllement(anchorAt.x, anchorAt.y);
            if (!anchor) continue;
            // It waits for the visible cells along its two back edges.
            auto waitFor = [&](int32_t i, int32_t j) {
                const Point2i at = grid.OffsetCell(anchorAt.x, anchorAt.y, i, j);
                CMapEllement* behind = inWindow(at) ? grid.GetEllement(at.x, at.y) : nullptr;
                if (!behind || behind->DrawEmitted) return;
                behind->DrawDependants.Add(anchor);
                ++anchor->DrawPending;
            };
            // The first loop takes the corner and the j = -1 side, the second the i = -1 side. A 2
            // by 2 plot waits for (-1, -1), (0, -1), (1, -1), (-1, 0) and (-1, 1).
            for (int32_t k = 0; k <= w; ++k) waitFor(k - 1, -1);
            for (int32_t k = 0; k < h; ++k) waitFor(-1, k);
            anchor->PlaceInDrawOrder();
        }
}
