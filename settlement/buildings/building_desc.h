#pragma once
#include <cstdint>

// A building kind.
class CBuildingDesc {
public:
    CBuildingDesc() = default;
    virtual ~CBuildingDesc() = default;

    int32_t ScienceId = -1;  // science whose research makes the kind available
    int32_t TypeCode = 0;    // the building type code
};
