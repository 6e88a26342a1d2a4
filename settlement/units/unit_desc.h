#pragma once
#include <cstdint>

// A villager kind.
class CUnitDesc {
public:
    CUnitDesc() = default;
    virtual ~CUnitDesc() = default;

    int32_t Profession = 0;
};
