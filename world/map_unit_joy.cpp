// The crowd's joy: every villager that shows no reaction, or shows fear, turns to joy; the world
// update plays the joy sound a moment later.
#include "settlement/units/unit.h"
#include "world/map.h"

namespace {
constexpr int32_t kJoyReactionFear = 16;
constexpr int32_t kJoyReactionJoy = 17;
}  // namespace

void CMap::AllUnitsJoy() {
    for (int32_t k = 0; k < Units.count; ++k) {
        CUnit* unit = Units[k];
        if (!unit || (unit->OverlayAction >= 0 && unit->OverlayAction != kJoyReactionFear)) continue;
        SetUnitReaction(unit, kJoyReactionJoy);
        JoySoundTimer = 1.0f;
    }
}
