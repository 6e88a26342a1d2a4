#pragma once
#include <cstdint>

// One entry of the world's per-frame hit-test list: what was drawn where, so that a click can be
// resolved to it. Kind 6 is a tree on a sub-cell, 7 a map object or a bare terrain cell.
struct CHitTestDesc {
    int32_t kind = 0;
    int32_t id = -1;              // building or villager id
    void* object = nullptr;       // the drawn object; not owned
    int32_t col = -1, row = -1;   // cell
    int32_t subI = -1, subJ = -1; // sub-cell
};
