// The grid's size from "data/map.ini", its blank cells and the sub-cell draw order.
#include <cstdint>

#include "engine/diag/log.h"
#include "engine/files/ini_cache.h"
#include "world/map.h"
#include "world/map_ellement.h"

namespace {
// Column and row are saved as one byte each.
constexpr int32_t kGridSavableSide = 127;
}  // namespace

void CMap::SetUpGrid() {
    const char* file = "data/map.ini";
    MapWidth = iniGetInt(file, "Main", "MapWidth", 0);
    MapHeight = iniGetInt(file, "Main", "MapHeight", 0);
    CellWidth = iniGetInt(file, "Main", "MapEllementWidth", 0);
    CellHeight = iniGetInt(file, "Main", "MapEllementHeight", 0);
    InnerCount = iniGetInt(file, "Main", "MapInnerEllementCount", 0);
    if (InnerCount < 1) InnerCount = 1;
    if (MapWidth > kGridSavableSide || MapHeight > kGridSavableSide)
        diagWarning("data/map.ini: a map of %d x %d cells is larger than the %d x %d its cells can be saved in",
                    MapWidth, MapHeight, kGridSavableSide, kGridSavableSide);
    BuildInnerOrder();
    CellRange[0] = 0;
    CellRange[1] = 0;
    CellRange[2] = MapWidth;
    CellRange[3] = MapHeight;
    DeleteCells();
    for (int32_t row = 0; row < MapHeight; ++row)
        for (int32_t col = 0; col < MapWidth; ++col) Cells.Add(new CMapEllement(col, row));
}

void CMap::BuildInnerOrder() {
    const int32_t n = InnerCount;
    InnerOrder.Clear();
    for (int32_t d = 0; d < n * n; ++d)
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j)
                if (i + j == d) InnerOrder.Add(i * n + j);
}

void CMap::DeleteCells() {
    for (int32_t k = 0; k < Cells.count; ++k) delete Cells[k];
    Cells.Clear();
    VisibleCells.Clear();
}

void CMap::ResetCells() {
    Scenery.CloudLayerDirty = 0;
    for (int32_t k = 0; k < Cells.count; ++k)
        if (Cells[k]) Cells[k]->CoverWithCloud();
}
