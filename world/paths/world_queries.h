#pragma once
#include <cstdint>

class CBuilding;
class CMap;
struct MapBuildings;
struct MapGrid;

// Questions the buildings, villagers and the HUD ask the world (world_queries.cpp, the altar place
// world/map_altar_place.cpp).

// A building fire can spread to, from the first ring around the cell that offers one.
CBuilding* FindBuildingNear(CMap& map, int32_t col, int32_t row, int32_t radius);
int32_t CountIdleWorkers(CMap& map);
int32_t FindNearestStorage(CMap& map, int32_t col, int32_t row);
int32_t FindUnitWithoutWork(CMap& map, int32_t profession);
int32_t FindUnitWithoutHome(CMap& map, int32_t profession);
int32_t CountFreeWorkPlaces(CMap& map, int32_t profession);
int32_t HasAtMostOneType0Building(CMap& map);
int32_t HasIdleBuildersForLevel(CMap& map, int32_t descIndex, int32_t level);
int32_t CanAffordBuildingLevel(CMap& map, int32_t descIndex, int32_t level, float factor);
int32_t FindNearestAltar(CMap& map, int32_t col, int32_t row);
// 1 when the sub-cell is a place to pray at a working altar: built, connected, neither burning nor
// damaged, of type code 17, and the sub-cell one of its walkable ones.
int32_t FindAltarPlace(const MapGrid& grid, MapBuildings& buildings, int32_t col, int32_t row, int32_t subCol,
                       int32_t subRow);
