#pragma once
#include <cstdint>

// The map objects the view makes glow this frame: the selected one and the hovered one, each
// filled from its highlight at the start of the frame. A tree glows when a record with the tree
// flag names its sub-cell; the gold source glows when a record without it names its cell.
struct MapGlowRecord {
    int32_t tree = 0;
    int32_t col = -1, row = -1, subCol = -1, subRow = -1;
};

extern MapGlowRecord g_selectedGlow;
extern MapGlowRecord g_hoveredGlow;

// Both records back to "none".
void ResetMapGlows();
bool MapTreeGlows(int32_t col, int32_t row, int32_t subCol, int32_t subRow);
bool MapCellGlows(int32_t col, int32_t row);
