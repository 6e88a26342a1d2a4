// The blocked area under the pointer or the selection, flagged for the map view's red tint. Flags
// are only ever set, so the area comes out the same in whatever order it is visited.
#include <cstdint>

#include "settlement/buildings/blocked_area.h"
#include "settlement/buildings/building.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {
struct BlockedAreaItem {
    CBuilding* building = nullptr;
    CMapEllement* cell = nullptr;
};

CMapEllement* BlockedAreaCell(int32_t col, int32_t row, int32_t i, int32_t j) {
    const Point2i at = WorldGrid().OffsetCell(col, row, i, j);
    return WorldGrid().GetEllement(at.x, at.y);
}

// A cell reached by the flood: the building covering it takes over, else the cell itself.
void BlockedAreaPush(TArray<BlockedAreaItem>& work, CMapEllement* cell) {
    if (!cell) return;
    BlockedAreaItem item;
    if (cell->BuildingId >= 0) {
        item.building = WorldBuildingReg().FindBuilding(cell->BuildingId);
        if (!item.building) return;
    } else {
        item.cell = cell;
    }
    work.Add(item);
}

void BlockedAreaVisitBuilding(TArray<BlockedAreaItem>& work, CBuilding& b) {
    if (b.IsInBlockedArea()) return;
    const CMapEllement* origin = WorldGrid().GetEllement(b.Col, b.Row);
    if (origin && origin->Blocked) b.MarkInBlockedArea();
    if (!b.IsInBlockedArea()) return;
    const int32_t pw = b.GetPlotWidth(), ph = b.GetPlotHeight();
    for (int32_t i = 0; i < pw; ++i)
        for (int32_t j = 0; j < ph; ++j)
            if (CMapEllement* cell = BlockedAreaCell(b.Col, b.Row, i, j))
                if (cell->Blocked) cell->BlockedAreaFlag = 1;
    for (int32_t i = 0; i < pw; ++i) {
        BlockedAreaPush(work, BlockedAreaCell(b.Col, b.Row, i, -1));
        BlockedAreaPush(work, BlockedAreaCell(b.Col, b.Row, i, ph));
    }
    for (int32_t j = 0; j < ph; ++j) {
        BlockedAreaPush(work, BlockedAreaCell(b.Col, b.Row, -1, j));
        BlockedAreaPush(work, BlockedAreaCell(b.Col, b.Row, pw, j));
    }
}

void BlockedAreaVisitCell(TArray<BlockedAreaItem>& work, CMapEllement& cell) {
    if (!cell.Blocked || cell.BlockedAreaFlag) return;
    cell.BlockedAreaFlag = 1;
    // Lower right, upper left, lower left, upper right.
    static constexpr int32_t kBlockedAreaSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : kBlockedAreaSteps)
        BlockedAreaPush(work, BlockedAreaCell(cell.Col, cell.Row, step[0], step[1]));
}
}  // namespace

void FloodBlockedArea(CBuilding* startBuilding, CMapEllement* startCell) {
    if (!g_pMap) return;
    TArray<BlockedAreaItem> work;
    if (startBuilding) work.Add(BlockedAreaItem{startBuilding, nullptr});
    if (startCell) work.Add(BlockedAreaItem{nullptr, startCell});
    while (work.count > 0) {
        const BlockedAreaItem item = work[work.count - 1];
        work.RemoveAt(work.count - 1);
        if (item.building)
            BlockedAreaVisitBuilding(work, *item.building);
        else
            BlockedAreaVisitCell(work, *item.cell);
    }
}

void CBuilding::FlagBlockedArea() { FloodBlockedArea(this, nullptr); }
