#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CUnit;
class CUnitDesc;
enum class UnitAction : int32_t;

// The villager kinds and the villagers of a level: the villagers in insertion order with an index
// of positions in ascending id order, this frame's meeting candidates, the name lists new
// villagers draw from and the feet of a villager's picture.
struct MapUnits {
    TArray<CUnitDesc*> UnitDescs;
    TArray<int32_t> UnitIndex;
    TArray<int32_t> UnitIndexIds;  // the id of the villager at each UnitIndex entry
    TArray<CUnit*> Units;
    TArray<int32_t> MeetCandidates;
    TArray<int32_t> ManNames;
    TArray<int32_t> WomanNames;
    TArray<int32_t> Surnames;
    float UnitFootOffset = 13.0f;

    // The registry by id (map_registries.cpp); a removed villager is deleted.
    void AddUnit(CUnit* unit);
    CUnit* FindUnit(int32_t id);
    void RemoveUnit(int32_t id);

    // Lookups (map_units.cpp).
    CUnitDesc* GetUnitDesc(int32_t index);
    // One kind of the profession, drawn with the main generator; -1 when there is none.
    int32_t RandomUnitDesc(int32_t profession);
    int32_t GetUnitCount();

    // A first name and a surname for a new villager of the sex (non-zero male) that no living
    // villager of that sex carries; -1, -1 when no surname has room left (map_units.cpp).
    void PickUnitName(int32_t male, int32_t* firstName, int32_t* surname);

    // Sets a villager's reaction to an action of its kind: random direction, frames and length
    // (map_units.cpp).
    void SetUnitReaction(CUnit* unit, UnitAction action);

    // Empties the three name lists and fills them from the counts of "data\translation.ini"
    // (map_units.cpp).
    void LoadUnitNames();
    // The feet of a villager: 13, or the loaded worker picture's height x 13 / 74 (map_units.cpp).
    void SetUnitFootOffset();
};
