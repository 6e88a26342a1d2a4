// The press of the tear-down button of a building's panel: the building a running quest asks to
// pull down goes exactly as a click in the hand's tear-down mode takes it, paid in mana first.
#include "interaction/hint_buttons.h"

#include "game/scene/scene.h"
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
    // The lightning strikes the building, not the button: the act is taken at its picture's centre.
    const int32_t pointerX = g_pScene ? g_pScene->mouseX : 0, pointerY = g_pScene ? g_pScene->mouseY : 0;
    float cx = 0.0f, cy = 0.0f;
    b->GetSpriteCentre(&cx, &cy);
    if (g_pScene) {
        g_pScene->mouseX = static_cast<int32_t>(cx + map.Camera.CameraX);
        g_pScene->mouseY = static_cast<int32_t>(cy + map.Camera.CameraY);
    }
    ControlsOf(map).ApplyMouseAction();
    if (g_pScene) {
        g_pScene->mouseX = pointerX;
        g_pScene->mouseY = pointerY;
    }
    map.Acts.Mode = mode;
    map.Acts.ActionTargetId = target;
    if (b->PendingRemoval) map.ClearSelection();
    return 1;
}
