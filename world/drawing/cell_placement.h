#pragma once
#include <cstdint>

class CMapEllement;

// How a cell suits the building kind being placed, for its ground colouring: black, red, golden
// or nothing.
enum class CellPlacementClass : int32_t { kPlain = 0, kUnusable, kRefused, kFavoured };

// The class of the cell for a placed kind of that type code. A cell counts as occupied when it
// holds trees, a road of either kind, or a building other than the one being moved.
CellPlacementClass ClassifyCellForPlacement(const CMapEllement& cell, int32_t typeCode);

// The developer label of a cell: the column's two digits, a semicolon and the row's two digits.
int32_t CellLabelText(int32_t col, int32_t row, char* out, int32_t size);
