#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

// A cost item of a building level: so much of a resource kind.
struct CBuildingCostItem {
    int32_t Resource = 0;
    int32_t Amount = 0;
};

// One level of a building kind.
class CBuildingLevelDesc {
public:
    TArray<CBuildingCostItem> Costs;
};

// A building kind.
class CBuildingDesc {
public:
    CBuildingDesc() = default;
    virtual ~CBuildingDesc();
    CBuildingDesc(const CBuildingDesc&) = delete;
    CBuildingDesc& operator=(const CBuildingDesc&) = delete;

    // Null outside the levels.
    CBuildingLevelDesc* GetLevelDesc(int32_t level);

    int32_t ScienceId = -1;  // science whose research makes the kind available
    int32_t TypeCode = 0;    // the building type code
    // The footprint in cells: steps down-right and down-left.
    int32_t FootprintWidth = 1, FootprintHeight = 1;
    TArray<CBuildingLevelDesc*> Levels;
};
