#pragma once
#include <cstdint>

// The part of the screen hint boxes keep to, clear of the HUD.
struct MapHintArea {
    int32_t HintAreaLeft = 0;
    int32_t HintAreaTop = 0;
    int32_t HintAreaRight = 1024;
    int32_t HintAreaBottom = 768;

    // The hint area from the screen size.
    void SetHintArea(int32_t screenWidth, int32_t screenHeight) {
        const int32_t s = screenHeight / 768, t = screenWidth / 1024;
        HintAreaTop = 55 * s;
        HintAreaLeft = 90 * t;
        HintAreaBottom = screenHeight - 140 * s;
        HintAreaRight = screenWidth;
    }
};
