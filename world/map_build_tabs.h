#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;

// --- The building shop's lists and the new building kinds (world/map_build_tabs.cpp) ---
// Empties the list and fills it with the description indexes a shop tab shows: tab 0 every
// category, 1 to 4 one each; the kinds available now first, each part in the shop's order.
// A kind a started quest waits for (the building its tool's science asks for) leads its part.
void GetBuildTabList(CMap& map, int32_t tab, TArray<int32_t>* out);
// Whether a started, unfinished quest waits for a building of the kind at the index: its goal's
// tool (or its science) is not yet researched and the science asks for that kind, none built.
bool IsKindQuestNeeds(CMap& map, int32_t index);
// 1 when a kind of the category tab 1 to 4 is new; 0 for any other tab.
int32_t HasNewBuildingsInTab(CMap& map, int32_t tab);
// 1 while a building kind became available that the player has not seen in the shop; the
// kinds the shop has shown lose their marks.
int32_t HasNewBuildings(CMap& map);
// Marks the building kinds that the current population newly reaches from the previous one.
void UnlockBuildingsByPopulation(CMap& map, int32_t previousPopulation);
