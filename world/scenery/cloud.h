#pragma once
#include <cstdint>

// The cloud layer over the zones the player has not opened.
class CCloud {
public:
    CCloud() = default;
    virtual ~CCloud() = default;

    // Covers (flag not 0) or clears the cloud points of the rectangle around (x, y).
    void ApplyCover(int32_t cover, float x, float y, float w, float h);
};
