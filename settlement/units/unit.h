#pragma once
#include <cstdint>

struct CHitTestDesc;

// A villager.
class CUnit {
public:
    CUnit() = default;
    virtual ~CUnit() = default;

    // The job step.
    virtual void Update();
    virtual void RandomizeAnimPhase();
    virtual bool HitTest(int32_t x, int32_t y, CHitTestDesc* hit);

    int32_t Col = -1, Row = -1, SubCol = -1, SubRow = -1;
    int32_t DescIndex = -1;
    int32_t Id = 0;
    int32_t Removed = 0;  // the villager has left the world
    float X = 0.0f, Y = 0.0f;
};
