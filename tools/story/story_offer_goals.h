// Whether a quest's goal would already be met when the quest comes, judged from the start save,
// and whether a store of goods it asks for fits the stores. Used by the story check.
#pragma once

#include <cstdint>
#include <string>

class CMap;
class CQuest;

namespace story {

// Why the quest's goal is met when it is offered; empty when the player still has to act for it.
// `atStart` marks a quest the start save already holds active, offered or running: the save is
// the world at its offer, and every goal kind is tested as the quest tests it. A later quest meets
// a world the player has built on from the save; only goals that the village cannot lose on the
// way are tested then, each against what the save holds as the least the village has by then (a
// store of goods against the room of the start's stores, which the makers fill meanwhile).
std::string StoryMetAtOffer(CMap& map, CQuest& q, bool atStart);

// Piles and objects the rules keep for themselves: opening them raises no junk or object event, and
// the world's counts by type and kind leave them out.
bool StoryKeptByRules(int32_t desc);

// The most the stores of the start save hold of a resource kind: the base room, the achievements'
// bonus and the stores standing; -1 for the kinds with stores of their own (gold, mana, science,
// the food sum).
int32_t StoryStoreRoom(const CMap& map, int32_t kind);

// The most science points the stores of the start save hold: the base room and the schools and
// academies standing, each at its level (its last level while it is being raised).
int32_t StoryScienceRoom(const CMap& map);

// The most a later quest may ask to be held of a resource kind: the start's room and one more store
// at its top level, which the player can build for it; -1 where StoryStoreRoom is.
int32_t StoryReachableRoom(const CMap& map, int32_t kind);

}  // namespace story
