// The press of the tear-down button of a building's panel: the building a running quest asks to
// pull down goes exactly as a click in the hand's tear-down mode takes it, paid in mana first.
#include "interaction/hint_buttons.h"
#include "interaction/map_controls.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/tear_down_offer.h"
#include "settlement/buildings/upgrade_button_rules.h"
#include "world/map.h"

int32_t OnHintTearDownPressed(CControl*) {
    if (!g_pMap) return 1;
    CMap& map = *g_pMap;
    CBuilding* b = FindSelectedBuilding(map);
    if (!b || !QuestAsksToTearDown(*b)) return 1;
    const MouseMode mode = map.Acts.Mode;
    const int32_t target = map.Acts.ActionTargetId;
    map.Acts.Mode = MouseMode::Destroy;
    map.Acts.ActionTargetId = b->Id;
    ControlsOf(map).ApplyMouseAction();
    map.Acts.Mode = mode;
    map.Acts.ActionTargetId = target;
    if (b->PendingRemoval) map.ClearSelection();
    return 1;
}
