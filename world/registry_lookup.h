#pragma once
#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/tarray.h"

// The item at an index of a registry list; none outside the list.
template <typename T>
T* LookupAt(const TArray<T*>& list, int32_t index) {
    return index >= 0 && index < list.count ? list[index] : nullptr;
}

// One draw of the main generator among the gathered indexes; none when there are none.
inline int32_t LookupRandomOf(const TArray<int32_t>& matches) {
    if (matches.count < 1) return -1;
    const int32_t value = RandomStep(g_randomSeed);
    return matches[matches.count * value / 32768];
}
