#pragma once
#include <cstdint>

// A HUD button. Only what the tutorial tips read so far: whether it is enabled and where it is.
class CControl {
public:
    virtual ~CControl() = default;
    int32_t enabled = 1;
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
};
