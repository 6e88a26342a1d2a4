#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CBuilding;
class CBuildingDesc;

// The building kinds and the buildings of a level: the buildings in insertion order with an index
// of positions in ascending id order, this frame's construction sites and burning buildings, and
// the city hall's id and plot.
struct MapBuildings {
    TArray<CBuildingDesc*> BuildingDescs;
    TArray<int32_t> BuildingIndex;
    TArray<int32_t> BuildingIndexIds;  // the id of the building at each BuildingIndex entry
    TArray<CBuilding*> Buildings;
    TArray<int32_t> ConstructionSites;
    TArray<int32_t> BurningBuildings;
    int32_t CityHallId = -1;
    int32_t CityHallCol = 6;
    int32_t CityHallRow = 15;
    int32_t CityHallWidth = 0;
    int32_t CityHallHeight = 0;

    // The registry by id (map_registries.cpp); a removed building is deleted.
    void AddBuilding(CBuilding* building);
    CBuilding* FindBuilding(int32_t id);
    void RemoveBuilding(int32_t id);

    // Lookups by index and type (map_buildings.cpp).
    CBuildingDesc* GetBuildingDesc(int32_t index);
    int32_t FindBuildingDescByType(int32_t typeCode);
    int32_t FindBuildingDescIndex(const CBuildingDesc* desc);
    void ListBuildingDescsOfScience(int32_t scienceId, TArray<int32_t>* out);
    // A finished building of the kind: a construction site, even one begun, does not count, as the
    // conditions that ask for a building count only finished ones.
    bool HasBuildingOfDesc(int32_t descIndex);
    // One kind of the type code, drawn with the main generator; -1 when there is none.
    int32_t RandomBuildingDesc(int32_t typeCode);
    // The cell is not used: the first burning building among this frame's burning positions.
    int32_t FindBurningBuilding(int32_t col, int32_t row);
    void ClearBuildingFlag();

    // The buildings follow a change of the kinds' order (map_buildings.cpp).
    void ShiftBuildingDescsFrom(int32_t index);
    void SwapBuildingDescs(int32_t a, int32_t b);

    // Every construction finished at once (map_constructions.cpp): built buildings lose their
    // damage or fire; the others are finished.
    void AdvanceAllConstructions();

    // The village area: the city hall's plot (map_buildings.cpp).
    Point2i GetVillageAreaOrigin();
    void SetVillageAreaOrigin(int32_t col, int32_t row);
    int32_t GetVillageAreaWidth();
    int32_t GetVillageAreaHeight();

    // The update's named steps over every building (map_buildings.cpp).
    // Every building collects the cycle's income, in list order.
    void CollectAllIncome();
    // Every building hands out its inputs for the next cycle, in list order.
    void ProduceAll();
};
