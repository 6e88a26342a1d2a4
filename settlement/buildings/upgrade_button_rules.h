#pragma once
#include <cstdint>

class CBuilding;
class CMap;

// The tests the building panel's upgrade-type buttons share with their hint.

// The first selected building in the world's list, or null.
CBuilding* FindSelectedBuilding(CMap& map);
// One of the tutorial steps that must not stall on a refused upgrade, repair or clearing is shown
// (the tip's name compared exactly).
bool IsUpgradeForcedByTip();
// The world has a city hall: its count of buildings of type code 6 is above 0.
bool HasCityHall(const CMap& map);
// The next level would house more villagers than the village has room for: its workers, who
// are not priests, added to the villagers now, less the present places.
bool ExceedsUnitCapacity(CMap& map, const CBuilding& building);
