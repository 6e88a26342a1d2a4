#pragma once
#include <cstdint>

// The waits before the science, resource and mana tips, and the science and market tips not yet
// shown.
struct MapTips {
    float ScienceTipTimer = 10.0f;
    float ResourceTipTimer = 10.0f;
    float ManaTipTimer = 10.0f;
    int32_t ScienceTipPending = 1;
    int32_t MarketTipPending = 1;
};
