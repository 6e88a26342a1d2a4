#pragma once
#include <cstdint>

// One (index, count) tally of the world's counts of buildings by type code and villagers by
// profession.
class CObjectCountDesc {
public:
    explicit CObjectCountDesc(int32_t index) : Index(index) {}
    virtual ~CObjectCountDesc() = default;

    int32_t Index = 0;
    int32_t Count = 0;
};
