#pragma once
#include <cstdint>

class CMap;
class CBuilding;
class CUnit;
class CMapEllement;

// The crowd's answers to miracles, finds and disasters, each played over the villager's own action.

// Every idle villager on dry ground cheers; the first and every seventh say a prayer.
void AllUnitsExclaim(CMap& map);
// Every villager without a reaction, or afraid, rejoices; and the reverse for fear.
void AllUnitsJoy(CMap& map);
void AllUnitsFear(CMap& map);
// The idle villagers within the radius of the plot, villager or cell cheer; the first and
// every fourth say a prayer. A radius below 1 is everybody.
void UnitsExclaimAroundBuilding(CMap& map, CBuilding* building, int32_t radius);
void UnitsExclaimAroundUnit(CMap& map, CUnit* unit, int32_t radius);
void UnitsExclaimAroundCell(CMap& map, CMapEllement* cell, int32_t radius);
