#pragma once
#include <cstdint>

// One entry of the world's per-frame hit-test list: what was drawn where, so that a click can be
// resolved to it. Kind 6 is a tree on a sub-cell, 7 a map object or a bare terrain cell.
struct CHitTestDesc {
    CHitTestDesc() = default;
    CHitTestDesc(int32_t k, int32_t c, int32_t r, int32_t i, int32_t j, void* o)
        : kind(k), object(o), col(c), row(r), subI(i), subJ(j) {}
    CHitTestDesc(int32_t k, int32_t i, void* o) : kind(k), id(i), object(o) {}
    CHitTestDesc(const CHitTestDesc&) = default;
    CHitTestDesc& operator=(const CHitTestDesc&) = default;
    // The object is not owned: only the pointer goes.
    virtual ~CHitTestDesc() { object = nullptr; }

    int32_t kind = 0;
    int32_t id = -1;               // building or villager id
    void* object = nullptr;        // the drawn object; not owned
    int32_t col = -1, row = -1;    // cell
    int32_t subI = -1, subJ = -1;  // sub-cell
};
