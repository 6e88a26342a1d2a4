#pragma once
#include <cstdint>

class CBuilding;
class CBuildingDesc;

// Pulling a building down with the hand of god: its price in mana, and whether the panel of a
// selected building offers it because a running quest asks for exactly that.

// The mana it takes to tear down a building of the kind: a flat price for the four guardians of
// the south, otherwise a price per cell of its plot; 0 for a missing kind.
int32_t TearDownManaCost(int32_t descIndex, const CBuildingDesc* desc);
// A started, unfinished quest asks for this building to be pulled down, and it can be: the
// temple quest's marked kind while no pile of it lies yet, or one of the four spiders.
bool QuestAsksToTearDown(const CBuilding& building);
