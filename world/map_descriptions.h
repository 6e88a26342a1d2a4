#pragma once
#include <cstdint>

class CMap;

// "data\description.dat": the world's description lists, read and written in one order
// (map_descriptions.cpp).

// 0 for a handle below 1; else the result of the level preparation (world/map_setup.h).
int32_t LoadDescriptions(CMap& map, int32_t handle);
int32_t SaveDescriptions(CMap& map, int32_t handle);
