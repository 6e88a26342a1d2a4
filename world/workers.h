#pragma once
#include <cstdint>

#include "engine/core/value_types.h"

struct MapBuildings;
struct MapUnits;

// Builders and workers sent to buildings (workers.cpp).

// Sends villagers without work to the construction site up to its builder capacity: idle ones
// first, at once; then any others, who follow in their own update.
void AssignIdleWorkers(MapBuildings& buildings, MapUnits& units, int32_t buildingId);
// Gives the villager to the first built non-dwelling of its profession with a free place.
void AssignUnitToWork(MapBuildings& buildings, MapUnits& units, int32_t unitId);
// The first construction site of this update that still takes a builder: its id and its entrance
// pair; 1 found, 0 with the outputs untouched. The second argument is not read.
int32_t FindBuildingWithFreePlace(MapBuildings& buildings, int32_t unused, int32_t* siteId, Point2i* cell1,
                                  Point2i* sub1, Point2i* cell2, Point2i* sub2);
