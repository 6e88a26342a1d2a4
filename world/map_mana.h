#pragma once
#include <cstdint>

// The mana the player's mouse acts are paid in: the value, the one the bar shows and showed before
// the last change, the maximum (base and with the buildings' bonuses) and the bar's flash.
struct MapMana {
    float ShownMana = 0.0f;
    float PreviousMana = 0.0f;
    float Mana = 0.0f;
    float ManaMaxBase = 0.0f;
    float ManaMax = 0.0f;
    float ManaFlash = 0.0f;  // +1 gain, -1 loss
    // The maximum the start level begins with: a saved maximum that is not a number reads as it.
    // Set once the start save is read; a level's clearing leaves it.
    float StartManaMaxBase = 0.0f;

    // Down to 0; the bar flashes (map_mana.cpp). Gains are AddMana (world/map_resources.h).
    void SpendMana(float amount);
    // --- The mana the player's mouse acts are paid in ---
    // The mana an act may spend: the bar's value while it still shows more than is left, so that
    // neither a stale bar nor mana not yet shown pays for an act.
    float GetSpendableMana() const { return ShownMana < Mana ? ShownMana : Mana; }
    bool CanPayMana(int32_t cost) const { return !(GetSpendableMana() < static_cast<float>(cost)); }
};
