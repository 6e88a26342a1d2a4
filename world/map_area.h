#pragma once
#include <cstdint>

class CMap;

// Operations over areas of cells (world/map_area.cpp); the deposits of an area are
// MapGrid::CollectDeposits.
void PushUnitsOut(CMap& map, int32_t col, int32_t row, int32_t w, int32_t h);
void FellTrees(CMap& map, int32_t col, int32_t row);
void RemoveBuildingsOfDesc(CMap& map, int32_t index);
