#pragma once
#include <cstdint>

class CMap;
class CScience;

// The market's and the science tree's hints (interaction/market_science_hints.cpp); each 1,
// nothing drawn for an alpha of 0 or less.

// The batch a sale takes and the gold it brings, for the kind sold.
int32_t DrawMarketSellHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, int32_t kind);
// What researching the science costs, or what it still waits for; nothing for null.
int32_t DrawScienceHint(CMap& map, float alpha, int32_t x, int32_t y, int32_t anchor, CScience* science);
