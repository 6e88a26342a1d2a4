#pragma once
#include <cstdint>

// A placed building.
class CBuilding {
public:
    CBuilding() = default;
    virtual ~CBuilding() = default;

    int32_t DescIndex = -1;  // index of its kind in the world's description list
    int32_t Id = 0;
    float FireLevel = 0.0f;  // burning when above 0
    int32_t BlockedAreaFlag = 0;
};
