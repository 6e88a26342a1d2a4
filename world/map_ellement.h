#pragma once
#include <cstdint>

// A cell of the map. Only what the tutorial tips read so far: the building standing on it.
class CMapEllement {
public:
    int32_t buildingId = -1;
};
