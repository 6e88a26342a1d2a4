#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CResource;

// The village's economy: the resource table and its accounts by kind, the capacities the buildings
// raise, the production cycle and the consumption it runs, the achievements' speed and storage
// bonuses, and the population with the value the bar shows.
struct MapEconomy {
    // --- Resource accounts (map_economy.cpp, map_food.cpp) ---
    // Accessors by kind: an index outside the table or an empty entry gives the failure value
    // (-1 for the icon and name text, else 0).
    CResource* GetResource(int32_t kind) const;
    int32_t GetResourceIcon(int32_t kind);
    int32_t GetResourceNameText(int32_t kind);
    int32_t GetResourceValue(int32_t kind);
    int32_t GetResourcePrice(int32_t kind);
    int32_t GetResourceStock(int32_t kind);
    int32_t GetResourceShownStock(int32_t kind);
    int32_t GetResourceBalance(int32_t kind);
    void AddResourceBalance(int32_t kind, int32_t n);
    void ClearResourceBalance(int32_t kind);
    void ClearResourceReserved(int32_t kind);
    bool IsResourceDiscovered(int32_t kind);
    int32_t RemoveResource(int32_t kind, int32_t amount);
    int32_t UnreserveResource(int32_t kind, int32_t amount);
    int32_t ReserveResource(int32_t kind, int32_t amount);
    // The food account: each spreads n units over the discovered food kinds 0, 1, 3, 6.
    void FoodReserve(int32_t n);
    void FoodUnreserve(int32_t n);
    void FoodRemove(int32_t n);
    void FoodAddUnits(int32_t n);
    void FoodAddBalance(int32_t n);
    // Adds to the science points (kind 16) when the world has that record.
    void AddSciencePoints(int32_t amount);
    // --- Gains by kind (the level costs are in world/level_costs.h) ---
    // Adds to the kind's stock (food spread, mana through AddMana); the free amount after it.
    int32_t AddResource(int32_t kind, int32_t amount);
    static int32_t GetPopulationMax() { return 2000; }
    // --- Population (map_economy.cpp; the kinds it unlocks in world/map_build_tabs.h) ---
    // Opens the scene's notice of the population rising from Population by amount; nothing for
    // an amount below 1.
    void AddPopulation(int32_t amount, int32_t kind, int32_t index);
    // The population the saved files keep: a running notice has already raised Population and
    // raises it again when it is loaded, so its starting value is kept instead.
    int32_t GetSavedPopulation() const;

    float SpeedBonus = 1.0f;
    float StorageBonus = 0.0f;
    float ShownPopulation = 0.0f;
    int32_t Population = 0;
    TArray<int32_t> ConsumptionKinds;
    float ConsumptionPhase = 0.0f;
    float CycleTimer = 0.0f;
    int32_t UnitCapacity = 5;
    int32_t Kind8Discovered = 0;
    int32_t ScienceCapacity = 0;
    int32_t ResourceCapacity = 50;
    TArray<CResource*> Resources;
};
