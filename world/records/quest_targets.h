#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/value_types.h"

class CMap;
class CQuest;

// The quest has been taken and is not yet finished.
bool QuestIsRunning(const CQuest& quest);

// The places on the map a running quest asks the player to act on, as map points (a building's
// plot middle, a cell's middle), by its goal: the damaged buildings to repair, the burning ones to
// douse, the workshops on strike, the junk piles or finds to clear or open, the rubble at a
// sleeping stone's foot (the stone itself once none lies there), the temple ground's building and
// then its pile, the road's missing pieces (its end cell only while no way
// to it is free), the black swamp's wet cells, the spiders, the bound soldiers' tents and the
// fallen crystals. Places in the zones not open yet are left out. Empty for a quest that does not
// run and for a goal that asks for no place (stocks, villagers, sciences, buildings of a kind
// anywhere).
std::vector<Vector2f> QuestTargetPoints(CMap& map, CQuest& quest);
// How many of its places the swamp and spider quests still ask for while they run: the black
// swamp's wet cells, the spiders standing. -1 for another quest, or one not running.
int32_t QuestPlacesLeft(CMap& map, CQuest& quest);
