#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "world/records/hit_test_desc.h"

class CMap;
class CMapHitTestDesc;

// What the pointer can hit: this frame's hit-test records, in drawing order, and the map objects
// of the level (kind 7 records point at them).
struct MapHitTests {
    TArray<CHitTestDesc> HitTests;
    TArray<CMapHitTestDesc*> MapHitTestDescs;

    // Appends a copy of the record to this frame's hit-test list.
    void AddHitTest(const CHitTestDesc& record) { HitTests.Add(record); }
};

// The object drawn last under the map point; 1 with the result filled (world/map_world_ops.cpp).
int32_t HitTest(CMap& map, int32_t x, int32_t y, CHitTestDesc* result);
