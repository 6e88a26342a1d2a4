#pragma once
#include <cstdint>

struct MapBuildings;
struct MapGrid;
struct MapPassGrids;
class CBuilding;

// Road links and the water step (world/paths/map_road_links.cpp); 1 linked, 0 not.
int32_t IsLinkedByRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* building, int32_t col, int32_t row);
int32_t IsLinkedByFastRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* building, int32_t col, int32_t row);
int32_t AreLinkedByRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* a, CBuilding* b);
int32_t AreLinkedByFastRoad(const MapGrid& grid, MapPassGrids& passGrids, CBuilding* a, CBuilding* b);
// Whether a villager on sub-cell (a, b) of a cell reaches sub-cell (a2, b2) of the next: a
// well's door step, or the two sub-cells facing each other across the edge to water.
int32_t CanPassThrough(const MapGrid& grid, MapBuildings& buildings, int32_t col, int32_t row, int32_t a, int32_t b,
                       int32_t col2, int32_t row2, int32_t a2, int32_t b2);
