#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CMap;
struct MapQuestLog;

// The steps of the world's update (CMap::Update), in the files named for them. Each runs once per
// body of the update, in the order CMap::Update calls them.

// The loop for the seven weights city, forest, lava, swamp, sand, water and fog: the first of the
// largest once it reaches 80, else the default loop.
const char* PickAmbientLoop(const int32_t weights[7]);
// The earthquake's shake displacement at a time t of its timer.
float QuakeShakeAt(float t);

// What the building and villager passes leave for the later steps of the same update.
struct WorldStepMarks {
    int32_t anyDamaged = 0;
    int32_t buildingSelected = 0;
    int32_t obeliskStones = 0;  // buildings of descriptions 115 to 118
    // Ids of the buildings of descriptions 111, 112, 113, 114, 119, 123 and 137 (-1 none).
    int32_t scripted[7] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t selectedUnitId = -1;
};

// Birds, volcano smoke, autosave, win check, edge fade, earthquake, disasters and crowd sounds
// (map_update.cpp, the earthquake map_update_camera.cpp).
void WorldStepTimers(CMap& map, float dt);
void WorldStepQuake(CMap& map, float dt);
// The camera: keys, edge scrolling, inertia, the glide to a target and the shake.
void WorldStepCamera(CMap& map, float dt);
void WorldStepGoldLightning(CMap& map, float dt);
// The villager-capacity indicator and the clocks that stop while a window or a tip is open.
void WorldStepClocks(CMap& map, float dt);
// The food seeds, the production cycle and the recount start (map_update_stocks.cpp).
void WorldStepCycle(CMap& map);
void WorldStepMana(CMap& map, float dt);
// Treaty, artifacts, the capped stocks and the treaty sale.
void WorldStepStocks(CMap& map, float dt);
// The placement and cursor effects (map_update_late.cpp).
void WorldStepPointerEffects(CMap& map, float dt);
// HUD controls, cleanup, passability, spread values, cells and the capacities restart
// (map_update_cells.cpp).
void WorldStepCells(CMap& map, float dt);
// Every building and the scripted quest rules (map_update_buildings.cpp).
void WorldStepBuildings(CMap& map, float dt, WorldStepMarks& marks);
void WorldStepQuestRules(CMap& map, float dt, const WorldStepMarks& marks);
// Villagers, the selection display, the talk candidates, scenery, quests, effects, science counts
// and achievements (map_update_late.cpp).
void WorldStepUnits(CMap& map, float dt, WorldStepMarks& marks);
void WorldStepLate(CMap& map, float dt);

// a + b, held inside the integer range (a storage bonus from a damaged save may be huge).
inline int32_t WorldCapacitySum(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

// Steps every object of a list owned by the world and deletes, in place, the null ones and those
// that report themselves finished.
template <typename Item>
void WorldRunAndPrune(TArray<Item*>& list, float dt) {
    for (int32_t k = 0; k < list.count;) {
        Item* item = list[k];
        if (item) item->Update(dt);
        if (item && !item->finished) {
            ++k;
            continue;
        }
        delete item;
        list.RemoveAt(k);
    }
}

// The side quests and the active quests of the first list that are offered or started.
int32_t WorldRunningQuests(const MapQuestLog& questLog);

// 1 while an in-game window is open or a tip is active: the clocks of the cycle stand.
int32_t WorldIsHeld();

// Frees the trees claimed by villagers who are gone or no longer fell trees (map_update_cells.cpp).
void Cleanup(CMap& map);
