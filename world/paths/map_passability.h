#pragma once
#include <cstdint>

class CMap;

// Passability grids, blocked marks and zone opening (world/paths/map_passability.cpp).
// Rebuilds the walk and road grids whole; villagers re-plan, buildings relink, road quests advance.
void RebuildPassability(CMap& map);
// Marks swamp and lava cells without footing and shut-in junk, special objects and obelisks.
void UpdateBlockedCells(CMap& map);
// Opens every cell of the zone; the marks are recomputed when one changed or when forced.
void OpenZone(CMap& map, int32_t zoneTag, int32_t force);
// The one-time opening of the map's south-west edge.
void OpenMapEdges(CMap& map);
