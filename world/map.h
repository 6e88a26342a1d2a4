#pragma once
#include <cstdint>

// The one world object. For now only what the shell touches.
class CMap {
public:
    CMap();
    void Clear();

    // Scroll flags of the arrow keys, in the order left, right, up, down.
    int32_t scrollFlags[4] = {0, 0, 0, 0};
};

extern CMap* g_pMap;
