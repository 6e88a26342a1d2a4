#pragma once

class CBuilding;
class CMapEllement;

// Flags the blocked area connected to a building or a cell for the map view's red tint: blocked
// cells get their BlockedAreaFlag, buildings standing on a blocked origin theirs, and the flood
// runs on round the plots of the buildings it meets. One work list holds the cells and buildings
// still to visit, however large the area. Either start may be null.
void FloodBlockedArea(CBuilding* startBuilding, CMapEllement* startCell);
