#pragma once
#include <cstdint>

enum class Terrain : int32_t;

struct MapBuildings;
struct MapGrid;
struct MapPlacement;

// The placement test of a building kind over an area of cells (world/map_placement.cpp).
// 1 allowed, 0 refused, -1 a visited cell lies off the map.
int32_t CanPlaceBuilding(MapBuildings& buildings, const MapGrid& grid, const MapPlacement& placement, int32_t descIndex,
                         int32_t col, int32_t row, int32_t w, int32_t h);
// Why the placement test refuses an area: the first rule its first refused cell fails.
enum class PlacementRefusal : int32_t {
    kNone = 0,      // the area is taken
    kOffMap,        // a cell lies off the map
    kFog,           // a closed zone, still under the fog
    kWater,         // water
    kBareGround,    // ground nothing stands on: rock of the map's edge, a closed cell, the gold source
    kCutOff,        // a cell no villager can reach
    kWetUnreached,  // a reed channel on a wet cell none of whose four side neighbours is firm open ground
    kSoftGround,    // swamp, which takes reed channels only
    kLava,          // lava, which takes reed channels only
    kNotSwamp,      // reed channels go into swamp or lava only
    kBuilding,      // a building's plot (its yard too), or a piece of road still being laid
    kRoad,          // a road lies there already
    kTree,          // a tree grows there
    kWrongGround,   // the kind stands on a ground of its own, or not on this one
    kNoTrees,       // a forest clearing needs trees under it
};
struct PlacementRefusalAt {
    PlacementRefusal reason = PlacementRefusal::kNone;
    int32_t col = -1, row = -1;  // the refused cell
    int32_t buildingId = -1;     // for kBuilding, the building whose plot it is
    int32_t descIndex = -1;      // the kind being placed
    int32_t neededGround = -1;   // for kWrongGround, the terrain the kind must stand on; -1 none
};
// The terrain a kind of that type code must stand on (the first of its grounds); -1 for a kind
// without a ground of its own.
int32_t PlacementNeededGround(int32_t typeCode);
// The reason CanPlaceBuilding gives 0 (or -1) for the same area; kNone when it gives 1.
PlacementRefusalAt WhyPlacementRefused(MapBuildings& buildings, const MapGrid& grid, const MapPlacement& placement,
                                       int32_t descIndex, int32_t col, int32_t row, int32_t w, int32_t h);
// Whether a kind of that type code may stand on the terrain by the grounds the placement test asks
// of it (no building on water or bare ground, reed channels into swamp and lava only and nothing
// else there, the kinds with a ground of their own): the ground colouring shown while placing
// follows the same rule. What stands on the cell and its zone are not looked at.
bool PlacementGroundSuits(int32_t typeCode, Terrain terrain);
// The dwellings' type codes.
bool IsHouseType(int32_t typeCode);
