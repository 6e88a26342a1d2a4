#pragma once
#include <cstdint>

class CMapEllement;

// How a cell suits the building kind being placed, for its ground colouring: black, red, golden
// or nothing.
enum class CellPlacementClass : int32_t { kPlain = 0, kUnusable, kRefused, kFavoured };

// The classes of the cells for a placed kind of that type code. A cell counts as occupied when it
// holds trees, a road of either kind, or a building other than the one being moved. What the
// ground alone decides is worked out once, for every ground, when the rules are made; a frame
// makes them once for all the cells in view.
class CellPlacementRules {
public:
    explicit CellPlacementRules(int32_t typeCode);
    CellPlacementClass Classify(const CMapEllement& cell) const;

private:
    int32_t typeCode_;
    uint32_t unusable_ = 0;  // grounds (bits by terrain) the kind cannot stand on
    uint32_t favoured_ = 0;  // grounds that favour it
};

CellPlacementClass ClassifyCellForPlacement(const CMapEllement& cell, int32_t typeCode);

// The developer label of a cell: the column's two digits, a semicolon and the row's two digits.
int32_t CellLabelText(int32_t col, int32_t row, char* out, int32_t size);

// The developer labels of the cell (its column and row, its zone), over its ground colouring.
void DrawCellLabels(const CMapEllement& cell, float alpha);
