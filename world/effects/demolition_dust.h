#pragma once
#include <cstdint>

struct MapGrid;

// Demolition dust on a cell: one of the three dust files, started at the first sub-cell's centre,
// run ahead 0 to 5 hundredths and kept with the last sub-cell. Nothing when either is missing.
void AddDemolitionDust(MapGrid& grid, int32_t col, int32_t row);
