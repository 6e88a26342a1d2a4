#pragma once
#include <cstdint>

class CMap;

// The world's set-up operations that span several of its concerns.

// Changes the grid to w x h cells, keeping the cells that stay inside; nothing for a size
// below 1 or the same size (map_init.cpp).
void Resize(CMap& map, int32_t w, int32_t h);
// The level preparation that ends every description read and every saved-game load: binds the
// records' texts and pictures, fills the id table; 1 (map_prepare_level.cpp).
int32_t PrepareLevel(CMap& map);
