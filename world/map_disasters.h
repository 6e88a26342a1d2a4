#pragma once

class CMap;

// The world's disasters the quests and the update start (the lightning strike is CMap's own).

// Starts a quake unless one still shakes or rests; the crowd takes fright.
void StartEarthquake(CMap& map);
// One random built building that may burn (or be damaged) catches fire (or is damaged).
void SetRandomBuildingOnFire(CMap& map);
void DamageRandomBuilding(CMap& map);
