#pragma once
#include <cstdint>

// One flame of a burning building, kept in the building's list sorted by y. Made only while the
// game runs; never saved.
class CFireDesc {
public:
    // Draws scale, phase and speed from the main seed, in that order.
    CFireDesc();
    virtual ~CFireDesc() = default;

    int32_t Ending = 0;        // fades out and is deleted once invisible
    float Scale = 0.0f;        // size of the flame picture; the fire spot's scale once placed
    float X = 0.0f, Y = 0.0f;  // on the building picture
    float Alpha = 0.0f;        // 0..1
    float Phase = 0.0f;        // 0..1, the frame of the flame picture
    float Speed = 0.0f;        // phase per second
};
