#pragma once
#include <cstdint>

// A tree on a sub-cell. Grown at Age 120 s; falls once felled and is deleted when Dead.
class CTree {
public:
    CTree() = default;
    virtual ~CTree() = default;

    // Whether the tree's picture is solid at the map position.
    bool HitTest(int32_t x, int32_t y);

    int32_t ChopperId = -1;  // the villager that took the tree for felling
    int32_t ChopsLeft = 5;
    float X = 0.0f, Y = 0.0f;
    float Age = 0.0f;
    int32_t Falling = 0;
    int32_t ShakeSign = 1;  // the side the tree leans to
    int32_t Dead = 0;       // fall and fade are over
};
