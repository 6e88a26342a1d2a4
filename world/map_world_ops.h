#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
class CBuilding;

// The small world operations (world/map_world_ops.cpp); a villager's reaction is
// MapUnits::SetUnitReaction, its move onto a sub-cell MapGrid::PutUnitOn.
// Ends the drag of the villager dragged so far (its overlay back to none) and marks another.
void SetDraggedUnit(CMap& map, int32_t unitId);
// The buildings standing on this frame's drawn cells, each once, in cell order.
void GetBuildingsOnVisibleCells(CMap& map, TArray<CBuilding*>* out);
// Every tree of the map is replaced by a grown one; the tree records of the frame go. 0.
int32_t ReplantAllForests(CMap& map);
