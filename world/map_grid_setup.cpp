// The grid's size from "data/map.ini", its blank cells, the sub-cell draw order, the cloud cover
// of the closed cells and the cells drawn this frame.
#include <cstdint>

#include "engine/diag/log.h"
#include "engine/files/ini_cache.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"

namespace {
// Column and row are saved as one byte each.
constexpr int32_t kGridSavableSide = 127;
}  // namespace

// A key that is not found reads as 0. The steps after the reading depend on their order: the draw
// order needs the corrected InnerCount, and IsUsable compares the cell count, so the cells must be
// laid out first.
bool MapGrid::SetUpGrid(const char* file) {
    MapWidth = iniGetInt(file, "Main", "MapWidth", 0);
    MapHeight = iniGetInt(file, "Main", "MapHeight", 0);
    CellWidth = iniGetInt(file, "Main", "MapEllementWidth", 0);
    CellHeight = iniGetInt(file, "Main", "MapEllementHeight", 0);
    InnerCount = iniGetInt(file, "Main", "MapInnerEllementCount", 0);
    // A file cut before its last key loses the sub-cells: that grid would drop every tree.
    const bool innerGiven = InnerCount >= 1;
    // At least one sub-cell keeps the draw order from being empty; innerGiven remembers that the
    // file did not supply it, so the grid is still refused.
    if (InnerCount < 1) InnerCount = 1;
    // Only warns here; the cells are laid out all the same and IsUsable then turns the grid down.
    if (MapWidth > kGridSavableSide || MapHeight > kGridSavableSide)
        diagWarning("%s: a map of %d x %d cells is larger than the %d x %d its cells can be saved in", file, MapWidth,
                    MapHeight, kGridSavableSide, kGridSavableSide);
    BuildInnerOrder();
    CellRange[0] = 0;
    CellRange[1] = 0;
    CellRange[2] = MapWidth;
    CellRange[3] = MapHeight;
    LayOutBlankCells();
    const bool usable = innerGiven && IsUsable();
    if (!usable)
        diagWarning("%s: no usable grid (%d x %d cells of %d x %d, %d sub-cells a side)", file, MapWidth, MapHeight,
                    CellWidth, CellHeight, InnerCount);
    return usable;
}

bool MapGrid::IsUsable() const {
    return MapWidth >= 1 && MapHeight >= 1 && MapWidth <= kGridSavableSide && MapHeight <= kGridSavableSide &&
           CellWidth >= 1 && CellHeight >= 1 && InnerCount >= 1 && Cells.count == MapWidth * MapHeight;
}

// Each entry packs a sub-cell as i * n + j. For n = 3 the order is 0, 1, 3, 2, 4, 6, 5, 7, 8. The
// last diagonal in use is 2n - 2, so later passes of d add nothing.
void MapGrid::BuildInnerOrder() {
    const int32_t n = InnerCount;
    InnerOrder.Clear();
    for (int32_t d = 0; d < n * n; ++d)
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j)
                if (i + j == d) InnerOrder.Add(i * n + j);
}

void MapGrid::DeleteCells() {
    for (int32_t k = 0; k < Cells.count; ++k) delete Cells[k];
    Cells.Clear();
    // These pointers are borrowed from Cells and would dangle after the deletion.
    VisibleCells.Clear();
}

// A side of zero or less leaves the list empty.
void MapGrid::LayOutBlankCells() {
    DeleteCells();
    for (int32_t row = 0; row < MapHeight; ++row)
        for (int32_t col = 0; col < MapWidth; ++col) Cells.Add(new CMapEllement(col, row));
}

void MapGrid::ResetCells() {
    // Clears the request that CloudLayerDirty stands for, as the loop now carries it out.
    CloudLayerDirty = 0;
    for (int32_t k = 0; k < Cells.count; ++k)
        if (Cells[k]) Cells[k]->CoverWithCloud();
}

void MapGrid::AddVisibleCell(CMapEllement* cell) { VisibleCells.Add(cell); }

int32_t MapGrid::IsCellOpen(int32_t col, int32_t row) const {
    if (col < 0 || row < 0 || col >= MapWidth || row >= MapHeight) return 0;
    const CMapEllement* cell = GetEllement(col, row);
    // With OpenZoneLevel 2, tags up to and including 2 are open; a missing cell counts as closed.
    return cell && cell->ZoneTag <= OpenZoneLevel ? 1 : 0;
}
