#pragma once
#include <cstdint>

class CMap;
class HallRoadReach;

// Passability grids, blocked marks and zone opening (world/paths/map_passability.cpp).
// Rebuilds the walk and road grids whole; villagers re-plan, buildings relink, road quests advance.
void RebuildPassability(CMap& map);
// Marks swamp and lava cells without footing and shut-in junk, special objects and obelisks.
void UpdateBlockedCells(CMap& map);
// Opens every cell of the zone; the marks are recomputed when one changed or when forced.
void OpenZone(CMap& map, int32_t zoneTag, int32_t force);
// The one-time opening of the map's south-west edge.
void OpenMapEdges(CMap& map);
// The road cells that reach the city hall (stone roads only, or any road), labelled again when the
// grids were rebuilt or the hall changed since the last call.
const HallRoadReach& HallRoadsOf(CMap& map, bool stone);
// The cell a road quest asks to link to the city hall by road, and whether by stone road; 0 for a
// quest that asks for none.
bool RoadQuestTarget(int32_t questId, int32_t* col, int32_t* row, bool* stone);
