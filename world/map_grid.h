#pragma once
#include <array>
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CMapEllement;
class CResource;
class CUnit;

// The staggered grid of diamond cells: its size, the cells and their sub-cells, this frame's drawn
// cells and the cell under the pointer, and the geometry between cells and map positions.
struct MapGrid {
    // --- Set-up (map_grid_setup.cpp) ---
    // Sizes the grid from the map's ini file [Main] ("data/map.ini" of the game's folder unless
    // another is named) and lays out a blank grid of new cells; false when the file gives no usable
    // grid (missing, cut short, a side of no cells or too many to save), which is then laid out as
    // far as it goes.
    bool SetUpGrid(const char* file = "data/map.ini");
    // True for a grid a saved game can be written from: sides of 1 to 127 cells, cells of some
    // size, at least one sub-cell a side and every cell there.
    bool IsUsable() const;
    // The sub-cell draw order for the current N: by diagonal from the top corner, then by i.
    void BuildInnerOrder();
    // Deletes every cell and empties the cell list.
    void DeleteCells();
    // Replaces every cell with a new blank one for each place of the current size.
    void LayOutBlankCells();
    // Covers every closed cell with the cloud layer again.
    void ResetCells();
    void AddVisibleCell(CMapEllement* cell);
    // 1 for a cell of the grid whose zone is open.
    int32_t IsCellOpen(int32_t col, int32_t row) const;

    // --- Geometry (map_grid.cpp) ---
    Vector2f CellToScreen(int32_t col, int32_t row) const;
    Vector2f InnerCellToScreen(int32_t col, int32_t row, int32_t i, int32_t j) const;
    // The cell under a map position, (-1, -1) only when the cell size is degenerate; the sub-cell
    // under it when asked.
    Point2i ScreenToCell(int32_t x, int32_t y, Point2i* sub = nullptr) const;
    // i steps down-right and j steps down-left from a cell; not clipped to the map.
    Point2i OffsetCell(int32_t col, int32_t row, int32_t i, int32_t j) const;
    Point2i NeighbourCell(int32_t col, int32_t row, int32_t c, int32_t d) const;
    // The four cells that share an edge with a cell (the steps of a road link): up-left, up-right,
    // down-left, down-right; not clipped to the map.
    std::array<Point2i, 4> EdgeNeighbours(int32_t col, int32_t row) const;
    // Steps (down-right, down-left) from the first cell to the second.
    Point2i GetCellDelta(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) const;
    CMapEllement* GetEllement(int32_t col, int32_t row) const;
    // How far the cells reach from the map's origin, in pixels: the right corner of the last
    // column's shifted rows and the bottom corner of the last row. The view shows nothing beyond.
    Vector2f PixelExtent() const;

    // --- Areas of cells and a villager's place (map_grid.cpp; the deposits in map_area.cpp) ---
    // Sets the ghost value of the cells of the area.
    void SetAreaValue(int32_t value, int32_t col, int32_t row, int32_t w, int32_t h);
    // Whether the 2 x 2 cells hold a deposit (gold, stone, water) or a standing tree; the list, when
    // given, is emptied and takes each kind found once, wood summed over the trees.
    bool CollectDeposits(int32_t col, int32_t row, TArray<CResource*>* found);
    // Moves a villager onto a cell and sub-cell: out of its old sub-cell list, into the new one.
    void PutUnitOn(CUnit* unit, int32_t col, int32_t row, int32_t subCol, int32_t subRow);

    // Cells whose zone tag is above it are closed.
    int32_t OpenZoneLevel = 0;
    // The closed cells are covered with the cloud layer again before the next drawing.
    int32_t CloudLayerDirty = 1;
    TArray<int32_t> InnerOrder;
    int32_t MapWidth = 10;
    int32_t MapHeight = 10;
    int32_t CellWidth = 10;
    int32_t CellHeight = 10;
    int32_t InnerCount = 5;
    int32_t CellRange[4] = {0, 0, 10, 10};
    int32_t HoverCol = -1;
    int32_t HoverRow = -1;
    TArray<CMapEllement*> VisibleCells;  // not owned
    TArray<CMapEllement*> Cells;
};
