#pragma once

// The mana the player's mouse acts are paid in: the value, the one the bar shows and showed before
// the last change, the maximum (base and with the buildings' bonuses) and the bar's flash.
struct MapMana {
    float ShownMana = 0.0f;
    float PreviousMana = 0.0f;
    float Mana = 0.0f;
    float ManaMaxBase = 0.0f;
    float ManaMax = 0.0f;
    float ManaFlash = 0.0f;  // +1 gain, -1 loss
};
