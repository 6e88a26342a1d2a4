#pragma once
#include <cstdint>

struct MapGrid;
struct MapPassGrids;

// The gold source cell's switch (1 once gold) and the lightning flash over it, 1 down to 0 seconds
// after it turns to gold.
struct MapGoldSource {
    int32_t GoldSourceOn = 0;
    float GoldLightningTimer = 0.0f;
};

// Switches the gold source cell (6, 16) to gold (on) or stone (map_gold_source.cpp).
void SetGoldSource(MapGrid& grid, MapGoldSource& goldSource, MapPassGrids& passGrids, int32_t on);
