#pragma once
#include <cstdint>

#include "engine/core/tarray.h"

class CUnitActionDesc;

// A villager kind: its profession and its actions by action number.
class CUnitDesc {
public:
    CUnitDesc();
    virtual ~CUnitDesc();
    CUnitDesc(const CUnitDesc&) = delete;
    CUnitDesc& operator=(const CUnitDesc&) = delete;

    void LoadSprites();

    int32_t Profession = 0;
    int32_t IsMale = 1;  // first names from the men's list, else the women's
    TArray<CUnitActionDesc*> Actions;
};
