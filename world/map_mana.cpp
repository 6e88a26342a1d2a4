// Mana spending.
#include "world/map_mana.h"

// Deducts down to 0; PreviousMana takes the shown value, not Mana.
void MapMana::SpendMana(float amount) {
    PreviousMana = ShownMana;
    Mana -= amount;
    if (Mana < 0.0f) Mana = 0.0f;
    ManaFlash = -1.0f;
}
