#pragma once
#include <cstdint>

// The caravan and the ship on their way with the gold they bring, and the ship at the port.
struct MapTrade {
    float TradeTimer = 0.0f;
    int32_t TradeGold = 0;
    float ShipTimer = 0.0f;
    int32_t ShipGold = 0;
    float ShipFade = 0.0f;
    float ShipPhase = 0.0f;
};
