#pragma once
#include <cstdint>
#include <string>

// The waits before the science, resource and mana tips, the capacities they last showed at, the
// science and market tips not yet shown, and the tutorial step a loaded game goes on from.
struct MapTips {
    float ScienceTipTimer = 10.0f;
    float ResourceTipTimer = 10.0f;
    float ManaTipTimer = 10.0f;
    // A capacity tip shows again only once the capacity has risen above the one it last showed at
    // (below 0: it has not shown).
    int32_t ScienceTipCapacity = -1;
    int32_t ResourceTipCapacity = -1;
    float ManaTipCapacity = -1.0f;
    int32_t ScienceTipPending = 1;
    int32_t MarketTipPending = 1;
    // The first tip of the tutorial step to show once the world runs; empty for none.
    std::string TutorialStep;
};
